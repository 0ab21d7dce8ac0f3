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
// learner did and the rule it breaks, in the pass's numbers.
std::string answernote(const mistakenanswer& wrong, const passstep& pass);

// The kinds of wrong answer the exercise's summary groups, by id and name:
// the scan mistakes of the catalogue, a wrong answer on the exchange, and
// any other.
struct answerkind {
    std::string_view id;
    std::string_view name;
};
inline constexpr std::string_view exchangerulekind = "exchange-rule";
inline constexpr std::string_view otherkind = "other";
inline constexpr std::array<answerkind, 7> answerkinds{{
    {catalogue.at(static_cast<std::size_t>(slip::leftscanpassesequal)).id,
     "going on past an element equal to the pivot (<= in place of <)"},
    {catalogue.at(static_cast<std::size_t>(slip::leftscanstopsatright)).id,
     "stopping the left scan at right (left < right in place of left <= right)"},
    {catalogue.at(static_cast<std::size_t>(slip::leftscanstartsatfirst)).id, "starting the left scan on the pivot"},
    {catalogue.at(static_cast<std::size_t>(slip::rightscanstopsatequal)).id,
     "stopping the right scan at an element equal to the pivot (> in place of >=)"},
    {catalogue.at(static_cast<std::size_t>(slip::rightscanunbounded)).id,
     "letting the right scan run past left (no left <= right bound)"},
    {exchangerulekind, "the exchange: it is made only while left is not past right"},
    {otherkind, "answers that no known mistake gives"},
}};

}  // namespace sorttrace

#endif
