// MISTAKE: The split index is kept in a global variable, so the sort of the left part overwrites it and the right part is started from the wrong place.
#include <stdio.h>

int a[16];
int splitIndex;
int pivot, left, right;

void split(int first, int last)
{
    int t;
    pivot = a[first];
    left = first + 1;
    right = last;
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
        t = a[left]; a[left] = a[right]; a[right] = t;
        left++;
        right--;
    }
    t = a[first]; a[first] = a[right]; a[right] = t;
    splitIndex = right;
}

void quicksort(int first, int last)
{
    if (first < last) {
        split(first, last);
        printf("\n diagnostic output from quicksort \n");
        printf("  splitIndex        a(splitIndex) \n");
        printf("%11d%11d", splitIndex, a[splitIndex]);
        quicksort(first, splitIndex - 1);
        quicksort(splitIndex + 1, last);
    }
}

int main(void)
{
    int i;
    for (i = 1; i <= 15; i++)
        scanf("%d", &a[i]);
    printf(" testing quick sort \n");
    for (i = 1; i <= 15; i++)
        printf("%5d", a[i]);
    printf("\n");
    quicksort(1, 15);
    for (i = 1; i <= 15; i++)
        printf("%5d", a[i]);
    printf("\n");
    return 0;
}
