// What the step script needs of the page beyond the rows, written by the
// C++ as inert data: the controls it shows, the pieces it fills in for a
// prediction and for the exercise's questions, the exercise's rules, and
// every sentence it says (pagewords.h). The script only looks them up.
#ifndef SORTTRACE_PAGEDATA_H
#define SORTTRACE_PAGEDATA_H

#include <string>

#include "sortkinds.h"

namespace sorttrace {

// A <template class="pagedata"> whose data- attributes are the step mode's
// sentences, by key, and whose content holds, for the script to copy:
//   section.stepcontrols  the controls, each button by its data-move (the
//                         projector's by data-layout), its keys in
//                         aria-keyshortcuts, and the paces Play offers
//   div.predictbox        a prediction prompt, but for its words and the
//                         buttons of its positions
//   [data-question]       each question of the exercise, in the order it asks
//                         them: its name, its tries (data-tries), the kind of
//                         a wrong answer no mistake of the key gives
//                         (data-otherkind), for a position the first and last
//                         that may be typed, and the controls that answer it
//                         (a button's data-answer its answer, its label the
//                         answer's words)
std::string pagedata();

// The same for a simple sort's page: the controls, the print choice and the
// sort's own questions (simplekeywords.h); no prediction prompt.
std::string simplepagedata(sortkind sort);

// A <template class="comparisons"> whose data- attributes are the patterns
// of a pass's comparisons, by key (lessonwords.h): a comparison on the page
// is its key and numbers, which the script words with them.
std::string comparisondata();

// The same for a simple sort's sub-steps (simplesortwords.h).
std::string simplecomparisondata();

// The same for the web page's glue: a <template class="webwords"> whose
// data- attributes are its sentences, by key.
std::string webpagedata();

}  // namespace sorttrace

#endif
