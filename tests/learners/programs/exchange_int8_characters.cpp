// MISTAKE: The elements are kept as std::int8_t, so cout prints them as characters instead of numbers, and values above 127 become negative.
#include <cstdint>
#include <iostream>
#include <iomanip>

// Reads fifteen numbers into a shared array, writes it out, runs a quicksort over positions 1 to
// 15 and writes it out again. On each pass split writes one trace line between its two scans, so
// the line shows left where it stopped and right before it moves.
std::int8_t a[16];

int split(int first, int last)
{
    std::int8_t pivot = a[first];
    int left = first + 1;
    int right = last;
    while (true) {
        while (left <= last && a[left] < pivot)
            left++;
        std::cout << " diagnostic output from split\n";
        std::cout << " left   a(left)   right   a(right) a(a'first)\n";
        std::cout << std::setw(11) << left;
        // With last = 15 and the elements after the pivot all below it, left reaches 16, one past
        // the array's end, so a 0 is written instead of reading a[16].
        if (left <= last)
            std::cout << std::setw(11) << a[left];
        else
            std::cout << std::setw(11) << 0;
        std::cout << std::setw(11) << right << std::setw(11) << a[right] << std::setw(11) << pivot
                  << "\n";
        while (right > first && a[right] >= pivot)
            right--;
        if (left >= right)
            break;
        std::swap(a[left], a[right]);
        left++;
        right--;
    }
    std::swap(a[first], a[right]);
    return right;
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
    for (int i = 1; i <= 15; i++) {
        // An int makes cin parse a number; reading directly into a std::int8_t would take one
        // character.
        int x;
        std::cin >> x;
        a[i] = x;
    }
    std::cout << " testing quick sort \n";
    for (int i = 1; i <= 15; i++)
        std::cout << std::setw(5) << a[i];
    std::cout << "\n";
    quicksort(1, 15);
    for (int i = 1; i <= 15; i++)
        std::cout << std::setw(5) << a[i];
    std::cout << "\n";
}
