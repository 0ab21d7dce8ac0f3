// MISTAKE: Both arrays are printed with %4d, in fields of 4 characters instead of 5.
#include <stdio.h>

// Reads fifteen integers into a global array and sorts them in place, with show printing the array
// before and after. quicksort gets the pivot's final index from split, prints it with its value,
// and only then recurses, so the trace lists a range ahead of the ranges inside it.
#define N 15

int a[N + 1];

void show(void)
{
    int i;
    for (i = 1; i <= N; i++)
        printf("%4d", a[i]);
    printf("\n");
}

int split(int first, int last)
{
    int pivot = a[first];
    int left = first + 1;
    int right = last;
    int t;

    do {
        while (left <= last && a[left] < pivot)
            left++;
        printf(" diagnostic output from split\n");
        printf(" left   a(left)   right   a(right) a(a'first)\n");
        printf("%11d%11d%11d%11d%11d\n", left, left <= last ? a[left] : 0, right, a[right], pivot);
        // Elements equal to the pivot are passed over here but stop the left scan, so they end up
        // to its right: 5 5 3 becomes 3 5 5.
        while (right > first && a[right] >= pivot)
            right--;
        if (left < right) {
            t = a[left];
            a[left] = a[right];
            a[right] = t;
            left++;
            right--;
        } else {
            break;
        }
    } while (1);
    a[first] = a[right];
    a[right] = pivot;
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
        quicksort(s + 1, last);
    }
}

int main(void)
{
    int i;
    for (i = 1; i <= N; i++)
        scanf("%d", &a[i]);
    printf(" testing quick sort \n");
    show();
    quicksort(1, N);
    show();
    return 0;
}
