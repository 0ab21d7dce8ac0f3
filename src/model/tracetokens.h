// A trace read with its layout set aside: its numbers, and where a pass's or
// a partition result's lines begin, whatever the spacing, tabs, line ends or
// headings' exact words. Two traces that differ only in layout read the same.
#ifndef SORTTRACE_TRACETOKENS_H
#define SORTTRACE_TRACETOKENS_H

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace sorttrace {

// One item of a trace with its layout set aside: a number, or the start of a
// pass's or a partition result's lines (their headings).
struct tracetoken {
    enum class kind : std::uint8_t { number, pass, result };
    kind what = kind::number;
    int value = 0;
    bool unknown = false;    // read from outside the array: any number matches
    std::size_t offset = 0;  // where it starts in the text it was read from
    // A field the trace leaves open, a(left) past the range: its value 0 or,
    // where this is not 0, the element just past the range match.
    int alternative = 0;

    [[nodiscard]] bool matches(const tracetoken& other) const {
        return what == other.what &&
               (what != kind::number || unknown || other.unknown || value == other.value ||
                (alternative != 0 && alternative == other.value) ||
                (other.alternative != 0 && other.alternative == value));
    }
};

// The tokens of a text, at most limit of them: every whole number (a minus
// sign directly before its digits included), and a pass or a result where
// the word "split" or "quicksort" follows "from", as in the headings.
std::vector<tracetoken> readtracetokens(std::string_view text, std::size_t limit);

// Whether the tokens hold any pass or result: a trace written without its
// headings has numbers only.
bool hasheadings(const std::vector<tracetoken>& tokens);

// The tokens with the passes and results left out: a trace's numbers alone.
std::vector<tracetoken> numbersonly(std::vector<tracetoken> tokens);

}  // namespace sorttrace

#endif
