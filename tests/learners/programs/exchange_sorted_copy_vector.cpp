// MISTAKE: quicksort takes the vector by value, so every call sorts its own copy and the vector printed at the end is the unsorted one from main.
#include <iostream>
#include <iomanip>
#include <vector>

using namespace std;

// Reads fifteen integers into a vector, prints it, runs a traced quicksort and prints it again.
// split changes the vector of the quicksort call that invoked it, through a reference, and that
// call then prints the pivot and hands the vector on to its two recursive calls.
int split(vector<int>& v, int first, int last)
{
    int pivot = v[first];
    int left = first + 1, right = last;
    while (true) {
        while (left <= last && v[left] < pivot)
            left++;
        cout << " diagnostic output from split\n";
        cout << " left   a(left)   right   a(right) a(a'first)\n";
        cout << setw(11) << left << setw(11) << (left <= last ? v[left] : 0) << setw(11) << right
             << setw(11) << v[right] << setw(11) << pivot << '\n';
        while (right > first && v[right] >= pivot)
            right--;
        if (left >= right)
            break;
        swap(v[left], v[right]);
        left++;
        right--;
    }
    swap(v[first], v[right]);
    return right;
}

void quicksort(vector<int> v, int first, int last)
{
    if (first < last) {
        int s = split(v, first, last);
        cout << "\n diagnostic output from quicksort \n";
        cout << "  splitIndex        a(splitIndex) \n";
        // No newline ends this line, so the next split heading, or main's closing array, continues
        // it.
        cout << setw(11) << s << setw(11) << v[s];
        quicksort(v, first, s - 1);
        quicksort(v, s + 1, last);
    }
}

int main()
{
    // Sixteen elements let positions 1 to 15 be used directly as indices; v[0] is left alone.
    vector<int> v(16);
    for (int i = 1; i <= 15; i++)
        cin >> v[i];
    cout << " testing quick sort \n";
    for (int i = 1; i <= 15; i++)
        cout << setw(5) << v[i];
    cout << '\n';
    quicksort(v, 1, 15);
    for (int i = 1; i <= 15; i++)
        cout << setw(5) << v[i];
    cout << '\n';
}
