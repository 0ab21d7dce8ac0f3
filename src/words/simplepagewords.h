// The words of the exchange, insertion and selection sorts' pages, apart
// from the rows' sentences (simplesortwords.h) and the figures
// (costwords.h): each page's title and introduction, the table's caption
// and headings, and the costs section's headings and captions.
#ifndef SORTTRACE_SIMPLEPAGEWORDS_H
#define SORTTRACE_SIMPLEPAGEWORDS_H

#include <string_view>

#include "simplesorts.h"

namespace sorttrace {

// What differs from sort to sort.
struct simplesortpagewords {
    std::string_view title;
    std::string_view introduction;
    std::string_view caption;    // the table's
    std::string_view rowcolumn;  // the heading over the rows' headers
};

const simplesortpagewords& simplepagewordsof(sortkind sort);

// What every simple sort's page says alike.
struct simplepagecommonwords {
    std::string_view initial;     // the first row's header
    std::string_view sorted;      // the last row's header
    std::string_view initialsay;  // the first row's sentence
    std::string_view saycolumn;   // the heading over the sentences
    std::string_view substeps;    // the fold of a row's sub-steps
    std::string_view legend;      // the legend's name
    std::string_view costs;       // the costs section's heading
    std::string_view costsintro;
    std::string_view costscaption;  // the table of this array's figures
    std::string_view shapes;        // the shapes' heading
    std::string_view shapesintro;
    std::string_view none;  // a figure the sort's routine cannot make
};

extern const simplepagecommonwords simplepagewords;

}  // namespace sorttrace

#endif
