/*
 * Decodes UTF-8 one character at a time and makes text fit to show in a bounded buffer. A byte
 * that starts no valid sequence becomes a character of its own, marked as not UTF-8, so a walk
 * over any text moves forward at each step. The escapes of visibletext and the digits of
 * codepointdigits both come from hex. No state is kept between calls, and returned views point
 * into the caller's text or buffer.
 */
#include "text.h"

#include <algorithm>
#include <cassert>

namespace sorttrace {

utf8sequence utf8character(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    std::uint32_t character = 0;
    std::uint32_t lowest = 0;
    // 0xC0 and 0xC1 could only begin overlong forms, and 0xF5 upwards would pass 0x10FFFF; like a
    // stray continuation byte, they leave length at 0.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, character = lead & 0x1FU, lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, character = lead & 0x0FU, lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, character = lead & 0x07U, lowest = 0x10000;
    }
    if (length == 0 || text.size() < length) {
        return {};
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0U) != 0x80U) {
            return {};
        }
        character = (character << 6U) | (next & 0x3FU);
    }
    // The bytes E0 80 80 decode to 0, below the 0x800 a three-byte form must reach, so this
    // overlong spelling is refused.
    if (character < lowest || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF)) {
        return {};
    }
    return {length, character};
}

character firstcharacter(std::string_view text) {
    assert(!text.empty());
    const auto byte = static_cast<unsigned char>(text.front());
    if (byte < 0x80) {
        return {text.substr(0, 1), byte};
    }
    const utf8sequence sequence = utf8character(text);
    if (sequence.length == 0) {
        return {text.substr(0, 1), byte, false};
    }
    return {text.substr(0, sequence.length), sequence.character};
}

std::size_t charactercount(std::string_view text) {
    std::size_t count = 0;
    eachcharacter(text, [&count](const character&) { ++count; });
    return count;
}

hextext hex(std::uint32_t value, std::size_t count, std::string_view alphabet) {
    assert(count >= 1 && count <= hextext{}.digits.size() && alphabet.size() == 16);
    hextext text;
    text.length = std::clamp<std::size_t>(count, 1, text.digits.size());
    for (std::size_t i = 0; i < text.length; ++i) {
        // The highest digit comes first: 0x3F with two digits is shifted by 4, then by 0. Bits
        // above the digits asked for are dropped.
        const auto shift = static_cast<unsigned>(4 * (text.length - 1 - i));
        text.digits.at(i) = alphabet[(value >> shift) & 0xFU];
    }
    return text;
}

hextext codepointdigits(std::uint32_t code) {
    std::size_t count = 4;
    // 0x41 keeps the minimum of four digits; 0x1F600 still has a 1 after 16 bits, so it gets five.
    while (count < hextext{}.digits.size() && (code >> (4 * count)) != 0) {
        ++count;
    }
    return hex(code, count);
}

std::string_view visibletext(std::string_view text, std::span<char> buffer) {
    constexpr std::string_view cut = "...";
    assert(buffer.size() > cut.size());
    std::size_t length = 0;  // the bytes written
    std::size_t kept = 0;    // those of them that leave room for the cut
    while (!text.empty()) {
        const character c = firstcharacter(text);
        std::string_view shown = c.bytes;
        std::array<char, 4> escaped{};
        if (!c.utf8) {
            const hextext digits = hex(c.code, 2);
            escaped = {'\\', 'x', digits.digits[0], digits.digits[1]};
            shown = std::string_view(escaped.data(), escaped.size());
        } else if (iscontrolcode(c.code) || isbidicontrol(c.code)) {
            shown = "?";
        }
        // With 23 bytes of room, 23 ASCII letters are shown whole; a 24th makes the cut overwrite
        // from kept, which stopped at 20. Characters and escapes are never split.
        if (shown.size() > buffer.size() - length) {
            std::copy(cut.begin(), cut.end(), buffer.begin() + static_cast<std::ptrdiff_t>(kept));
            return {buffer.data(), kept + cut.size()};
        }
        std::copy(shown.begin(), shown.end(), buffer.begin() + static_cast<std::ptrdiff_t>(length));
        length += shown.size();
        if (length <= buffer.size() - cut.size()) {
            kept = length;
        }
        // Advances by the bytes read, not those shown: an escape writes four for one.
        text.remove_prefix(c.bytes.size());
    }
    return {buffer.data(), length};
}

}  // namespace sorttrace
