// MISTAKE: none
#include <stdio.h>

// Reads N integers into a global array, quicksorts them in place and prints the array before and
// after. split partitions a range around its first element, using exchange for each move, and
// quicksort prints the returned position before sorting both sides.
#define N 15

int a[N + 1]; /* a[1] .. a[15], a[0] not used */

void printArray(void)
{
    int i;
    for (i = 1; i <= N; i++)
        printf("%5d", a[i]);
    printf("\n");
}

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
    int done = 0;

    while (!done) {
        while (left <= last && a[left] < pivot)
            left++;
        printf(" diagnostic output from split\n");
        printf(" left   a(left)   right   a(right) a(a'first)\n");
        if (left <= last)
            printf("%11d%11d", left, a[left]);
        else
            printf("%11d%11d", left, 0);
        // right is printed before its own scan runs, so it shows last on the first pass and later
        // the position just below the previous exchange.
        printf("%11d%11d%11d\n", right, a[right], pivot);
        while (right > first && a[right] >= pivot)
            right--;
        if (left < right) {
            exchange(left, right);
            left++;
            right--;
        } else {
            done = 1;
        }
    }
    exchange(first, right);
    return right;
}

void quicksort(int first, int last)
{
    int splitIndex;
    if (first < last) {
        splitIndex = split(first, last);
        printf("\n diagnostic output from quicksort \n");
        printf("  splitIndex        a(splitIndex) \n");
        // No newline is written here, so the next split heading or the final array continues this
        // line.
        printf("%11d%11d", splitIndex, a[splitIndex]);
        quicksort(first, splitIndex - 1);
        quicksort(splitIndex + 1, last);
    }
}

int main(void)
{
    int i;
    for (i = 1; i <= N; i++)
        scanf("%d", &a[i]);
    printf(" testing quick sort \n");
    printArray();
    quicksort(1, N);
    printArray();
    return 0;
}
