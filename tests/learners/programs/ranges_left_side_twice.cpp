// MISTAKE: The second recursive call was copied from the first and not changed, so the left part is sorted twice and the right part never.
#include <iostream>
#include <iomanip>
#include <vector>
using namespace std;

// Reads fifteen integers into a vector, prints them, runs quicksort and prints the vector again.
// The vector is passed by reference, so all the exchanges happen in main's copy. Element 0 is
// unused, which is why printing starts at index 1. split must get at least one element, and it
// returns the pivot's index after tracing each pass.
void printLine(const vector<int>& a)
{
    for (size_t i = 1; i < a.size(); i++)
        cout << setw(5) << a[i];
    cout << "\n";
}

int split(vector<int>& a, int first, int last)
{
    int pivot = a[first];
    int left = first + 1;
    int right = last;
    while (true) {
        while (left <= last && a[left] < pivot)
            left++;
        cout << " diagnostic output from split\n";
        cout << " left   a(left)   right   a(right) a(a'first)\n";
        // With a pivot above all the others in 1..15, left reaches 16, one past the vector, so the
        // test must come before a[left].
        cout << setw(11) << left << setw(11) << (left <= last ? a[left] : 0);
        cout << setw(11) << right << setw(11) << a[right] << setw(11) << pivot << "\n";
        // a[first] equals the pivot, so the value test alone would not stop this scan there.
        while (right > first && a[right] >= pivot)
            right--;
        if (left < right) {
            swap(a[left], a[right]);
            left++;
            right--;
        } else {
            break;
        }
    }
    swap(a[first], a[right]);
    return right;
}

void quicksort(vector<int>& a, int first, int last)
{
    if (first < last) {
        int splitIndex = split(a, first, last);
        cout << "\n diagnostic output from quicksort \n";
        cout << "  splitIndex        a(splitIndex) \n";
        cout << setw(11) << splitIndex << setw(11) << a[splitIndex];
        quicksort(a, first, splitIndex - 1);
        quicksort(a, first, splitIndex - 1);
    }
}

int main()
{
    vector<int> a(16);
    for (int i = 1; i <= 15; i++)
        cin >> a[i];
    cout << " testing quick sort \n";
    printLine(a);
    quicksort(a, 1, 15);
    printLine(a);
}
