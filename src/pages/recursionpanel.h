// The recursion: beside the lesson's table, for each split, the ranges still
// waiting as it begins, the one split on top, and how deep it nests; below
// it, the tree of splits, each node linked to its split's first step. The
// step script marks the current split's by a class.
#ifndef SORTTRACE_RECURSIONPANEL_H
#define SORTTRACE_RECURSIONPANEL_H

#include <string>

#include "lesson.h"

namespace sorttrace {

std::string waitingpanel(const lesson& taught);
std::string splittree(const lesson& taught);

}  // namespace sorttrace

#endif
