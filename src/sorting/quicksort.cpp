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
int split(elementarray& a, int first, int last) {
    assert(last > first);
    const element& pivot = a[first];  // stays at first until the final exchange
    int left = first + 1;
    int right = last;
    for (;;) {
        // first+1..left-1 are below the pivot; right+1..last are not.
        while (left <= right && a[left] < pivot) {
            ++left;
        }
        passtrace(a, left, right, last, pivot);
        while (left <= right && a[right] >= pivot) {
            --right;
        }
        if (left > right) {
            break;
        }
        swap(a[left], a[right]);
        ++left;
        --right;
    }
    swap(a[first], a[right]);
    return right;
}

}  // namespace

void quicksort(elementarray& a, int first, int last) {
    if (last - first < 1) {
        return;
    }
    const int splitIndex = split(a, first, last);
    lineend();
    textline(tracewords::quicksortheading);
    textline(tracewords::resultcolumns);
    integerfield(splitIndex);
    integerfield(a[splitIndex].value());
    // Every level removes the pivot, so the nesting never exceeds 15 levels.
    quicksort(a, first, splitIndex - 1);
    quicksort(a, splitIndex + 1, last);
}

}  // namespace sorttrace
