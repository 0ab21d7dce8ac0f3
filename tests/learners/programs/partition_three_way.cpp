// MISTAKE: Split is a three-way partition (smaller, equal, larger) that writes a pass for every exchange, and the recursion skips the whole block of elements equal to the pivot.
#include <iostream>
#include <iomanip>
#include <vector>
#include <utility>

using namespace std;

// Reads fifteen integers, prints them, sorts them in place and prints them again. Each split
// returns the two ends of the block equal to its pivot, and quicksort recurses on the parts
// outside that block. Positions run from 1, so a[0] takes no part.
struct Bounds {
    int lt;
    int gt;
};

void pass(const vector<int>& a, int l, int r, int pivot)
{
    cout << " diagnostic output from split\n"
         << " left   a(left)   right   a(right) a(a'first)\n"
         << setw(11) << l << setw(11) << a[l] << setw(11) << r << setw(11) << a[r]
         << setw(11) << pivot << '\n';
}

Bounds split(vector<int>& a, int first, int last)
{
    int pivot = a[first];
    int lt = first, i = first + 1, gt = last;
    // Positions first..lt-1 hold smaller values, lt..i-1 equal ones and gt+1..last larger ones;
    // i..gt is not compared yet. Starting from 5 3 8 5 at 1..4, the loop leaves 3 5 5 8 and
    // returns {2, 3}.
    while (i <= gt) {
        if (a[i] < pivot) {
            swap(a[lt], a[i]);
            pass(a, lt, i, pivot);
            lt++;
            i++;
        } else if (a[i] > pivot) {
            swap(a[i], a[gt]);
            pass(a, i, gt, pivot);
            // i stays where it is, because the element just brought in from gt has not been
            // compared.
            gt--;
        } else {
            i++;
        }
    }
    return {lt, gt};
}

void quicksort(vector<int>& a, int first, int last)
{
    if (first >= last)
        return;
    Bounds b = split(a, first, last);
    cout << "\n diagnostic output from quicksort \n"
         << "  splitIndex        a(splitIndex) \n"
         << setw(11) << b.lt << setw(11) << a[b.lt];
    quicksort(a, first, b.lt - 1);
    quicksort(a, b.gt + 1, last);
}

int main()
{
    vector<int> a(16);
    for (int i = 1; i <= 15; i++)
        cin >> a[i];
    cout << " testing quick sort \n";
    for (int i = 1; i <= 15; i++)
        cout << setw(5) << a[i];
    cout << '\n';
    quicksort(a, 1, 15);
    for (int i = 1; i <= 15; i++)
        cout << setw(5) << a[i];
    cout << '\n';
}
