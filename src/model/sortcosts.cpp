#include "sortcosts.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "console.h"

namespace sorttrace {
namespace {

// Takes the quick sort's trace while its figures are counted.
class nowhere final : public outputsink {
public:
    int write(std::string_view /*bytes*/) override { return 0; }
};

template <class sorter>
sortcost counted(const elementarray& initial, const sortname& name, sorter sort) {
    elementarray a = initial;
    costcounter counter;
    sort(a, counter);
    sortcost cost = counter.counted();
    cost.sort = name.sort;
    cost.id = name.id;
    cost.label = name.label;
    cost.sorted = a;
    return cost;
}

}  // namespace

void costcounter::enter(int /*first*/, int /*last*/) {
    ++open_;
}

void costcounter::leave(int /*first*/, int /*last*/) {
    --open_;
}

void costcounter::compare(int /*i*/, int /*j*/) {
    ++counted_.comparisons;
}

void costcounter::comparepivot(int /*position*/) {
    ++counted_.comparisons;
}

void costcounter::exchange(int i, int j) {
    ++counted_.exchanges;
    if (i == j) {
        ++counted_.selfexchanges;
    }
}

// A neighbour shifted up is told as a move from k to k + 1; the held element
// put down goes to its own position or below it, never one above.
void costcounter::move(int from, int to) {
    if (to == from + 1) {
        ++counted_.moves;
    }
}

// Only a call of two or more positions splits, and every call that made it
// split too, so the calls open at a split's result are its depth.
void costcounter::result(int /*first*/, int /*last*/, int /*splitIndex*/) {
    counted_.depth = std::max(counted_.depth, open_);
}

std::array<sortcost, 4> costsof(const elementarray& initial) {
    static_assert(sortnames[0].sort == sortkind::quick && sortnames[1].sort == sortkind::exchange &&
                  sortnames[2].sort == sortkind::insertion && sortnames[3].sort == sortkind::selection);
    nowhere trace;
    const scopedoutput quiet(trace);
    return {
        counted(initial, sortnames[0],
                [](elementarray& a, sortobserver& o) {
                    quicksort(a, elementarray::first, elementarray::last, o);
                }),
        counted(initial, sortnames[1], [](elementarray& a, sortobserver& o) { bubblesort(a, o); }),
        counted(initial, sortnames[2], [](elementarray& a, sortobserver& o) { insertionsort(a, o); }),
        counted(initial, sortnames[3], [](elementarray& a, sortobserver& o) { selectionsort(a, o); }),
    };
}

std::array<shapecosts, arrayshapes.size()> costsofshapes() {
    std::array<shapecosts, arrayshapes.size()> all;
    for (std::size_t index = 0; index < arrayshapes.size(); ++index) {
        shapecosts& one = all.at(index);
        one.shape = arrayshapes.at(index).shape;
        one.id = arrayshapes.at(index).id;
        arrayofshape(one.array, one.shape, shapecostseed);
        one.costs = costsof(one.array);
    }
    return all;
}

}  // namespace sorttrace
