// The lessons of the exchange, insertion and selection sorts as data: the
// project's own routines (sorting.h) watched through their events, a row per
// step of each sort's outer loop, each opening into its sub-steps, every
// row and sub-step with the array after it and the marks of its cells. The
// words and the HTML are made from these rows elsewhere.
#ifndef SORTTRACE_SIMPLESORTS_H
#define SORTTRACE_SIMPLESORTS_H

#include <array>
#include <span>
#include <vector>

#include "lessonrows.h"
#include "marks.h"
#include "sorting.h"
#include "sortkinds.h"

namespace sorttrace {

// One event of the routine, in the order the routine makes them.
enum class simplestepkind {
    // first and second compared, as the routine names them: the exchange sort
    // a(i) with a(i+1), the insertion sort a(j) with the held element still
    // at i, the selection sort a(j) with the smallest so far.
    compare,
    // A call of swap on first and second; the selection sort calls it with
    // first == second where the smallest already stands in place.
    exchange,
    // The insertion sort writes the element at first to second = first + 1.
    shift,
    // The insertion sort puts the held element, taken from first, down at
    // second (first itself where nothing moved).
    store,
};

struct simplestep {
    simplestepkind kind = simplestepkind::compare;
    int first = 0;
    int second = 0;
    // A compare's two elements as compared; an exchange's two as they stood
    // before it; the element a shift moves or a store puts down (second 0).
    int firstvalue = 0;
    int secondvalue = 0;
    // The array after the sub-step. While the insertion sort shifts, the
    // place it will put the held element down at still holds a stale copy.
    elementarray values;
    rowmarks marks{};
};

// One step of a sort's outer loop: a sweep of the exchange sort, an element
// inserted by the insertion sort, a position filled by the selection sort.
struct simplerow {
    // The sweep's number from 1; the position of the element inserted, 2 to
    // 15; the position filled, 1 to 14.
    int number = 0;
    elementarray before;
    elementarray after;
    std::vector<simplestep> steps;  // in the order the routine makes them
    rowmarks marks{};               // of the cells of after
    // The part known to be in its final place after the row, finalfirst to
    // finallast; empty (finallast < finalfirst) until the insertion sort's
    // last row. The exchange sort's grows from the end, the selection sort's
    // from the start; a sweep that exchanges nothing makes it the whole array.
    int finalfirst = 1;
    int finallast = 0;
    int exchanges = 0;  // calls of swap in the row
    // The insertion sort: where the held element went down. The selection
    // sort: where the smallest stood, exchanged with the element at number.
    int place = 0;
};

struct simplelesson {
    sortkind sort = sortkind::exchange;
    elementarray initial;
    elementarray sorted;
    std::vector<simplerow> rows;
};

// Runs the sort's routine (any sort but the quick sort, whose lesson is
// lessonrows.h's) on a copy of initial through a sortobserver and
// makes its rows from the events it tells.
simplelesson simplelessonof(sortkind sort, const elementarray& initial);

// The kinds of mark a sort's rows and sub-steps carry, in the legend's order.
std::span<const mark> marksof(sortkind sort);

}  // namespace sorttrace

#endif
