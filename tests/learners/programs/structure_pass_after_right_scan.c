// MISTAKE: The pass line is written after both scans, so right shows where the right scan stopped instead of where it started.
#include <stdio.h>

// Reads fifteen integers into a[1..15], prints them, sorts them and prints them again. In each
// pass split runs its two scans, writes the trace, then either exchanges a pair or stops. The
// position it returns divides the range for quicksort.
int a[16];

int split(int first, int last)
{
    int pivot = a[first], left = first + 1, right = last, t;

    for (;;) {
        while (left <= last && a[left] < pivot)
            left = left + 1;
        // Without right > first the scan would run on below the range, since a[first] equals the
        // pivot.
        while (right > first && a[right] >= pivot)
            right = right - 1;
        printf(" diagnostic output from split\n");
        printf(" left   a(left)   right   a(right) a(a'first)\n");
        printf("%11d%11d%11d%11d%11d\n", left, left <= last ? a[left] : 0, right, a[right], pivot);
        if (left < right) {
            t = a[left]; a[left] = a[right]; a[right] = t;
            left = left + 1;
            right = right - 1;
        } else {
            break;
        }
    }
    // When the pivot is the smallest, as in 2 5 7, right has come down to first and this swaps the
    // element with itself.
    t = a[first]; a[first] = a[right]; a[right] = t;
    return right;
}

void quicksort(int first, int last)
{
    int s;
    if (first < last) {
        s = split(first, last);
        printf("\n diagnostic output from quicksort \n");
        printf("  splitIndex        a(splitIndex) \n");
        printf("%11d%11d", s, a[s]);
        quicksort(first, s - 1);
        quicksort(s + 1, last);
    }
}

int main(void)
{
    int i;
    for (i = 1; i <= 15; i = i + 1)
        scanf("%d", &a[i]);
    printf(" testing quick sort \n");
    for (i = 1; i <= 15; i = i + 1)
        printf("%5d", a[i]);
    printf("\n");
    quicksort(1, 15);
    for (i = 1; i <= 15; i = i + 1)
        printf("%5d", a[i]);
    printf("\n");
    return 0;
}
