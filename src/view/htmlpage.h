// The page that shows a run's array moving, pass by pass: one table, a row
// per step (the initial array, every prediction prompt, pass and partition
// result, the sorted array), marks as letters and symbols as well as colours.
#ifndef SORTTRACE_HTMLPAGE_H
#define SORTTRACE_HTMLPAGE_H

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "observedrun.h"

namespace sorttrace {

// The kinds of mark a cell can carry, in the order the legend lists them and
// a cell shows their symbols.
enum class mark : std::size_t {
    pivot,
    left,
    leftpass,
    right,
    rightpass,
    rightstop,
    swap,
    settled,
    outside,
};
inline constexpr std::size_t markcount = static_cast<std::size_t>(mark::outside) + 1;

// Text and background colours of a mark in one colour scheme.
struct markcolours {
    std::string_view foreground;
    std::string_view background;
};

// One kind of mark: the class that styles it, the letter or symbol it shows,
// what it means (the legend's words) and its colours in the light and the
// dark scheme.
struct swatch {
    std::string_view name;
    std::string_view symbol;
    std::string_view meaning;
    markcolours light;
    markcolours dark;
};

// Indexed by mark.
extern const std::array<swatch, markcount> swatches;

// Text made safe to stand in HTML, in content or in a quoted attribute.
std::string escape(std::string_view text);

// <name attributes>content</name> and a line end; content is HTML already.
std::string tag(std::string_view name, std::string_view attributes, std::string_view content);

// name="value", the value escaped.
std::string attribute(std::string_view name, std::string_view value);

// "Quick sort of 200 17 ...": the page's title and heading for the run.
std::string pagetitle(const observedrun& run);

// The page's whole stylesheet: the marks' colours in both schemes, then the rules.
std::string pagestyle();

// The page's content for <main>: heading, introduction, legend, outline and
// the table of steps, which the step script enhances.
std::string pagecontent(const observedrun& run);

// A whole self-contained HTML page for the run; before, HTML already, stands
// in <main> ahead of the run's content.
std::string htmlpage(const observedrun& run, std::string_view before = {});

}  // namespace sorttrace

#endif
