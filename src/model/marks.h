// The marks a cell of the lesson can carry, and how each is shown: a letter
// or symbol as well as a colour, so that no mark is told by colour alone.
#ifndef SORTTRACE_MARKS_H
#define SORTTRACE_MARKS_H

#include <array>
#include <bitset>
#include <cstddef>
#include <string_view>

namespace sorttrace {

// The kinds of mark, in the order the legend lists them and a cell shows
// their symbols.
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

// The marks of one cell, a bit per kind.
class markset {
public:
    void set(mark m, bool on = true) { bits_.set(static_cast<std::size_t>(m), on); }
    [[nodiscard]] bool has(mark m) const { return bits_.test(static_cast<std::size_t>(m)); }

private:
    std::bitset<markcount> bits_;
};

// Text and background colours of a mark in one colour scheme.
struct markcolours {
    std::string_view foreground;
    std::string_view background;
};

// How one kind of mark is shown: the class that styles it, the letter or
// symbol it shows, what it means (the legend's words), the same in a few
// words (a marked cell's own, read in place of its symbol) and its colours in
// the light and the dark scheme.
struct swatch {
    mark kind;
    std::string_view name;
    std::string_view symbol;
    std::string_view meaning;
    std::string_view word;
    markcolours light;
    markcolours dark;
};

// Indexed by mark. Okabe-Ito colours, told apart by colour-blind readers;
// every text colour stands at least 4.5:1 against its background, in both
// schemes.
inline constexpr std::array<swatch, markcount> swatches{{
    {mark::pivot,
     "pivot",
     "P",
     "pivot: the element at the first position of the split's range, which every element is compared with",
     "pivot",
     {"#000000", "#e69f00"},
     {"#000000", "#e69f00"}},
    {mark::left,
     "left",
     "L",
     "left: where the left scan stopped (the trace's left field)",
     "left stands here",
     {"#000000", "#56b4e9"},
     {"#000000", "#56b4e9"}},
    {mark::leftpass,
     "leftpass",
     "\u2192",
     "passed over by the left scan: below the pivot",
     "passed over by the left scan",
     {"#000000", "#d4ebf9"},
     {"#ffffff", "#1f4e6e"}},
    {mark::right,
     "right",
     "R",
     "right: where the right scan starts (the trace's right field)",
     "right stands here",
     {"#000000", "#d98cb8"},
     {"#000000", "#d98cb8"}},
    {mark::rightpass,
     "rightpass",
     "\u2190",
     "passed over by the right scan: not below the pivot",
     "passed over by the right scan",
     {"#000000", "#f2dcea"},
     {"#ffffff", "#6b2f52"}},
    {mark::rightstop,
     "rightstop",
     "\u21e4",
     "where the right scan stops",
     "the right scan stops here",
     {"#000000", "#ffffff"},
     {"#f0f0f0", "#121212"}},
    {mark::swap,
     "swap",
     "\u21c4",
     "exchanged: in a pass, the two cells that change places next; in a result, the pivot's final exchange",
     "exchanged",
     {"#000000", "#ffffff"},
     {"#f0f0f0", "#121212"}},
    {mark::settled,
     "settled",
     "\u2713",
     "settled: in its final place",
     "settled",
     {"#000000", "#ffffff"},
     {"#f0f0f0", "#121212"}},
    {mark::outside,
     "outside",
     "\u2219",
     "outside this split's range (striped): not part of it",
     "outside the range",
     {"#3d3d3d", "#e0e0e0"},
     {"#c8c8c8", "#2b2b2b"}},
}};

// The table cannot drift from the enum: entry i is the swatch of mark i.
static_assert([] {
    for (std::size_t index = 0; index < markcount; ++index) {
        if (swatches[index].kind != static_cast<mark>(index)) {
            return false;
        }
    }
    return true;
}());

inline const swatch& swatchof(mark m) {
    return swatches[static_cast<std::size_t>(m)];
}

}  // namespace sorttrace

#endif
