// MISTAKE: The trace goes to std::clog (standard error) and only the title and the arrays to std::cout, so a saved run (> file 2>&1) has the whole trace first and the title and both arrays at the end.
#include <iostream>
#include <iomanip>
#include <vector>

using namespace std;

int split(vector<int>& a, int first, int last)
{
    int pivot = a[first];
    int left = first + 1;
    int right = last;
    while (true) {
        while (left <= last && a[left] < pivot)
            ++left;
        clog << " diagnostic output from split\n";
        clog << " left   a(left)   right   a(right) a(a'first)\n";
        clog << setw(11) << left << setw(11) << (left <= last ? a[left] : 0) << setw(11) << right
             << setw(11) << a[right] << setw(11) << pivot << '\n';
        while (right > first && a[right] >= pivot)
            --right;
        if (left >= right)
            break;
        swap(a[left], a[right]);
        ++left;
        --right;
    }
    swap(a[first], a[right]);
    return right;
}

void quicksort(vector<int>& a, int first, int last)
{
    if (first < last) {
        int s = split(a, first, last);
        clog << "\n diagnostic output from quicksort \n";
        clog << "  splitIndex        a(splitIndex) \n";
        clog << setw(11) << s << setw(11) << a[s];
        quicksort(a, first, s - 1);
        quicksort(a, s + 1, last);
    }
}

int main()
{
    vector<int> a(16);
    for (int i = 1; i <= 15; ++i)
        cin >> a[i];
    cout << " testing quick sort \n";
    for (int i = 1; i <= 15; ++i)
        cout << setw(5) << a[i];
    cout << '\n';
    quicksort(a, 1, 15);
    for (int i = 1; i <= 15; ++i)
        cout << setw(5) << a[i];
    cout << '\n';
    return 0;
}
