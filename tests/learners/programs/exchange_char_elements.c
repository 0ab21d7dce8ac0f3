// MISTAKE: The elements are stored in a char array, which only holds -128..127 here, so values above 127 wrap around (200 prints as -56) and are sorted as negative numbers.
#include <stdio.h>

// Reads fifteen numbers into an array at file level and prints it before and after a traced
// quicksort. split and quicksort share that array, so their parameters are only the bounds of the
// current range, and the index split returns separates the two ranges quicksort goes on to.
char a[16];

int split(int first, int last)
{
    char pivot = a[first];
    int left = first + 1;
    int right = last;
    char t;

    while (1) {
        while (left <= last && a[left] < pivot)
            left++;
        printf(" diagnostic output from split\n");
        printf(" left   a(left)   right   a(right) a(a'first)\n");
        // Passing a char to printf promotes it to int, which is what %11d expects.
        printf("%11d%11d%11d%11d%11d\n", left, left <= last ? a[left] : 0, right, a[right], pivot);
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
    int i, x;
    for (i = 1; i <= 15; i++) {
        // %d stores a whole int, so it reads into x; aimed at a char element it would write over
        // the neighbours.
        scanf("%d", &x);
        a[i] = x;
    }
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
