// MISTAKE: The pass line is written only when the split exchanges two elements, so the last pass of every split, where the scans cross, never shows.
#include <stdio.h>

// Reads fifteen integers into a[1..15], prints them, sorts them and prints them again. split
// collects smaller values on the left and the rest on the right, calling split_trace just before
// each exchange. quicksort prints the returned index, then sorts both sides of it.
int a[16];

void split_trace(int left, int right, int pivot)
{
    printf(" diagnostic output from split\n");
    printf(" left   a(left)   right   a(right) a(a'first)\n");
    printf("%11d%11d%11d%11d%11d\n", left, left <= 15 ? a[left] : 0, right, a[right], pivot);
}

int split(int first, int last)
{
    int pivot = a[first];
    int left = first + 1;
    int right = last;
    int temp;

    while (1) {
        while (left <= last && a[left] < pivot)
            left++;
        while (right > first && a[right] >= pivot)
            right--;
        if (left < right) {
            // The trace must come before the exchange to show the two values in their old places.
            split_trace(left, right, pivot);
            temp = a[left];
            a[left] = a[right];
            a[right] = temp;
            left++;
            right--;
        } else
            break;
    }
    // No temporary is needed: the loop never writes a[first], so pivot still holds its value. If
    // right equals first, both assignments leave the element as it was.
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

int main()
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
