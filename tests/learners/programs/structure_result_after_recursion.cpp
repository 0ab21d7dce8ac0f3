// MISTAKE: The partition result is written after the two recursive calls instead of right after the split, so the results come out in the wrong order, after the traces of the smaller ranges.
#include <iostream>
#include <iomanip>

int arr[16];

int split(int first, int last)
{
    int pivot = arr[first];
    int left = first + 1;
    int right = last;
    bool going = true;
    while (going) {
        while (left <= last && arr[left] < pivot)
            left++;
        std::cout << " diagnostic output from split\n"
                  << " left   a(left)   right   a(right) a(a'first)\n";
        std::cout << std::setw(11) << left << std::setw(11) << (left > last ? 0 : arr[left])
                  << std::setw(11) << right << std::setw(11) << arr[right]
                  << std::setw(11) << pivot << "\n";
        while (right > first && arr[right] >= pivot)
            right--;
        if (left < right) {
            std::swap(arr[left], arr[right]);
            left++;
            right--;
        } else {
            going = false;
        }
    }
    std::swap(arr[first], arr[right]);
    return right;
}

void quicksort(int first, int last)
{
    if (first < last) {
        int splitIndex = split(first, last);
        quicksort(first, splitIndex - 1);
        quicksort(splitIndex + 1, last);
        std::cout << "\n diagnostic output from quicksort \n"
                  << "  splitIndex        a(splitIndex) \n"
                  << std::setw(11) << splitIndex << std::setw(11) << arr[splitIndex];
    }
}

int main()
{
    for (int i = 1; i <= 15; i++)
        std::cin >> arr[i];
    std::cout << " testing quick sort \n";
    for (int i = 1; i <= 15; i++)
        std::cout << std::setw(5) << arr[i];
    std::cout << "\n";
    quicksort(1, 15);
    for (int i = 1; i <= 15; i++)
        std::cout << std::setw(5) << arr[i];
    std::cout << "\n";
}
