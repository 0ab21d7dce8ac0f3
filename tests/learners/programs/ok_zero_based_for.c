// MISTAKE: none
#include <stdio.h>

// Quicksorts SIZE integers in a local array of main and prints them before and after. partition
// works on 0-based indexes and has trace_pass report every pass, while both trace outputs add 1 to
// the indexes they print.
#define SIZE 15

/* the array is kept 0-based, positions are printed 1-based */

static void print_list(const int *list)
{
    for (int k = 0; k < SIZE; k++)
        printf("%5d", list[k]);
    putchar('\n');
}

static void swap(int *x, int *y)
{
    int tmp = *x;
    *x = *y;
    *y = tmp;
}

static void trace_pass(const int *list, int lo, int hi, int i, int j)
{
    // i may be hi + 1, which for the full range is past the end of the list.
    int value = (i <= hi) ? list[i] : 0;
    puts(" diagnostic output from split");
    puts(" left   a(left)   right   a(right) a(a'first)");
    // list[lo] is still the pivot here, because partition moves it only after its last pass.
    printf("%11d%11d%11d%11d%11d\n", i + 1, value, j + 1, list[j], list[lo]);
}

static int partition(int *list, int lo, int hi)
{
    int pivot = list[lo];
    int i = lo + 1, j = hi;

    for (;;) {
        for (; i <= hi && list[i] < pivot; i++)
            ;
        trace_pass(list, lo, hi, i, j);
        for (; j > lo && list[j] >= pivot; j--)
            ;
        if (i >= j)
            break;
        // swap gets the addresses of the old positions; i and j then step past the exchanged pair.
        swap(&list[i++], &list[j--]);
    }
    swap(&list[lo], &list[j]);
    return j;
}

static void quick_sort(int *list, int lo, int hi)
{
    if (lo < hi) {
        int p = partition(list, lo, hi);
        printf("\n diagnostic output from quicksort \n");
        printf("  splitIndex        a(splitIndex) \n");
        // Only the printed position is shifted: an index p of 1 shows as 2, with the value from
        // list[1].
        printf("%11d%11d", p + 1, list[p]);
        quick_sort(list, lo, p - 1);
        quick_sort(list, p + 1, hi);
    }
}

int main(void)
{
    int list[SIZE];
    for (int k = 0; k < SIZE; k++)
        if (scanf("%d", &list[k]) != 1)
            return 1;
    printf(" testing quick sort \n");
    print_list(list);
    quick_sort(list, 0, SIZE - 1);
    print_list(list);
    return 0;
}
