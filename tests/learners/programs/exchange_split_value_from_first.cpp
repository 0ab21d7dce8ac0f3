// MISTAKE: The partition result prints a(first) as a(splitIndex); after the pivot has moved, a(first) holds the element that came from the split index.
#include <cstdio>
#include <utility>

// Reads fifteen integers into a global array, prints them, sorts them in place with a traced
// quicksort and prints them again. split leaves smaller elements before the pivot and the rest
// after it, duplicates of the pivot included, so neither recursive call needs to touch the pivot
// again.
int a[16];

int split(int first, int last)
{
    int pivot = a[first];
    int left = first + 1, right = last;
    while (true) {
        while (left <= last && a[left] < pivot)
            ++left;
        std::printf(" diagnostic output from split\n");
        std::printf(" left   a(left)   right   a(right) a(a'first)\n");
        std::printf("%11d%11d%11d%11d%11d\n", left, left <= last ? a[left] : 0, right, a[right], pivot);
        while (right > first && a[right] >= pivot)
            --right;
        // The postfix operators hand over the old indices and step both inwards: with left 2 and
        // right 5, a[2] and a[5] are exchanged and the next pass starts from 3 and 4.
        if (left < right)
            std::swap(a[left++], a[right--]);
        else
            break;
    }
    std::swap(a[first], a[right]);
    return right;
}

void quicksort(int first, int last)
{
    if (first < last) {
        int s = split(first, last);
        std::printf("\n diagnostic output from quicksort \n");
        std::printf("  splitIndex        a(splitIndex) \n");
        std::printf("%11d%11d", s, a[first]);
        quicksort(first, s - 1);
        quicksort(s + 1, last);
    }
}

int main()
{
    for (int i = 1; i <= 15; ++i)
        std::scanf("%d", &a[i]);
    std::printf(" testing quick sort \n");
    for (int i = 1; i <= 15; ++i)
        std::printf("%5d", a[i]);
    std::printf("\n");
    quicksort(1, 15);
    for (int i = 1; i <= 15; ++i)
        std::printf("%5d", a[i]);
    std::printf("\n");
}
