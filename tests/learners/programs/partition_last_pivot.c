// MISTAKE: The pivot is the last element of the range; the left scan starts at first, the right scan at last-1, and the pivot is swapped into place from the end.
#include <stdio.h>

int data[16];

static void swap(int *x, int *y)
{
    int t = *x;
    *x = *y;
    *y = t;
}

static int split(int first, int last)
{
    int pivot = data[last];
    int left = first;
    int right = last - 1;

    do {
        while (left < last && data[left] < pivot)
            left++;
        printf(" diagnostic output from split\n");
        printf(" left   a(left)   right   a(right) a(a'first)\n");
        printf("%11d%11d%11d%11d%11d\n", left, data[left], right, data[right], pivot);
        while (right >= first && data[right] >= pivot)
            right--;
        if (left < right)
            swap(&data[left++], &data[right--]);
        else
            break;
    } while (1);
    swap(&data[left], &data[last]);
    return left;
}

static void quicksort(int first, int last)
{
    int s;
    if (first < last) {
        s = split(first, last);
        printf("\n diagnostic output from quicksort \n");
        printf("  splitIndex        a(splitIndex) \n");
        printf("%11d%11d", s, data[s]);
        quicksort(first, s - 1);
        quicksort(s + 1, last);
    }
}

int main(void)
{
    int i;
    for (i = 1; i <= 15; i++)
        scanf("%d", &data[i]);
    printf(" testing quick sort \n");
    for (i = 1; i <= 15; i++)
        printf("%5d", data[i]);
    printf("\n");
    quicksort(1, 15);
    for (i = 1; i <= 15; i++)
        printf("%5d", data[i]);
    printf("\n");
    return 0;
}
