// MISTAKE: With a 0-based array the sort is started as quicksort(0, N - 2), one short, so the last element is never part of any range.
#include <stdio.h>

// Reads N integers into the global v, prints them, runs quicksort and prints them again. Each
// split puts its pivot, v[lo], where it belongs within lo..hi and returns that index, which both
// recursive calls leave out. Indexes start at 0, and the trace adds 1 to them.
#define N 15

int v[N];

void swap(int i, int j)
{
    int t = v[i];
    v[i] = v[j];
    v[j] = t;
}

int split(int lo, int hi)
{
    int pivot = v[lo];
    int i = lo + 1;
    int j = hi;
    for (;;) {
        while (i <= hi && v[i] < pivot)
            i++;
        printf(" diagnostic output from split\n");
        printf(" left   a(left)   right   a(right) a(a'first)\n");
        // The scan can end at hi + 1, outside the range, so 0 is printed instead of reading v
        // there.
        printf("%11d%11d%11d%11d%11d\n", i + 1, i > hi ? 0 : v[i], j + 1, v[j], pivot);
        while (j > lo && v[j] >= pivot)
            j--;
        if (i < j) {
            swap(i, j);
            i++;
            j--;
        } else {
            break;
        }
    }
    // j now rests on lo or on a value below the pivot, so the swap puts nothing larger on the
    // left.
    swap(lo, j);
    return j;
}

void quicksort(int lo, int hi)
{
    if (lo < hi) {
        int p = split(lo, hi);
        printf("\n diagnostic output from quicksort \n");
        printf("  splitIndex        a(splitIndex) \n");
        printf("%11d%11d", p + 1, v[p]);
        quicksort(lo, p - 1);
        quicksort(p + 1, hi);
    }
}

int main(void)
{
    for (int i = 0; i < N; i++)
        scanf("%d", &v[i]);
    printf(" testing quick sort \n");
    for (int i = 0; i < N; i++)
        printf("%5d", v[i]);
    printf("\n");
    quicksort(0, N - 2);
    for (int i = 0; i < N; i++)
        printf("%5d", v[i]);
    printf("\n");
    return 0;
}
