// MISTAKE: Every pass is written twice, once after the left scan and once more after the right scan, and the second copy shows where the right scan stopped.
#include <iostream>
#include <iomanip>
#include <vector>

using std::cout;
using std::setw;

// The last column can read the pivot from v[first] because split's exchanges touch only positions
// from first + 1 up while its loop runs.
void passLine(const std::vector<int>& v, int first, int last, int left, int right)
{
    cout << " diagnostic output from split\n";
    cout << " left   a(left)   right   a(right) a(a'first)\n";
    cout << setw(11) << left;
    // left is last + 1 when every element after the pivot is below it. With last at 15 that is
    // index 16, past the vector's end, so 0 is written without reading v.
    if (left <= last)
        cout << setw(11) << v[left];
    else
        cout << setw(11) << 0;
    cout << setw(11) << right << setw(11) << v[right] << setw(11) << v[first] << "\n";
}

int split(std::vector<int>& v, int first, int last)
{
    int pivot = v[first];
    int left = first + 1;
    int right = last;
    while (true) {
        while (left <= last && v[left] < pivot)
            left++;
        passLine(v, first, last, left, right);
        while (right > first && v[right] >= pivot)
            right--;
        passLine(v, first, last, left, right);
        if (left >= right)
            break;
        int t = v[left];
        v[left] = v[right];
        v[right] = t;
        left++;
        right--;
    }
    // right now stands on the last element below the pivot, or on first if there is none. 20 30 10
    // in 1..3 becomes 20 10 30 with left 3 and right 2, then 10 20 30, and 2 is returned.
    v[first] = v[right];
    v[right] = pivot;
    return right;
}

void quicksort(std::vector<int>& v, int first, int last)
{
    if (first < last) {
        int s = split(v, first, last);
        cout << "\n diagnostic output from quicksort \n";
        cout << "  splitIndex        a(splitIndex) \n";
        cout << setw(11) << s << setw(11) << v[s];
        quicksort(v, first, s - 1);
        quicksort(v, s + 1, last);
    }
}

int main()
{
    // Slot 0 stays unused so that positions run from 1 to 15.
    std::vector<int> v(16);
    for (int i = 1; i <= 15; i++)
        std::cin >> v[i];
    cout << " testing quick sort \n";
    for (int i = 1; i <= 15; i++)
        cout << setw(5) << v[i];
    cout << "\n";
    quicksort(v, 1, 15);
    for (int i = 1; i <= 15; i++)
        cout << setw(5) << v[i];
    cout << "\n";
}
