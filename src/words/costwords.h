// The words on what each sort costs: every figure said from a sort's counts
// (sortcosts.h) through a pattern, kept as data (a key and its numbers) until
// a page or a test fills it in.
#ifndef SORTTRACE_COSTWORDS_H
#define SORTTRACE_COSTWORDS_H

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "pagewords.h"
#include "sortcosts.h"

namespace sorttrace {

// A figure as data: the key of its pattern in costpatterns and the numbers
// its {names} take, in the order the names first stand in the pattern.
struct costwording {
    std::string_view key;
    std::vector<int> values;
};
extern const std::array<pageword, 10> costpatterns;

// Each figure of a sort: "14 comparisons", "14 exchanges, 3 of them of an
// element with itself", "27 moves", "depth 14".
costwording comparisonwords(const sortcost& cost);
costwording exchangewords(const sortcost& cost);
costwording movewords(const sortcost& cost);
costwording depthwords(const sortcost& cost);

// The figures the sort's routine makes, in the order a line says them: the
// comparisons; then the exchanges (not the insertion sort's, which makes
// none), the moves (only the insertion sort's), the depth (only the quick
// sort's).
std::vector<costwording> costwordings(const sortcost& cost);

// The figure in words: its pattern filled in with its numbers.
std::string costsentence(const costwording& wording);

// The sort's figures in one line, joined by "; ": "105 comparisons; 14
// exchanges, 3 of them of an element with itself".
std::string costline(const sortcost& cost);

// The figures' names, as the heading over each figure's column or bars says them.
struct costheadingwords {
    std::string_view sort;
    std::string_view comparisons;
    std::string_view exchanges;
    std::string_view selfexchanges;
    std::string_view moves;
    std::string_view depth;
};
extern const costheadingwords costheadings;

}  // namespace sorttrace

#endif
