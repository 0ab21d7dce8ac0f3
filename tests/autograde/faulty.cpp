// A learner's program with one classic mistake: it sorts the right part before
// the left one. Its sorted array is right, its trace is not, so the autograding
// recipe must fail it. The order shows wherever a split leaves two parts of two
// positions or more: in all but about one array in 500, so that five runs all
// exact has a chance under 1 in 10^13.
#include <array>
#include <chrono>
#include <cstddef>
#include <iomanip>
#include <iostream>
#include <random>

namespace {

constexpr int size = 15;
// Positions 1 to 15; the element at 0 is never used.
std::array<int, size + 1> elements{};

int& a(int position) {
    return elements.at(static_cast<std::size_t>(position));
}

void field(int value, int width = 11) {
    std::cout << std::setw(width) << value;
}

void print() {
    for (int i = 1; i <= size; ++i) {
        field(a(i), 5);
    }
}

void exchange(int i, int j) {
    const int t = a(i);
    a(i) = a(j);
    a(j) = t;
}

// Partitions first..last around the element at first and returns where it
// lands: the elements before it are below it, the ones after are not.
int split(int first, int last) {
    const int pivot = a(first);
    int left = first + 1;
    int right = last;
    for (;;) {
        while (left <= right && a(left) < pivot) {
            ++left;
        }
        std::cout << " diagnostic output from split\n left   a(left)   right   a(right) a(a'first)\n";
        // Past the end of the range there is no element: 0 stands for it.
        field(left);
        field(left <= last ? a(left) : 0);
        field(right);
        field(a(right));
        field(pivot);
        std::cout << '\n';
        while (left <= right && a(right) >= pivot) {
            --right;
        }
        if (left > right) {
            break;
        }
        exchange(left, right);
        ++left;
        --right;
    }
    exchange(first, right);
    return right;
}

// A range of fewer than two positions is sorted already and writes nothing.
// The right part goes first: the mistake.
void quicksort(int first, int last) {
    if (first >= last) {
        return;
    }
    const int splitIndex = split(first, last);
    std::cout << "\n diagnostic output from quicksort \n  splitIndex        a(splitIndex) \n";
    field(splitIndex);
    field(a(splitIndex));
    quicksort(splitIndex + 1, last);
    quicksort(first, splitIndex - 1);
}

}  // namespace

int main() {
    std::mt19937 values(
        static_cast<std::mt19937::result_type>(std::chrono::system_clock::now().time_since_epoch().count()));
    std::uniform_int_distribution<int> draw(1, 250);
    for (int i = 1; i <= size; ++i) {
        a(i) = draw(values);
    }
    std::cout << " testing quick sort \n";
    print();
    std::cout << '\n';
    quicksort(1, size);
    print();
    std::cout << '\n';
}
