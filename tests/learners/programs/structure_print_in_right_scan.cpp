// MISTAKE: The pass line is written inside the right scan's loop, once for each element the right scan steps over, so passes where the right scan does not move are missing and others come many times.
#include <cstdio>
#include <vector>

static std::vector<int> a(16);

static int split(int first, int last)
{
    int pivot = a[first];
    int left = first + 1, right = last;
    for (;;) {
        while (left <= last && a[left] < pivot)
            ++left;
        while (right > first && a[right] >= pivot) {
            std::printf(" diagnostic output from split\n");
            std::printf(" left   a(left)   right   a(right) a(a'first)\n");
            std::printf("%11d%11d%11d%11d%11d\n", left, left <= last ? a[left] : 0, right, a[right], pivot);
            --right;
        }
        if (left < right) {
            int t = a[left];
            a[left] = a[right];
            a[right] = t;
            ++left;
            --right;
        } else {
            break;
        }
    }
    a[first] = a[right];
    a[right] = pivot;
    return right;
}

static void quicksort(int first, int last)
{
    if (first < last) {
        int s = split(first, last);
        std::printf("\n diagnostic output from quicksort \n  splitIndex        a(splitIndex) \n%11d%11d", s, a[s]);
        quicksort(first, s - 1);
        quicksort(s + 1, last);
    }
}

int main()
{
    for (int i = 1; i <= 15; ++i)
        std::scanf("%d", &a[i]);
    std::printf(" testing quick sort \n");
    for (int i = 1; i <= 15; ++i)
        std::printf("%5d", a[i]);
    std::printf("\n");
    quicksort(1, 15);
    for (int i = 1; i <= 15; ++i)
        std::printf("%5d", a[i]);
    std::printf("\n");
    return 0;
}
