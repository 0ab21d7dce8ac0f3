// The part of a page that shows where a trace departs from the quick sort's
// run: the lines around the first difference, the input's beside the run's,
// with the differing place marked in both.
#ifndef SORTTRACE_EXPLAINPAGE_H
#define SORTTRACE_EXPLAINPAGE_H

#include <cstddef>
#include <string>
#include <string_view>

namespace sorttrace {

// A section for the page: the message and its note, then lines of input and
// of expected (the two texts agree before offset) around the line holding
// offset, each byte made visible and escaped, the byte at offset marked.
std::string explanation(std::string_view input, std::string_view expected, std::size_t offset,
                        std::string_view message, std::string_view note);

}  // namespace sorttrace

#endif
