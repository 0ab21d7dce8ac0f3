// MISTAKE: none
#include <cstdio>

// Carries the numbers and their count through a traced quicksort. main sets size and reads the
// items, then quickSort lets split place the first element of a range and sorts what lies on each
// side. Functions that change the items take the table by reference, so all work on main's copy.
// size may not exceed 15, as item[0] is unused.
struct Table {
    int item[16];   // item[1] .. item[15]
    int size;
};

static void writeTable(const Table& t)
{
    for (int i = 1; i <= t.size; i++)
        std::printf("%5d", t.item[i]);
    std::printf("\n");
}

// Takes values instead of the table because left may be one past the range, where the caller
// passes 0.
static void writeSplitLine(int left, int aLeft, int right, int aRight, int aFirst)
{
    std::printf(" diagnostic output from split\n");
    std::printf(" left   a(left)   right   a(right) a(a'first)\n");
    std::printf("%11d%11d%11d%11d%11d\n", left, aLeft, right, aRight, aFirst);
}

static int split(Table& t, int first, int last)
{
    int pivot = t.item[first];
    int left = first + 1;
    int right = last;
    bool crossed = false;
    // Items 5 7 3: left stops at 2 and right at 3, giving 5 3 7; the next pass has left 3 and
    // right 2, so the pivot goes to position 2, giving 3 5 7.
    do {
        while (left <= last && t.item[left] < pivot)
            left = left + 1;
        writeSplitLine(left, left > last ? 0 : t.item[left], right, t.item[right], pivot);
        while (right > first && t.item[right] >= pivot)
            right = right - 1;
        if (left < right) {
            int temp = t.item[left];
            t.item[left] = t.item[right];
            t.item[right] = temp;
            left = left + 1;
            right = right - 1;
        } else {
            crossed = true;
        }
    } while (!crossed);
    t.item[first] = t.item[right];
    t.item[right] = pivot;
    return right;
}

static void quickSort(Table& t, int first, int last)
{
    if (first < last) {
        int splitIndex = split(t, first, last);
        std::printf("\n diagnostic output from quicksort \n");
        std::printf("  splitIndex        a(splitIndex) \n");
        std::printf("%11d%11d", splitIndex, t.item[splitIndex]);
        quickSort(t, first, splitIndex - 1);
        quickSort(t, splitIndex + 1, last);
    }
}

int main()
{
    Table t;
    // Has to come before the loop, which uses size as its bound.
    t.size = 15;
    for (int i = 1; i <= t.size; i++)
        std::scanf("%d", &t.item[i]);
    std::printf(" testing quick sort \n");
    writeTable(t);
    quickSort(t, 1, t.size);
    writeTable(t);
    return 0;
}
