/*
 * Turns the data of a row or of one sub-step into English for the three simple sorts. A row's
 * sentence is put together here piece by piece, while a sub-step first becomes a pattern's key and
 * its numbers, and simplestepsentence then looks the key up and fills the pattern. The public
 * functions pick the wording by sort, and the private ones pick the case by comparing positions
 * and values. Positions count from 1 to 15, and nothing is kept between calls.
 */
#include "simplesortwords.h"

#include <algorithm>

namespace sorttrace {
namespace {

std::string number(int value) {
    return std::to_string(value);
}

// "a(4) = 120": a position of the array and the element there.
std::string positioned(const elementarray& a, int position) {
    // The array is indexed by position, from 1, so no one is taken off here; iterators into it,
    // used further down, do need that step.
    return "a(" + number(position) + ") = " + number(a[position].value());
}

// "1 element moves", "3 elements move".
std::string counted(int count, std::string_view one, std::string_view many) {
    // Only a count of 1 takes the singular; 0 would read as a plural.
    return number(count) + " " + std::string(count == 1 ? one : many);
}

// A sweep compares every pair, the final part's too, and exchanges those out
// of order; the element it leaves at the final part's start is in its place.
std::string sweepsentence(const simplerow& row) {
    // The 14 is fixed by the 15 elements: each sweep compares all the pairs, however many
    // positions are final already.
    const std::string said =
        "sweep " + number(row.number) + " compares all 14 neighbouring pairs and exchanges ";
    // Leaves before finalfirst is read, since a sweep without exchanges has no newly placed
    // element to tell of.
    if (row.exchanges == 0) {
        return said + "none: the array is in order, so the sort stops";
    }
    // With finalfirst 12 and 160 there, the sentence ends "a(12) = 160 is in its final place now,
    // and 12..15 are final". At 15 the final part is one position, so the other wording avoids
    // "15..15".
    const int at = row.finalfirst;
    const std::string done =
        at == elementarray::last
            ? "the largest, " + number(row.after[at].value()) + ", ends at 15, its final place"
            : positioned(row.after, at) + " is in its final place now, and " + number(at) + "..15 are final";
    return said + number(row.exchanges) + " of them: " + done;
}

// The held element passes every greater or equal element below it, and goes
// just above the first smaller one, or to the start.
std::string insertsentence(const simplerow& row) {
    const int i = row.number;
    const int place = row.place;
    // Read from the array before the row's work: afterwards position i may hold an element that
    // was moved up.
    const int held = row.before[i].value();
    std::string said = positioned(row.before, i);
    // The element before i is read here, so i must be at least 2; the insertion starts at a(2).
    if (place == i) {
        said += " stays at " + number(i) + ": " + positioned(row.before, i - 1) + " is below it";
    } else {
        said += " goes to " + number(place);
        // The iterators cover positions place to i - 1, the elements the held one passed. With 45
        // 120 120 200 before a held 120 at 5, place is 2 and two equals are counted among the
        // three that move.
        const auto equal = std::count_if(row.before.begin() + (place - 1), row.before.begin() + (i - 1),
                                         [held](element e) { return e.value() == held; });
        if (equal > 0) {
            said += ", before the " + counted(static_cast<int>(equal), "element equal", "elements equal") +
                    " to it";
        }
        // At place 1 there is no element before it to name, and reading place - 1 would ask for
        // position 0.
        said += place == elementarray::first ? ": no element before it is below it"
                                             : ": " + positioned(row.before, place - 1) +
                                                   " is the first below it from " + number(i - 1) + " down";
        said += ", and " + counted(i - place, "element moves", "elements move") + " up one place";
    }
    if (i == elementarray::last) {
        return said + "; 1..15 are in order: the array is sorted";
    }
    return said + "; 1.." + number(i) + " are in order";
}

// The first of the smallest of i..15 goes to i through swap, which is called
// also when it already stands there.
std::string selectsentence(const simplerow& row) {
    const int i = row.number;
    const int smallest = row.before[row.place].value();
    std::string said = "the smallest of " + number(i) + "..15 is " + positioned(row.before, row.place);
    // Counts over i..15, the part still to sort, and so includes the smallest itself: 1 means it
    // has no equal, and only 2 or more adds the words about ties.
    const auto equal = std::count_if(row.before.begin() + (i - 1), row.before.end(),
                                     [smallest](element e) { return e.value() == smallest; });
    if (equal > 1) {
        said += ", the first of the " + number(static_cast<int>(equal)) + " that hold " + number(smallest);
    }
    if (row.place == i) {
        said += ", already at " + number(i) + ": it is exchanged with itself";
    } else {
        said += ": it goes to " + number(i) + ", exchanged with " + number(row.before[i].value());
    }
    // Filling position 14 makes 15 final as well, since one element is left and it is the largest.
    // Tested before the general ending, which would say "1..14".
    if (row.finallast == elementarray::last) {
        return said + "; 1..15 are final: 15 holds the largest";
    }
    // Keeps the first row from saying "1..1 are final".
    if (i == elementarray::first) {
        return said + "; position 1 is final";
    }
    return said + "; 1.." + number(i) + " are final";
}

// Needs first to be the earlier position of the pair and second the later one.
substepwording exchangestep(const simplestep& step) {
    // The step carries the values from before the swap, so they cross over: with a(3) = 93 and
    // a(4) = 17 the pattern says 17 now stands at 3 and 93 at 4.
    if (step.kind == simplestepkind::exchange) {
        return {"bs", {step.first, step.second, step.secondvalue, step.firstvalue}};
    }
    if (step.secondvalue < step.firstvalue) {
        return {"bx", {step.second, step.secondvalue, step.first, step.firstvalue}};
    }
    // Three numbers are enough, since the pattern says the common value twice under one name.
    if (step.secondvalue == step.firstvalue) {
        return {"be", {step.second, step.secondvalue, step.first}};
    }
    return {"bn", {step.second, step.secondvalue, step.first, step.firstvalue}};
}

// In a comparison first is the position looked at and secondvalue the held element; in a shift
// first and second are from and to; in a store firstvalue is the held element and second the place
// it goes to.
substepwording insertionstep(const simplerow& row, const simplestep& step) {
    const int at = step.first;
    switch (step.kind) {
        case simplestepkind::shift:
            return {"ih", {at, step.firstvalue, step.second}};
        case simplestepkind::store:
            // Stored where it was lifted from: the scan stopped at its first comparison.
            if (step.second == at) {
                return {"ik", {step.firstvalue, at}};
            }
            // The distance from the row's position is the number of elements moved: from 7 to 6 is
            // one, from 7 to 4 is three.
            return {row.number - step.second == 1 ? "is1" : "is", {step.firstvalue, step.second}};
        case simplestepkind::compare:
        case simplestepkind::exchange:
            break;
    }
    // At position 1 the scan has no next position, so the patterns for it leave out the at - 1
    // that would read 0.
    const bool start = at == elementarray::first;
    // The only comparison that ends the scan before the array's start; the held element goes just
    // above, at at + 1.
    if (step.firstvalue < step.secondvalue) {
        return {"ib", {at, step.firstvalue, step.secondvalue, at + 1}};
    }
    if (step.firstvalue == step.secondvalue) {
        return start ? substepwording{"ies", {at, step.firstvalue}}
                     : substepwording{"ie", {at, step.firstvalue, at - 1}};
    }
    return start ? substepwording{"igs", {at, step.firstvalue, step.secondvalue}}
                 : substepwording{"ig", {at, step.firstvalue, step.secondvalue, at - 1}};
}

substepwording selectionstep(const simplestep& step) {
    if (step.kind == simplestepkind::exchange) {
        // Must come before the general exchange, whose pattern would name one position as two.
        if (step.first == step.second) {
            return {"ss", {step.first, step.firstvalue}};
        }
        return {"sx", {step.first, step.firstvalue, step.second, step.secondvalue}};
    }
    // Here first is the position looked at and second the smallest so far; only a strictly smaller
    // value takes over, so the first of equals is kept.
    if (step.firstvalue < step.secondvalue) {
        return {"sl", {step.first, step.firstvalue, step.second, step.secondvalue}};
    }
    if (step.firstvalue == step.secondvalue) {
        return {"se", {step.first, step.firstvalue, step.second}};
    }
    return {"sg", {step.first, step.firstvalue, step.second, step.secondvalue}};
}

}  // namespace

std::string simplerowheader(sortkind sort, const simplerow& row) {
    switch (sort) {
        case sortkind::exchange:
            return "sweep " + number(row.number);
        case sortkind::insertion:
            return "insert a(" + number(row.number) + ")";
        case sortkind::quick:  // not a simple sort: simplelessonof refuses it
        case sortkind::selection:
            break;
    }
    // Stands after the switch, which has no default, so that a compiler can warn of a sort added
    // without a case.
    return "position " + number(row.number);
}

std::string simplerowsentence(sortkind sort, const simplerow& row) {
    switch (sort) {
        case sortkind::exchange:
            return sweepsentence(row);
        case sortkind::insertion:
            return insertsentence(row);
        case sortkind::quick:  // not a simple sort: simplelessonof refuses it
        case sortkind::selection:
            break;
    }
    return selectsentence(row);
}

std::string simplesortedsentence(const simplelesson& taught) {
    // One row is one sweep, insertion or filled position, so the list's length is the count said.
    const int rows = static_cast<int>(taught.rows.size());
    switch (taught.sort) {
        case sortkind::exchange:
            return "the array sorted, after " + counted(rows, "sweep", "sweeps");
        case sortkind::insertion:
            return "the array sorted, after " + counted(rows, "element inserted", "elements inserted");
        case sortkind::quick:  // not a simple sort: simplelessonof refuses it
        case sortkind::selection:
            break;
    }
    return "the array sorted, after " + counted(rows, "position filled", "positions filled");
}

// The three step functions give their numbers in the order the names first stand in these strings,
// so moving a name within a pattern changes what it shows. In "sx" that order is at, value, from,
// smallest; the second {smallest} and {at} take no numbers of their own.
const std::array<pageword, 18> simplesteppatterns{{
    {"bx", "a({later}) = {value} is smaller than a({earlier}) = {other}: exchanged"},
    {"be",
     "a({later}) = {value} is equal to a({earlier}) = {value}, not smaller: not exchanged, so equal elements "
     "keep "
     "their order"},
    {"bn", "a({later}) = {value} is greater than a({earlier}) = {other}: not exchanged"},
    {"bs", "swap exchanges a({earlier}) and a({later}): {down} now stands at {earlier} and {up} at {later}"},
    {"ig", "a({at}) = {value} is greater than the held {held}: the scan moves down to {next}"},
    {"igs",
     "a({at}) = {value} is greater than the held {held}: the scan has passed the start of the array, so the "
     "held element goes to 1"},
    {"ie",
     "a({at}) = {value} is equal to the held element, not below it: the held {value} goes before its equal, "
     "so "
     "the scan moves down to {next}"},
    {"ies",
     "a({at}) = {value} is equal to the held element, not below it: the held {value} goes before its equal; "
     "the "
     "scan has passed the start of the array, so it goes to 1"},
    {"ib",
     "a({at}) = {value} is below the held {held}: the scan stops, and the held element goes to {place}"},
    {"ih", "a({from}) = {value} moves up one place to {to}"},
    {"ik", "the held {held} is stored back at {at}, where it stood: no element moved"},
    {"is1", "the held {held} is stored at {at}, the place left free by the element moved up"},
    {"is", "the held {held} is stored at {at}, the place left free by the elements moved up"},
    {"sl",
     "a({at}) = {value} is smaller than a({smallest}) = {other}, the smallest so far: a({at}) is the "
     "smallest "
     "now"},
    {"se",
     "a({at}) = {value} is equal to a({smallest}) = {value}, not smaller: the smallest so far stays "
     "a({smallest}), the first of them"},
    {"sg",
     "a({at}) = {value} is greater than a({smallest}) = {other}: the smallest so far stays a({smallest})"},
    {"sx",
     "a({at}) = {value} and the smallest, a({from}) = {smallest}, are exchanged: {smallest} goes to {at}"},
    {"ss",
     "a({at}) = {value} is exchanged with itself: the smallest already stands at {at}, and the sort calls "
     "swap "
     "all the same"},
}};

substepwording simplestepwords(sortkind sort, const simplerow& row, const simplestep& step) {
    switch (sort) {
        case sortkind::exchange:
            return exchangestep(step);
        case sortkind::insertion:
            return insertionstep(row, step);
        case sortkind::quick:  // not a simple sort: simplelessonof refuses it
        case sortkind::selection:
            break;
    }
    return selectionstep(step);
}

std::string simplestepsentence(sortkind sort, const simplerow& row, const simplestep& step) {
    const substepwording wording = simplestepwords(sort, row, step);
    // The pointer found is used without a test against the end, so each key the step functions
    // return must have its entry here; all 18 do.
    const pageword* const pattern =
        std::find_if(simplesteppatterns.begin(), simplesteppatterns.end(),
                     [&wording](const pageword& word) { return word.key == wording.key; });
    return filledinorder(pattern->pattern, wording.values);
}

}  // namespace sorttrace
