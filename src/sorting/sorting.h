// The sorted data and the in-place sorting routines over it.
#ifndef SORTTRACE_SORTING_H
#define SORTTRACE_SORTING_H

#include <array>
#include <cassert>
#include <compare>
#include <cstddef>

namespace sorttrace {

// One value of the test data: an integer from 1 to 250. A value outside that
// range is a programming error, caught by the assertion in checked builds.
class element {
public:
    static constexpr int lowest = 1;
    static constexpr int highest = 250;

    static constexpr bool valid(int value) noexcept { return value >= lowest && value <= highest; }

    // The lowest value, so that a default array already holds valid data.
    constexpr element() noexcept = default;
    constexpr explicit element(int value) noexcept : value_(value) { assert(valid(value)); }

    [[nodiscard]] constexpr int value() const noexcept { return value_; }

    // NOLINTNEXTLINE(modernize-use-nullptr): a false alarm on defaulted <=>
    friend constexpr auto operator<=>(element, element) noexcept = default;

private:
    int value_ = lowest;
};

// Exactly 15 elements at positions 1 to 15. Every access goes through a
// 1-based position; a position outside 1 to 15 is a programming error.
class elementarray {
public:
    static constexpr int first = 1;
    static constexpr int last = 15;
    static constexpr int size = last - first + 1;

    constexpr elementarray() noexcept = default;
    // Builds the array from the values for positions 1 to 15, each checked.
    constexpr explicit elementarray(const std::array<int, size>& values) noexcept {
        for (int position = first; position <= last; ++position) {
            (*this)[position] = element(values[slot(position)]);
        }
    }

    constexpr element& operator[](int position) noexcept { return elements_[slot(position)]; }
    constexpr const element& operator[](int position) const noexcept { return elements_[slot(position)]; }

    // Positions 1 to 15 in order, for range-for and the standard algorithms.
    [[nodiscard]] constexpr const element* begin() const noexcept { return elements_.data(); }
    [[nodiscard]] constexpr const element* end() const noexcept { return elements_.data() + size; }

    friend constexpr bool operator==(const elementarray&, const elementarray&) noexcept = default;

private:
    static constexpr std::size_t slot(int position) noexcept {
        assert(position >= first && position <= last);
        return static_cast<std::size_t>(position - first);
    }

    std::array<element, size> elements_{};
};

// Exchanges the two values: a receives b's value and b receives a's.
void swap(element& a, element& b) noexcept;

// Sorts positions first to last into ascending order, writing a trace of
// every partition pass and every partition result through the console
// layer: to its current sink, standard output unless a scoped output guard
// (console.h) has put another in its place.
// A range of fewer than two positions is left alone and writes nothing.
void quicksort(elementarray& a, int first, int last);

// Ascending order over the whole array, writing nothing.
void bubblesort(elementarray& a) noexcept;
void insertionsort(elementarray& a) noexcept;
void selectionsort(elementarray& a) noexcept;

}  // namespace sorttrace

#endif
