#include "sorting.h"

namespace sorttrace {
namespace {

// Insertion sort: each element goes in front of every earlier element that is
// greater than or equal to it, so it lands before its equals.
template <class watcher>
void insertionsortwith(elementarray& a, watcher& watch) {
    watch.enter(elementarray::first, elementarray::last);
    for (int i = elementarray::first + 1; i <= elementarray::last; ++i) {
        // first..i-1 are in ascending order.
        const element temp = a[i];
        int j = i - 1;
        // a[i] still holds temp while the scan compares.
        const auto notbelow = [&](int position) {
            watch.compare(position, i);
            return a[position] >= temp;
        };
        while (j >= elementarray::first && notbelow(j)) {
            --j;
        }
        // j is the highest position below i holding something smaller, or 0.
        for (int k = i - 1; k > j; --k) {
            a[k + 1] = a[k];
            watch.move(k, k + 1);
        }
        a[j + 1] = temp;
        watch.move(i, j + 1);
    }
    watch.leave(elementarray::first, elementarray::last);
}

}  // namespace

void insertionsort(elementarray& a) noexcept {
    noobserver none;
    insertionsortwith(a, none);
}

void insertionsort(elementarray& a, sortobserver& observer) {
    insertionsortwith(a, observer);
}

}  // namespace sorttrace
