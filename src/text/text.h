// Outside text as bytes: its UTF-8 characters one at a time, the characters
// that a terminal or a line of text would act on rather than show, and
// numbers written in hex. Nothing here allocates, so that the programs that
// must not can use it.
#ifndef SORTTRACE_TEXT_H
#define SORTTRACE_TEXT_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace sorttrace {

// A UTF-8 character above U+007F at the start of text: the length of its
// sequence and its code point, or a length of 0 when the bytes are not one
// (a stray continuation byte, an overlong form, a surrogate, a sequence cut
// short or a code point past U+10FFFF).
struct utf8sequence {
    std::size_t length = 0;
    std::uint32_t character = 0;
};
utf8sequence utf8character(std::string_view text);

// The first character of text, which is not empty: one UTF-8 sequence, or
// one byte that is ASCII or is not part of a UTF-8 character.
struct character {
    std::string_view bytes;
    std::uint32_t code = 0;  // the code point, or the byte when it is not UTF-8
    bool utf8 = true;
};
character firstcharacter(std::string_view text);

// Calls each(character) for every character of text, in order.
template <typename action>
void eachcharacter(std::string_view text, action each) {
    while (!text.empty()) {
        const character c = firstcharacter(text);
        each(c);
        text.remove_prefix(c.bytes.size());
    }
}

// How many characters text holds: a UTF-8 sequence counts once, and so does
// every other byte.
std::size_t charactercount(std::string_view text);

// C0 controls, DEL and C1 controls: characters a terminal may act on.
constexpr bool iscontrolcode(std::uint32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

// Unicode's line and paragraph separators, which end a line for some readers.
constexpr bool islineseparator(std::uint32_t code) {
    return code == 0x2028 || code == 0x2029;
}

// Unicode's bidirectional controls (Bidi_Control), which a terminal may obey
// by showing the rest of the line reordered: the Arabic letter mark, the
// left-to-right and right-to-left marks, embeddings, overrides and isolates.
constexpr bool isbidicontrol(std::uint32_t code) {
    return code == 0x061C || code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069);
}

// The digits of hex, upper case as in \xE3, 0xE3 and U+FF11, lower case as
// in JSON's \u001b.
inline constexpr std::string_view upperhexdigits = "0123456789ABCDEF";
inline constexpr std::string_view lowerhexdigits = "0123456789abcdef";

// Up to eight hex digits kept in place, for a caller to append.
struct hextext {
    std::array<char, 8> digits{};
    std::size_t length = 0;

    [[nodiscard]] std::string_view view() const { return {digits.data(), length}; }
};

// The value in hex in exactly count digits (1..8), the highest first.
hextext hex(std::uint32_t value, std::size_t count, std::string_view alphabet = upperhexdigits);

// The digits of a code point as Unicode writes it after "U+": four, or as
// many as it needs beyond that ("FF11", "1D7D0").
hextext codepointdigits(std::uint32_t code);

// Outside text made safe to echo on a terminal, written into buffer: printable
// ASCII and UTF-8 characters as they are, a control character as '?' (C0,
// DEL, C1, and the bidirectional controls, which could reorder the rest of
// the line), and a byte that is not part of a UTF-8 character as \xNN. Text
// whose showing does not fit in the buffer is cut after a whole character,
// leaving room for "...".
std::string_view visibletext(std::string_view text, std::span<char> buffer);

}  // namespace sorttrace

#endif
