#include <cassert>

#include "console.h"
#include "sorting.h"
#include "tracewords.h"

namespace sorttrace {
namespace {

// Shown as the element at `left` once the left scan has run past the range:
// no element is 0, so the reader sees that the scan left the range.
constexpr int pastrange = 0;

void passtrace(const elementarray& a, int left, int right, int last, element pivot) {
    textline(tracewords::splitheading);
    textline(tracewords::passcolumns);
    integerfield(left);
    integerfield(left <= last ? a[left].value() : pastrange);
    integerfield(right);
    integerfield(a[right].value());
    integerfield(pivot.value());
    lineend();
}

// Partitions first..last (at least two positions) around the element at
// first and returns the pivot's final position s: first..s-1 hold smaller
// elements, s+1..last elements greater than or equal to the pivot.
template <class watcher>
int split(elementarray& a, int first, int last, watcher& watch) {
    assert(last > first);
    const element& pivot = a[first];  // stays at first until the final exchange
    const auto below = [&](int position) {
        watch.comparepivot(position);
        return a[position] < pivot;
    };
    int left = first + 1;
    int right = last;
    for (;;) {
        // first+1..left-1 are below the pivot; right+1..last are not.
        while (left <= right && below(left)) {
            ++left;
        }
        watch.pass(left, right, pivot);
        passtrace(a, left, right, last, pivot);
        while (left <= right && !below(right)) {
            --right;
        }
        if (left > right) {
            break;
        }
        swap(a[left], a[right]);
        watch.exchange(left, right);
        ++left;
        --right;
    }
    swap(a[first], a[right]);
    watch.exchange(first, right);
    return right;
}

template <class watcher>
void quicksortwith(elementarray& a, int first, int last, watcher& watch) {
    watch.enter(first, last);
    if (last - first < 1) {
        watch.leave(first, last);
        return;
    }
    const int splitIndex = split(a, first, last, watch);
    watch.result(first, last, splitIndex);
    lineend();
    textline(tracewords::quicksortheading);
    textline(tracewords::resultcolumns);
    integerfield(splitIndex);
    integerfield(a[splitIndex].value());
    // Every level removes the pivot, so the nesting never exceeds 15 levels.
    quicksortwith(a, first, splitIndex - 1, watch);
    quicksortwith(a, splitIndex + 1, last, watch);
    watch.leave(first, last);
}

}  // namespace

void quicksort(elementarray& a, int first, int last) {
    noobserver none;
    quicksortwith(a, first, last, none);
}

void quicksort(elementarray& a, int first, int last, sortobserver& observer) {
    quicksortwith(a, first, last, observer);
}

}  // namespace sorttrace
