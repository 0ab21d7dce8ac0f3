// MISTAKE: The two pass headings are written once before the split's loop, so only the first pass of a split has them and the other pass lines follow without headings.
#include <stdio.h>

#define MAX 15

int list[MAX + 1];

void swap(int i, int j)
{
    int hold = list[i];
    list[i] = list[j];
    list[j] = hold;
}

int split(int first, int last)
{
    int pivot = list[first];
    int left = first + 1;
    int right = last;

    printf(" diagnostic output from split\n");
    printf(" left   a(left)   right   a(right) a(a'first)\n");
    for (;;) {
        while (left <= last && list[left] < pivot)
            left++;
        printf("%11d%11d%11d%11d%11d\n", left, left <= last ? list[left] : 0,
               right, list[right], pivot);
        while (right > first && list[right] >= pivot)
            right--;
        if (left >= right)
            break;
        swap(left, right);
        left++;
        right--;
    }
    swap(first, right);
    return right;
}

void quicksort(int first, int last)
{
    int splitIndex;
    if (first < last) {
        splitIndex = split(first, last);
        printf("\n diagnostic output from quicksort \n");
        printf("  splitIndex        a(splitIndex) \n");
        printf("%11d%11d", splitIndex, list[splitIndex]);
        quicksort(first, splitIndex - 1);
        quicksort(splitIndex + 1, last);
    }
}

int main(void)
{
    int i;
    for (i = 1; i <= MAX; i++)
        scanf("%d", &list[i]);
    printf(" testing quick sort \n");
    for (i = 1; i <= MAX; i++)
        printf("%5d", list[i]);
    printf("\n");
    quicksort(1, MAX);
    for (i = 1; i <= MAX; i++)
        printf("%5d", list[i]);
    printf("\n");
    return 0;
}
