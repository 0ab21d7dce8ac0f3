#include "sorting.h"

namespace sorttrace {
namespace {

// Selection sort: the first of the smallest remaining elements goes to i,
// exchanged also when it is already there.
template <class watcher>
void selectionsortwith(elementarray& a, watcher& watch) {
    watch.enter(elementarray::first, elementarray::last);
    for (int i = elementarray::first; i < elementarray::last; ++i) {
        // first..i-1 hold the i-1 smallest elements in ascending order.
        int min = i;
        for (int j = i + 1; j <= elementarray::last; ++j) {
            watch.compare(j, min);
            if (a[j] < a[min]) {
                min = j;
            }
        }
        swap(a[i], a[min]);
        watch.exchange(i, min);
    }
    watch.leave(elementarray::first, elementarray::last);
}

}  // namespace

void selectionsort(elementarray& a) noexcept {
    noobserver none;
    selectionsortwith(a, none);
}

void selectionsort(elementarray& a, sortobserver& observer) {
    selectionsortwith(a, observer);
}

}  // namespace sorttrace
