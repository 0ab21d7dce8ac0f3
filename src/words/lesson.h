// The lesson of one run, made once: every row with its words, each pass's
// sub-steps and exercise (questions, right answers, and the words on each
// wrong answer a mistake gives), each split's prediction, and the answer
// key's entries. The page's renderers only write it out as HTML.
#ifndef SORTTRACE_LESSON_H
#define SORTTRACE_LESSON_H

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "exercisekey.h"
#include "lessonrows.h"
#include "lessonwords.h"
#include "observedrun.h"

namespace sorttrace {

// A pass's sub-step, worded: the outline's part that does it, the position
// it looks at, and whether it compares that position's element with the
// pivot.
struct substepline {
    int outlinepart = 0;
    int position = 0;
    bool compares = false;
    substepwording wording;  // its sentence, as its pattern's key and numbers (substepsentence)
};

// A wrong answer that one mistake gives, and what the learner did, worded
// in the pass's numbers.
struct mistakenline {
    std::string answer;     // as the page keys it: a position, or a range "14..15"
    std::string_view kind;  // the mistake's id in the registry
    std::string words;
};

// A question of a pass's exercise: its words, the right answer as the page
// keys it ("4", "none", "yes") with its words, and the mistaken answers.
struct question {
    std::string asked;
    std::string given;
    std::string answer;
    std::vector<mistakenline> mistaken;
    // Another answer counted right: right's own position where the scans
    // have crossed, since the right scan does not run. 0 where there is none.
    int alsoright = 0;
};

struct passlesson {
    std::vector<substepline> substeps;
    passexercise key;
    question left;
    question right;
    question exchange;
};

// A split's prediction prompt: its question, its answer (why the pivot lands
// where it does) and the answer key's line.
struct prediction {
    std::string question;
    std::string answer;
    std::string key;
};

// A question on the recursion: at a split's result, "next", which range is
// split next, answered by a button for each range offered (its answer and
// its label, in order); at the end, "depth", typed.
struct recursionquestion {
    std::string_view id;
    question asked;
    std::vector<std::pair<std::string, std::string>> choices;
};

struct lessonstep {
    lessonrow row;
    std::string header;                          // the row's header cell
    std::string name;                            // the step named on its own, as a link says it
    std::string numbers;                         // the trace's numbers of the row
    std::string sentence;                        // what happens at the step
    std::optional<passlesson> pass;              // for a pass row
    std::optional<prediction> predict;           // for a prediction prompt
    std::string splitheading;                    // for a prediction prompt: the split's heading
    std::optional<recursionquestion> recursion;  // for a result or the sorted array
};

struct lesson {
    std::string title;
    std::vector<lessonstep> steps;  // in step order
};

// The lesson of the run; it points into run, which must outlive it.
lesson makelesson(const observedrun& run);

}  // namespace sorttrace

#endif
