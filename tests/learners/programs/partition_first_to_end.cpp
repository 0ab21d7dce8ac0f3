// MISTAKE: Split swaps the first element to the end and partitions the mirror way, left scan from first and right scan from last-1 with the pivot kept at the end, so the passes and the exchanges differ from the book's.
#include <iostream>
#include <iomanip>
#include <vector>

std::vector<int> a(16);

int split(int first, int last)
{
    std::swap(a[first], a[last]);
    int pivot = a[last];
    int left = first;
    int right = last - 1;
    while (true) {
        while (left < last && a[left] < pivot)
            left++;
        std::cout << " diagnostic output from split\n";
        std::cout << " left   a(left)   right   a(right) a(a'first)\n";
        std::cout << std::setw(11) << left << std::setw(11) << a[left] << std::setw(11) << right
                  << std::setw(11) << a[right] << std::setw(11) << pivot << "\n";
        while (right >= first && a[right] >= pivot)
            right--;
        if (left < right) {
            std::swap(a[left], a[right]);
            left++;
            right--;
        } else {
            break;
        }
    }
    std::swap(a[left], a[last]);
    return left;
}

void quicksort(int first, int last)
{
    if (first < last) {
        int s = split(first, last);
        std::cout << "\n diagnostic output from quicksort \n";
        std::cout << "  splitIndex        a(splitIndex) \n";
        std::cout << std::setw(11) << s << std::setw(11) << a[s];
        quicksort(first, s - 1);
        quicksort(s + 1, last);
    }
}

int main()
{
    for (int i = 1; i <= 15; i++)
        std::cin >> a[i];
    std::cout << " testing quick sort \n";
    for (int i = 1; i <= 15; i++)
        std::cout << std::setw(5) << a[i];
    std::cout << "\n";
    quicksort(1, 15);
    for (int i = 1; i <= 15; i++)
        std::cout << std::setw(5) << a[i];
    std::cout << "\n";
}
