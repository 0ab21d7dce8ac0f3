// MISTAKE: The trace is written with cout after ios::sync_with_stdio(false) while the title and the arrays use printf, so the two buffers reach the output separately and the text comes out in the wrong order.
#include <cstdio>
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
            left++;
        cout << " diagnostic output from split\n"
             << " left   a(left)   right   a(right) a(a'first)\n"
             << setw(11) << left << setw(11) << (left <= last ? a[left] : 0) << setw(11) << right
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

void quicksort(vector<int>& a, int first, int last)
{
    if (first < last) {
        int s = split(a, first, last);
        cout << "\n diagnostic output from quicksort \n"
             << "  splitIndex        a(splitIndex) \n"
             << setw(11) << s << setw(11) << a[s];
        quicksort(a, first, s - 1);
        quicksort(a, s + 1, last);
    }
}

int main()
{
    ios::sync_with_stdio(false);   // faster cin/cout
    vector<int> a(16);
    for (int i = 1; i <= 15; i++)
        cin >> a[i];
    printf(" testing quick sort \n");
    for (int i = 1; i <= 15; i++)
        printf("%5d", a[i]);
    printf("\n");
    quicksort(a, 1, 15);
    for (int i = 1; i <= 15; i++)
        printf("%5d", a[i]);
    printf("\n");
    return 0;
}
