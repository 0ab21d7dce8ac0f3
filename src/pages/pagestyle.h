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
#include "sortkinds.h"

namespace sorttrace {

// The page's whole stylesheet: the marks' colours in both schemes, then the rules.
std::string pagestyle();

// The stylesheet of the simple sorts' pages, which serves the web page's
// every sort too: every mark's colours in both schemes and its words (in the
// order a cell shows their symbols), the quick sort's worksheet words and
// each simple sort's on its table, the heights' and the bars' widths' rules,
// then the rules of the lesson page and the simple sorts'.
std::string simplepagestyle();

// A bar's length, 0 to 100 percent of its track, as the class that gives
// the stylesheet its width ("w37").
std::string widthclass(int percent);

// A value as the two classes that give the stylesheet its height, 1 to 250:
// its tens and its units ("t9 u3" for 93), so that a few rules cover every
// value. prefix names them apart for the pivot's line ("pt" and "pu").
std::string heightclasses(int value, std::string_view prefix);

}  // namespace sorttrace

#endif
