// The section of a simple sort's page on what each of the four sorts costs:
// a table of each sort's figures for the page's array, in words
// (costwords.h), and for each ready-made shape's array from seed 1 each
// sort's comparisons drawn as a bar with its number. The bars are classes
// the stylesheet turns into widths: no script, no style attribute.
#ifndef SORTTRACE_COSTSECTION_H
#define SORTTRACE_COSTSECTION_H

#include <string>

#include "sorting.h"

namespace sorttrace {

std::string costsection(const elementarray& initial);

}  // namespace sorttrace

#endif
