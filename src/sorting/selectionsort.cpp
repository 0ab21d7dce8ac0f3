#include "sorting.h"

namespace sorttrace {

// Selection sort: the first of the smallest remaining elements goes to i,
// exchanged also when it is already there.
void selectionsort(elementarray& a) noexcept {
    for (int i = elementarray::first; i < elementarray::last; ++i) {
        // first..i-1 hold the i-1 smallest elements in ascending order.
        int min = i;
        for (int j = i + 1; j <= elementarray::last; ++j) {
            if (a[j] < a[min]) {
                min = j;
            }
        }
        swap(a[i], a[min]);
    }
}

}  // namespace sorttrace
