// MISTAKE: After the split only the right part is sorted; the call for first..splitIndex-1 is missing.
#include <stdio.h>

// Reads fifteen integers into a[1..15], prints them, runs quicksort and prints them again. A split
// scans inward from both ends, exchanging pairs that stand on the wrong side of the pivot, and
// returns the pivot's new position. quicksort then goes on with the range after it.
int a[16];

int split(int first, int last)
{
    int pivot = a[first];
    int left = first + 1;
    int right = last;
    int temp;

    while (1) {
        while (left <= last && a[left] < pivot)
            left++;
        printf(" diagnostic output from split\n");
        printf(" left   a(left)   right   a(right) a(a'first)\n");
        printf("%11d%11d%11d%11d%11d\n", left, left <= last ? a[left] : 0, right, a[right], pivot);
        while (right > first && a[right] >= pivot)
            right--;
        if (left < right) {
            temp = a[left];
            a[left] = a[right];
            a[right] = temp;
            left++;
            right--;
        } else {
            break;
        }
    }
    // For 4 2 6 1 at 1..4 the loop exchanges 6 and 1, giving 4 2 1 6, and ends with right at 3.
    // This swap makes it 1 2 4 6, and 3 is returned.
    temp = a[first];
    a[first] = a[right];
    a[right] = temp;
    return right;
}

void quicksort(int first, int last)
{
    int splitIndex;
    if (first < last) {
        splitIndex = split(first, last);
        printf("\n diagnostic output from quicksort \n");
        printf("  splitIndex        a(splitIndex) \n");
        printf("%11d%11d", splitIndex, a[splitIndex]);
        quicksort(splitIndex + 1, last);
    }
}

int main(void)
{
    int i;
    // a starts out zeroed, so an element whose scanf fails stays 0.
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
