// The words of a check's result, made where it is shown: the verdict line,
// the JSON, the explanation page and the web page all word the same data.
#ifndef SORTTRACE_CHECKWORDS_H
#define SORTTRACE_CHECKWORDS_H

#include <string>
#include <string_view>

#include "runcheck.h"

namespace sorttrace {

// The note on a run that is the quick sort's own but for the field the trace
// leaves open, a(left) past the range, which holds the element just past it.
inline constexpr std::string_view openfieldnote =
    "a(left) past the range holds the element just past it, a choice the description leaves open";

// One line without a line end: what keeps the input from being a run, or
// the first difference (its line and column, the place of the run there,
// what the quick sort writes there and what the input holds); empty for
// the same run.
std::string checkmessage(const checkresult& result);

// A second line, without a line end, naming what the difference shows about
// its cause, said only where it is proven on the input; for the same run the
// openfieldnote where an open field took the element; else empty.
std::string checknote(const checkresult& result);

// The stable name of the mistake the note tells, or two joined by '+'; or empty.
std::string checkmistake(const checkresult& result);

}  // namespace sorttrace

#endif
