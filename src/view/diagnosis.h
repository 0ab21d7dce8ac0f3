// What the first difference between an input and the quick sort's run shows
// about its cause: the catalogue's model of a learner's program that wrote
// the input's numbers, or else a table of rules for the layout, each naming
// one mistake and telling it from the input and the run alone, only where
// the evidence is plain.
#ifndef SORTTRACE_DIAGNOSIS_H
#define SORTTRACE_DIAGNOSIS_H

#include <cstddef>
#include <string>
#include <string_view>

#include "observedrun.h"

namespace sorttrace {

// A run that departs: the input as it was compared (every CR before an LF
// removed), the quick sort's own run for its array, and the offset in both
// where they first differ.
struct evidence {
    std::string_view input;
    const observedrun& run;
    std::size_t offset = 0;
};

struct diagnosis {
    std::string mistake;  // the mistake's stable name, or two joined by '+'; empty when none applies
    std::string note;     // one line without a line end; empty when no rule applies
};

// The catalogue's explanation where one model explains the input; else the
// first layout rule that applies, in the table's order.
diagnosis diagnose(const evidence& seen);

}  // namespace sorttrace

#endif
