// The page of the exchange, insertion or selection sort of one array: the
// same shell and policy as the quick sort's lesson page, a heading and an
// introduction, a legend of the sort's marks, a table of its rows (the
// initial array, a row per sweep, element inserted or position filled, each
// with its sentence and its sub-steps in a fold, the sorted array), then
// what each of the four sorts costs for the array (costsection.h). The page
// carries no script: it reads the same with or without one, and in print.
#ifndef SORTTRACE_SIMPLEPAGE_H
#define SORTTRACE_SIMPLEPAGE_H

#include <string>
#include <string_view>

#include "simplesorts.h"

namespace sorttrace {

// The sort's table of rows, as the page holds it: each a tr.step whose
// data-step counts from 0, the initial array, as the lesson page's rows do.
std::string simpletable(const simplelesson& taught);

// The legend of the marks the sort shows, in marksof's order.
std::string simplelegend(sortkind sort);

// The page's content, for <main>: heading, introduction, legend, the table,
// the templates and data the step script takes, the answer key and the
// costs. The web page shows it in its own shell.
std::string simplecontent(sortkind sort, const elementarray& initial);

std::string_view simpletitle(sortkind sort);

// The whole self-contained page of the sort of initial.
std::string simplepage(sortkind sort, const elementarray& initial);

}  // namespace sorttrace

#endif
