// The page that shows a run's array moving, pass by pass: one table, a row
// per pass and per partition result, marks as letters and colours.
#ifndef SORTTRACE_HTMLPAGE_H
#define SORTTRACE_HTMLPAGE_H

#include <array>
#include <string>
#include <string_view>

#include "observedrun.h"

namespace sorttrace {

// One kind of mark: the class that styles it, the letter or symbol it shows,
// what it means (the legend's words) and its text and background colours.
struct swatch {
    std::string_view name;
    std::string_view symbol;
    std::string_view meaning;
    std::string_view foreground;
    std::string_view background;
};

extern const std::array<swatch, 6> swatches;

// Text made safe to stand in HTML, in content or in a quoted attribute.
std::string escape(std::string_view text);

// A whole self-contained HTML page for the run.
std::string htmlpage(const observedrun& run);

}  // namespace sorttrace

#endif
