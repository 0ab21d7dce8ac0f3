// The input's text as a person reads it: its lines and columns, and its
// bytes named in words (control characters, UTF-8 characters, widths).
#ifndef SORTTRACE_INPUTTEXT_H
#define SORTTRACE_INPUTTEXT_H

#include <cstddef>
#include <string>
#include <string_view>

namespace sorttrace {

// The offset where the line holding offset starts.
std::size_t startoflineholding(std::string_view text, std::size_t offset);

// The offset where line number line (0-based) starts; text.size() when the
// text has fewer lines.
std::size_t startoflinenumber(std::string_view text, std::size_t line);

// How many line ends stand before offset: the 0-based number of its line.
std::size_t linesbefore(std::string_view text, std::size_t offset);

// Where an offset stands: its line and column, both 1-based; a column counts bytes.
struct textposition {
    std::size_t line = 0;
    std::size_t column = 0;
};
textposition positionof(std::string_view text, std::size_t offset);

// "line 3, column 12".
std::string lineandcolumn(textposition at);

// The rest of the line that starts at offset, without its line end.
std::string_view restofline(std::string_view text, std::size_t offset);

// What the input holds, in words: the text up to its first character that is
// not printable ASCII, quoted, then that character named ("a tab", "the
// character U+FF11"); a stretch of spaces alone as "3 spaces".
std::string described(std::string_view text);

// Printable text in double quotes, cut to a length a message can hold.
std::string quoted(std::string_view text);

// "a space" or "3 spaces".
std::string spaces(std::size_t count);

// One byte of outside text as something a reader can see: a space as a
// middle dot, a tab as an arrow to a bar, a carriage return, NUL, escape or
// delete by its short name (<CR>), any other byte outside printable ASCII as
// its hex value (<0xEF>).
std::string visiblebyte(char byte);

}  // namespace sorttrace

#endif
