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
// their symbols: the quick sort's, then those only the three simple sorts
// show (settled they share with it).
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
    compared,
    exchanged,
    held,
    goeshere,
    shifted,
    smallest,
    inorder,
};
// The quick sort's kinds are the first quickmarkcount; its page's legend,
// styles and key walk those alone, so that a kind added after them leaves
// that page as it is.
inline constexpr std::size_t quickmarkcount = static_cast<std::size_t>(mark::outside) + 1;
inline constexpr std::size_t markcount = static_cast<std::size_t>(mark::inorder) + 1;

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

// The quick sort's marks, indexed by mark. Okabe-Ito colours, told apart by
// colour-blind readers; every text colour stands at least 4.5:1 against its
// background, in both schemes.
inline constexpr std::array<swatch, quickmarkcount> swatches{{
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

// The marks only the exchange, insertion and selection sorts show, indexed
// by mark less quickmarkcount, on the same rules as the quick sort's; each
// symbol differs from every other mark's. Which sort shows which is
// simplesorts.h's marksof.
inline constexpr std::array<swatch, markcount - quickmarkcount> simpleswatches{{
    {mark::compared,
     "compared",
     "\u2276",
     "compared: the two elements this step compares",
     "compared",
     {"#000000", "#f0e442"},
     {"#000000", "#f0e442"}},
    {mark::exchanged,
     "exchanged",
     "\u2194",
     "exchanged through swap: the two cells that changed places, or one cell where an element is exchanged "
     "with itself",
     "exchanged",
     {"#000000", "#009e73"},
     {"#000000", "#009e73"}},
    {mark::held,
     "held",
     "\u25c6",
     "the element being inserted: taken out and held while the scan compares",
     "being inserted",
     {"#000000", "#e69f00"},
     {"#000000", "#e69f00"}},
    {mark::goeshere,
     "goeshere",
     "\u2193",
     "where the element being inserted goes",
     "it goes here",
     {"#000000", "#56b4e9"},
     {"#000000", "#56b4e9"}},
    {mark::shifted,
     "shifted",
     "\u00bb",
     "moved up one place to make room for the element being inserted",
     "moved up one place",
     {"#000000", "#d4ebf9"},
     {"#ffffff", "#1f4e6e"}},
    {mark::smallest,
     "smallest",
     "\u2605",
     "the smallest so far of the part still to sort, the first of equal ones",
     "smallest so far",
     {"#000000", "#d98cb8"},
     {"#000000", "#d98cb8"}},
    {mark::inorder,
     "inorder",
     "\u2264",
     "in order so far: the part the insertion sort has sorted, not yet in its final place",
     "in order so far",
     {"#000000", "#dcefe6"},
     {"#ffffff", "#1d4d3c"}},
}};

// The tables cannot drift from the enum: entry i of the two, one after the
// other, is the swatch of mark i.
static_assert([] {
    for (std::size_t index = 0; index < markcount; ++index) {
        const swatch& s = index < quickmarkcount ? swatches[index] : simpleswatches[index - quickmarkcount];
        if (s.kind != static_cast<mark>(index)) {
            return false;
        }
    }
    return true;
}());

inline const swatch& swatchof(mark m) {
    const auto index = static_cast<std::size_t>(m);
    return index < quickmarkcount ? swatches[index] : simpleswatches[index - quickmarkcount];
}

}  // namespace sorttrace

#endif
