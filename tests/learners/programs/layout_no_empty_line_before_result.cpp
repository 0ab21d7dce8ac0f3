// MISTAKE: The empty line before " diagnostic output from quicksort " is missing.
#include <cstdio>
#include <array>
#include <utility>

// Reads fifteen integers into positions 1 to 15 of a global array, quicksorts them in place and
// prints both states. split moves the first element of a range to its sorted position, and
// quicksort handles what lies on each side.
std::array<int, 16> a{};

int split(int first, int last)
{
    int pivot = a[first];
    int left = first + 1;
    int right = last;
    for (;;) {
        while (left <= last && a[left] < pivot)
            left++;
        // puts adds the newline itself, so these strings carry none, unlike the printf format
        // below.
        std::puts(" diagnostic output from split");
        std::puts(" left   a(left)   right   a(right) a(a'first)");
        std::printf("%11d%11d%11d%11d%11d\n", left, left <= last ? a[left] : 0, right, a[right], pivot);
        while (right > first && a[right] >= pivot)
            right--;
        if (left >= right)
            break;
        std::swap(a[left], a[right]);
        left++;
        right--;
    }
    // The exchanges touch only positions after first, so a[first] still holds the pivot; if right
    // equals first, nothing changes.
    std::swap(a[first], a[right]);
    return right;
}

void quicksort(int first, int last)
{
    if (first < last) {
        int s = split(first, last);
        std::puts(" diagnostic output from quicksort ");
        std::puts("  splitIndex        a(splitIndex) ");
        std::printf("%11d%11d", s, a[s]);
        quicksort(first, s - 1);
        quicksort(s + 1, last);
    }
}

int main()
{
    for (int i = 1; i <= 15; i++)
        std::scanf("%d", &a[i]);
    std::puts(" testing quick sort ");
    for (int i = 1; i <= 15; i++)
        std::printf("%5d", a[i]);
    std::putchar('\n');
    quicksort(1, 15);
    for (int i = 1; i <= 15; i++)
        std::printf("%5d", a[i]);
    std::putchar('\n');
}
