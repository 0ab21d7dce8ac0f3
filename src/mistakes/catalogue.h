// The search that finds which of the mistakes of the learner's quick sort
// (the registry's mistakes of the sort, mistakes.h), alone or two together,
// wrote a departing trace.
#ifndef SORTTRACE_CATALOGUE_H
#define SORTTRACE_CATALOGUE_H

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "learnersort.h"
#include "sorting.h"

namespace sorttrace {

// A model that explains a departing trace: the mistakes switched on, in the
// catalogue's order, and how far it agrees with the input.
struct explanation {
    slipset mistakes;
    learnerrun model;
    std::size_t departs = 0;        // the input's first token that the run itself does not write
    std::size_t departsoffset = 0;  // where that token starts in the input; its size if none
    std::size_t agrees = 0;         // tokens of the input the model writes, from the start
    std::size_t guessed = 0;        // of those, numbers the model cannot know and took as written
    // Models of as many other mistakes that agree as far and guess as much:
    // the input cannot tell them from this one.
    std::vector<explanation> alike;
};

// The traces the search reads are cut at this many tokens: the longest run
// writes a few hundred.
inline constexpr std::size_t tokenlimit = 4096;

// The model that agrees longest with the input, its layout set aside, among
// every mistake alone and every two together, preferring on a tie the model
// that guessed fewer numbers, then fewer mistakes; models that tie on all three are kept together. A model
// explains the input only if it agrees with it from the start through the end of the split where the input
// departs from the run (or the input's end, if that comes first), and through the whole of its own line
// there unless the input is a run cut short within it: a number that a line of other words holds, markup
// or a message, shows no line of a trace. None when no model does, or when the input's numbers and line
// kinds are the run's.
std::optional<explanation> explaindeparture(std::string_view input, const elementarray& initial);

// The ids of the explanation's mistakes, joined by '+'; those of the models
// alike follow, each after a '|'.
std::string explanationid(const explanation& found);

}  // namespace sorttrace

#endif
