// MISTAKE: The array runs from 1 to 15 but the sort is started as quicksort(0, 15), so the unused a[0] (a 0) is sorted in as well: an extra split at position 0 comes first.
#include <iostream>
#include <iomanip>
using namespace std;

const int N = 15;
int a[N + 1];

int split(int first, int last)
{
    int pivot = a[first], left = first + 1, right = last;
    for (;;) {
        while (left <= last && a[left] < pivot) left++;
        cout << " diagnostic output from split\n";
        cout << " left   a(left)   right   a(right) a(a'first)\n";
        cout << setw(11) << left << setw(11) << (left <= last ? a[left] : 0) << setw(11) << right
             << setw(11) << a[right] << setw(11) << pivot << "\n";
        while (right > first && a[right] >= pivot) right--;
        if (left < right) {
            int t = a[left]; a[left] = a[right]; a[right] = t;
            left++; right--;
        } else break;
    }
    int t = a[first]; a[first] = a[right]; a[right] = t;
    return right;
}

void quicksort(int first, int last)
{
    if (first < last) {
        int s = split(first, last);
        cout << "\n diagnostic output from quicksort \n";
        cout << "  splitIndex        a(splitIndex) \n";
        cout << setw(11) << s << setw(11) << a[s];
        quicksort(first, s - 1);
        quicksort(s + 1, last);
    }
}

int main()
{
    for (int i = 1; i <= N; i++) cin >> a[i];
    cout << " testing quick sort \n";
    for (int i = 1; i <= N; i++) cout << setw(5) << a[i];
    cout << "\n";
    quicksort(0, N);
    for (int i = 1; i <= N; i++) cout << setw(5) << a[i];
    cout << "\n";
    return 0;
}
