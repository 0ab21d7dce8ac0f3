// The page's stylesheet, made from the swatches of the marks and the page's
// own rules: the marks' colours in both schemes, their words for screen
// readers and pointers, and the classes that give a value its height.
#ifndef SORTTRACE_PAGESTYLE_H
#define SORTTRACE_PAGESTYLE_H

#include <span>
#include <string>
#include <string_view>

#include "marks.h"
#include "simplekeywords.h"

namespace sorttrace {

// The page's whole stylesheet: the marks' colours in both schemes, then the rules.
std::string pagestyle();

// The stylesheet of a simple sort's page: every mark's colours, the words
// of the marks shown (in the order given, the order a cell shows their
// symbols), the worksheet's words for the sort, the heights' and the bars'
// widths' rules, then the rules.
std::string simplepagestyle(std::span<const mark> shown, const simplesheetwords& sheet);

// A bar's length, 0 to 100 percent of its track, as the class that gives
// the stylesheet its width ("w37").
std::string widthclass(int percent);

// A value as the two classes that give the stylesheet its height, 1 to 250:
// its tens and its units ("t9 u3" for 93), so that a few rules cover every
// value. prefix names them apart for the pivot's line ("pt" and "pu").
std::string heightclasses(int value, std::string_view prefix);

}  // namespace sorttrace

#endif
