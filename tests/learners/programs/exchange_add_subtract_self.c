// MISTAKE: The exchange adds and subtracts instead of using a temporary; when an element is exchanged with itself (the pivot already in place) it becomes 0.
#include <stdio.h>

// Reads fifteen integers into a[1] to a[15], prints them, runs a traced quicksort over them and
// prints the array again. split partitions a range around its first element and returns the index
// where the pivot ends up, and quicksort recurses on the parts either side of it.
#define N 15

void swap(int *x, int *y)
{
    *x = *x + *y;
    *y = *x - *y;
    *x = *x - *y;
}

int split(int a[], int first, int last)
{
    int pivot = a[first];
    int left = first + 1, right = last;

    while (1) {
        while (left <= last && a[left] < pivot)
            ++left;
        printf(" diagnostic output from split\n");
        printf(" left   a(left)   right   a(right) a(a'first)\n");
        printf("%11d%11d%11d%11d%11d\n", left, left <= last ? a[left] : 0, right, a[right], pivot);
        // Stopping at first keeps right inside the range when no element is below the pivot; split
        // then returns first, and the left recursive call gets an empty range, which quicksort
        // ignores.
        while (right > first && a[right] >= pivot)
            --right;
        if (left < right) {
            swap(&a[left], &a[right]);
            ++left;
            --right;
        } else {
            break;
        }
    }
    swap(&a[first], &a[right]);
    return right;
}

void quicksort(int a[], int first, int last)
{
    if (first < last) {
        int s = split(a, first, last);
        printf("\n diagnostic output from quicksort \n");
        printf("  splitIndex        a(splitIndex) \n");
        printf("%11d%11d", s, a[s]);
        quicksort(a, first, s - 1);
        quicksort(a, s + 1, last);
    }
}

int main(void)
{
    int a[N + 1];
    for (int i = 1; i <= N; ++i)
        scanf("%d", &a[i]);
    printf(" testing quick sort \n");
    for (int i = 1; i <= N; ++i)
        printf("%5d", a[i]);
    printf("\n");
    quicksort(a, 1, N);
    for (int i = 1; i <= N; ++i)
        printf("%5d", a[i]);
    printf("\n");
    return 0;
}
