/*
 * Turns a recognised mistake into one line of English by filling a sentence fixed for its kind
 * with numbers from the run. There are two ways in: one walks the catalogue and joins the
 * sentences of the mistakes an explanation holds, the other words a single wrong answer from the
 * numbers of its pass. The sentences about an input state what it does and then the rule it
 * breaks, while those about an answer leave the rule out. The code keeps no state, so every note
 * depends on its arguments alone.
 */
#include "mistakewords.h"

#include "lessonwords.h"

namespace sorttrace {
namespace {

// Needed in the concatenations below: a string literal + an int would move a pointer instead of
// appending digits.
std::string number(int value) {
    return std::to_string(value);
}

// "in pass 2 of the split of 1..15": where a mistake is seen.
std::string inpass(const slipeffect& seen) {
    return "in pass " + number(seen.pass) + " of the " + splitname(seen.first, seen.last);
}

// For mistakes that belong to a split as a whole; seen.pass is not read here.
std::string insplit(const slipeffect& seen) {
    return "in the " + splitname(seen.first, seen.last);
}

// The fields of seen change meaning with the mistake: position, other and value may be a cell, a
// scan's stop or an element, as each case reads them. Code that fills a slipeffect must agree with
// the case here, since nothing checks it.
std::string words(slip mistake, const slipeffect& seen) {
    // Without a default, a compiler that warns about unhandled enumerators can point out a slip
    // that has no sentence.
    switch (mistake) {
        case slip::leftscanpassesequal:
            return inpass(seen) + " the input's left scan goes on past position " + number(seen.position) +
                   ", whose " + number(seen.value) + " equals the pivot " + number(seen.pivot) +
                   ": the left scan stops at the first element not below the pivot (<, not <=)";
        case slip::rightscanstopsatequal:
            return inpass(seen) + " the input's right scan stops at position " + number(seen.position) +
                   ", whose " + number(seen.value) + " equals the pivot " + number(seen.pivot) +
                   ": the right scan moves on past elements not below the pivot and stops only at a smaller "
                   "one "
                   "(>=, not >)";
        // position and other are the two exchanged cells, left and right. With 4 and 12 exchanged,
        // the input starts the next pass with right at 12, where the rule gives 11.
        case slip::nostepafterexchange:
            return inpass(seen) + " the input exchanges positions " + number(seen.position) + " and " +
                   number(seen.other) + " and the next pass starts with right still at " +
                   number(seen.other) + ": after an exchange right moves down one, to " +
                   number(seen.other - 1) + ", as left moves up one";
        // Four bounds are used besides the split's own: position..other is the left part and
        // otherfirst..otherlast the right. A split of 1..15 whose pivot lands at 6 gives 1..5 and
        // 7..15.
        case slip::rightpartfirst:
            return "after the " + splitname(seen.first, seen.last) + " the input sorts its right part, " +
                   number(seen.otherfirst) + ".." + number(seen.otherlast) + ", before its left part, " +
                   number(seen.position) + ".." + number(seen.other) +
                   ": the quick sort sorts a left part completely before the right part";
        // value and other are both elements here, the range's last and first, not positions.
        case slip::pivotlast:
            return insplit(seen) + " the input's pivot is " + number(seen.value) +
                   ", the range's last element: the pivot is the range's first element, " +
                   number(seen.other);
        // value holds a position here: the left that the input wrote, one less than the run's,
        // such as 1 for 2.
        case slip::positionsfromzero:
            return "the input writes every position one less, counting from 0 (left " + number(seen.value) +
                   " where the run has " + number(seen.position) +
                   "): positions count from 1, the array line's first element is position 1";
        // other is right after its scan and position is right before it, which is the one the line
        // should show.
        case slip::passlineafterrightscan:
            return inpass(seen) +
                   " the input writes the pass's numbers after the right scan, with right at " +
                   number(seen.other) + ": they are written between the two scans, while right is still at " +
                   number(seen.position);
        // The other way round in time from the right scan's case: position is left before its
        // scan, other is where the scan stopped.
        case slip::passlinebeforeleftscan:
            return inpass(seen) + " the input writes the pass's numbers before the left scan, with left at " +
                   number(seen.position) + ": they are written once the left scan has stopped, at " +
                   number(seen.other);
        // Only the position is quoted; the number the input wrote came from outside the array and
        // says nothing about the run.
        case slip::pastrangeshowsmemory:
            return inpass(seen) + " left has run past the array to position " + number(seen.position) +
                   " and the input writes a number for a(left), which the program read from memory outside "
                   "the array: write 0 there, as the run does, without reading a(left)";
        case slip::leftscanstopsatright:
            return inpass(seen) + " the input's left scan stops at right, position " + number(seen.position) +
                   ", whose " + number(seen.value) + " is below the pivot " + number(seen.pivot) +
                   ": the left scan goes on while left <= right, so it may pass right";
        case slip::rightscanunbounded:
            return inpass(seen) + " the input's right scan has passed left and goes on past position " +
                   number(seen.position) + ", whose " + number(seen.value) + " is not below the pivot " +
                   number(seen.pivot) + ": the right scan stops once right passes left (left <= right)";
        case slip::leftscanstartsatfirst:
            return insplit(seen) + " the input's left scan starts at position " + number(seen.position) +
                   ", on the pivot itself: left starts one past the pivot, at " + number(seen.position + 1);
        // position is where the pivot landed. In a split of 1..15 with the pivot at 6, the input
        // goes on with 1..6 where the left part is 1..5.
        case slip::leftpartkeepspivot:
            return "after the " + splitname(seen.first, seen.last) + ", whose pivot lands at " +
                   number(seen.position) + ", the input splits " + number(seen.first) + ".." +
                   number(seen.position) + " with the pivot in it: the left part is " + number(seen.first) +
                   ".." + number(seen.position - 1) + ", the pivot is in its final place";
        case slip::rightpartkeepspivot:
            return "after the " + splitname(seen.first, seen.last) + ", whose pivot lands at " +
                   number(seen.position) + ", the input splits " + number(seen.position) + ".." +
                   number(seen.last) + " with the pivot in it: the right part is " +
                   number(seen.position + 1) + ".." + number(seen.last) + ", the pivot is in its final place";
        case slip::splitindexfromleft:
            return insplit(seen) + " the input's splitIndex is " + number(seen.position) +
                   ", where left stopped: the pivot is exchanged with the element at right, and splitIndex "
                   "is right, " +
                   number(seen.other);
        // Two places are involved: the pivot still stands at first, while position is the
        // splitIndex written and value the element found there.
        case slip::nofinalexchange:
            return insplit(seen) + " the input leaves the pivot " + number(seen.pivot) + " at position " +
                   number(seen.first) + " and writes splitIndex " + number(seen.position) +
                   " with a(splitIndex) " + number(seen.value) +
                   ": the split ends by exchanging the pivot with the element at right, so a(splitIndex) is "
                   "the pivot";
        case slip::finalexchangewithleft:
            return insplit(seen) + " the input exchanges the pivot with the element at left, position " +
                   number(seen.position) +
                   ": the split ends by exchanging it with the element at right, position " +
                   number(seen.other);
        case slip::splitsonepositionranges:
            return "the input splits " + number(seen.first) + ".." + number(seen.last) +
                   ", a range of one position: a range of fewer than two positions is left alone";
        // other is the element as an int and value what the same eight bits read as when signed:
        // 200 becomes 200 - 256 = -56.
        case slip::elementssigned8:
            return number(seen.other) + " is " + number(seen.value) +
                   " in a signed 8-bit element: the input's elements are held in a type such as char or "
                   "int8_t, which holds -128 to 127, and they compare as those numbers; hold them in int";
    }
    return {};
}

}  // namespace

// Has words only for the five scan mistakes; any other mistake gives an empty string.
std::string answernote(const mistakenanswer& wrong, const passstep& pass) {
    const std::string pivot = number(pass.pivot);
    const std::string at = number(wrong.seenat);
    // A lambda, so the state is read only in the cases that quote an element; those that quote
    // positions alone never index it.
    const auto valueat = [&](int position) { return number(pass.state[position].value()); };
    switch (wrong.mistake) {
        case slip::leftscanpassesequal:
            return "you went on past " + at + ", whose " + valueat(wrong.seenat) + " equals the pivot " +
                   pivot;
        case slip::leftscanstopsatright:
            return "you stopped at right, " + at + ", whose " + valueat(wrong.seenat) +
                   " is below the pivot " + pivot;
        // The scan goes on only while an element is below the pivot, so one that starts on the
        // pivot stops there at once.
        case slip::leftscanstartsatfirst:
            return "you started at " + at + ", on the pivot itself, which is not below itself";
        case slip::rightscanstopsatequal:
            return "you stopped at " + at + ", whose " + valueat(wrong.seenat) + " equals the pivot " + pivot;
        case slip::rightscanunbounded:
            // With left already past right, say 9 and 8, the right scan must not move at all, so
            // the note names both positions rather than the cell gone past.
            if (pass.left > pass.right) {
                return "you let the right scan run, but left, at " + number(pass.left) +
                       ", is already past right, at " + number(pass.right);
            }
            return "you went on past " + at + ", which is past left, at " + number(pass.left);
        default:
            break;
    }
    return {};
}

// The mistakes come in catalogue order, joined by "; and "; an explanation with none gives an
// empty string.
std::string explanationnote(const explanation& found) {
    std::string note;
    for (const catalogueentry& entry : catalogue) {
        // The slip's own value is the index into both mistakes and effects, so reordering the
        // catalogue changes the order of the sentences but not which effect each one gets.
        const auto index = static_cast<std::size_t>(entry.mistake);
        if (found.mistakes[index]) {
            note += note.empty() ? "" : "; and ";
            note += words(entry.mistake, found.model.effects.at(index));
        }
    }
    return note;
}

}  // namespace sorttrace
