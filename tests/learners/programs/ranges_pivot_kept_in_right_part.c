// MISTAKE: The right part is sorted as splitIndex..last, with the pivot still in it, so a split that leaves the pivot first repeats the same range over and over without end.
#include <stdio.h>

int a[16];

void exchange(int i, int j)
{
    int t = a[i];
    a[i] = a[j];
    a[j] = t;
}

int split(int first, int last)
{
    int pivot = a[first];
    int left = first + 1;
    int right = last;
    while (1) {
        while (left <= last && a[left] < pivot)
            left++;
        printf(" diagnostic output from split\n");
        printf(" left   a(left)   right   a(right) a(a'first)\n");
        printf("%11d%11d%11d%11d%11d\n", left, left <= last ? a[left] : 0, right, a[right], pivot);
        while (right > first && a[right] >= pivot)
            right--;
        if (left >= right)
            break;
        exchange(left, right);
        left++;
        right--;
    }
    exchange(first, right);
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
        quicksort(s, last);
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
