/*
 * Turns an observed quick sort run into lesson rows that pair a state of the array with marks on
 * its positions, breaks a single pass into smaller steps, and finds the row for an offset in the
 * run's text. The rows follow the run from the initial array through each split's prediction,
 * passes and result to the sorted array. They point to the run's splits and passes, so the run
 * must outlive them and keep those in place.
 */
#include "lessonrows.h"

#include <algorithm>

namespace sorttrace {
namespace {

markset& at(rowmarks& marks, int position) {
    return marks[static_cast<std::size_t>(position)];
}

// The base that pass and result rows add their own marks to. The flags in settled are indexed by
// position, so it needs an entry for elementarray::last too.
rowmarks rangemarks(const splitstep& split, const std::vector<bool>& settled) {
    rowmarks marks{};
    for (int position = elementarray::first; position <= elementarray::last; ++position) {
        at(marks, position).set(mark::outside, position < split.first || position > split.last);
        at(marks, position).set(mark::settled, settled[static_cast<std::size_t>(position)]);
    }
    return marks;
}

rowmarks passmarks(const splitstep& split, const passstep& pass) {
    rowmarks marks = rangemarks(split, split.settledbefore);
    at(marks, split.first).set(mark::pivot);
    for (int position = pass.leftstart; position < pass.left; ++position) {
        at(marks, position).set(mark::leftpass);
    }
    at(marks, pass.left).set(mark::left);
    at(marks, pass.right).set(mark::right);
    for (int position = pass.rightstop + 1; position <= pass.right; ++position) {
        at(marks, position).set(mark::rightpass);
    }
    // Once the scans have crossed the right scan does not run, so it stops nowhere.
    at(marks, pass.rightstop).set(mark::rightstop, pass.left <= pass.right);
    // The exchange is between the two places where the scans stopped, not between left and right
    // as the pass began.
    if (pass.exchanges) {
        at(marks, pass.left).set(mark::swap);
        at(marks, pass.rightstop).set(mark::swap);
    }
    return marks;
}

rowmarks resultmarks(const splitstep& split) {
    rowmarks marks = rangemarks(split, split.settledafter);
    at(marks, split.splitIndex).set(mark::pivot);
    // A pivot that stays at first is exchanged with nothing, so no swap is marked.
    if (split.splitIndex != split.first) {
        at(marks, split.splitIndex).set(mark::swap);
        at(marks, split.first).set(mark::swap);
    }
    return marks;
}

}  // namespace

std::vector<lessonrow> lessonrows(const observedrun& run) {
    std::vector<lessonrow> rows;
    // Numbers the rows from 0 across the whole run, while pass numbers start at 1 again in each
    // split. One split of two passes gives initial 0, predict 1, passes 2 and 3, result 4 and
    // sorted 5.
    int step = 0;
    rows.push_back({rowkind::initial, step++, nullptr, nullptr, 0, "", run.initial, {}});
    for (const splitstep& split : run.splits) {
        // Shows the array as the split's first pass has it, so a split must have at least one
        // pass. The marks stay empty.
        rows.push_back({rowkind::predict, step++, &split, nullptr, 0, "1", split.passes.front().state, {}});
        int number = 0;
        for (const passstep& pass : split.passes) {
            rows.push_back({rowkind::pass, step++, &split, &pass, ++number,
                            pass.exchanges ? "2 3 4 5 6" : "2 3 4 5", pass.state, passmarks(split, pass)});
        }
        rows.push_back(
            {rowkind::result, step++, &split, nullptr, 0, "7 8 9", split.result, resultmarks(split)});
    }
    rowmarks done{};
    for (int position = elementarray::first; position <= elementarray::last; ++position) {
        at(done, position).set(mark::settled);
    }
    rows.push_back({rowkind::sorted, step, nullptr, nullptr, 0, "", run.sorted, done});
    return rows;
}

// With leftstart 2, left 4, right 9, rightstop 6 and an exchange, the steps are: 2 and 3 passed,
// stop at 4, numbers written, 9, 8 and 7 passed, stop at 6, exchange.
std::vector<substep> substeps(const passstep& pass) {
    // The outline's parts: 2 the left scan, 3 the pass's numbers, 4 the right
    // scan, 5 the crossing, 6 the exchange.
    std::vector<substep> steps;
    const int pivot = pass.pivot;
    for (int position = pass.leftstart; position < pass.left; ++position) {
        steps.push_back({substepkind::leftpasses, position, 2});
    }
    const bool crossed = pass.left > pass.right;
    steps.push_back({crossed ? substepkind::leftcrossed : substepkind::leftstops, pass.left, 2});
    steps.push_back({substepkind::written, pass.left, 3});
    if (crossed) {
        steps.push_back({substepkind::rightskipped, pass.right, 4});
    } else {
        for (int position = pass.right; position > pass.rightstop; --position) {
            steps.push_back({substepkind::rightpasses, position, 4});
        }
        // The right scan has found an element to exchange only if it stopped at or after left on a
        // value below the pivot. The position is tested first, so the state is not read at a stop
        // before left.
        const bool below = pass.rightstop >= pass.left && pass.state[pass.rightstop].value() < pivot;
        steps.push_back({below ? substepkind::rightstops : substepkind::rightcrossed, pass.rightstop, 4});
    }
    if (pass.exchanges) {
        steps.push_back({substepkind::exchange, pass.left, 6});
    } else {
        steps.push_back({substepkind::passends, pass.rightstop, 5});
    }
    return steps;
}

lessonrow rowshowing(const observedrun& run, std::size_t offset) {
    std::vector<lessonrow> rows = lessonrows(run);
    // An offset at or past the end of the text belongs to no place in it, so it gets the sorted
    // row.
    if (offset >= run.text.size()) {
        return rows.back();
    }
    const place& where = placeat(run, offset);
    if (where.line == part::title || where.line == part::initialarray) {
        return rows.front();
    }
    if (where.line == part::sortedarray) {
        return rows.back();
    }
    // A pass's place has its number from 1; a result's lines have pass 0.
    const splitstep* split = &run.splits[where.split];
    // Splits are compared by address, which works because the rows were built from this same run.
    // The kind is tested as well, since a split's predict row carries the same pointer and must
    // not be taken for its result.
    const auto shows = [&](const lessonrow& row) {
        return row.split == split &&
               (where.pass > 0 ? row.kind == rowkind::pass && row.passnumber == where.pass
                               : row.kind == rowkind::result);
    };
    // Dereferenced without a test for the end: the place must name a split and pass that the run
    // has.
    return *std::find_if(rows.begin(), rows.end(), shows);
}

}  // namespace sorttrace
