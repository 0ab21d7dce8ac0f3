// The lesson's table, a row per step with its cells, marks, trace numbers
// and sentence, which the step script enhances; and the legend of its marks
// and the outline of the quick sort that stand beside it.
#ifndef SORTTRACE_LESSONTABLE_H
#define SORTTRACE_LESSONTABLE_H

#include <optional>
#include <string>

#include "lesson.h"

namespace sorttrace {

// For a checked trace that departs, departsat is the step whose row shows
// where: that row is marked, can be linked as #step=N, and the step mode
// opens there.
std::string lessontable(const lesson& taught, std::optional<int> departsat);

// The marks' symbols and their meanings.
std::string legend();

// The quick sort in plain words; the step mode marks the part each row comes from.
std::string outline();

}  // namespace sorttrace

#endif
