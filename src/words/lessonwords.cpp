/*
 * Words a quick sort's lesson from the numbers its run recorded: the rows' names and sentences,
 * the passes' sub-steps, questions and answers, and the recursion's questions. Functions that take
 * a row choose by its kind or follow its split and pass pointers, which must be set for the kinds
 * that use them. Sub-steps are kept as a pattern's key and numbers until filledinorder joins them;
 * the other sentences are put together directly. A pass's cases are told apart by comparing left,
 * right and rightstop, and the order of those tests matters throughout.
 */
#include "lessonwords.h"

#include <algorithm>

namespace sorttrace {
namespace {

std::string number(int value) {
    return std::to_string(value);
}

// What the left scan did in this pass, in words.
std::string leftsentence(const splitstep& split, const passstep& pass) {
    const std::string pivot = number(split.pivot);
    const std::string from = number(pass.leftstart);
    const std::string to = number(pass.left);
    // Comes first because such a scan passes nothing, while the tests below would speak of
    // elements it passed. After an exchange at 3 and 4, left starts at 4 and right stands at 3, so
    // the sentence says where the exchange put them.
    if (pass.leftstart > pass.right) {
        // The last pass's exchange moved left up one place and right down one, past each other.
        return "left stands at " + to + ", already past right at " + number(pass.right) +
               ": after the last exchange left moved on to " + to + " and right to " + number(pass.right);
    }
    // Must stand before the test against right: a left beyond the range's last position is beyond
    // right as well, and would get the other words. In a range 4..9 this is left at 10.
    if (pass.left > split.last) {
        return "left moves up from " + from + " past the end of the range to " + to +
               ", where the range has no element: the trace shows 0 for it";
    }
    if (pass.left > pass.right) {
        return "left moves up from " + from + " past right to " + to + ": the elements it passes are below " +
               pivot;
    }
    // From here left is not past right, so aleft is the value of a real element and can be given
    // as the reason for the stop.
    const std::string stop = number(pass.aleft) + " is not below " + pivot;
    if (pass.left == pass.leftstart) {
        return "left stays at " + to + ": " + stop;
    }
    return "left moves up from " + from + " to " + to + ": " + stop;
}

// "a(4) = 120": a position of the pass's array and the element there.
std::string positioned(const passstep& pass, int position) {
    return "a(" + number(position) + ") = " + number(pass.state[position].value());
}

// What follows the last pass of a split: the pivot's exchange with the
// element where right stopped, which is the pivot's final place.
std::string pivotexchange(const splitstep& split, const passstep& pass) {
    const std::string pivot = number(split.pivot);
    // The pivot stands at the range's first position, so a right that came down to it leaves
    // nothing to exchange: the pivot would change places with itself.
    if (pass.rightstop == split.first) {
        return "the pivot " + pivot + " stays at " + number(split.first) +
               ": right has come down to the pivot itself";
    }
    return "the pivot " + pivot + " at " + number(split.first) + " is exchanged with " +
           positioned(pass, pass.rightstop) + ", the element at right";
}

// What the right scan did, and how the pass ends.
std::string rightsentence(const splitstep& split, const passstep& pass) {
    const std::string pivot = number(split.pivot);
    const std::string from = number(pass.right);
    const std::string to = number(pass.rightstop);
    // A pass that exchanges has left at or before rightstop. With left 4, right 9 and rightstop 7,
    // right moves down from 9 to 7, and the next pass begins with left at 5 and right at 6.
    if (pass.exchanges) {
        const std::string stop = number(pass.state[pass.rightstop].value()) + " is below " + pivot;
        const std::string moved = pass.rightstop == pass.right
                                      ? "right stays at " + from
                                      : "right moves down from " + from + " to " + to;
        // Both values come from pass.state, which must be the array before this exchange; taken
        // after it, each value would be named at the other's position.
        return moved + ": " + stop + "; " + positioned(pass, pass.left) + " and " +
               positioned(pass, pass.rightstop) + " are exchanged; left moves on to " +
               number(pass.left + 1) + " and right to " + number(pass.rightstop - 1);
    }
    // The right scan did not run, so rightstop must hold right's own position here: pivotexchange
    // names the pivot's final place by it.
    if (pass.left > pass.right) {
        return "right stays at " + from + ": the scans have already crossed, so the pass ends, and " +
               pivotexchange(split, pass);
    }
    // What remains is a scan that ran and met nothing below the pivot: with left 5 and right 8 it
    // ends at 4, one place past left.
    return "right moves down from " + from + " past left to " + to +
           ": the scans have crossed, so the pass ends, and " + pivotexchange(split, pass);
}

// Gives the same text as positioned, which the scans' sentences use while the answers use this
// one; a change to the form belongs in both.
std::string elementat(const passstep& pass, int position) {
    return "a(" + number(position) + ") = " + number(pass.state[position].value());
}

std::string resultsentence(const splitstep& split) {
    std::string say = number(split.pivot) + " is in its final place, position " + number(split.splitIndex);
    if (split.splitIndex != split.first) {
        // split.result is the array after the final exchange, so the element now at first is the
        // one the pivot changed places with.
        say += ", exchanged with the " + number(split.result[split.first].value()) + " that stood there";
    } else {
        say += ", where it stood";
    }
    // A part of one position this result makes needs no split of its own.
    const auto alone = [&](int position) {
        say += "; position " + number(position) + " is alone in its part, so its element " +
               number(split.result[position].value()) + " is already in its final place";
    };
    // The left part runs from first to splitIndex - 1. In a range 4..8 with the pivot landing at 5
    // it is 4..4, a single element that no later row will settle, so it is said here. The right
    // part is tested likewise against last.
    if (split.splitIndex - 1 == split.first) {
        alone(split.first);
    }
    if (split.splitIndex + 1 == split.last) {
        alone(split.last);
    }
    // Where the pivot lands at an end of three positions or more, the split
    // has done the least it can: the reason sorted input nests so deep.
    if (split.last - split.first >= 2 &&
        (split.splitIndex == split.first || split.splitIndex == split.last)) {
        // In 4..9 a pivot landing at 4 leaves 5..9 to one part. A range of two positions is kept
        // out, as its other part is a single position, which the sentence on lone elements has
        // covered already.
        say += "; the pivot " + number(split.pivot) + " lands at the " +
               (split.splitIndex == split.first ? "start" : "end") + " of " + number(split.first) + ".." +
               number(split.last) + ": one part is empty, the other holds all the rest";
    }
    return say;
}

}  // namespace

std::string pagetitle(const observedrun& run) {
    std::string title = "Quick sort of";
    for (const element value : run.initial) {
        title.append(" ").append(number(value.value()));
    }
    return title;
}

std::string splitname(int first, int last) {
    return "split of " + number(first) + ".." + number(last);
}

std::string splitheading(const splitstep& split) {
    return splitname(split.first, split.last) + ", pivot " + number(split.pivot);
}

std::string rowheader(const lessonrow& row) {
    switch (row.kind) {
        case rowkind::initial:
            return "initial array";
        case rowkind::pass:
            return "pass " + number(row.passnumber);
        case rowkind::result:
            return "result";
        case rowkind::sorted:
            return "sorted array";
        case rowkind::predict:
            // Leaves the switch for the return below it, so that every path returns a value. With
            // no default case, a compiler that checks switches over enumerations can point out a
            // kind added later.
            break;
    }
    return "predict";
}

// Gives "step 5, pass 2 of split of 4..9", "step 7, the result of split of 4..9" or "step 1, the
// initial array". The initial and sorted rows leave the switch before row.split is read, so they
// need no split.
std::string stepname(const lessonrow& row) {
    std::string name = "step " + number(row.step) + ", ";
    switch (row.kind) {
        case rowkind::pass:
            return name + rowheader(row) + " of " + splitname(row.split->first, row.split->last);
        case rowkind::result:
            return name + "the result of " + splitname(row.split->first, row.split->last);
        case rowkind::predict:
            return name + "the prediction for " + splitname(row.split->first, row.split->last);
        case rowkind::initial:
        case rowkind::sorted:
            break;
    }
    return name + "the " + rowheader(row);
}

std::string rownumbers(const lessonrow& row) {
    if (row.kind == rowkind::pass) {
        const passstep& pass = *row.pass;
        // The right written here is where the right scan starts, not where it stops, because the
        // trace is written between the two scans.
        return number(pass.left) + " " + number(pass.aleft) + " " + number(pass.right) + " " +
               number(pass.aright) + " " + number(pass.pivot);
    }
    if (row.kind == rowkind::result) {
        return number(row.split->splitIndex) + " " + number(row.split->pivot);
    }
    return {};
}

std::string rowsentence(const lessonrow& row) {
    switch (row.kind) {
        case rowkind::initial:
            return "the array the run starts with";
        case rowkind::pass:
            return leftsentence(*row.split, *row.pass) + "; " + rightsentence(*row.split, *row.pass);
        case rowkind::result:
            return resultsentence(*row.split);
        case rowkind::sorted:
            return "every element is settled";
        case rowkind::predict:
            break;
    }
    // The prediction row asks instead of telling: its sentence must not give away splitIndex,
    // which only the answer and the key name.
    return predictquestion(*row.split);
}

// The keys are a letter or two each: every comparison on the page names one.
const std::array<pageword, 11> substeppatterns{{
    {"lp", "a({at}) = {value} is below the pivot {pivot}: left moves on to {next}"},
    {"ls", "a({at}) = {value} is not below the pivot {pivot}: the left scan stops at {at}"},
    {"lc", "left, at {at}, is past right, at {right}: the left scan stops there without comparing"},
    {"w", "the pass's numbers are written: {left} {aleft} {right} {aright} {pivot}"},
    {"rk", "left, at {left}, is past right, at {at}: the scans have crossed, so the right scan does not run"},
    {"rp", "a({at}) = {value} is not below the pivot {pivot}: right moves down to {next}"},
    {"rs", "a({at}) = {value} is below the pivot {pivot}: the right scan stops at {at}"},
    {"rc", "right, at {at}, is past left, at {left}: the right scan stops there without comparing"},
    {"x",
     "left, at {left}, is not past right, at {right}: a({left}) = {leftvalue} and a({right}) = {rightvalue} "
     "are exchanged; left moves on to {nextleft} and right to {nextright}"},
    {"e",
     "left, at {left}, is past right, at {at}: the scans have crossed, so the pass ends; next the pivot "
     "{pivot} stays at {at}, where right stands"},
    {"ex",
     "left, at {left}, is past right, at {at}: the scans have crossed, so the pass ends; next the pivot "
     "{pivot} at {first} is exchanged with a({at}) = {value}, the element at right"},
}};

// Picks the pattern and lists its numbers in the order its names first appear. A name that returns
// takes no second number: "ls" says {at} twice but is given only at, value and pivot. A change to
// a pattern's wording that reorders its names must be matched here.
substepwording substepwords(const splitstep& split, const passstep& pass, const substep& step) {
    const int at = step.position;
    const int pivot = split.pivot;
    const auto value = [&pass](int position) { return pass.state[position].value(); };
    switch (step.kind) {
        case substepkind::leftpasses:
            return {"lp", {at, value(at), pivot, at + 1}};
        case substepkind::leftstops:
            return {"ls", {at, value(at), pivot}};
        case substepkind::leftcrossed:
            // No value is read for this kind: left may stand past the end of the range, where
            // there is no element to name.
            return {"lc", {at, pass.right}};
        case substepkind::written:
            return {"w", {pass.left, pass.aleft, pass.right, pass.aright, pass.pivot}};
        case substepkind::rightskipped:
            return {"rk", {pass.left, at}};
        case substepkind::rightpasses:
            return {"rp", {at, value(at), pivot, at - 1}};
        case substepkind::rightstops:
            return {"rs", {at, value(at), pivot}};
        case substepkind::rightcrossed:
            return {"rc", {at, pass.left}};
        case substepkind::exchange:
            // With left 4, right stopping at 7 and the elements 60 and 20 there, the numbers are
            // {4, 7, 60, 20, 5, 6}: positions, values, then where the next pass begins.
            return {"x",
                    {pass.left, pass.rightstop, value(pass.left), value(pass.rightstop), pass.left + 1,
                     pass.rightstop - 1}};
        case substepkind::passends:
            break;
    }
    // For a pass's end, at is where right stands. When that is the range's first position the
    // pivot keeps its place, and the shorter pattern needs neither first nor the element's value.
    if (at == split.first) {
        return {"e", {pass.left, at, pivot}};
    }
    return {"ex", {pass.left, at, pivot, split.first, value(at)}};
}

// Fills each {name} with a number chosen by the order in which names first appear; what a name
// says plays no part beyond telling repeats apart. "{count} exchanges, {self} of them" with {14,
// 3} gives "14 exchanges, 3 of them". Numbers left over are ignored.
std::string filledinorder(std::string_view pattern, const std::vector<int>& values) {
    std::vector<std::string_view> names;
    std::string said;
    std::size_t at = 0;
    while (at < pattern.size()) {
        const std::size_t open = pattern.find('{', at);
        const std::size_t close = open == std::string_view::npos ? open : pattern.find('}', open);
        // No further name, or a brace that is never closed: at stays where it was, so the text
        // from there on, brace included, is copied after the loop.
        if (close == std::string_view::npos) {
            break;
        }
        said.append(pattern.substr(at, open - at));
        const std::string_view name = pattern.substr(open + 1, close - open - 1);
        auto known = std::find(names.begin(), names.end(), name);
        if (known == names.end()) {
            // insert returns the new entry's own iterator, which stays usable even when the vector
            // had to move its storage; the index below is counted from it.
            known = names.insert(names.end(), name);
        }
        const auto index = static_cast<std::size_t>(known - names.begin());
        // A name with no number to take stays in the text as written, braces and all, so a list
        // that is too short shows up in the sentence.
        said.append(index < values.size() ? number(values[index])
                                          : std::string(pattern.substr(open, close - open + 1)));
        at = close + 1;
    }
    return said.append(pattern.substr(std::min(at, pattern.size())));
}

std::string substepsentence(const splitstep& split, const passstep& pass, const substep& step) {
    const substepwording wording = substepwords(split, pass, step);
    // Each key substepwords returns must stand in substeppatterns, as the entry found is used
    // without a fallback.
    const auto* const pattern =
        std::find_if(substeppatterns.begin(), substeppatterns.end(),
                     [&wording](const pageword& word) { return word.key == wording.key; });
    return filledinorder(pattern->pattern, wording.values);
}

std::string leftquestion(const lessonrow& row) {
    const passstep& pass = *row.pass;
    return "Pass " + number(row.passnumber) + ": the left scan starts at " + number(pass.leftstart) +
           "; right is at " + number(pass.right) + ", the pivot " + number(pass.pivot) +
           ". Where does the left scan stop?";
}

std::string rightquestion(const lessonrow& row) {
    const passstep& pass = *row.pass;
    return "Left stopped at " + number(pass.left) + ". The right scan starts at " + number(pass.right) +
           ": where does it stop, or does it not run?";
}

std::string exchangequestion(const lessonrow& row) {
    const passstep& pass = *row.pass;
    // When left is already past right there is no place where the right scan stopped, so the
    // question names no positions to exchange.
    if (pass.left > pass.right) {
        return "The right scan did not run: is anything exchanged in this pass?";
    }
    return "Are a(" + number(pass.left) + ") and a(" + number(pass.rightstop) + ") exchanged?";
}

std::string leftanswer(const lessonrow& row) {
    const passstep& pass = *row.pass;
    const std::string pivot = number(row.split->pivot);
    const std::string stop = "Left stops at " + number(pass.left);
    if (pass.leftstart > pass.right) {
        return stop + " at once: it already stands past right (" + number(pass.right) + ").";
    }
    // A left past the range's end is covered here too: started at 2 with right at 5 and stopped at
    // 6, it has found positions 2 to 5 all below the pivot.
    if (pass.left > pass.right) {
        return stop + ": every element up to right (" + number(pass.right) + ") is below the pivot " + pivot +
               ".";
    }
    return stop + ": " + elementat(pass, pass.left) + " is the first from " + number(pass.leftstart) +
           " not below the pivot " + pivot + ".";
}

std::string rightanswer(const lessonrow& row) {
    const passstep& pass = *row.pass;
    const std::string pivot = number(row.split->pivot);
    // Must come before the test on rightstop, which a scan that never ran can meet as well: with
    // left 6 and right 5 it would speak of the elements "from 5 down to left (6)".
    if (pass.left > pass.right) {
        return "The right scan does not run: left (" + number(pass.left) + ") is past right (" +
               number(pass.right) + ").";
    }
    const std::string stop = "Right stops at " + number(pass.rightstop);
    // With left 4, right 7 and rightstop 3 the scan looked at 7, 6, 5 and 4. The element at 4
    // counts among them: left stopped there because it is not below the pivot either.
    if (pass.rightstop < pass.left) {
        return stop + ": no element from " + number(pass.right) + " down to left (" + number(pass.left) +
               ") is below the pivot " + pivot + ".";
    }
    return stop + ": " + elementat(pass, pass.rightstop) + " is the first from " + number(pass.right) +
           " down below the pivot " + pivot + ".";
}

std::string exchangeanswer(const lessonrow& row) {
    const passstep& pass = *row.pass;
    // Right is taken where its scan stopped, not where it began: with left 4, right 7 and
    // rightstop 3 the answer is "No: left (4) is past right (3), so the pass ends."
    const std::string crossing = "left (" + number(pass.left) + ") is ";
    if (pass.exchanges) {
        return "Yes: " + crossing + "not past right (" + number(pass.rightstop) + "), so " +
               elementat(pass, pass.left) + " and " + elementat(pass, pass.rightstop) + " are exchanged.";
    }
    return "No: " + crossing + "past right (" + number(pass.rightstop) + "), so the pass ends.";
}

std::string predictquestion(const splitstep& split) {
    return "Predict: where will the pivot " + number(split.pivot) + " land? Open for the answer.";
}

std::string predictkey(const splitstep& split) {
    return "the pivot " + number(split.pivot) + " lands at " + number(split.splitIndex);
}

std::string predictanswer(const splitstep& split) {
    const std::string pivot = number(split.pivot);
    const std::string first = number(split.first);
    // The smaller elements end up in the positions from first to splitIndex - 1, so the distance
    // the pivot moves is also their number: first 4 and splitIndex 6 give 2 elements and 2 places.
    // Elements equal to the pivot are not counted, since they go to its right.
    const int below = split.splitIndex - split.first;
    if (below == 0) {
        return "No element of the range is below " + pivot +
               ", so it stays where it stood, at the range's first position " + first + ".";
    }
    return (below == 1 ? "1 element of the range is" : number(below) + " elements of the range are") +
           " below " + pivot + ", so it lands " + number(below) + (below == 1 ? " place" : " places") +
           " after the range's first position " + first + ", at " + number(split.splitIndex) + ".";
}

// The array's length is written out as 15 here and in pastendmeaning, so both texts have to change
// together with it.
const std::string_view introduction =
    "Each row shows the 15 positions of the array as they stand when the quick sort writes that line of its "
    "trace. Every split partitions its range around its first element, the pivot. In each pass the left scan "
    "moves up past smaller elements and the right scan down past the others; where they stop before "
    "crossing, "
    "the two elements are exchanged, and left then moves up one place and right down one before the next "
    "pass "
    "begins. The trace column repeats the pass's five numbers: left, the element at left, right, the element "
    "at right, and a(a'first), the pivot: the element at the first position of the split's range. Below "
    "each number a bar shows its height, and a line across a split's range stands at its pivot's height: a "
    "bar below the pivot is hatched, the others solid.";

const std::string_view pastendmeaning = "past position 15: a left scan that runs past the array stands here";

const std::string_view tracecolumn = "trace: left, a(left), right, a(right), a(a'first) = the pivot";

const std::string_view tablecaption = "The array at every step of the quick sort";

const std::string_view departsnote = "The checked trace departs from the run in this step's lines.";

const std::string_view outlinelabel = "What the quick sort does";

const std::string_view stepkeys =
    "keys: \u2192, j, Space, Page Down next; \u2190, k, Page Up back; Home, End; digits and Enter answer; a "
    "play";

const std::string_view answerkeytitle = "Answer key";

const std::string_view answerkeyintro =
    "Where each pivot lands, and for each pass where its scans stop and whether it exchanges, by step.";

const std::string_view simpleanswerkeyintro = "The answers to each row's questions, by step.";

const std::string_view substepssummary = "one comparison at a time";

const std::string_view runtextsummary = "The run's whole text";

const std::string_view splittreesummary = "every split, nested in the one that made it";

std::string splitnode(const splitstep& split) {
    return number(split.first) + ".." + number(split.last) + ": " + number(split.pivot) + " lands at " +
           number(split.splitIndex);
}

const std::string_view waitingline = "Ranges waiting, the one split now on top";

std::string depthline(int depth, int deepest) {
    return "depth " + number(depth) + ", the deepest so far " + number(deepest);
}

// This text also serves as an answer: the lesson compares ranges by it, as a choice's value and as
// the right answer, so both must be made here. One element reads "7..7".
std::string rangewords(int first, int last) {
    return number(first) + ".." + number(last);
}

std::string nextsplitquestion(const splitstep& split) {
    return "The split of " + rangewords(split.first, split.last) +
           " is done. Which range is split next? Choose it, or press its number:";
}

std::string rangechoicelabel(std::size_t key, int first, int last) {
    return std::to_string(key) + ": " + rangewords(first, last);
}

// The left part is always split before the right, which decides the reason given. After 4..9 with
// splitIndex 6, the next split 4..5 is the left part. With splitIndex 5 the left part 4..4 needs
// no split, so 6..9 follows. Any other range was left waiting by an earlier split.
std::string nextsplitanswer(const splitstep& split, const splitstep& next) {
    const std::string said = rangewords(next.first, next.last) + " is split next: ";
    const std::string of = rangewords(split.first, split.last);
    if (next.first == split.first && next.last == split.splitIndex - 1) {
        return said + "the left part of " + of + ", on top of the ranges waiting";
    }
    if (next.first == split.splitIndex + 1 && next.last == split.last) {
        return said + "the right part of " + of + ", whose left part holds fewer than two elements";
    }
    return said + "it waits on top, neither part of " + of + " holding two elements or more";
}

std::string oneelementwords(int position) {
    return rangewords(position, position) +
           " holds one element, in its final place already: a part of one element is never split";
}

// True only where the left part holds two elements or more, that is where splitIndex is at least
// first + 2; a shorter left part is not split, and the right part would then be the right choice.
std::string rightpartwords(const splitstep& split) {
    return rangewords(split.splitIndex + 1, split.last) + " is the right part of " +
           rangewords(split.first, split.last) + ", and its left part, " +
           rangewords(split.first, split.splitIndex - 1) + ", is split before it";
}

const std::string_view depthquestion =
    "How deep did the recursion go? Type the most splits nested one inside another, the first split alone "
    "being depth 1.";

// Lists the nested splits from the outermost inwards, as in "3: 1..15, 1..6, 2..6, each split made
// by the one before it". The chain should hold depth splits and at least one, since anything
// shorter than two is worded as the one split.
std::string depthanswer(int depth, const std::vector<const splitstep*>& chain) {
    std::string said = number(depth) + ": ";
    for (std::size_t at = 0; at < chain.size(); ++at) {
        said.append(at == 0 ? "" : ", ").append(rangewords(chain[at]->first, chain[at]->last));
    }
    return said + (chain.size() > 1 ? ", each split made by the one before it" : ", the one split");
}

// Needs no singular: a single split has depth 1, the same as its count, so the lesson uses these
// words only from two splits on.
std::string countedsplitswords(int splits) {
    return "you counted every split, " + number(splits) +
           " of them, but a split nests only inside the split whose call made it";
}

// The named initialisers must keep the order in which worksheetwords declares its members, or C++
// rejects them.
const worksheetwords worksheetblanks{
    .caption =
        "The quick sort's run to fill in. For each split: its range and pivot. For each pass: where the "
        "scans stop, whether they exchange, its trace, and in the cells the array after the pass. For each "
        "result: where the pivot lands, its trace, and the array then; which range is split next; and at the "
        "end, how deep the recursion went.",
    .split = "split of ______ .. ______, pivot ______",
    .pass = "left stops at ______; right stops at ______ or does not run; exchanged: yes / no",
    .result = "the pivot lands at ______",
    .next = "split next: ______ .. ______",
    .depth = "the recursion went ______ deep",
};

// A sub-step refers to its part of this outline by number, so adding, removing or reordering parts
// changes which sentence each number means.
const std::array<std::string_view, 9> outlineparts{
    "Split a range: its first element is the pivot; left starts just after it, right at the range's end.",
    "Left scan: left moves up while its element is below the pivot.",
    "Write the pass trace: left, a(left), right, a(right) and the pivot.",
    "Right scan: right moves down while its element is not below the pivot, as long as it is not past left.",
    "Crossed? If left is past right, the passes end.",
    "Otherwise exchange the elements at left and right, move left up one and right down one, and start the "
    "next pass.",
    "Final exchange: the pivot changes places with the element at right, its final place, splitIndex.",
    "Write splitIndex and the pivot.",
    "Quick sort the part left of splitIndex completely, then the part right of it; a part of fewer than two "
    "positions is already sorted.",
};

}  // namespace sorttrace
