// The page's stylesheet, made from the swatches of the marks and the page's
// own rules: the marks' colours in both schemes, their words for screen
// readers and pointers, and the classes that give a value its height.
#ifndef SORTTRACE_PAGESTYLE_H
#define SORTTRACE_PAGESTYLE_H

#include <string>
#include <string_view>

namespace sorttrace {

// The page's whole stylesheet: the marks' colours in both schemes, then the rules.
std::string pagestyle();

// A value as the two classes that give the stylesheet its height, 1 to 250:
// its tens and its units ("t9 u3" for 93), so that a few rules cover every
// value. prefix names them apart for the pivot's line ("pt" and "pu").
std::string heightclasses(int value, std::string_view prefix);

}  // namespace sorttrace

#endif
