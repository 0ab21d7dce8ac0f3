// The quick sort test: its test data, its array lines and its fixed sequence.
#ifndef SORTTRACE_DRIVER_H
#define SORTTRACE_DRIVER_H

#include <cstdint>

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

// Writes the 15 elements on the current line, each right-aligned in 5
// characters, with no line end.
void print(const elementarray& a);

// Writes the title and the array, sorts the array with the traced quick sort
// and writes the sorted array on the line the trace left open.
void testquicksort(elementarray& a);

}  // namespace sorttrace

#endif
