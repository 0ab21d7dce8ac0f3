// MISTAKE: The partition results are written to standard error and everything else to standard output, so in a saved run (> file 2>&1) the results are not in their places among the passes.
#include <stdio.h>

#define N 15
int a[N + 1];

static void swap(int i, int j)
{
    int t = a[i];
    a[i] = a[j];
    a[j] = t;
}

static int split(int first, int last)
{
    int pivot = a[first];
    int left = first + 1, right = last;
    for (;;) {
        while (left <= last && a[left] < pivot)
            left++;
        printf(" diagnostic output from split\n");
        printf(" left   a(left)   right   a(right) a(a'first)\n");
        printf("%11d%11d%11d%11d%11d\n", left, left <= last ? a[left] : 0, right, a[right], pivot);
        while (right > first && a[right] >= pivot)
            right--;
        if (left >= right)
            break;
        swap(left++, right--);
    }
    swap(first, right);
    return right;
}

static void quicksort(int first, int last)
{
    if (first < last) {
        int s = split(first, last);
        fprintf(stderr, "\n diagnostic output from quicksort \n");
        fprintf(stderr, "  splitIndex        a(splitIndex) \n");
        fprintf(stderr, "%11d%11d", s, a[s]);
        quicksort(first, s - 1);
        quicksort(s + 1, last);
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
