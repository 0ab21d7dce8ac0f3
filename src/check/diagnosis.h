// What the first difference between an input and the quick sort's run shows
// about its cause: the catalogue's model of a learner's program that wrote
// the input's numbers; or another partition whose results are the input's
// from start to end; or else a table of rules for the layout, each naming
// one mistake and said only where the change it asks for makes the input
// agree with the run.
#ifndef SORTTRACE_DIAGNOSIS_H
#define SORTTRACE_DIAGNOSIS_H

#include <cstddef>
#include <optional>
#include <string_view>

#include "catalogue.h"
#include "mistakes.h"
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

// What is proven of the cause, as data: the catalogue's model, or else a
// layout rule's mistake and which of its two notes it says; neither when
// nothing is proven. The words are made where it is shown.
struct diagnosis {
    std::optional<explanation> model;
    bool layoutfirst = false;  // with a model: the layout departs before its numbers do
    // Without a model: the mistake told by a rule over the input, another
    // partition's or the layout's.
    const mistake* rule = nullptr;
    bool othernote = false;  // with a rule's mistake: its othernote is the one said

    [[nodiscard]] bool proven() const { return model.has_value() || rule != nullptr; }
};

// The catalogue's explanation where one model explains the input; else the
// first layout rule that applies and is proven, in the table's order: the
// change its note asks for, made wherever the rule applies, makes the input
// agree with the run through the split where it departs. Nothing where no
// note is proven.
diagnosis diagnose(const evidence& seen);

// Where the title stands when it is not on line 1, as when the trace went to
// standard error and came first: at the start of a later line, or after a
// partition result's numbers on one, with only spaces after it on its line
// and a line after that. npos when it stands nowhere so.
std::size_t titlelater(std::string_view text);

}  // namespace sorttrace

#endif
