// The part of a page that shows where a trace departs from the quick sort's
// run: the lines around the first difference, the input's beside the run's,
// with the differing place marked in both.
#ifndef SORTTRACE_EXPLAINPAGE_H
#define SORTTRACE_EXPLAINPAGE_H

#include <cstddef>
#include <string>
#include <string_view>

#include "observedrun.h"
#include "runcheck.h"

namespace sorttrace {

// How many lines stand before and after the line of the first difference.
inline constexpr std::size_t contextlines = 3;
// Of every line shown, only this many bytes from the difference's column on
// show, and this many before that column when it stands more than twice as
// far in: a line of the input may be 1 MiB long.
inline constexpr std::size_t shownreach = 80;

// A section for the page: the message and its note, then lines of input and
// of expected (the two texts agree before offset) around the line holding
// offset, each byte made visible and escaped, and the first difference
// marked in both. When field is the run's number field that holds offset,
// the mark is that whole field in expected and, in the input, the number
// that stands in its place (its spaces and digits, and at least up to the
// difference). Otherwise it is the character at offset in each text, except
// that where one text's line ends at offset and the other's goes on, the
// rest of that other line is marked: what is there or missing.
std::string explainsection(std::string_view input, std::string_view expected, std::size_t offset,
                           std::string_view message, std::string_view note, const place* field = nullptr);

// The section for a run that departs, as checkrun found it: marked by the
// place of the run at the difference, and with a link to the step of the
// lesson whose row shows that place (rowshowing).
std::string explainsection(const checkresult& result);

}  // namespace sorttrace

#endif
