// MISTAKE: Split copies the range into a second array, smaller elements from the front and the others from the back, and copies it back; it writes a pass for every element it places, so neither the passes nor the order of the elements are those of the book's split.
#include <stdio.h>

int a[16];
int b[16];

int split(int first, int last)
{
    int pivot = a[first];
    int front = first;
    int back = last;
    int k, place;

    for (k = first + 1; k <= last; k++) {
        if (a[k] < pivot) {
            b[front] = a[k];
            place = front;
            front++;
        } else {
            b[back] = a[k];
            place = back;
            back--;
        }
        printf(" diagnostic output from split\n");
        printf(" left   a(left)   right   a(right) a(a'first)\n");
        printf("%11d%11d%11d%11d%11d\n", k, a[k], place, b[place], pivot);
    }
    b[front] = pivot;   /* front == back here */
    for (k = first; k <= last; k++)
        a[k] = b[k];
    return front;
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
