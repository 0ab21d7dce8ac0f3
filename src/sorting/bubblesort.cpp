#include "sorting.h"

namespace sorttrace {
namespace {

// Exchange sort: passes over all neighbouring pairs until one makes no exchange.
template <class watcher>
void bubblesortwith(elementarray& a, watcher& watch) {
    watch.enter(elementarray::first, elementarray::last);
    bool sorted = false;
    while (!sorted) {
        sorted = true;
        // Every pass compares all 14 pairs; the sorted tail is not skipped.
        for (int i = elementarray::first; i < elementarray::last; ++i) {
            watch.compare(i, i + 1);
            if (a[i] > a[i + 1]) {
                swap(a[i], a[i + 1]);
                watch.exchange(i, i + 1);
                sorted = false;
            }
        }
    }
    watch.leave(elementarray::first, elementarray::last);
}

}  // namespace

void bubblesort(elementarray& a) noexcept {
    noobserver none;
    bubblesortwith(a, none);
}

void bubblesort(elementarray& a, sortobserver& observer) {
    bubblesortwith(a, observer);
}

}  // namespace sorttrace
