/*
 * Holds the fixed prose of the simple sorts' pages as constants and hands it out by reference; no
 * text is built at run time. The words that differ from sort to sort stand in a private table,
 * reached through simplepagewordsof; those that all three pages share are one object that callers
 * read directly. All of it is views of string literals, so a reference or a view taken from here
 * stays valid to the program's end.
 */
#include "simplepagewords.h"

#include <array>
#include <cstddef>

namespace sorttrace {
namespace {

// Indexed by sortkind, the quick sort left out.
const std::array<simplesortpagewords, 3> bysort{{
    {"The exchange sort of the run's array, sweep by sweep",
     "The exchange (bubble) sort sweeps the whole array again and again: each sweep compares every "
     "neighbouring pair, a(1) with a(2) up to a(14) with a(15), and exchanges a pair whose second element "
     "is smaller than its first, so that equal elements keep their order. Each sweep carries the largest "
     "element not yet in place to the end of the part still to sort; the sort stops after a sweep that "
     "exchanges nothing. Each row is a sweep, with the array after it; open its comparisons to follow it "
     "one pair at a time.",
     "The exchange sort of the run's array: a row per sweep", "sweep"},
    {"The insertion sort of the run's array, element by element",
     "The insertion sort takes the elements in turn, from a(2) to a(15), and puts each into the part "
     "before it, which is in order. It holds the element, compares it with the elements before it from "
     "the nearest down while they are not smaller than it, moves each of those up one place, and puts the "
     "held element down in the gap: so an element goes before the elements equal to it. Each row is an "
     "element inserted, with the array after it; open its comparisons to follow it one at a time.",
     "The insertion sort of the run's array: a row per element inserted", "element inserted"},
    {"The selection sort of the run's array, position by position",
     "The selection sort fills the positions in turn, from 1 to 14: for each it finds the smallest "
     "element of the part still to sort, the first of equal ones, by comparing each element with the "
     "smallest so far, and exchanges it with the element at the position, even when the smallest "
     "already stands there. Each row is a position filled, with the array after it; open its "
     "comparisons to follow it one at a time.",
     "The selection sort of the run's array: a row per position filled", "position filled"},
}};

}  // namespace

// Turns the sort's value into a place in the table by taking one off, so the rows must stay in the
// order of sortkind's values 1, 2, 3. A sort of value 1 reads row 0, one of value 3 reads row 2. A
// value of 0 wraps to the largest size_t, which at() answers by throwing std::out_of_range.
const simplesortpagewords& simplepagewordsof(sortkind sort) {
    return bysort.at(static_cast<std::size_t>(sort) - 1);
}

// Filled by position: the strings must stand in the order of the struct's fields, and since all of
// them are string_views, two changed over would still compile. The header's extern declaration
// gives this const object external linkage; without it the name would be private to this source.
const simplepagecommonwords simplepagewords{
    "initial array",
    "sorted array",
    "the run's array, as the sort finds it",
    "what happens",
    "one step at a time",
    "What the marks mean",
    "What each sort costs",
    "The four sorts of the project, each run on this page's array: a comparison is one comparison of "
    "two elements (the quick sort's tests of left against right are not counted), an exchange one call "
    "of swap, a move one element the insertion sort shifts up one place, and the depth how deep the "
    "quick sort's splits nest.",
    "What each sort costs for this array",
    "Comparisons for each ready-made shape of array",
    "Each shape's array made from seed 1, and how many comparisons each sort makes on it: the quick sort "
    "with its first-element pivot is at its worst on sorted input, where the insertion sort is at its "
    "best.",
    "none",
};

}  // namespace sorttrace
