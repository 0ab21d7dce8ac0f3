// MISTAKE: The last number of each pass line is first, the pivot's position, instead of the pivot's value a(first).
#include <stdio.h>

#define LEN 15

// Reads fifteen integers into positions 1 to 15, prints them, sorts them in place with a traced
// quicksort and prints them again. split works on one range at a time, and quicksort calls itself
// on what lies either side of the index returned, until a range has fewer than two elements.
int arr[LEN + 1];

int split(int first, int last)
{
    int pivot = arr[first];
    int left = first + 1;
    int right = last;
    int t;

    while (1) {
        while (left <= last && arr[left] < pivot)
            left++;
        printf(" diagnostic output from split\n");
        printf(" left   a(left)   right   a(right) a(a'first)\n");
        printf("%11d%11d%11d%11d%11d\n", left, left <= last ? arr[left] : 0, right, arr[right], first);
        while (right > first && arr[right] >= pivot)
            right--;
        if (left < right) {
            t = arr[left];
            arr[left] = arr[right];
            arr[right] = t;
            left++;
            right--;
        } else {
            break;
        }
    }
    // pivot already holds arr[first], so no temporary is needed. For 5 3 8 at positions 1 to 3,
    // left stops at 3 and right at 2; the 3 moves to position 1 and the 5 to position 2.
    arr[first] = arr[right];
    arr[right] = pivot;
    return right;
}

void quicksort(int first, int last)
{
    int s;
    if (first < last) {
        s = split(first, last);
        printf("\n diagnostic output from quicksort \n");
        printf("  splitIndex        a(splitIndex) \n");
        printf("%11d%11d", s, arr[s]);
        quicksort(first, s - 1);
        quicksort(s + 1, last);
    }
}

int main(void)
{
    int i;
    for (i = 1; i <= LEN; i++)
        scanf("%d", &arr[i]);
    printf(" testing quick sort \n");
    for (i = 1; i <= LEN; i++)
        printf("%5d", arr[i]);
    printf("\n");
    quicksort(1, LEN);
    for (i = 1; i <= LEN; i++)
        printf("%5d", arr[i]);
    printf("\n");
    return 0;
}
