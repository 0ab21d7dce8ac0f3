// MISTAKE: After the split the right part is sorted before the left part, so the traces of the two parts come in the wrong order.
#include <cstdio>
#include <vector>

using namespace std;

// Reads fifteen integers, prints them, sorts them in place and prints them again. split partitions
// first..last around a[first], tracing each pass before its right scan, and returns the pivot's
// final index. quicksort needs that index for both recursive calls, so split has to run first.
static int split(vector<int>& a, int first, int last)
{
    int pivot = a[first];
    int left = first + 1;
    int right = last;
    while (true) {
        while (left <= last && a[left] < pivot)
            left++;
        printf(" diagnostic output from split\n");
        printf(" left   a(left)   right   a(right) a(a'first)\n");
        printf("%11d%11d%11d%11d%11d\n", left, left <= last ? a[left] : 0, right, a[right], pivot);
        while (right > first && a[right] >= pivot)
            right--;
        if (left >= right)
            break;
        swap(a[left], a[right]);
        left++;
        right--;
    }
    swap(a[first], a[right]);
    return right;
}

static void quicksort(vector<int>& a, int first, int last)
{
    if (first < last) {
        int s = split(a, first, last);
        printf("\n diagnostic output from quicksort \n");
        printf("  splitIndex        a(splitIndex) \n");
        printf("%11d%11d", s, a[s]);
        // The two ranges share no element, so the order of these calls affects the trace but not
        // the sorted result.
        quicksort(a, s + 1, last);
        quicksort(a, first, s - 1);
    }
}

int main()
{
    vector<int> a(16);
    // The vector starts out zeroed, so an element whose scanf fails stays 0.
    for (int i = 1; i <= 15; i++)
        scanf("%d", &a[i]);
    printf(" testing quick sort \n");
    for (int i = 1; i <= 15; i++)
        printf("%5d", a[i]);
    printf("\n");
    quicksort(a, 1, 15);
    for (int i = 1; i <= 15; i++)
        printf("%5d", a[i]);
    printf("\n");
}
