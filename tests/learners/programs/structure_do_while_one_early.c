// MISTAKE: The do-while tests left < right right after the exchange, so when the exchange brings the scans together the loop ends one pass early: the crossing pass is not written and the pivot is swapped with an element the right scan never looked at.
#include <stdio.h>

#define N 15

void swap(int *p, int *q)
{
    int t = *p;
    *p = *q;
    *q = t;
}

int split(int a[], int first, int last)
{
    int pivot = a[first];
    int left = first + 1, right = last;

    do {
        while (left <= last && a[left] < pivot)
            left++;
        printf(" diagnostic output from split\n");
        printf(" left   a(left)   right   a(right) a(a'first)\n");
        printf("%11d%11d%11d%11d%11d\n", left, (left > last) ? 0 : a[left], right, a[right], pivot);
        while (right > first && a[right] >= pivot)
            right--;
        if (left < right) {
            swap(&a[left], &a[right]);
            left++;
            right--;
        }
    } while (left < right);

    swap(&a[first], &a[right]);
    return right;
}

void quicksort(int a[], int first, int last)
{
    int s;
    if (first >= last)
        return;
    s = split(a, first, last);
    printf("\n diagnostic output from quicksort \n");
    printf("  splitIndex        a(splitIndex) \n");
    printf("%11d%11d", s, a[s]);
    quicksort(a, first, s - 1);
    quicksort(a, s + 1, last);
}

void print(int a[])
{
    int i;
    for (i = 1; i <= N; i++)
        printf("%5d", a[i]);
    printf("\n");
}

int main(void)
{
    int a[N + 1];
    int i;
    for (i = 1; i <= N; i++)
        scanf("%d", &a[i]);
    printf(" testing quick sort \n");
    print(a);
    quicksort(a, 1, N);
    print(a);
    return 0;
}
