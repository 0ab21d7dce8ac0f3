// MISTAKE: Split first swaps the last element to the front and uses it as the pivot, so the pivot is the range's last element, not its first.
#include <stdio.h>

#define SIZE 15

void exchange(int a[], int i, int j)
{
    int t = a[i];
    a[i] = a[j];
    a[j] = t;
}

int split(int a[], int first, int last)
{
    int left, right, pivot;

    exchange(a, first, last);   /* take the last one as pivot */
    pivot = a[first];
    left = first + 1;
    right = last;
    while (1) {
        while (left <= last && a[left] < pivot)
            left++;
        printf(" diagnostic output from split\n");
        printf(" left   a(left)   right   a(right) a(a'first)\n");
        printf("%11d%11d%11d%11d%11d\n", left, left > last ? 0 : a[left], right, a[right], pivot);
        while (right > first && a[right] >= pivot)
            right--;
        if (left < right) {
            exchange(a, left, right);
            left++;
            right--;
        } else {
            break;
        }
    }
    exchange(a, first, right);
    return right;
}

void quicksort(int a[], int first, int last)
{
    int s;
    if (first < last) {
        s = split(a, first, last);
        printf("\n diagnostic output from quicksort \n");
        printf("  splitIndex        a(splitIndex) \n");
        printf("%11d%11d", s, a[s]);
        quicksort(a, first, s - 1);
        quicksort(a, s + 1, last);
    }
}

int main(void)
{
    int a[SIZE + 1];
    int i;
    for (i = 1; i <= SIZE; i++)
        scanf("%d", &a[i]);
    printf(" testing quick sort \n");
    for (i = 1; i <= SIZE; i++)
        printf("%5d", a[i]);
    printf("\n");
    quicksort(a, 1, SIZE);
    for (i = 1; i <= SIZE; i++)
        printf("%5d", a[i]);
    printf("\n");
    return 0;
}
