// The lesson as data: one row per step of the run (the initial array, each
// split's prediction prompt, its passes and its result, the sorted array),
// each with the array as it stands and the marks of every cell. The words and
// the HTML are made from these rows elsewhere.
#ifndef SORTTRACE_LESSONROWS_H
#define SORTTRACE_LESSONROWS_H

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "marks.h"
#include "observedrun.h"

namespace sorttrace {

// Where a left scan that runs past position 15 stands.
inline constexpr int pastend = elementarray::last + 1;

// The marks of positions 1 to 15 and of the column past them; index 0 unused.
using rowmarks = std::array<markset, pastend + 1>;

enum class rowkind { initial, predict, pass, result, sorted };

struct lessonrow {
    rowkind kind = rowkind::initial;
    int step = 0;                      // its number in the step mode, from 0
    const splitstep* split = nullptr;  // the split of a prompt, a pass or a result
    const passstep* pass = nullptr;    // the pass of a pass row
    int passnumber = 0;                // from 1, in a pass row
    std::string_view outline;          // the outline's parts the row comes from, as "2 3 4"
    elementarray values;               // the array as it stands at this step
    rowmarks marks{};
};

// One sub-step of a pass, in the order the pass does them: each comparison
// of its left scan, the pass's numbers written, each comparison of its right
// scan (or that it does not run), then the exchange or the end of the pass.
enum class substepkind {
    leftpasses,    // a(position) is below the pivot: left moves on
    leftstops,     // a(position) is not below the pivot
    leftcrossed,   // left at position is past right: the scan stops there uncompared
    written,       // the pass's five numbers are written
    rightskipped,  // the scans have crossed: the right scan does not run
    rightpasses,   // a(position) is not below the pivot: right moves down
    rightstops,    // a(position) is below the pivot
    rightcrossed,  // right at position is past left: the scan stops there uncompared
    exchange,      // a(left) and a(right) are exchanged, left and right step on
    passends,      // the scans have crossed: the pivot goes to right next
};

struct substep {
    substepkind kind = substepkind::leftpasses;
    int position = 0;  // left or right at that moment
    int outlinepart = 0;
};

// The sub-steps of a pass, made from its own numbers.
std::vector<substep> substeps(const passstep& pass);

// Every row of the run's lesson, in step order; the rows point into run.
std::vector<lessonrow> lessonrows(const observedrun& run);

// The row that shows the part of run's text holding offset: the initial
// array's for the title and the initial array line, a pass's for its three
// lines, a result's for its lines and the empty line before them, the sorted
// array's for the sorted array line and for offset at the end of the text.
lessonrow rowshowing(const observedrun& run, std::size_t offset);

}  // namespace sorttrace

#endif
