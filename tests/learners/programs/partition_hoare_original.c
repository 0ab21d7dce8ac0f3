// MISTAKE: Split is Hoare's original do-while partition: the scans start outside the range (first-1 and last+1) and stop at elements equal to the pivot, the pivot is not put at the split index, and the recursion sorts first..split and split+1..last.
#include <stdio.h>

int a[20]; /* a few spare places at the end */

int split(int first, int last)
{
    int pivot = a[first];
    int i = first - 1;
    int j = last + 1;
    int t;

    while (1) {
        do {
            i++;
        } while (a[i] < pivot);
        printf(" diagnostic output from split\n");
        printf(" left   a(left)   right   a(right) a(a'first)\n");
        printf("%11d%11d%11d%11d%11d\n", i, a[i], j, a[j], pivot);
        do {
            j--;
        } while (a[j] > pivot);
        if (i >= j)
            return j;
        t = a[i];
        a[i] = a[j];
        a[j] = t;
    }
}

void quicksort(int first, int last)
{
    int s;
    if (first < last) {
        s = split(first, last);
        printf("\n diagnostic output from quicksort \n");
        printf("  splitIndex        a(splitIndex) \n");
        printf("%11d%11d", s, a[s]);
        quicksort(first, s);
        quicksort(s + 1, last);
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
