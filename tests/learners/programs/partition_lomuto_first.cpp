// MISTAKE: Split keeps the first element as pivot but partitions Lomuto's way, with one scan that moves every smaller element down to a growing left part, and writes a pass for each exchange.
#include <iostream>
#include <iomanip>
#include <vector>
#include <utility>

void passLine(int l, int al, int r, int ar, int p)
{
    std::cout << " diagnostic output from split\n"
              << " left   a(left)   right   a(right) a(a'first)\n"
              << std::setw(11) << l << std::setw(11) << al << std::setw(11) << r
              << std::setw(11) << ar << std::setw(11) << p << '\n';
}

int split(std::vector<int>& a, int first, int last)
{
    int pivot = a[first];
    int m = first;
    for (int k = first + 1; k <= last; ++k) {
        if (a[k] < pivot) {
            ++m;
            std::swap(a[m], a[k]);
            passLine(m, a[m], k, a[k], pivot);
        }
    }
    std::swap(a[first], a[m]);
    return m;
}

void quicksort(std::vector<int>& a, int first, int last)
{
    if (first < last) {
        int m = split(a, first, last);
        std::cout << "\n diagnostic output from quicksort \n"
                  << "  splitIndex        a(splitIndex) \n"
                  << std::setw(11) << m << std::setw(11) << a[m];
        quicksort(a, first, m - 1);
        quicksort(a, m + 1, last);
    }
}

int main()
{
    std::vector<int> a(16);
    for (int i = 1; i <= 15; ++i)
        std::cin >> a[i];
    std::cout << " testing quick sort \n";
    for (int i = 1; i <= 15; ++i)
        std::cout << std::setw(5) << a[i];
    std::cout << '\n';
    quicksort(a, 1, 15);
    for (int i = 1; i <= 15; ++i)
        std::cout << std::setw(5) << a[i];
    std::cout << '\n';
    return 0;
}
