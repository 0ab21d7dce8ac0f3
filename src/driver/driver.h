// The quick sort test: its test data, its array lines and its fixed sequence.
#ifndef SORTTRACE_DRIVER_H
#define SORTTRACE_DRIVER_H

#include <array>
#include <cstdint>
#include <string_view>

#include "sorting.h"

namespace sorttrace {

// Fills positions 1 to 15 with uniform draws from 1 to 250, from a generator
// seeded anew from the local date and time of day at each call.
void randomarray(elementarray& a);

// The local date and the local time of day in milliseconds since midnight,
// folded into one number; different moments give different seeds.
std::uint64_t clockseed();

// Fills positions 1 to 15 with uniform draws from 1 to 250, from a new
// mt19937_64 with the given seed: the same seed gives the same array with
// every compiler and standard library.
void arrayfromseed(elementarray& a, std::uint64_t seed);

// The ready-made arrays that show why the pivot's place matters, each drawn
// from a seed as arrayfromseed draws and then given its shape.
enum class arrayshape : std::uint8_t {
    ascending,      // nondecreasing
    descending,     // nonincreasing
    allequal,       // one value 15 times
    alternating,    // two values, each position the other of its neighbours'
    fewdistinct,    // three values
    firstlargest,   // the largest element at position 1, the rest as drawn
    firstsmallest,  // the smallest element at position 1, the rest as drawn
};

struct arrayshapename {
    arrayshape shape;
    std::string_view id;     // stable: pages and tests key on it
    std::string_view label;  // for people
};

inline constexpr std::array<arrayshapename, 7> arrayshapes{{
    {arrayshape::ascending, "ascending", "ascending"},
    {arrayshape::descending, "descending", "descending"},
    {arrayshape::allequal, "all-equal", "all equal"},
    {arrayshape::alternating, "alternating", "two values alternating"},
    {arrayshape::fewdistinct, "few-distinct", "few distinct values"},
    {arrayshape::firstlargest, "first-largest", "first the largest"},
    {arrayshape::firstsmallest, "first-smallest", "first the smallest"},
}};

// Fills positions 1 to 15 with an array of the shape, from the seed: the same
// seed and shape give the same array everywhere.
void arrayofshape(elementarray& a, arrayshape shape, std::uint64_t seed);

// Writes the 15 elements on the current line, each right-aligned in 5
// characters, with no line end.
void print(const elementarray& a);

// Writes the title and the array, sorts the array with the traced quick sort
// and writes the sorted array on the line the trace left open.
void testquicksort(elementarray& a);
// The same, telling observer the quick sort's events as they happen.
void testquicksort(elementarray& a, sortobserver& observer);

}  // namespace sorttrace

#endif
