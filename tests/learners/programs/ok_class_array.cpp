// MISTAKE: none
#include <array>
#include <iostream>
#include <iomanip>

// Holds fifteen integers and quicksorts them, writing a trace to the stream the caller passes.
// read fills the storage and so has to come before sort; the public sort starts the recursive one
// on the whole range, where split places one pivot per call and both sides are then sorted.
// Sorting uses positions 1 to n through at, while read and print walk the storage directly.
class QuickSorter {
public:
    static constexpr int n = 15;

    void read(std::istream& in)
    {
        // In a new object, elements after a failed read keep the 0 that data{} gave them.
        for (int& x : data)
            in >> x;
    }

    void print(std::ostream& out) const
    {
        for (int x : data)
            out << std::setw(5) << x;
        out << '\n';
    }

    void sort(std::ostream& out) { sort(out, 1, n); }

private:
    std::array<int, n> data{};

    // positions are 1..n, the array is 0-based underneath
    int& at(int pos) { return data[pos - 1]; }

    void sort(std::ostream& out, int first, int last)
    {
        if (first < last) {
            int mid = split(out, first, last);
            out << '\n'
                << " diagnostic output from quicksort " << '\n'
                << "  splitIndex        a(splitIndex) " << '\n'
                << std::setw(11) << mid << std::setw(11) << at(mid);
            sort(out, first, mid - 1);
            sort(out, mid + 1, last);
        }
    }

    int split(std::ostream& out, int first, int last)
    {
        const int pivot = at(first);
        int left = first + 1;
        int right = last;
        while (true) {
            while (left <= last && at(left) < pivot)
                left++;
            out << " diagnostic output from split" << '\n'
                << " left   a(left)   right   a(right) a(a'first)" << '\n';
            out << std::setw(11) << left;
            // Values 3 1 2 at positions 1 to 3 take left to 4, so 0 is printed; when last is n,
            // at(left) would lie past the array.
            if (left > last)
                out << std::setw(11) << 0;
            else
                out << std::setw(11) << at(left);
            out << std::setw(11) << right << std::setw(11) << at(right)
                << std::setw(11) << pivot << '\n';
            while (right > first && at(right) >= pivot)
                right--;
            if (left < right) {
                int t = at(left);
                at(left) = at(right);
                at(right) = t;
                left++;
                right--;
            } else {
                break;
            }
        }
        // The pivot was copied at the start, so overwriting at(first) loses nothing.
        at(first) = at(right);
        at(right) = pivot;
        return right;
    }
};

int main()
{
    QuickSorter q;
    q.read(std::cin);
    std::cout << " testing quick sort " << '\n';
    q.print(std::cout);
    q.sort(std::cout);
    q.print(std::cout);
    return 0;
}
