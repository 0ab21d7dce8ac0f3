/*
 * Sorts a copy of the array with a quick sort whose partition is chosen by the scheme, and
 * collects the numbers such a sort writes. The recursion asks split for a dividing position,
 * records it with the element there, then goes into the left part and after it the right. The
 * partitions all work in place on the same array, and the sorted elements are appended once the
 * recursion has ended.
 */
#include "partitions.h"

#include <utility>

namespace sorttrace {
namespace {

class schemesort {
public:
    schemesort(const elementarray& initial, scheme partition) : partition_(partition) {
        for (int position = elementarray::first; position <= elementarray::last; ++position) {
            a_.at(static_cast<std::size_t>(position)) = initial[position].value();
        }
    }

    // Callable on an rvalue only, as it gives away out_ and leaves a_ sorted: a second run would
    // not start from the initial array.
    std::vector<int> run() && {
        quicksort(elementarray::first, elementarray::last);
        for (int position = elementarray::first; position <= elementarray::last; ++position) {
            out_.push_back(at(position));
        }
        return std::move(out_);
    }

private:
    int& at(int position) { return a_.at(static_cast<std::size_t>(position)); }
    void exchange(int one, int two) { std::swap(at(one), at(two)); }

    // Returns where the range divides: the pivot's place, or for Hoare's
    // partition the last position of the left part.
    int split(int first, int last) {
        switch (partition_) {
            case scheme::lomutofirst: {
                const int pivot = at(first);
                int m = first;
                for (int k = first + 1; k <= last; ++k) {
                    // Positions first + 1 to m hold the elements smaller than the pivot, m + 1 to
                    // k - 1 the others. With 2 3 1, the 1 at k = 3 is exchanged to m = 2, giving 2
                    // 1 3; the exchange after the loop gives 1 2 3, and 2 is returned.
                    if (at(k) < pivot) {
                        exchange(++m, k);
                    }
                }
                exchange(first, m);
                return m;
            }
            case scheme::lomutolast: {
                const int pivot = at(last);
                int i = first - 1;
                for (int j = first; j < last; ++j) {
                    if (at(j) < pivot) {
                        exchange(++i, j);
                    }
                }
                exchange(i + 1, last);
                return i + 1;
            }
            case scheme::twoscansfirsttoend:
            case scheme::twoscanslast: {
                if (partition_ == scheme::twoscansfirsttoend) {
                    exchange(first, last);
                }
                const int pivot = at(last);
                int left = first;
                int right = last - 1;
                for (;;) {
                    while (left < last && at(left) < pivot) {
                        ++left;
                    }
                    // The bound on right matters where no element is smaller than the pivot: right
                    // then runs down to first - 1, left stays at first, and the pivot is exchanged
                    // to there.
                    while (right >= first && at(right) >= pivot) {
                        --right;
                    }
                    if (left >= right) {
                        break;
                    }
                    exchange(left++, right--);
                }
                exchange(left, last);
                return left;
            }
            case scheme::sedgewick: {
                const int pivot = at(first);
                int i = first;
                int j = last + 1;
                for (;;) {
                    // The test on last ends this scan where no element after the pivot is as large
                    // as the pivot; without it i would leave the range.
                    while (at(++i) < pivot && i != last) {
                    }
                    while (pivot < at(--j) && j != first) {
                    }
                    if (i >= j) {
                        break;
                    }
                    exchange(i, j);
                }
                exchange(first, j);
                return j;
            }
            case scheme::hoare:
                break;
        }
        const int pivot = at(first);
        int i = first - 1;
        int j = last + 1;
        for (;;) {
            do {
                ++i;
            } while (at(i) < pivot);
            do {
                --j;
            } while (at(j) > pivot);
            // The first round stops i at first, where the pivot is, so a j still at last is
            // exchanged and moves down again. The position returned is thus below last, and both
            // parts are shorter than the range.
            if (i >= j) {
                return j;
            }
            exchange(i, j);
        }
    }

    void quicksort(int first, int last) {
        if (last - first < 1) {
            return;
        }
        const int divide = split(first, last);
        // Recorded before the recursion, which under Hoare's partition can still bring another
        // element to divide.
        out_.push_back(divide);
        out_.push_back(at(divide));
        // Hoare's partition need not leave the element at divide in its final place, so the left
        // part keeps that position; the others have the pivot there and leave it out.
        if (partition_ == scheme::hoare) {
            quicksort(first, divide);
            quicksort(divide + 1, last);
        } else {
            quicksort(first, divide - 1);
            quicksort(divide + 1, last);
        }
    }

    scheme partition_;
    std::array<int, elementarray::last + 1> a_{};  // slot 0 unused
    std::vector<int> out_;
};

}  // namespace

std::vector<int> schemeresults(const elementarray& initial, scheme partition) {
    return schemesort(initial, partition).run();
}

}  // namespace sorttrace
