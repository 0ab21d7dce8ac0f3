// MISTAKE: Split is Lomuto's partition with the last element as pivot and a single scan from the left, not the two scans around the first element; each step of the scan is written as a pass.
#include <stdio.h>

#define N 15
int a[N + 1];

void swap(int i, int j)
{
    int t = a[i];
    a[i] = a[j];
    a[j] = t;
}

int split(int first, int last)
{
    int pivot = a[last];
    int i = first - 1;
    int j;

    for (j = first; j < last; j++) {
        if (a[j] < pivot) {
            i++;
            swap(i, j);
        }
        printf(" diagnostic output from split\n");
        printf(" left   a(left)   right   a(right) a(a'first)\n");
        printf("%11d%11d%11d%11d%11d\n", i, i >= first ? a[i] : 0, j, a[j], pivot);
    }
    swap(i + 1, last);
    return i + 1;
}

void quicksort(int first, int last)
{
    if (first < last) {
        int p = split(first, last);
        printf("\n diagnostic output from quicksort \n");
        printf("  splitIndex        a(splitIndex) \n");
        printf("%11d%11d", p, a[p]);
        quicksort(first, p - 1);
        quicksort(p + 1, last);
    }
}

int main(void)
{
    int i;
    for (i = 1; i <= N; i++)
        scanf("%d", &a[i]);
    printf(" testing quick sort \n");
    for (i = 1; i <= N; i++)
        printf("%5d", a[i]);
    printf("\n");
    quicksort(1, N);
    for (i = 1; i <= N; i++)
        printf("%5d", a[i]);
    printf("\n");
    return 0;
}
