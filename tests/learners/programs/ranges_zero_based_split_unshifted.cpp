// MISTAKE: The array is 0-based; the pass lines add 1 to the positions but the partition result prints the 0-based split index, one less than it should be.
#include <iostream>
#include <iomanip>
#include <vector>

// Reads fifteen integers into a 0-based vector, prints them, sorts them in place and prints them
// again. partition moves v[lo] to its sorted place and returns that index, so quicksort can leave
// it out of both recursive calls. Both bounds are inclusive.
int partition(std::vector<int>& v, int lo, int hi)
{
    int pivot = v[lo];
    int i = lo + 1, j = hi;
    while (true) {
        while (i <= hi && v[i] < pivot) ++i;
        // For 3 1 2 at 0..2, i runs to 3, past hi, so the line shows 4 0 3 2 3.
        std::cout << " diagnostic output from split\n"
                  << " left   a(left)   right   a(right) a(a'first)\n"
                  << std::setw(11) << i + 1 << std::setw(11) << (i <= hi ? v[i] : 0)
                  << std::setw(11) << j + 1 << std::setw(11) << v[j]
                  << std::setw(11) << pivot << '\n';
        while (j > lo && v[j] >= pivot) --j;
        if (i >= j) break;
        std::swap(v[i++], v[j--]);
    }
    std::swap(v[lo], v[j]);
    return j;
}

void quicksort(std::vector<int>& v, int lo, int hi)
{
    if (lo >= hi) return;
    int p = partition(v, lo, hi);
    std::cout << "\n diagnostic output from quicksort \n"
              << "  splitIndex        a(splitIndex) \n"
              << std::setw(11) << p << std::setw(11) << v[p];
    quicksort(v, lo, p - 1);
    quicksort(v, p + 1, hi);
}

int main()
{
    std::vector<int> v(15);
    for (auto& x : v) std::cin >> x;
    std::cout << " testing quick sort \n";
    for (auto x : v) std::cout << std::setw(5) << x;
    std::cout << '\n';
    // The bounds must be signed: a pivot that stays at index 0 makes the left range 0..-1, which
    // quicksort rejects.
    quicksort(v, 0, (int)v.size() - 1);
    for (auto x : v) std::cout << std::setw(5) << x;
    std::cout << '\n';
}
