/*
 * Turns offsets in the input into lines and columns, and its bytes into words for messages. An LF
 * alone ends a line here, so a carriage return is one more byte of its line. positionof joins the
 * results of linesbefore and startoflineholding, while described splits a text at its first
 * unprintable character and leaves the naming of it to unprintablename. Nothing is kept between
 * calls.
 */
#include "inputtext.h"

#include <algorithm>
#include <array>
#include <span>

#include "text.h"

namespace sorttrace {
namespace {

// Where char is signed, a byte from 0x80 up is negative and fails the first test; where it is
// unsigned, it fails the second.
bool isprintable(char c) {
    return c >= ' ' && c < '\x7f';
}

std::string hexbyte(unsigned char byte) {
    return std::string("0x").append(hex(byte, 2).view());
}

// The name of the character that starts text and is not a printable ASCII
// character or a space.
std::string unprintablename(std::string_view text) {
    // text must not be empty: its first byte is read unchecked.
    switch (text[0]) {
        case '\t':
            return "a tab";
        case '\r':
            return "a carriage return";
        case '\n':
            return "a line end";
        case '\0':
            return "a NUL byte";
        case '\x1b':
            return "an escape character";
        case '\f':
            return "a form feed";
        case '\v':
            return "a vertical tab";
        case '\b':
            return "a backspace";
        case '\x7f':
            return "a delete character";
        default:
            break;
    }
    const auto byte = static_cast<unsigned char>(text[0]);
    if (byte < 0x20) {
        return "the control character " + hexbyte(byte);
    }
    // With the control characters dealt with, what is left is a UTF-8 sequence or a stray byte,
    // which length 0 tells.
    const auto [length, character] = utf8character(text);
    if (length == 0) {
        return "the byte " + hexbyte(byte) + ", which is not UTF-8 text";
    }
    if (character == 0xFEFF) {
        return "a UTF-8 byte-order mark";
    }
    if (character == 0xA0) {
        return "a no-break space";
    }
    return std::string("the character U+").append(codepointdigits(character).view());
}

}  // namespace

// The search starts one byte before offset, so an LF belongs to the line it ends: in "ab\ncd"
// offset 2 gives 0 and offset 3 gives 3. At offset 0 the subtraction would wrap round and search
// the whole text.
std::size_t startoflineholding(std::string_view text, std::size_t offset) {
    const auto lineend =
        offset == 0 ? std::string_view::npos : text.rfind('\n', offset - 1);  // of the line before
    return lineend == std::string_view::npos ? 0 : lineend + 1;
}

std::size_t startoflinenumber(std::string_view text, std::size_t line) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < line && start < text.size(); ++i) {
        const std::size_t end = text.find('\n', start);
        start = end == std::string_view::npos ? text.size() : end + 1;
    }
    return start;
}

std::size_t linesbefore(std::string_view text, std::size_t offset) {
    const std::string_view before = text.substr(0, std::min(offset, text.size()));
    return static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
}

textposition positionof(std::string_view text, std::size_t offset) {
    return {linesbefore(text, offset) + 1, offset - startoflineholding(text, offset) + 1};
}

std::string lineandcolumn(textposition at) {
    return "line " + std::to_string(at.line) + ", column " + std::to_string(at.column);
}

// An offset equal to text.size() gives an empty view; a larger one makes substr throw.
std::string_view restofline(std::string_view text, std::size_t offset) {
    const std::string_view rest = text.substr(offset);
    return rest.substr(0, rest.find('\n'));
}

std::string spaces(std::size_t count) {
    return count == 1 ? "a space" : std::to_string(count) + " spaces";
}

std::string quoted(std::string_view text) {
    std::array<char, 48> buffer{};
    std::string shown = "\"";
    shown.append(visibletext(text, buffer)).append("\"");
    return shown;
}

std::string described(std::string_view text) {
    // Two spaces and a tab give "2 spaces then a tab"; a text that starts with the tab gives "a
    // tab" alone, and an empty text gives no words.
    const auto* const odd = std::find_if_not(text.begin(), text.end(), isprintable);
    const std::string_view shown = text.substr(0, static_cast<std::size_t>(odd - text.begin()));
    std::string words;
    if (!shown.empty() && shown.find_first_not_of(' ') == std::string_view::npos) {
        words = spaces(shown.size());
    } else if (!shown.empty()) {
        words = quoted(shown);
    }
    if (odd != text.end()) {
        words.append(words.empty() ? "" : " then ").append(unprintablename(text.substr(shown.size())));
    }
    return words;
}

std::string visiblebyte(char byte) {
    const auto code = static_cast<unsigned char>(byte);
    switch (code) {
        case ' ':
            return "\u00b7";
        case '\t':
            return "\u21e5";
        case '\r':
            return "<CR>";
        case '\0':
            return "<NUL>";
        case 0x1b:
            return "<ESC>";
        case 0x7f:
            return "<DEL>";
        default:
            break;
    }
    // An LF has no case of its own above, so it is shown in hex too.
    if (code < 0x20 || code > 0x7f) {
        return std::string("<").append(hexbyte(code)).append(">");
    }
    return {byte};  // the byte itself, one character
}

}  // namespace sorttrace
