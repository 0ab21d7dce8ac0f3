// MISTAKE: The pass line is written inside the body of the left scan's loop, so it comes once for every step the left scan makes and not at all when the left scan does not move.
#include <stdio.h>

int nums[16];

void quicksort(int first, int last);
int split(int first, int last);

int main(void)
{
    int k;
    for (k = 1; k <= 15; k++)
        scanf("%d", &nums[k]);
    printf(" testing quick sort \n");
    for (k = 1; k <= 15; k++)
        printf("%5d", nums[k]);
    printf("\n");
    quicksort(1, 15);
    for (k = 1; k <= 15; k++)
        printf("%5d", nums[k]);
    printf("\n");
    return 0;
}

void quicksort(int first, int last)
{
    int splitIndex;
    if (first < last) {
        splitIndex = split(first, last);
        printf("\n diagnostic output from quicksort \n");
        printf("  splitIndex        a(splitIndex) \n");
        printf("%11d%11d", splitIndex, nums[splitIndex]);
        quicksort(first, splitIndex - 1);
        quicksort(splitIndex + 1, last);
    }
}

int split(int first, int last)
{
    int pivot = nums[first];
    int left = first + 1;
    int right = last;
    int t;

    for (;;) {
        while (left <= last && nums[left] < pivot) {
            left++;
            printf(" diagnostic output from split\n");
            printf(" left   a(left)   right   a(right) a(a'first)\n");
            if (left <= last)
                printf("%11d%11d%11d%11d%11d\n", left, nums[left], right, nums[right], pivot);
            else
                printf("%11d%11d%11d%11d%11d\n", left, 0, right, nums[right], pivot);
        }
        while (right > first && nums[right] >= pivot)
            right--;
        if (left >= right)
            break;
        t = nums[left];
        nums[left] = nums[right];
        nums[right] = t;
        left++;
        right--;
    }
    nums[first] = nums[right];
    nums[right] = pivot;
    return right;
}
