// What each of the four sorts costs for one array, counted from the events
// the sort tells as it runs (sorting.h), not from a model of the routine: the
// figures are those of the project's own code as written.
#ifndef SORTTRACE_SORTCOSTS_H
#define SORTTRACE_SORTCOSTS_H

#include <array>
#include <cstdint>
#include <string_view>

#include "driver.h"
#include "sorting.h"
#include "sortkinds.h"

namespace sorttrace {

// The figures of one sort of one array. A figure the sort's routine cannot
// make stays 0: the exchange and selection sorts make no moves, the insertion
// sort no exchanges, and only the quick sort splits.
struct sortcost {
    sortkind sort = sortkind::quick;
    std::string_view id;     // as sortnames has it
    std::string_view label;  // as sortnames has it
    // Comparisons of two elements: the simple sorts' compare events and the
    // quick sort's comparisons with the pivot. The quick sort's tests of left
    // against right compare positions, not elements, and are not counted.
    int comparisons = 0;
    // Calls of swap, each told as an exchange event; of them, those that
    // exchange an element with itself (the selection sort when the smallest
    // already stands in place, the quick sort when the pivot stays where it is).
    int exchanges = 0;
    int selfexchanges = 0;
    // Elements the insertion sort shifts up by one position; putting the held
    // element down is a store, not a move, and is not counted.
    int moves = 0;
    // How deep the quick sort's splits nest: its first split is 1, a split
    // made by a call from a split one more. 14 for ascending or descending
    // input of distinct values and for all-equal input; 0 for the sorts that
    // do not split.
    int depth = 0;
    elementarray sorted;  // the array as the sort leaves it
};

// Counts a sort's figures from the events it tells; one counter hears one
// sort of one array. The sort, id, label and sorted array are left to the caller.
class costcounter final : public sortobserver {
public:
    void enter(int first, int last) override;
    void leave(int first, int last) override;
    void compare(int i, int j) override;
    void comparepivot(int position) override;
    void exchange(int i, int j) override;
    void move(int from, int to) override;
    void result(int first, int last, int splitIndex) override;

    [[nodiscard]] const sortcost& counted() const { return counted_; }

private:
    sortcost counted_;
    int open_ = 0;  // the sort's calls entered and not yet left
};

// The figures of each of the four sorts for the array, in sortnames' order.
// The quick sort's trace is written to no one.
std::array<sortcost, 4> costsof(const elementarray& initial);

// The seed the ready-made shapes' figures are drawn from.
inline constexpr std::uint64_t shapecostseed = 1;

struct shapecosts {
    arrayshape shape = arrayshape::ascending;
    std::string_view id;  // as arrayshapes has it
    elementarray array;   // the array of that shape made from shapecostseed
    std::array<sortcost, 4> costs;
};

// For each ready-made shape, in arrayshapes' order, its array from
// shapecostseed and the figures of each sort for it.
std::array<shapecosts, arrayshapes.size()> costsofshapes();

}  // namespace sorttrace

#endif
