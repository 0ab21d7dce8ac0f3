// The words of the catalogue of mistakes: for a model that explains a
// departing trace, what the input shows of each mistake and the rule it
// breaks, in the numbers of the run where the mistake first made a difference.
#ifndef SORTTRACE_MISTAKEWORDS_H
#define SORTTRACE_MISTAKEWORDS_H

#include <array>
#include <string>
#include <string_view>

#include "catalogue.h"
#include "exercisekey.h"

namespace sorttrace {

// One line without a line end.
std::string explanationnote(const explanation& found);

// The exercise's word on a wrong answer that a mistake gives: what the
// learner did, in the pass's numbers ("you went on past 6, whose 80 equals
// the pivot 80"). The rule it breaks is its kind's.
std::string answernote(const mistakenanswer& wrong, const passstep& pass);

// The kinds of wrong answer the exercise groups, by id: the scan mistakes of
// the catalogue, a wrong answer on the exchange, and any other; each with
// its name in the summary and the rule a wrong answer of its kind breaks.
struct answerkind {
    std::string_view id;
    std::string_view name;
    std::string_view rule;  // empty where the answer itself says it
};
inline constexpr std::string_view exchangerulekind = "exchange-rule";
inline constexpr std::string_view otherkind = "other";
inline constexpr std::array<answerkind, 7> answerkinds{{
    {catalogue.at(static_cast<std::size_t>(slip::leftscanpassesequal)).id,
     "going on past an element equal to the pivot (<= in place of <)",
     "the left scan stops at the first element that is not below the pivot; going on past equal elements is "
     "a "
     "scan with <= in place of <"},
    {catalogue.at(static_cast<std::size_t>(slip::leftscanstopsatright)).id,
     "stopping the left scan at right (left < right in place of left <= right)",
     "the left scan goes on while left <= right, so it may pass right; stopping at right is a scan bounded "
     "by "
     "left < right"},
    {catalogue.at(static_cast<std::size_t>(slip::leftscanstartsatfirst)).id,
     "starting the left scan on the pivot", "the first left scan of a split starts just after the pivot"},
    {catalogue.at(static_cast<std::size_t>(slip::rightscanstopsatequal)).id,
     "stopping the right scan at an element equal to the pivot (> in place of >=)",
     "the right scan goes on past every element that is not below the pivot, equal ones too; stopping at "
     "equal "
     "elements is a scan with > in place of >="},
    {catalogue.at(static_cast<std::size_t>(slip::rightscanunbounded)).id,
     "letting the right scan run past left (no left <= right bound)",
     "the right scan goes on only while left <= right; going past left is a scan without that bound"},
    {exchangerulekind, "the exchange: it is made only while left is not past right", ""},
    {otherkind, "answers that no known mistake gives", ""},
}};

}  // namespace sorttrace

#endif
