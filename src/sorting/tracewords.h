// The fixed words and widths of the quick sort test's output, for the code
// that writes it and the code that reads it back. The tests keep their own
// copies of these texts, as an independent check.
#ifndef SORTTRACE_TRACEWORDS_H
#define SORTTRACE_TRACEWORDS_H

#include <string_view>

namespace sorttrace::tracewords {

// The first line of a run.
inline constexpr std::string_view title = " testing quick sort ";
// The array lines: each element right-aligned in a field of this width.
inline constexpr int arrayfieldwidth = 5;

// The two headings of a pass trace; its five numbers follow in fields of the
// output layer's default width.
inline constexpr std::string_view splitheading = " diagnostic output from split";
inline constexpr std::string_view passcolumns = " left   a(left)   right   a(right) a(a'first)";

// The two headings of a partition result, before splitIndex and its element.
inline constexpr std::string_view quicksortheading = " diagnostic output from quicksort ";
inline constexpr std::string_view resultcolumns = "  splitIndex        a(splitIndex) ";

}  // namespace sorttrace::tracewords

#endif
