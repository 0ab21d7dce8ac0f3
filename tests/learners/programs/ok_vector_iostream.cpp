// MISTAKE: none
#include <iostream>
#include <iomanip>
#include <vector>
#include <utility>

// Reads N integers into a vector, quicksorts them with a trace on standard output and shows them
// before and after. quicksort and split take the vector by reference, so every recursion level
// works on the same elements.
const int N = 15;

void show(const std::vector<int>& a)
{
    for (int i = 1; i <= N; ++i)
        std::cout << std::setw(5) << a[i];
    std::cout << '\n';
}

int split(std::vector<int>& a, int first, int last)
{
    int pivot = a[first];
    int left = first + 1;
    int right = last;
    for (;;) {
        while (left <= last && a[left] < pivot)
            ++left;
        std::cout << " diagnostic output from split\n"
                  << " left   a(left)   right   a(right) a(a'first)\n"
                  << std::setw(11) << left
                  << std::setw(11) << (left <= last ? a[left] : 0)
                  << std::setw(11) << right
                  << std::setw(11) << a[right]
                  << std::setw(11) << pivot << '\n';
        // Elements equal to the pivot are passed over here but stop the left scan, so with 4 4
        // right goes back to first and the pivot stays there.
        while (right > first && a[right] >= pivot)
            --right;
        if (left >= right)
            break;
        std::swap(a[left], a[right]);
        ++left;
        --right;
    }
    std::swap(a[first], a[right]);
    return right;
}

void quicksort(std::vector<int>& a, int first, int last)
{
    // split needs at least two elements, since it starts left at first + 1.
    if (first >= last)
        return;
    int s = split(a, first, last);
    std::cout << "\n diagnostic output from quicksort \n"
              << "  splitIndex        a(splitIndex) \n"
              << std::setw(11) << s << std::setw(11) << a[s];
    quicksort(a, first, s - 1);
    quicksort(a, s + 1, last);
}

int main()
{
    // One extra element lets the positions run from 1 to N; element 0 is never shown or sorted.
    std::vector<int> a(N + 1, 0);
    for (int i = 1; i <= N; ++i)
        std::cin >> a[i];
    std::cout << " testing quick sort \n";
    show(a);
    quicksort(a, 1, N);
    show(a);
}
