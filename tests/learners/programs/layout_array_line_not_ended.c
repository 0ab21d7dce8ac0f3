// MISTAKE: The line end after the first array is missing, so " diagnostic output from split" goes on the array's line.
#include <stdio.h>

// Sorts fifteen integers from standard input with quicksort and prints them before and after. The
// functions share this array and use positions 1 to 15 of it. Each split call traces its passes
// and returns the pivot's final position, and quicksort then recurses on either side of it.
int a[16];

void print_array(void)
{
    int i;
    for (i = 1; i <= 15; i++)
        printf("%5d", a[i]);
}

int split(int first, int last)
{
    int pivot = a[first];
    int left = first + 1;
    int right = last;
    int t;

    while (1) {
        while (left <= last && a[left] < pivot)
            left++;
        printf(" diagnostic output from split\n");
        printf(" left   a(left)   right   a(right) a(a'first)\n");
        printf("%11d%11d%11d%11d%11d\n", left, left <= last ? a[left] : 0, right, a[right], pivot);
        // The bound is needed because a[first] is the pivot itself, so the value test alone would
        // not stop the scan there.
        while (right > first && a[right] >= pivot)
            right--;
        if (left >= right)
            break;
        t = a[left];
        a[left] = a[right];
        a[right] = t;
        left++;
        right--;
    }
    // Here a[right] is below the pivot or right equals first, so it may move to the front.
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
    for (i = 1; i <= 15; i++)
        scanf("%d", &a[i]);
    printf(" testing quick sort \n");
    print_array();
    quicksort(1, 15);
    print_array();
    printf("\n");
    return 0;
}
