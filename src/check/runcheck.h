// Checks a text that claims to be the whole output of one run of the quick
// sort test against what the project's own quick sort writes for its array.
#ifndef SORTTRACE_RUNCHECK_H
#define SORTTRACE_RUNCHECK_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "arrayinput.h"
#include "diagnosis.h"
#include "observedrun.h"

namespace sorttrace {

// The largest input taken as a run; the deepest run is under 4 KiB.
inline constexpr std::size_t runsizelimit = 1 << 20;

enum class verdict {
    // Byte for byte what the quick sort writes, CR before LF aside, or but for
    // a(left) past the range holding the element just past it.
    same = 0,
    departs = 1,  // a run, but not the quick sort's: the first difference is at offset
    notarun = 2,  // not a run at all: fault says why
};

// Why an input is not a run.
enum class notrunfault : std::uint8_t {
    none,             // it is a run
    toolarge,         // more than runsizelimit bytes
    empty,            // no bytes
    utf16,            // UTF-16 text, by its byte-order mark or its NUL bytes
    binary,           // a NUL byte, at line and column
    titlemissing,     // line 1 is not the title, and no array can be read elsewhere
    endsbeforearray,  // nothing after the title line
    arrayline,        // line 2, arrayline, is not 15 values
    unreadable,       // the input could not be read at all: reason
};

// What the check found, as data: the words for people, the message and the
// note, are made from it where it is shown (checkwords.h), so that the
// verdict line, the JSON, the explanation page and the web page each word it.
struct checkresult {
    verdict outcome = verdict::notarun;
    notrunfault fault = notrunfault::none;
    std::string arrayline;  // for fault arrayline: the line as read, its line end left out
    // For fault unreadable: the system's reason, and whether it was standard
    // input that could not be read rather than a file.
    std::string reason;
    bool standardinput = false;
    // The place the message names, both 1-based: the line and column of the
    // first difference or of a NUL byte; the line alone, column 0, for a
    // first or second line that is not a run's; both 0 where it names none.
    std::size_t line = 0;
    std::size_t column = 0;
    observedrun run;  // the quick sort's own run for the input's array, unless notarun
    // For the same run: whether an open field, a(left) past the range, held
    // the element just past it, a choice the trace leaves to the program.
    bool tookchoice = false;
    // When the input departs: the input as it was compared, every CR before an
    // LF removed, the offset in it and in run.text where the two first differ,
    // and the place of the run there (meaningless when the offset is the end
    // of run.text: the input goes on after the run); and what is proven of
    // the difference's cause.
    std::string compared;
    std::size_t offset = 0;
    place where;
    diagnosis cause;
};

// The values of a line read as 15 fields of 5 characters, as the array line
// is written; the result's fault() names what keeps it from being an array.
// The result looks into line, which must outlive it.
arrayinput infields(std::string_view line);

// Reads the input as a run and compares it with the quick sort's own run
// for its array.
checkresult checkrun(std::string_view input);

}  // namespace sorttrace

#endif
