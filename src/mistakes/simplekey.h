// The exercise on a simple sort's row, as data: the questions the row asks
// before it shows, each with its right answer and, for each wrong answer a
// known mistake of that sort gives, the mistake (mistakes.h). The answers
// are those of the project's own routines, read from the row's events; a
// mistake is named only where its model gives that very answer.
//   the exchange sort, sweep k, which settles s = 16 - k:
//     pair      whether a(s-1) and a(s) are exchanged (s >= 2 only)
//     settles   the value the sweep leaves in its final place at s
//   the insertion sort, the element at i:
//     goes      the position the held element goes to, 1 to i
//   the selection sort, position i:
//     smallest  the position of the smallest of i..15
//     selfswap  whether swap is called, asked only where the smallest
//               already stands at i
#ifndef SORTTRACE_SIMPLEKEY_H
#define SORTTRACE_SIMPLEKEY_H

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "mistakes.h"
#include "simplesorts.h"

namespace sorttrace {

enum class simpleask : std::uint8_t { pair, settles, goes, smallest, selfswap };

// A wrong answer one mistake gives, with the numbers its words take: at, a
// position the mistaken learner looks at, and other, the value there.
struct simplewrong {
    int answer = 0;
    const mistake* mistaken = nullptr;
    int at = 0;
    int other = 0;
};

// The answers: yes and no as 1 and 0, a value, or a position. The numbers
// beside it, as each question's words take them:
//   pair      position s, value the element the sweep has carried to s-1,
//             other the element at s it is compared with, was and wasother
//             what a(s-1) and a(s) held before the sweep
//   settles   position s, value the element left there, was the element
//             there as the sweep begins, smallest the smallest of
//             a(1)..a(s) then
//   goes      position i, value the held element, below the position just
//             before where it goes (0 where none is smaller), other the
//             element there
//   smallest  position i, value the smallest, at its position (answer),
//             was the element at i, equal how many hold the smallest value
//   selfswap  position i, value the element there
struct simplequestion {
    simpleask asked = simpleask::pair;
    std::string_view id;  // as the page and the answer key name it
    int answer = 0;
    int position = 0;
    int value = 0;
    int other = 0;
    int was = 0;
    int wasother = 0;
    int smallest = 0;
    int below = 0;
    int equal = 0;
    std::vector<simplewrong> wrong;  // one entry per wrong answer, in the catalogue's order
};

// The questions of row index of the lesson, in the order they are asked.
std::vector<simplequestion> simplequestionsof(const simplelesson& taught, std::size_t index);

}  // namespace sorttrace

#endif
