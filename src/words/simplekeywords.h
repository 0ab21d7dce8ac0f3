// The words of a simple sort's exercise: each question as the row asks it,
// its right answer as the answer key and the feedback say it, and the
// answer as the page keys it. The words on a wrong answer a mistake gives
// are the registry's patterns, filled by mistakewords.h.
#ifndef SORTTRACE_SIMPLEKEYWORDS_H
#define SORTTRACE_SIMPLEKEYWORDS_H

#include <span>
#include <string>
#include <string_view>

#include "simplekey.h"
#include "sortkinds.h"

namespace sorttrace {

std::string simpleasked(const simplequestion& q);

// "yes", "no", or the number.
std::string simplegiven(const simplequestion& q, int answer);

std::string simpleanswer(const simplequestion& q);

// What a question answers, its number of tries and the kind of a wrong
// answer no mistake gives, as the page's data names them.
struct simplequestionwords {
    std::string_view id;
    std::string_view name;
    int tries = 1;
    std::string_view otherkind;  // an id of the registry's simple family
    bool yesno = false;          // answered yes or no; else typed, first to last
    int first = 0;
    int last = 0;
    std::string_view refuse{};  // on a number out of range
};

// The questions a sort's rows may ask, in the order a row asks them.
std::span<const simplequestionwords> simplequestionkinds(sortkind sort);

// The worksheet's caption and the blank of a row of the sort.
struct simplesheetwords {
    std::string_view caption;
    std::string_view row;
};
const simplesheetwords& simplesheetof(sortkind sort);

}  // namespace sorttrace

#endif
