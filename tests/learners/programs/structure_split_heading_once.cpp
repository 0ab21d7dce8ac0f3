// MISTAKE: " diagnostic output from split" is written once per split, before the loop; only the column heading is repeated for each pass.
#include <iostream>
#include <iomanip>
#include <vector>
using namespace std;

// Empty until main resizes it; split and quicksort index it unchecked, so the resize has to come
// first.
vector<int> a;

int split(int first, int last)
{
    int pivot = a[first];
    int left = first + 1, right = last;
    cout << " diagnostic output from split\n";
    do {
        while (left <= last && a[left] < pivot) left++;
        cout << " left   a(left)   right   a(right) a(a'first)\n";
        // Written between the two scans: left shows where its scan stopped, right still where the
        // pass began.
        cout << setw(11) << left << setw(11) << (left <= last ? a[left] : 0) << setw(11) << right
             << setw(11) << a[right] << setw(11) << pivot << '\n';
        while (right > first && a[right] >= pivot) right--;
        if (left < right) {
            swap(a[left], a[right]);
            left++;
            right--;
        } else {
            break;
        }
    } while (true);
    // The pivot has stayed at first throughout, and right is on the last element below it or on
    // first itself, so this swap puts it in its final place.
    swap(a[first], a[right]);
    return right;
}

void quicksort(int first, int last)
{
    if (first >= last) return;
    int s = split(first, last);
    cout << "\n diagnostic output from quicksort \n";
    cout << "  splitIndex        a(splitIndex) \n";
    // No line end follows, so the next split's heading, or the sorted array after the last split,
    // continues this line.
    cout << setw(11) << s << setw(11) << a[s];
    quicksort(first, s - 1);
    quicksort(s + 1, last);
}

int main()
{
    a.resize(16);
    for (int i = 1; i <= 15; i++) cin >> a[i];
    cout << " testing quick sort \n";
    for (int i = 1; i <= 15; i++) cout << setw(5) << a[i];
    cout << '\n';
    quicksort(1, 15);
    for (int i = 1; i <= 15; i++) cout << setw(5) << a[i];
    cout << '\n';
}
