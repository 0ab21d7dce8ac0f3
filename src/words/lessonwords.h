// The lesson's words: every sentence the page says about a run, made from the
// rows' data. The HTML around them is the page's business.
#ifndef SORTTRACE_LESSONWORDS_H
#define SORTTRACE_LESSONWORDS_H

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "lessonrows.h"
#include "observedrun.h"
#include "pagewords.h"

namespace sorttrace {

// "Quick sort of 200 17 ...": the page's title and heading for the run.
std::string pagetitle(const observedrun& run);

// "split of 3..15", as the checker and the page name a split.
std::string splitname(int first, int last);

// A split's heading: "split of 1..15, pivot 200".
std::string splitheading(const splitstep& split);

// The row's header cell: "initial array", "pass 2", "result", "sorted array".
std::string rowheader(const lessonrow& row);

// The row's step named on its own, as a link to it says: "step 7, pass 2 of
// split of 1..15", "step 4, the result of split of 1..15", "step 0, the
// initial array", "step 40, the sorted array".
std::string stepname(const lessonrow& row);

// The row's trace numbers as the trace has them: a pass's five, a result's two.
std::string rownumbers(const lessonrow& row);

// What happens at the row's step, in a sentence.
std::string rowsentence(const lessonrow& row);

// A prediction prompt: its question, its answer, and why the pivot lands
// where it does (the step mode's word on a wrong prediction).
std::string predictquestion(const splitstep& split);
std::string predictanswer(const splitstep& split);
// The answer in the answer key: "the pivot 88 lands at 7".
std::string predictkey(const splitstep& split);

// A sub-step of a pass as data: the key of its pattern in substeppatterns
// and the numbers its {names} take, in the order the names first stand in
// the pattern. The page writes a pass's sub-steps so, each pattern once.
struct substepwording {
    std::string_view key;
    std::vector<int> values;
};
substepwording substepwords(const splitstep& split, const passstep& pass, const substep& step);
extern const std::array<pageword, 11> substeppatterns;

// The pattern with its names filled in the order they first stand in it,
// the first name by values[0]; a name past the values stays as written.
std::string filledinorder(std::string_view pattern, const std::vector<int>& values);

// A sub-step of a pass in a sentence: "a(3) = 93 is below the pivot 200:
// left moves on to 4".
std::string substepsentence(const splitstep& split, const passstep& pass, const substep& step);

// The exercise on a pass: each question, and the right answer with its reason.
std::string leftquestion(const lessonrow& row);
std::string rightquestion(const lessonrow& row);
std::string exchangequestion(const lessonrow& row);
std::string leftanswer(const lessonrow& row);
std::string rightanswer(const lessonrow& row);
std::string exchangeanswer(const lessonrow& row);
// The page's fixed words.
extern const std::string_view introduction;
extern const std::string_view pastendmeaning;
extern const std::string_view tracecolumn;
extern const std::string_view tablecaption;
extern const std::string_view outlinelabel;
// What the row of the step where a checked trace departs says besides its sentence.
extern const std::string_view departsnote;
// The quick sort in plain words, numbered from 1 as the rows' outline parts.
extern const std::array<std::string_view, 9> outlineparts;
// The step mode's line on its keys.
extern const std::string_view stepkeys;
// The answer key's heading and its line.
extern const std::string_view answerkeytitle;
extern const std::string_view answerkeyintro;
extern const std::string_view simpleanswerkeyintro;
// The fold over a pass's sub-steps.
extern const std::string_view substepssummary;
// The fold over the run's whole text.
extern const std::string_view runtextsummary;
// The recursion: the heading over the ranges waiting as a split begins
// beside the table, and the depth then ("depth 4, the deepest so far 5");
// the fold over the tree of splits below it, and a node of the tree
// ("3..15: 17 lands at 3").
extern const std::string_view splittreesummary;
std::string splitnode(const splitstep& split);
extern const std::string_view waitingline;
std::string depthline(int depth, int deepest);

// The questions on the recursion. After a split's result: which range is
// split next, each range offered by its number key ("2: 14..15"), the
// answer's words, and the words on a part of one element and on the right
// part taken first.
std::string rangewords(int first, int last);
std::string nextsplitquestion(const splitstep& split);
std::string rangechoicelabel(std::size_t key, int first, int last);
std::string nextsplitanswer(const splitstep& split, const splitstep& next);
std::string oneelementwords(int position);
std::string rightpartwords(const splitstep& split);
// At the end: how deep the recursion went; the answer with one deepest
// chain of splits, the first first; the words on the number of splits given
// for the depth.
extern const std::string_view depthquestion;
std::string depthanswer(int depth, const std::vector<const splitstep*>& chain);
std::string countedsplitswords(int splits);

// The worksheet's blanks, printed in place of what the run's rows answer:
// its caption, and the blanks of a split's heading, a pass and a result.
struct worksheetwords {
    std::string_view caption;
    std::string_view split;
    std::string_view pass;
    std::string_view result;
    std::string_view next;   // after a result where more than one range could be split next
    std::string_view depth;  // at the end
};
extern const worksheetwords worksheetblanks;

}  // namespace sorttrace

#endif
