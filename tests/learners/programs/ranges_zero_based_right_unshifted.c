// MISTAKE: The array is 0-based and positions are printed with +1, but right is printed without the +1, so every right in the pass lines is one too small.
#include <stdio.h>

#define N 15

int split(int a[], int lo, int hi)
{
    int pivot = a[lo];
    int l = lo + 1;
    int r = hi;
    int t;

    while (1) {
        while (l <= hi && a[l] < pivot)
            l++;
        printf(" diagnostic output from split\n");
        printf(" left   a(left)   right   a(right) a(a'first)\n");
        printf("%11d%11d%11d%11d%11d\n", l + 1, l <= hi ? a[l] : 0, r, a[r], pivot);
        while (r > lo && a[r] >= pivot)
            r--;
        if (l >= r)
            break;
        t = a[l]; a[l] = a[r]; a[r] = t;
        l++;
        r--;
    }
    t = a[lo]; a[lo] = a[r]; a[r] = t;
    return r;
}

void quicksort(int a[], int lo, int hi)
{
    int p;
    if (lo < hi) {
        p = split(a, lo, hi);
        printf("\n diagnostic output from quicksort \n");
        printf("  splitIndex        a(splitIndex) \n");
        printf("%11d%11d", p + 1, a[p]);
        quicksort(a, lo, p - 1);
        quicksort(a, p + 1, hi);
    }
}

int main(void)
{
    int a[N], i;
    for (i = 0; i < N; i++)
        scanf("%d", &a[i]);
    printf(" testing quick sort \n");
    for (i = 0; i < N; i++)
        printf("%5d", a[i]);
    printf("\n");
    quicksort(a, 0, N - 1);
    for (i = 0; i < N; i++)
        printf("%5d", a[i]);
    printf("\n");
    return 0;
}
