// MISTAKE: Every line is ended with "\r\n" (a Windows line end) instead of "\n".
#include <stdio.h>

// Quicksorts fifteen integers kept at positions 1 to 15 of a global array and prints the array
// before and after. Each partition pass prints its two scan positions, and quicksort reports where
// the pivot landed before it sorts the two sides.
#define NL "\r\n"

int a[16];

int split(int first, int last)
{
    int pivot = a[first];
    int left = first + 1;
    int right = last;
    int t;

    for (;;) {
        while (left <= last && a[left] < pivot)
            left++;
        // NL has to be a macro for a string literal: adjacent literals join into one format
        // string, which a char pointer could not do.
        printf(" diagnostic output from split" NL);
        printf(" left   a(left)   right   a(right) a(a'first)" NL);
        printf("%11d%11d%11d%11d%11d" NL, left, left <= last ? a[left] : 0, right, a[right], pivot);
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
    a[first] = a[right];
    a[right] = pivot;
    return right;
}

void quicksort(int first, int last)
{
    int s;
    // Ends the recursion: a pivot that lands at 1 leads to the call quicksort(1, 0), which does
    // nothing.
    if (first < last) {
        s = split(first, last);
        printf(NL " diagnostic output from quicksort " NL);
        printf("  splitIndex        a(splitIndex) " NL);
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
    printf(" testing quick sort " NL);
    for (i = 1; i <= 15; i++)
        printf("%5d", a[i]);
    printf(NL);
    quicksort(1, 15);
    for (i = 1; i <= 15; i++)
        printf("%5d", a[i]);
    printf(NL);
    return 0;
}
