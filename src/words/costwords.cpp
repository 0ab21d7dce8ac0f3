/*
 * Turns a sort's counts into figures, each a pattern's key with its numbers, and the figures into
 * text. The kind of sort decides which figures there are; costline then fills each one in through
 * costsentence. A key made here must stand in costpatterns, since the search for it has no
 * fallback, and its numbers must follow the order in which the pattern first names them.
 */
#include "costwords.h"

#include <algorithm>

#include "lessonwords.h"

namespace sorttrace {

// A count of one takes the singular; an exchange count says apart how many of
// its exchanges were of an element with itself, or that all were.
const std::array<pageword, 10> costpatterns{{
    {"c", "{count} comparisons"},
    {"c1", "{count} comparison"},
    {"x", "{count} exchanges"},
    {"x1", "{count} exchange"},
    {"xs", "{count} exchanges, {self} of them of an element with itself"},
    {"xa", "{count} exchanges, each of an element with itself"},
    {"x1s", "{count} exchange, of an element with itself"},
    {"m", "{count} moves"},
    {"m1", "{count} move"},
    {"d", "depth {depth}"},
}};

const costheadingwords costheadings{
    "sort", "comparisons", "exchanges", "of an element with itself", "moves", "depth",
};

costwording comparisonwords(const sortcost& cost) {
    return {cost.comparisons == 1 ? "c1" : "c", {cost.comparisons}};
}

costwording exchangewords(const sortcost& cost) {
    const int count = cost.exchanges;
    const int self = cost.selfexchanges;
    // No exchange at all ends here too, and reads "0 exchanges".
    if (self == 0) {
        return {count == 1 ? "x1" : "x", {count}};
    }
    // Tested before the case where all are with themselves: one exchange, itself of that sort,
    // would match there as well and read "1 exchanges, each of an element with itself".
    if (count == 1) {
        return {"x1s", {count}};
    }
    if (self == count) {
        return {"xa", {count}};
    }
    // The total goes first, as {count} stands before {self}: {14, 3} reads "14 exchanges, 3 of
    // them of an element with itself".
    return {"xs", {count, self}};
}

costwording movewords(const sortcost& cost) {
    return {cost.moves == 1 ? "m1" : "m", {cost.moves}};
}

costwording depthwords(const sortcost& cost) {
    return {"d", {cost.depth}};
}

std::vector<costwording> costwordings(const sortcost& cost) {
    std::vector<costwording> said{comparisonwords(cost)};
    switch (cost.sort) {
        case sortkind::quick:
            said.push_back(exchangewords(cost));
            said.push_back(depthwords(cost));
            break;
        case sortkind::exchange:
        case sortkind::selection:
            said.push_back(exchangewords(cost));
            break;
        case sortkind::insertion:
            said.push_back(movewords(cost));
            break;
    }
    return said;
}

std::string costsentence(const costwording& wording) {
    const auto* const pattern =
        std::find_if(costpatterns.begin(), costpatterns.end(),
                     [&wording](const pageword& word) { return word.key == wording.key; });
    return filledinorder(pattern->pattern, wording.values);
}

std::string costline(const sortcost& cost) {
    std::string line;
    for (const costwording& wording : costwordings(cost)) {
        if (!line.empty()) {
            line.append("; ");
        }
        line.append(costsentence(wording));
    }
    return line;
}

}  // namespace sorttrace
