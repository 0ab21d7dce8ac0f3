#include "sorting.h"

namespace sorttrace {

// Insertion sort: each element goes in front of every earlier element that is
// greater than or equal to it, so it lands before its equals.
void insertionsort(elementarray& a) noexcept {
    for (int i = elementarray::first + 1; i <= elementarray::last; ++i) {
        // first..i-1 are in ascending order.
        const element temp = a[i];
        int j = i - 1;
        while (j >= elementarray::first && a[j] >= temp) {
            --j;
        }
        // j is the highest position below i holding something smaller, or 0.
        for (int k = i - 1; k > j; --k) {
            a[k + 1] = a[k];
        }
        a[j + 1] = temp;
    }
}

}  // namespace sorttrace
