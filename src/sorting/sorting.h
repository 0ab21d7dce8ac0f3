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

// What a sort does, told as it happens in 1-based positions, so that a watcher
// needs no parsing of the trace. Every event does nothing unless overridden.
// The sorts called without a watcher use noobserver instead and make none of
// these calls.
class sortobserver {
public:
    // A sort of first..last begins, and ends with first..last in order. The
    // quick sort tells every call, also one of fewer than two positions.
    virtual void enter(int /*first*/, int /*last*/) {}
    virtual void leave(int /*first*/, int /*last*/) {}
    // The element at i is compared with the element at j.
    virtual void compare(int /*i*/, int /*j*/) {}
    // The quick sort compares the element at position with the split's pivot.
    virtual void comparepivot(int /*position*/) {}
    // The elements at i and j have been exchanged through swap.
    virtual void exchange(int /*i*/, int /*j*/) {}
    // The insertion sort has written at to the element that stood at from
    // when its step began: a neighbour moved up, or the held element put down.
    virtual void move(int /*from*/, int /*to*/) {}
    // A quick sort pass, just before its trace: left after the left scan,
    // right before the right scan, and the pivot.
    virtual void pass(int /*left*/, int /*right*/, element /*pivot*/) {}
    // The split of first..last has put its pivot at splitIndex, just before
    // the partition result is written.
    virtual void result(int /*first*/, int /*last*/, int /*splitIndex*/) {}

    constexpr sortobserver() = default;
    sortobserver(const sortobserver&) = delete;
    sortobserver& operator=(const sortobserver&) = delete;
    sortobserver(sortobserver&&) = delete;
    sortobserver& operator=(sortobserver&&) = delete;
    virtual ~sortobserver() = default;
};

// The watcher of a sort called without one: an empty type whose calls do
// nothing and are inlined away, so the plain sorts cost what they did before.
struct noobserver {
    constexpr void enter(int /*first*/, int /*last*/) const noexcept {}
    constexpr void leave(int /*first*/, int /*last*/) const noexcept {}
    constexpr void compare(int /*i*/, int /*j*/) const noexcept {}
    constexpr void comparepivot(int /*position*/) const noexcept {}
    constexpr void exchange(int /*i*/, int /*j*/) const noexcept {}
    constexpr void move(int /*from*/, int /*to*/) const noexcept {}
    constexpr void pass(int /*left*/, int /*right*/, element /*pivot*/) const noexcept {}
    constexpr void result(int /*first*/, int /*last*/, int /*splitIndex*/) const noexcept {}
};

// Sorts positions first to last into ascending order, writing a trace of
// every partition pass and every partition result through the console
// layer: to its current sink, standard output unless a scoped output guard
// (console.h) has put another in its place.
// A range of fewer than two positions is left alone and writes nothing.
void quicksort(elementarray& a, int first, int last);
// The same, telling observer every event as it happens.
void quicksort(elementarray& a, int first, int last, sortobserver& observer);

// Ascending order over the whole array, writing nothing; the second of each
// pair tells observer every event as it happens.
void bubblesort(elementarray& a) noexcept;
void bubblesort(elementarray& a, sortobserver& observer);
void insertionsort(elementarray& a) noexcept;
void insertionsort(elementarray& a, sortobserver& observer);
void selectionsort(elementarray& a) noexcept;
void selectionsort(elementarray& a, sortobserver& observer);

}  // namespace sorttrace

#endif
