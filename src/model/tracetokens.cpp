/*
 * Turns a text into numbers and heading marks in a single scan from left to right, and filters or
 * queries the list that makes. Besides its position the scan remembers the last word read, so a
 * heading is known by two words in succession. Spaces and line ends are stepped over without a
 * token.
 */
#include "tracetokens.h"

#include <algorithm>

namespace sorttrace {
namespace {

bool isdigit(char c) {
    return c >= '0' && c <= '9';
}

bool isletter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Larger numbers are no trace's: they are read as words, so that no value
// overflows.
constexpr std::size_t longestnumber = 6;

}  // namespace

std::vector<tracetoken> readtracetokens(std::string_view text, std::size_t limit) {
    std::vector<tracetoken> tokens;
    std::string_view lastword;
    std::size_t i = 0;
    while (i < text.size() && tokens.size() < limit) {
        const std::size_t start = i;
        // A minus straight after a letter is taken as a hyphen: "a-5" gives 5, while "3 -5" gives
        // 3 and -5.
        const bool negative = text[i] == '-' && i + 1 < text.size() && isdigit(text[i + 1]) &&
                              (i == 0 || !isletter(text[i - 1]));
        if (negative || isdigit(text[i])) {
            i += negative ? 1 : 0;
            const std::size_t digits = i;
            while (i < text.size() && isdigit(text[i])) {
                ++i;
            }
            // A run of seven or more digits, leading zeros included, leaves no token but still
            // clears lastword below.
            if (i - digits <= longestnumber) {
                int value = 0;
                for (std::size_t d = digits; d < i; ++d) {
                    value = value * 10 + (text[d] - '0');
                }
                tokens.push_back({tracetoken::kind::number, negative ? -value : value, false, start});
            }
            // A number between the two words breaks a heading; spaces and punctuation do not,
            // since their branch leaves lastword alone.
            lastword = {};
        } else if (isletter(text[i])) {
            while (i < text.size() && isletter(text[i])) {
                ++i;
            }
            const std::string_view word = text.substr(start, i - start);
            // Case matters here, and the token's offset is that of the second word, not of "from".
            if (lastword == "from" && (word == "split" || word == "quicksort")) {
                tokens.push_back(
                    {word == "split" ? tracetoken::kind::pass : tracetoken::kind::result, 0, false, start});
            }
            lastword = word;
        } else {
            ++i;
        }
    }
    return tokens;
}

bool hasheadings(const std::vector<tracetoken>& tokens) {
    return std::any_of(tokens.begin(), tokens.end(),
                       [](const tracetoken& token) { return token.what != tracetoken::kind::number; });
}

std::vector<tracetoken> numbersonly(std::vector<tracetoken> tokens) {
    std::erase_if(tokens, [](const tracetoken& token) { return token.what != tracetoken::kind::number; });
    return tokens;
}

}  // namespace sorttrace
