// The step mode's words: the labels of the controls the step script works,
// and every sentence it says, as patterns whose {names} it fills with what
// the page already holds (a row's header, a step's number, a prediction).
// The page writes them as data (pagedata.h); the script only looks them up.
#ifndef SORTTRACE_PAGEWORDS_H
#define SORTTRACE_PAGEWORDS_H

#include <array>
#include <string>
#include <string_view>

namespace sorttrace {

// A sentence of the page's data: the key the script looks it up by (lower
// case letters and digits, as a data- attribute's name takes them) and its
// pattern.
struct pageword {
    std::string_view key;
    std::string_view pattern;
};

// A control's label, and the title that tells its key where it has one.
struct labelled {
    std::string_view label;
    std::string_view title;
};

// The step controls: their region, each button, the pace of Play.
struct controlwords {
    std::string_view region;
    std::string_view start;
    std::string_view back;
    std::string_view next;
    std::string_view end;
    std::string_view all;
    std::string_view comparisons;
    std::string_view exercise;
    labelled projector;
    labelled play;
    std::string_view pace;
};
extern const controlwords stepcontrolwords;

// A pace of Play as its select offers it: "1.5 s".
std::string pacelabel(std::string_view seconds);

// The prediction prompt's field and its button.
extern const std::string_view typeitlabel;
extern const std::string_view enterlabel;

// The exercise's questions: how a done one is named in its line ("left scan
// stops at: you said 6"), the button that checks a typed position, and the
// answers given by a button.
extern const std::string_view leftname;
extern const std::string_view rightname;
extern const std::string_view exchangename;
extern const std::string_view checklabel;
// A scan's rule, said on a wrong position that no known mistake gives.
extern const std::string_view leftrule;
extern const std::string_view rightrule;
// The recursion's questions: how each is named in its line, and its rule,
// said on a wrong answer that no known mistake gives.
extern const std::string_view nextname;
extern const std::string_view nextrule;
extern const std::string_view depthname;
extern const std::string_view depthrule;
// A pattern over {first} and {last}: the words on a depth typed out of range.
extern const std::string_view depthrefused;
extern const std::string_view norunlabel;
extern const std::string_view yeslabel;
extern const std::string_view nolabel;

// The print choice under the table: the lesson, the run shown whole, or
// the worksheet, its blanks to fill and the answer key after them.
struct printwords {
    std::string_view label;
    std::string_view lesson;
    std::string_view worksheet;
};
extern const printwords printchoicewords;

// What the step mode says, told and shown: the step and its row, Play, the
// predictions, the exercise's answers and its summary.
extern const std::array<pageword, 47> stepsentences;

// What the web page's glue says of the address, a check and the check box.
extern const std::array<pageword, 7> websentences;

}  // namespace sorttrace

#endif
