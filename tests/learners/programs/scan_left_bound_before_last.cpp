// MISTAKE: The left scan is bounded with left < last instead of left <= last, so it stops on the last element and never runs past the range: where a(left) should be 0 the pass shows last and a(last).
#include <iostream>
#include <iomanip>
using namespace std;

int a[16];

int split(int first, int last)
{
    int pivot = a[first];
    int left = first + 1;
    int right = last;
    while (true) {
        while (left < last && a[left] < pivot)
            left++;
        cout << " diagnostic output from split\n";
        cout << " left   a(left)   right   a(right) a(a'first)\n";
        cout << setw(11) << left << setw(11) << (left <= last ? a[left] : 0) << setw(11) << right
             << setw(11) << a[right] << setw(11) << pivot << "\n";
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
    for (int i = 1; i <= 15; i++)
        cin >> a[i];
    cout << " testing quick sort \n";
    for (int i = 1; i <= 15; i++)
        cout << setw(5) << a[i];
    cout << "\n";
    quicksort(1, 15);
    for (int i = 1; i <= 15; i++)
        cout << setw(5) << a[i];
    cout << "\n";
}
