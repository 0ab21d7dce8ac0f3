// The words of the catalogue of mistakes: for a model that explains a
// departing trace, what the input shows of each mistake and the rule it
// breaks, in the numbers of the run where the mistake first made a difference.
#ifndef SORTTRACE_MISTAKEWORDS_H
#define SORTTRACE_MISTAKEWORDS_H

#include <string>

#include "catalogue.h"

namespace sorttrace {

// One line without a line end.
std::string explanationnote(const explanation& found);

}  // namespace sorttrace

#endif
