// MISTAKE: quicksort goes on for ranges of one element (first <= last) and split returns at once for them, so a partition result with no pass before it is written for every single element.
#include <iostream>
#include <iomanip>
#include <vector>

using namespace std;

vector<int> nums(16);

int split(int first, int last)
{
    if (first == last)
        return first;
    int pivot = nums[first];
    int left = first + 1, right = last;
    while (true) {
        while (left <= last && nums[left] < pivot)
            left++;
        cout << " diagnostic output from split\n"
             << " left   a(left)   right   a(right) a(a'first)\n";
        cout << setw(11) << left << setw(11) << (left <= last ? nums[left] : 0)
             << setw(11) << right << setw(11) << nums[right] << setw(11) << pivot << '\n';
        while (right > first && nums[right] >= pivot)
            right--;
        if (left < right)
            swap(nums[left++], nums[right--]);
        else
            break;
    }
    swap(nums[first], nums[right]);
    return right;
}

void quicksort(int first, int last)
{
    if (first > last)
        return;
    int s = split(first, last);
    cout << "\n diagnostic output from quicksort \n"
         << "  splitIndex        a(splitIndex) \n"
         << setw(11) << s << setw(11) << nums[s];
    quicksort(first, s - 1);
    quicksort(s + 1, last);
}

int main()
{
    for (int i = 1; i <= 15; i++)
        cin >> nums[i];
    cout << " testing quick sort \n";
    for (int i = 1; i <= 15; i++)
        cout << setw(5) << nums[i];
    cout << '\n';
    quicksort(1, 15);
    for (int i = 1; i <= 15; i++)
        cout << setw(5) << nums[i];
    cout << '\n';
}
