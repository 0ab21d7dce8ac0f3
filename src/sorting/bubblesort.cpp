#include "sorting.h"

namespace sorttrace {

// Exchange sort: passes over all neighbouring pairs until one makes no exchange.
void bubblesort(elementarray& a) noexcept {
    bool sorted = false;
    while (!sorted) {
        sorted = true;
        // Every pass compares all 14 pairs; the sorted tail is not skipped.
        for (int i = elementarray::first; i < elementarray::last; ++i) {
            if (a[i] > a[i + 1]) {
                swap(a[i], a[i + 1]);
                sorted = false;
            }
        }
    }
}

}  // namespace sorttrace
