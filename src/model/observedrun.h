// The quick sort test watched as it runs: every byte it writes, which place
// of the trace each stretch of bytes is, and the array at every pass and
// every partition result.
#ifndef SORTTRACE_OBSERVEDRUN_H
#define SORTTRACE_OBSERVEDRUN_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sorting.h"

namespace sorttrace {

// One partition pass: its five trace numbers and the array as the trace is written.
struct passstep {
    int leftstart = 0;  // where the left scan began: first+1, or one past the last exchange
    int left = 0;
    int aleft = 0;  // 0 when left has run past the range
    int right = 0;
    int aright = 0;
    int pivot = 0;
    int rightstop = 0;       // where the right scan then stops
    bool exchanges = false;  // whether the pass then exchanges left and rightstop
    elementarray state;
};

// One split call over first..last and the partition result that follows it.
struct splitstep {
    int first = 0;
    int last = 0;
    int pivot = 0;
    std::vector<passstep> passes;
    int splitIndex = 0;
    elementarray result;  // after the pivot's final exchange
    // Positions in their final place before this split began, and after its
    // result (its pivot and the parts of one position it makes); index 0 unused.
    std::vector<bool> settledbefore;
    std::vector<bool> settledafter;
    // The ranges of two or more positions still waiting to be split as this
    // split begins, as (first, last): this one on top (last), below it the
    // ranges the quick sort takes after it, the next one next to the top.
    std::vector<std::pair<int, int>> waiting;
    // The split whose call made this one, as its index in observedrun::splits
    // (-1 for the first), and how deep it nests: 1 for the first split, one
    // more than the split that made it.
    int parent = -1;
    int depth = 1;
};

// The lines of a run, in the order they come.
enum class part : std::uint8_t {
    title,          // " testing quick sort "
    initialarray,   // the initial array: its elements and its line end
    passheading,    // the first heading of a pass
    passcolumns,    // the column headings of a pass
    passline,       // the five numbers of a pass and the line end
    resultblank,    // the empty line before a partition result
    resultheading,  // the first heading of a partition result
    resultcolumns,  // the column headings of a partition result
    resultline,     // splitIndex and a(splitIndex), the line left open
    sortedarray,    // the sorted array: its elements and the final line end
};

// The integer fields of a run's lines.
enum class field : std::uint8_t {
    none,  // fixed text or a line end
    element,
    left,
    aleft,
    right,
    aright,
    pivot,
    splitIndex,
    asplitIndex,
};

// A stretch of the run's text and which part of the run it is: data, worded
// only when a message names it.
struct place {
    std::size_t offset = 0;
    std::size_t length = 0;
    part line = part::title;
    field number = field::none;
    int position = 0;       // an element's position, 1..15
    std::size_t split = 0;  // a pass's or a result's split: its index in observedrun::splits
    int pass = 0;           // a pass's number in its split, from 1

    [[nodiscard]] bool isnumber() const { return number != field::none; }
};

// A field whose number the trace leaves to the program: a(left) in a pass
// whose left scan ran past its range. The run writes 0 there; a program may
// as well write the element just past the range, where that is still inside
// the array.
struct openfield {
    std::size_t offset = 0;  // where the field's 11 characters start in the run's text
    int element = 0;         // the element just past the range
};

struct observedrun {
    elementarray initial;
    std::string text;           // every byte the run writes, its final line end included
    std::vector<place> places;  // in order, covering the whole text
    std::vector<splitstep> splits;
    elementarray sorted;
    std::vector<openfield> openfields;  // in order
};

// Runs the project's own quick sort test on the array with its output
// handed to a recorder instead of standard output.
observedrun observe(const elementarray& initial);

// The place of run's text that holds offset, which is inside the text.
const place& placeat(const observedrun& run, std::size_t offset);

// Where text first departs from the run, an open field holding either of its
// two numbers agreeing: the offset in both, or the size of the shorter when
// one is the start of the other. The same is text.size() == run.text.size()
// with the offset there. tookchoice, if given, learns whether an open field
// held the element just past its range.
std::size_t firstdifference(std::string_view text, const observedrun& run, bool* tookchoice = nullptr);

}  // namespace sorttrace

#endif
