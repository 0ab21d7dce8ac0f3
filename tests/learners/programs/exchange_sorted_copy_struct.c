// MISTAKE: The array is wrapped in a struct that is passed to quicksort by value, so the sort works on copies and main prints its own, unsorted array at the end.
#include <stdio.h>

#define N 15

struct list {
    int v[N + 1];
};

int split(struct list *l, int first, int last)
{
    int pivot = l->v[first];
    int left = first + 1, right = last, t;

    for (;;) {
        while (left <= last && l->v[left] < pivot)
            left++;
        printf(" diagnostic output from split\n");
        printf(" left   a(left)   right   a(right) a(a'first)\n");
        printf("%11d%11d%11d%11d%11d\n", left, left <= last ? l->v[left] : 0, right, l->v[right], pivot);
        while (right > first && l->v[right] >= pivot)
            right--;
        if (left >= right)
            break;
        t = l->v[left];
        l->v[left] = l->v[right];
        l->v[right] = t;
        left++;
        right--;
    }
    l->v[first] = l->v[right];
    l->v[right] = pivot;
    return right;
}

void quicksort(struct list l, int first, int last)
{
    int s;
    if (first < last) {
        s = split(&l, first, last);
        printf("\n diagnostic output from quicksort \n");
        printf("  splitIndex        a(splitIndex) \n");
        printf("%11d%11d", s, l.v[s]);
        quicksort(l, first, s - 1);
        quicksort(l, s + 1, last);
    }
}

void print_list(struct list l)
{
    int i;
    for (i = 1; i <= N; i++)
        printf("%5d", l.v[i]);
    printf("\n");
}

int main(void)
{
    struct list numbers;
    int i;
    for (i = 1; i <= N; i++)
        scanf("%d", &numbers.v[i]);
    printf(" testing quick sort \n");
    print_list(numbers);
    quicksort(numbers, 1, N);
    print_list(numbers);
    return 0;
}
