// MISTAKE: The base case is last - first > 1, so ranges of two elements are never split and can stay in the wrong order.
#include <cstdio>
#include <vector>

// Reads fifteen integers into a[1..15], prints them, runs quicksort and prints them again.
// quicksort has split place the pivot, prints the result, then handles the ranges on either side
// of it. split reports each pass through trace, which gets last just to tell whether left is still
// inside the range.
std::vector<int> a(16);

void trace(int left, int last, int right, int pivot)
{
    std::printf(" diagnostic output from split\n");
    std::printf(" left   a(left)   right   a(right) a(a'first)\n");
    std::printf("%11d%11d%11d%11d%11d\n", left, left <= last ? a[left] : 0, right, a[right], pivot);
}

int split(int first, int last)
{
    int pivot = a[first];
    int left = first + 1, right = last;
    while (true) {
        while (left <= last && a[left] < pivot)
            left++;
        trace(left, last, right, pivot);
        while (right > first && a[right] >= pivot)
            right--;
        // The scans cannot stop on the same element: left needs a value not below the pivot, right
        // one below it or first itself.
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
    if (last - first > 1) {
        int s = split(first, last);
        std::printf("\n diagnostic output from quicksort \n");
        std::printf("  splitIndex        a(splitIndex) \n");
        std::printf("%11d%11d", s, a[s]);
        // If the pivot stays at first, this range is first..first - 1 and the call returns at
        // once.
        quicksort(first, s - 1);
        quicksort(s + 1, last);
    }
}

int main()
{
    for (int i = 1; i <= 15; i++)
        std::scanf("%d", &a[i]);
    std::printf(" testing quick sort \n");
    for (int i = 1; i <= 15; i++)
        std::printf("%5d", a[i]);
    std::printf("\n");
    quicksort(1, 15);
    for (int i = 1; i <= 15; i++)
        std::printf("%5d", a[i]);
    std::printf("\n");
}
