// The verdicts on many runs: file names kept on their line, and JSON strings
// made of any bytes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "verdicts.h"

namespace sorttrace {
namespace {

// One row for either suite below: the text handed in and the exact string that must come back.
struct shown {
    const char* name;
    std::string text;
    std::string expected;
    friend void PrintTo(const shown& s, std::ostream* os) { *os << s.name; }
};

class FileName : public ::testing::TestWithParam<shown> {};

// The table fixes when a name is quoted: when it is empty, starts with a quote, or holds a colon
// and a space, a control character, a line separator, a bidirectional control or a byte that is
// not UTF-8. A backslash, a colon or an inner quote alone leaves it bare.
TEST_P(FileName, IsShownOnOneLineAndUnmistakably) {
    EXPECT_EQ(shownname(GetParam().text), GetParam().expected);
}

// Inside the quotes, quotes and backslashes are escaped too, and a character without a short
// escape is spelled byte by byte: U+2028 becomes \xE2\x80\xA8. Ordinary letters such as U+00E9
// stay as they are even there.
INSTANTIATE_TEST_SUITE_P(
    Names, FileName,
    ::testing::Values(
        shown{"Plain", "class/ada.txt", "class/ada.txt"},
        shown{"OtherLetters", "klasse/gr\u00fc\u00dfe-\u00f1.txt", "klasse/gr\u00fc\u00dfe-\u00f1.txt"},
        shown{"BackslashesAndColonAlone", "C:\\runs\\a.txt", "C:\\runs\\a.txt"},
        shown{"QuoteInside", "say \"hi\".txt", "say \"hi\".txt"}, shown{"Empty", "", "\"\""},
        shown{"QuoteFirst", "\"hi\" \\ bye.txt", "\"\\\"hi\\\" \\\\ bye.txt\""},
        shown{"ColonAndSpace", "a.txt: exact", "\"a.txt: exact\""},
        shown{"LineEndAndBackslash", "two\nlines\\.txt", "\"two\\nlines\\\\.txt\""},
        shown{"ShortEscapes", "\t\r\b\f", "\"\\t\\r\\b\\f\""},
        shown{"TerminalEscape", "/nonexistent/\x1b[2J", "\"/nonexistent/\\x1B[2J\""},
        shown{"Delete", "del\x7f", "\"del\\x7F\""},
        shown{"NextLineAndLineSeparator", "nel\xc2\x85ls\xe2\x80\xa8", "\"nel\\xC2\\x85ls\\xE2\\x80\\xA8\""},
        shown{"NotUtf8", "bad\xff\xc3.txt", "\"bad\\xFF\\xC3.txt\""},
        // A right-to-left override would show the rest of the line reversed.
        // NOLINTBEGIN(misc-misleading-bidirectional): the names hold them on purpose
        shown{"RightToLeftOverride", "class/ada\u202Etxt.exe", "\"class/ada\\xE2\\x80\\xAEtxt.exe\""},
        shown{"EveryBidirectionalControl",
              "\u061C\u200E\u200F\u202A\u202B\u202C\u202D\u202E\u2066\u2067\u2068\u2069",
              "\"\\xD8\\x9C\\xE2\\x80\\x8E\\xE2\\x80\\x8F"
              "\\xE2\\x80\\xAA\\xE2\\x80\\xAB\\xE2\\x80\\xAC\\xE2\\x80\\xAD\\xE2\\x80\\xAE"
              "\\xE2\\x81\\xA6\\xE2\\x81\\xA7\\xE2\\x81\\xA8\\xE2\\x81\\xA9\""},
        // NOLINTEND(misc-misleading-bidirectional)
        // Their neighbours are shown as they are.
        shown{"CharactersBesideThem", "\u061B\u200D\u2010\u202F\u2065\u206A",
              "\u061B\u200D\u2010\u202F\u2065\u206A"},
        shown{"LettersKeptInQuotes", "\u00e9\n", "\"\u00e9\\n\""}),
    [](const ::testing::TestParamInfo<shown>& param) { return std::string(param.param.name); });

class JsonString : public ::testing::TestWithParam<shown> {};

TEST_P(JsonString, IsValidJsonForAnyBytes) {
    EXPECT_EQ(jsonstring(GetParam().text), GetParam().expected);
}

// The text with a NUL needs its length, 5, or the string would end before its first byte. "a\xff"
// and "b" are separate literals because a hex escape takes in all hex digits that follow, and b is
// one. Bytes that are not UTF-8 are replaced one for one: the overlong form and the surrogate are
// five bytes, so five U+FFFD, and the cut sequence gives two.
INSTANTIATE_TEST_SUITE_P(
    Strings, JsonString,
    ::testing::Values(
        shown{"Plain", "line 8, column 11: found 6", "\"line 8, column 11: found 6\""},
        shown{"Empty", "", "\"\""},
        shown{"QuoteAndBackslash", "say \"hi\" \\ bye", "\"say \\\"hi\\\" \\\\ bye\""},
        shown{"ShortEscapes", "\b\f\n\r\t", "\"\\b\\f\\n\\r\\t\""},
        shown{"OtherControls", std::string("\0\x01\x1b\x1f\x7f", 5),
              "\"\\u0000\\u0001\\u001b\\u001f\\u007f\""},
        shown{"C1AndSeparators", "\xc2\x85\xc2\x9f\xe2\x80\xa8\xe2\x80\xa9",
              "\"\\u0085\\u009f\\u2028\\u2029\""},
        // JSON carries the bidirectional controls as they are.
        // NOLINTNEXTLINE(misc-misleading-bidirectional): the text holds them on purpose
        shown{"BidirectionalControlsAsTheyAre", "a\u202Eb\u2066c\u061C", "\"a\u202Eb\u2066c\u061C\""},
        shown{"Utf8PassesThrough", "gr\u00fc\u00dfe \u00a0\u20ac \U0001F600",
              "\"gr\u00fc\u00dfe \u00a0\u20ac \U0001F600\""},
        shown{"EachByteNotUtf8",
              "a\xff"
              "b\xc3",
              "\"a\ufffd"
              "b\ufffd\""},
        shown{"OverlongAndSurrogate", "\xc0\xaf\xed\xa0\x80", "\"\ufffd\ufffd\ufffd\ufffd\ufffd\""},
        shown{"CutSequence", "\xe2\x82", "\"\ufffd\ufffd\""}),
    [](const ::testing::TestParamInfo<shown>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace sorttrace
