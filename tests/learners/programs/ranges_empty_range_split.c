// MISTAKE: quicksort only stops when first == last, so an empty range (first > last) left after a split at either end is passed on to split, which then works outside the range.
#include <stdio.h>

#define N 15

int a[N + 2];

int split(int first, int last)
{
    int pivot = a[first];
    int left = first + 1, right = last;
    int tmp;

    for (;;) {
        while (left <= last && a[left] < pivot)
            left++;
        printf(" diagnostic output from split\n");
        printf(" left   a(left)   right   a(right) a(a'first)\n");
        printf("%11d%11d%11d%11d%11d\n", left, left <= last ? a[left] : 0, right, a[right], pivot);
        while (right > first && a[right] >= pivot)
            right--;
        if (left < right) {
            tmp = a[left]; a[left] = a[right]; a[right] = tmp;
            left++;
            right--;
        } else
            break;
    }
    tmp = a[first]; a[first] = a[right]; a[right] = tmp;
    return right;
}

void quicksort(int first, int last)
{
    int s;
    if (first != last) {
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
