// MISTAKE: The array is 0-based but the reading loop starts at 1, so the values land one place too far, only 14 are read and the first element stays 0.
#include <iostream>
#include <iomanip>
#include <vector>

// Works on a vector indexed from 0 and adds 1 to an index only when writing it, so the trace
// speaks of positions 1 to 15. main passes the vector by reference through quicksort to split, and
// the exchanges made at every depth therefore land in the vector main prints at the end.
const int N = 15;

int split(std::vector<int>& a, int lo, int hi)
{
    int pivot = a[lo];
    int l = lo + 1, r = hi;
    for (;;) {
        while (l <= hi && a[l] < pivot)
            ++l;
        std::cout << " diagnostic output from split\n"
                  << " left   a(left)   right   a(right) a(a'first)\n"
                  << std::setw(11) << l + 1 << std::setw(11) << (l <= hi ? a[l] : 0)
                  << std::setw(11) << r + 1 << std::setw(11) << a[r]
                  << std::setw(11) << pivot << '\n';
        while (r > lo && a[r] >= pivot)
            --r;
        // Here the scans have crossed; r is then on the last element below the pivot, or on lo if
        // there is none, so it is where the pivot belongs.
        if (l >= r)
            break;
        std::swap(a[l], a[r]);
        ++l;
        --r;
    }
    std::swap(a[lo], a[r]);
    return r;
}

void quicksort(std::vector<int>& a, int lo, int hi)
{
    if (lo < hi) {
        int p = split(a, lo, hi);
        std::cout << "\n diagnostic output from quicksort \n"
                  << "  splitIndex        a(splitIndex) \n"
                  << std::setw(11) << p + 1 << std::setw(11) << a[p];
        quicksort(a, lo, p - 1);
        quicksort(a, p + 1, hi);
    }
}

int main()
{
    std::vector<int> a(N);
    for (int i = 1; i < N; ++i)
        std::cin >> a[i];
    std::cout << " testing quick sort \n";
    for (int i = 0; i < N; ++i)
        std::cout << std::setw(5) << a[i];
    std::cout << '\n';
    quicksort(a, 0, N - 1);
    for (int i = 0; i < N; ++i)
        std::cout << std::setw(5) << a[i];
    std::cout << '\n';
}
