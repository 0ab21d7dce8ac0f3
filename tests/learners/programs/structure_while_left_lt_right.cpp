// MISTAKE: The split loop is written as while (left < right), so after an exchange that makes the scans meet or cross the loop stops without the last pass: that pass line is missing, a range of two gets no pass at all, and the pivot can go to the wrong place.
#include <iostream>
#include <iomanip>
using namespace std;

int a[16];

int split(int first, int last)
{
    int pivot = a[first];
    int left = first + 1;
    int right = last;

    while (left < right) {
        while (left <= last && a[left] < pivot)
            left++;
        cout << " diagnostic output from split" << endl;
        cout << " left   a(left)   right   a(right) a(a'first)" << endl;
        cout << setw(11) << left << setw(11) << (left <= last ? a[left] : 0)
             << setw(11) << right << setw(11) << a[right] << setw(11) << pivot << endl;
        while (right > first && a[right] >= pivot)
            right--;
        if (left < right) {
            swap(a[left], a[right]);
            left++;
            right--;
        }
    }
    swap(a[first], a[right]);
    return right;
}

void quicksort(int first, int last)
{
    if (first < last) {
        int splitIndex = split(first, last);
        cout << endl << " diagnostic output from quicksort " << endl;
        cout << "  splitIndex        a(splitIndex) " << endl;
        cout << setw(11) << splitIndex << setw(11) << a[splitIndex];
        quicksort(first, splitIndex - 1);
        quicksort(splitIndex + 1, last);
    }
}

int main()
{
    for (int i = 1; i <= 15; i++)
        cin >> a[i];
    cout << " testing quick sort " << endl;
    for (int i = 1; i <= 15; i++)
        cout << setw(5) << a[i];
    cout << endl;
    quicksort(1, 15);
    for (int i = 1; i <= 15; i++)
        cout << setw(5) << a[i];
    cout << endl;
    return 0;
}
