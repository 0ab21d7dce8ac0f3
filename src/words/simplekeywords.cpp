/*
 * Words the exercises on the simple sorts: the question, the answer given, the right answer with
 * its reason, and the worksheet's blanks. The sentences are built from the numbers a
 * simplequestion already carries; nothing is sorted or checked here, so they are as right as those
 * numbers. q.asked picks the wording and also decides what fields such as value and other mean.
 * The tables of question kinds and sheets are fixed, and are looked up by the sort.
 */
#include "simplekeywords.h"

#include <array>
#include <cstddef>

#include "sorting.h"

namespace sorttrace {
namespace {

std::string number(int value) {
    return std::to_string(value);
}

std::string a(int position) {
    return "a(" + number(position) + ")";
}

std::string a(int position, int value) {
    return a(position) + " = " + number(value);
}

// Built when the program starts, so simpleasked and simpleanswer must not be called from another
// file's static initialisation, which may run earlier.
const std::string last = number(elementarray::last);

// The id of a question's rule, a simple sort's kind in the registry: the
// build fails where the registry has none.
consteval std::string_view rulekind(std::string_view id) {
    for (const mistake& m : registry) {
        // A matching id is not enough: an entry with an answer pattern describes a mistake, not a
        // rule, and is passed over.
        if (m.family == mistakefamily::simple && m.answer.empty() && m.id == id) {
            return m.id;
        }
    }
    // A lookup past the registry's end is no constant expression.
    return registry.at(registry.size()).id;
}

// A yes-or-no question gets one try, since a second could only be the other answer, and it needs
// no range. settles is answered by an element's value rather than a position, so it takes its
// range from element and brings its own words of refusal, whose {first} and {last} stay as names
// here.
constexpr std::array<simplequestionwords, 2> exchangequestions{{
    {.id = "pair",
     .name = "the last pair still to sort exchanged",
     .tries = 1,
     .otherkind = rulekind("sweep-rule"),
     .yesno = true},
    {.id = "settles",
     .name = "the value left in its final place",
     .tries = 2,
     .otherkind = rulekind("sweep-rule"),
     .first = element::lowest,
     .last = element::highest,
     .refuse = "Type a value from {first} to {last}, then Enter."},
}};
// The range is fixed when the program is built, so it spans the whole array, while the question
// itself names the positions up to q.position.
constexpr std::array<simplequestionwords, 1> insertionquestions{{
    {.id = "goes",
     .name = "where the held element goes",
     .tries = 2,
     .otherkind = rulekind("insert-rule"),
     .first = elementarray::first,
     .last = elementarray::last},
}};
constexpr std::array<simplequestionwords, 2> selectionquestions{{
    {.id = "smallest",
     .name = "where the smallest of the rest stands",
     .tries = 2,
     .otherkind = rulekind("smallest-rule"),
     .first = elementarray::first,
     .last = elementarray::last},
    {.id = "selfswap",
     .name = "swap called with the smallest in place",
     .tries = 1,
     .otherkind = rulekind("smallest-rule"),
     .yesno = true},
}};

// Kept in the order of the sortkind values, which simplesheetof turns into an index; a sort moved
// in one place must be moved in the other.
const std::array<simplesheetwords, 3> sheets{{
    {"Fill in each sweep: whether its last pair still to sort is exchanged, the value it leaves in its final "
     "place, and the array after it.",
     "last pair exchanged: yes / no;   left in its final place: ______"},
    {"Fill in each element inserted: the position it goes to, and the array after it.",
     "the held element goes to ______"},
    {"Fill in each position: where the smallest of the rest stands, whether swap is called where it stands "
     "in place already, and the array after it.",
     "the smallest stands at ______;   swap called: yes / no"},
}};

}  // namespace

std::string simpleasked(const simplequestion& q) {
    // selfswap leaves the switch for the return below it, so any kind added without a case of its
    // own would get the selfswap words.
    switch (q.asked) {
        case simpleask::pair:
            // q.position is the right-hand element of the pair, so it must be at least 2 for both
            // names to be elements counted from 1.
            return "Are " + a(q.position - 1) + " and " + a(q.position) +
                   " exchanged when this sweep reaches them?";
        case simpleask::settles:
            return "Which value does this sweep leave in its final place, at " + number(q.position) + "?";
        case simpleask::goes:
            return "The sort holds " + a(q.position, q.value) + ": to which position does it go, from 1 to " +
                   number(q.position) + "?";
        case simpleask::smallest:
            return "Which position holds the smallest of " + number(q.position) + ".." + last + "?";
        case simpleask::selfswap:
            break;
    }
    return "The smallest of " + number(q.position) + ".." + last + " already stands at " +
           number(q.position) + ": does the sort call swap?";
}

std::string simplegiven(const simplequestion& q, int answer) {
    // For these two kinds the answer is a flag, where any number but 0 means yes; for the others
    // it is a position or a value and is written as it is.
    if (q.asked == simpleask::pair || q.asked == simpleask::selfswap) {
        return answer != 0 ? "yes" : "no";
    }
    return number(answer);
}

std::string simpleanswer(const simplequestion& q) {
    switch (q.asked) {
        case simpleask::pair: {
            // The sweep has carried the largest of a(1)..a(s-1) to s-1 by then.
            std::string words = q.answer != 0 ? "yes: " : "no: ";
            // Here value is what the sweep has carried to s-1 and other is what stands at s. With
            // position 6, value 80, other 42 and answer 1: "yes: when the sweep reaches them, a(5)
            // holds 80, the largest of a(1)..a(5), greater than a(6) = 42". Equal values belong
            // under "not greater than".
            words.append("when the sweep reaches them, ").append(a(q.position - 1)).append(" holds ");
            words.append(number(q.value)).append(", the largest of a(1)..").append(a(q.position - 1));
            words.append(q.answer != 0 ? ", greater than " : ", not greater than ");
            return words.append(a(q.position, q.other));
        }
        case simpleask::settles: {
            std::string words = number(q.value);
            words.append(", the largest of a(1)..").append(a(q.position));
            // was is the value at the position before the sweep. The test compares values, so an
            // equal element there also counts as standing there already.
            return words.append(q.was == q.value ? ", which stands there already"
                                                 : ", carried there by the sweep");
        }
        case simpleask::goes: {
            std::string words = number(q.answer);
            // below is the position of the nearest smaller element, and 0 means there is none.
            // With below 3, other 17, value 42 and answer 4, the words are "4, just after a(3) =
            // 17, the nearest element before it smaller than 42".
            if (q.below == 0) {
                return words.append(": no element before it is smaller than ").append(number(q.value));
            }
            words.append(", just after ").append(a(q.below, q.other));
            words.append(", the nearest element before it smaller than ").append(number(q.value));
            return words;
        }
        case simpleask::smallest: {
            std::string words = number(q.answer);
            words.append(": ").append(a(q.answer, q.value)).append(" is the smallest of ");
            words.append(number(q.position)).append("..").append(last);
            // The smallest may occur more than once, and then the words say that the first one
            // counts: with equal 2 and value 12 they end in "the first of the 2 that hold 12".
            if (q.equal > 1) {
                words.append(", the first of the ").append(number(q.equal)).append(" that hold ");
                words.append(number(q.value));
            }
            return words;
        }
        case simpleask::selfswap:
            break;
    }
    // The yes is fixed and q.answer is not read, so a selfswap question has to be one whose answer
    // is yes.
    std::string words = "yes: swap exchanges ";
    return words.append(a(q.position)).append(" with itself");
}

// The spans view tables that last as long as the program, so a caller may keep them. The quick
// sort has no simple questions and gets an empty span.
std::span<const simplequestionwords> simplequestionkinds(sortkind sort) {
    switch (sort) {
        case sortkind::exchange:
            return exchangequestions;
        case sortkind::insertion:
            return insertionquestions;
        case sortkind::selection:
            return selectionquestions;
        case sortkind::quick:
            break;
    }
    return {};
}

const simplesheetwords& simplesheetof(sortkind sort) {
    // The simple sorts must have the values 1 to 3. A value of 0 wraps round to a huge index, and
    // at throws for it as for any value past the table.
    return sheets.at(static_cast<std::size_t>(sort) - 1);
}

}  // namespace sorttrace
