// The words of the mistakes: the registry's patterns filled in with the
// numbers of the run where a mistake first made a difference, or of the pass
// an exercise's answer is given on.
#ifndef SORTTRACE_MISTAKEWORDS_H
#define SORTTRACE_MISTAKEWORDS_H

#include <string>

#include "catalogue.h"
#include "exercisekey.h"
#include "simplekey.h"

namespace sorttrace {

// For a model that explains a departing trace, what the input shows of each
// of its mistakes and the rule it breaks: one line without a line end.
std::string explanationnote(const explanation& found);

// The exercise's word on a wrong answer that a mistake gives: what the
// learner did, in the pass's numbers ("you went on past 6, whose 80 equals
// the pivot 80"), from the mistake's pattern. The rule it breaks is its
// kind's.
std::string answernote(const mistakenanswer& wrong, const passstep& pass);

// A simple sort's exercise: the word on a wrong answer that a mistake of
// that sort gives, its pattern filled with the question's numbers
// (simplekey.h): {first} (s-1 for a sweep's pair, else the row's
// position), {last}, {was}, {carried}, {value}, {at}, {other}, {smallest}.
std::string simplewrongwords(const simplequestion& q, const simplewrong& wrong);

}  // namespace sorttrace

#endif
