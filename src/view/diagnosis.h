// What the first difference between an input and the quick sort's run shows
// about its cause: a table of rules, each naming one mistake and telling it
// from the input and the run alone, only where the evidence is plain.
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
    std::string_view mistake;  // the rule's stable name; empty when no rule applies
    std::string note;          // one line without a line end; empty when no rule applies
};

// The first rule that applies, in the table's order.
diagnosis diagnose(const evidence& seen);

}  // namespace sorttrace

#endif
