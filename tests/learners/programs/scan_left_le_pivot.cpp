// MISTAKE: The left scan moves on while a(left) <= pivot instead of a(left) < pivot, so it also steps over elements equal to the pivot.
#include <iostream>
#include <iomanip>

// Reads fifteen integers into a[1..15], prints them, sorts them and prints them again. split and
// quicksort share the global array and pass only positions. Each split prints a trace block per
// pass, and its return value marks the element that both recursive calls leave out.
int a[16];

int split(int first, int last)
{
    int pivot = a[first];
    int left = first + 1;
    int right = last;
    while (true) {
        while (left <= last && a[left] <= pivot)
            left++;
        std::cout << " diagnostic output from split\n"
                  << " left   a(left)   right   a(right) a(a'first)\n"
                  << std::setw(11) << left << std::setw(11) << (left <= last ? a[left] : 0)
                  << std::setw(11) << right << std::setw(11) << a[right]
                  << std::setw(11) << pivot << '\n';
        while (right > first && a[right] >= pivot)
            right--;
        if (left >= right)
            break;
        std::swap(a[left], a[right]);
        left++;
        right--;
    }
    // Now nothing before right is larger than the pivot and nothing after it is smaller. For 4 4 2
    // at 1..3, left runs to 4 while right stays at 3, so the swap gives 2 4 4 and 3 is returned.
    std::swap(a[first], a[right]);
    return right;
}

void quicksort(int first, int last)
{
    if (first < last) {
        int s = split(first, last);
        std::cout << "\n diagnostic output from quicksort \n"
                  << "  splitIndex        a(splitIndex) \n"
                  << std::setw(11) << s << std::setw(11) << a[s];
        // Empty and one-element ranges fail first < last, which ends the recursion.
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
    std::cout << '\n';
    quicksort(1, 15);
    for (int i = 1; i <= 15; i++)
        std::cout << std::setw(5) << a[i];
    std::cout << '\n';
}
