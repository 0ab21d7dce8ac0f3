// MISTAKE: none
#include <stdio.h>
#include <stdlib.h>

// Quicksorts COUNT integers in a heap array that main allocates, fills, prints, sorts, prints
// again and frees. The array is passed down as a pointer, so sort and split change main's data
// directly. split places one pivot and returns its position, which bounds the two recursive calls.
enum { COUNT = 15 };

/* one slot more than needed so that a[1] is the first element */

static void put_numbers(const int *a, int from, int to, int width)
{
    int i;
    // The * in the format takes the field width from the argument before the value.
    for (i = from; i <= to; ++i)
        printf("%*d", width, a[i]);
}

static int split(int *a, int first, int last)
{
    const int pivot = a[first];
    int left = first + 1, right = last;

    while (1) {
        while (left <= last && a[left] < pivot)
            ++left;
        fputs(" diagnostic output from split\n", stdout);
        fputs(" left   a(left)   right   a(right) a(a'first)\n", stdout);
        printf("%11d", left);
        printf("%11d", left <= last ? a[left] : 0);
        printf("%11d", right);
        printf("%11d", a[right]);
        printf("%11d\n", pivot);
        while (right > first && !(a[right] < pivot))
            --right;
        if (!(left < right))
            break;
        {
            // keep saves the left value before it is overwritten; each index steps only after its
            // use as a subscript, so the next pass starts inside the exchanged pair.
            int keep = a[left];
            a[left++] = a[right];
            a[right--] = keep;
        }
    }
    a[first] = a[right];
    a[right] = pivot;
    return right;
}

static void sort(int *a, int first, int last)
{
    int s;
    // Covers single elements and also the empty ranges that arise when the pivot lands at either
    // end.
    if (last <= first)
        return;
    s = split(a, first, last);
    fputs("\n diagnostic output from quicksort \n", stdout);
    fputs("  splitIndex        a(splitIndex) \n", stdout);
    printf("%11d%11d", s, a[s]);
    sort(a, first, s - 1);
    sort(a, s + 1, last);
}

int main(void)
{
    int *data = malloc((COUNT + 1) * sizeof *data);
    int *a = data;
    int i;

    if (data == NULL)
        return 1;
    // malloc leaves the slots unset, but a failed read exits with 1 before any of them is printed
    // or sorted.
    for (i = 1; i <= COUNT; ++i)
        if (scanf("%d", &a[i]) != 1)
            return 1;
    fputs(" testing quick sort \n", stdout);
    put_numbers(a, 1, COUNT, 5);
    putchar('\n');
    sort(a, 1, COUNT);
    put_numbers(a, 1, COUNT, 5);
    putchar('\n');
    free(data);
    return 0;
}
