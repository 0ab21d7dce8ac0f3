// The words of the exchange, insertion and selection sorts' lessons: a
// sentence for every row and every sub-step, made from the rows' data
// (simplesorts.h) and true to the routines as written. A sub-step stays
// data, a pattern's key and its numbers, until it is said, as a quick sort's
// pass's sub-steps do (lessonwords.h).
#ifndef SORTTRACE_SIMPLESORTWORDS_H
#define SORTTRACE_SIMPLESORTWORDS_H

#include <array>
#include <string>

#include "lessonwords.h"
#include "pagewords.h"
#include "simplesorts.h"

namespace sorttrace {

// The row's header cell: "sweep 3", "insert a(7)", "position 5".
std::string simplerowheader(sortkind sort, const simplerow& row);

// What the row does, in a sentence: "the smallest of 5..15 is a(9) = 8: it
// goes to 5, exchanged with 40; 1..5 are final".
std::string simplerowsentence(sortkind sort, const simplerow& row);

// The last row's sentence: the array sorted, after how many rows.
std::string simplesortedsentence(const simplelesson& taught);

// A sub-step as data: the key of its pattern in simplesteppatterns and the
// numbers its {names} take, in the order the names first stand in it.
substepwording simplestepwords(sortkind sort, const simplerow& row, const simplestep& step);
// Their keys start with the sort's letter (b, i, s), apart from the quick
// sort's, so that one page can hold all of them.
extern const std::array<pageword, 18> simplesteppatterns;

// A sub-step in a sentence: "a(4) = 17 is smaller than a(3) = 93: exchanged".
std::string simplestepsentence(sortkind sort, const simplerow& row, const simplestep& step);

}  // namespace sorttrace

#endif
