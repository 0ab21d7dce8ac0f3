// The catalogue of learners' mistakes: each mistake of the learner's quick
// sort by its stable name and the rule it breaks, and the search that finds
// which of them, alone or two together, wrote a departing trace.
#ifndef SORTTRACE_CATALOGUE_H
#define SORTTRACE_CATALOGUE_H

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "learnersort.h"
#include "sorting.h"

namespace sorttrace {

struct catalogueentry {
    slip mistake;
    std::string_view id;  // stable: scripts and graders key on it
};

inline constexpr std::array<catalogueentry, slipcount> catalogue{{
    {slip::leftscanpassesequal, "left-scan-passes-equal"},
    {slip::rightscanstopsatequal, "right-scan-stops-at-equal"},
    {slip::nostepafterexchange, "no-step-after-exchange"},
    {slip::rightpartfirst, "right-part-first"},
    {slip::pivotlast, "pivot-last"},
    {slip::positionsfromzero, "positions-from-zero"},
    {slip::passlineafterrightscan, "pass-line-after-right-scan"},
    {slip::passlinebeforeleftscan, "pass-line-before-left-scan"},
    {slip::pastrangeshowsmemory, "past-range-shows-memory"},
    {slip::leftscanstopsatright, "left-scan-stops-at-right"},
    {slip::rightscanunbounded, "right-scan-unbounded"},
    {slip::leftscanstartsatfirst, "left-scan-starts-at-first"},
    {slip::leftpartkeepspivot, "left-part-keeps-pivot"},
    {slip::rightpartkeepspivot, "right-part-keeps-pivot"},
    {slip::splitindexfromleft, "split-index-from-left"},
    {slip::nofinalexchange, "no-final-exchange"},
    {slip::finalexchangewithleft, "final-exchange-with-left"},
    {slip::splitsonepositionranges, "splits-one-position-ranges"},
    {slip::elementssigned8, "signed-8-bit-elements"},
}};

// Entry i is mistake i, so that the id of a mistake is one lookup.
static_assert([] {
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        if (static_cast<std::size_t>(catalogue.at(i).mistake) != i) {
            return false;
        }
    }
    return true;
}());

// A model that explains a departing trace: the mistakes switched on, in the
// catalogue's order, and how far it agrees with the input.
struct explanation {
    slipset mistakes;
    learnerrun model;
    std::size_t departs = 0;        // the input's first token that the run itself does not write
    std::size_t departsoffset = 0;  // where that token starts in the input; its size if none
    std::size_t agrees = 0;         // tokens of the input the model writes, from the start
    std::size_t guessed = 0;        // of those, numbers the model cannot know and took as written
};

// The traces the search reads are cut at this many tokens: the longest run
// writes a few hundred.
inline constexpr std::size_t tokenlimit = 4096;

// The model that agrees longest with the input, its layout set aside, among
// every mistake alone and every two together, preferring on a tie the model
// that guessed fewer numbers, then fewer mistakes, then the catalogue's order. A model explains the input
// only if it agrees with it from the start through the end of the split where the input departs from the run
// (or the input's end, if that comes first); none when no model does, or when the input's numbers and line
// kinds are the run's.
std::optional<explanation> explaindeparture(std::string_view input, const elementarray& initial);

// The ids of the explanation's mistakes, joined by '+'.
std::string explanationid(const explanation& found);

}  // namespace sorttrace

#endif
