// The questions on the recursion, as data: after a split's result, which
// range is split next, and at the end, how deep the splits nested. Each
// wrong answer that a known mistake gives names that mistake.
#ifndef SORTTRACE_RECURSIONKEY_H
#define SORTTRACE_RECURSIONKEY_H

#include <cstddef>
#include <optional>
#include <vector>

#include "mistakes.h"
#include "observedrun.h"

namespace sorttrace {

// A range offered as the one split next; mistaken names the mistake that
// gives it, or is null for the right one and for one no known mistake gives.
struct rangechoice {
    int first = 0;
    int last = 0;
    const mistake* mistaken = nullptr;
};

struct nextsplitkey {
    // The ranges waiting once the split's parts are made, and the split's
    // parts of one element, in the order of their first positions.
    std::vector<rangechoice> choices;
    std::size_t answer = 0;  // the index in choices of the range split next
};

// After the result of run.splits[index]: which range is split next. None
// for the last split, or where only one range could be chosen.
std::optional<nextsplitkey> nextsplitfor(const observedrun& run, std::size_t index);

struct depthkey {
    int depth = 0;  // the most splits nested one in another: 1 for the first alone
    // The splits of one deepest chain, as indexes in run.splits, each made by
    // the call of the one before it, the first split first.
    std::vector<std::size_t> chain;
    int splits = 0;  // how many splits the run makes
};

depthkey depthfor(const observedrun& run);

}  // namespace sorttrace

#endif
