// MISTAKE: Split uses the book's other partition: both scans start outside their first element (left at first, right at last+1, each moved before it looks) and both stop at elements equal to the pivot.
#include <iostream>
#include <iomanip>
#include <vector>
using namespace std;

vector<int> a(17, 0);

int split(int lo, int hi)
{
    int v = a[lo];
    int i = lo, j = hi + 1;
    while (true) {
        while (a[++i] < v)
            if (i == hi) break;
        cout << " diagnostic output from split\n";
        cout << " left   a(left)   right   a(right) a(a'first)\n";
        cout << setw(11) << i << setw(11) << a[i] << setw(11) << j << setw(11) << a[j]
             << setw(11) << v << "\n";
        while (v < a[--j])
            if (j == lo) break;
        if (i >= j) break;
        swap(a[i], a[j]);
    }
    swap(a[lo], a[j]);
    return j;
}

void quicksort(int lo, int hi)
{
    if (hi <= lo) return;
    int j = split(lo, hi);
    cout << "\n diagnostic output from quicksort \n";
    cout << "  splitIndex        a(splitIndex) \n";
    cout << setw(11) << j << setw(11) << a[j];
    quicksort(lo, j - 1);
    quicksort(j + 1, hi);
}

int main()
{
    for (int i = 1; i <= 15; i++) cin >> a[i];
    cout << " testing quick sort \n";
    for (int i = 1; i <= 15; i++) cout << setw(5) << a[i];
    cout << "\n";
    quicksort(1, 15);
    for (int i = 1; i <= 15; i++) cout << setw(5) << a[i];
    cout << "\n";
}
