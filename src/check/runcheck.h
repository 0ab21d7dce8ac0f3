// Checks a text that claims to be the whole output of one run of the quick
// sort test against what the project's own quick sort writes for its array.
#ifndef SORTTRACE_RUNCHECK_H
#define SORTTRACE_RUNCHECK_H

#include <cstddef>
#include <string>
#include <string_view>

#include "observedrun.h"

namespace sorttrace {

// The largest input taken as a run; the deepest run is under 4 KiB.
inline constexpr std::size_t runsizelimit = 1 << 20;

// The note on a run that is the quick sort's own but for the field the trace
// leaves open, a(left) past the range, which holds the element just past it.
inline constexpr std::string_view openfieldnote =
    "a(left) past the range holds the element just past it, a choice the description leaves open";

enum class verdict {
    // Byte for byte what the quick sort writes, CR before LF aside, or but for
    // a(left) past the range holding the element just past it.
    same = 0,
    departs = 1,  // a run, but not the quick sort's: message names the first difference
    notarun = 2,  // not a run at all: message names the fault
};

struct checkresult {
    verdict outcome = verdict::notarun;
    std::string message;  // one line without a line end; empty when the input is the same
    // A second line, without a line end, naming what the difference shows
    // about its cause, said only where it is proven on the input; empty when
    // the input is not a run or nothing is proven. For the same run, the
    // openfieldnote where an open field took the element, else empty.
    std::string note;
    std::string mistake;  // the stable name of the mistake the note tells, or two joined by '+'; or empty
    // The place the message names, both 1-based: the line and column of the
    // first difference or of a NUL byte; the line alone, column 0, for a
    // first or second line that is not a run's; both 0 where it names none.
    std::size_t line = 0;
    std::size_t column = 0;
    observedrun run;  // the quick sort's own run for the input's array, unless notarun
    // When the input departs: the input as it was compared, every CR before an
    // LF removed, the offset in it and in run.text where the two first differ,
    // and the place of the run there (meaningless when the offset is the end
    // of run.text: the input goes on after the run).
    std::string compared;
    std::size_t offset = 0;
    place where;
};

checkresult checkrun(std::string_view input);

}  // namespace sorttrace

#endif
