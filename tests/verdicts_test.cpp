// The verdicts on many runs: file names kept on their line, and JSON strings
// made of any bytes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "verdicts.h"

namespace sorttrace {
namespace {

struct shown {
    const char* name;
    std::string text;
    std::string expected;
    friend void PrintTo(const shown& s, std::ostream* os) { *os << s.name; }
};

class FileName : public ::testing::TestWithParam<shown> {};

TEST_P(FileName, IsShownOnOneLineAndUnmistakably) {
    EXPECT_EQ(shownname(GetParam().text), GetParam().expected);
}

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
        shown{"LettersKeptInQuotes", "\u00e9\n", "\"\u00e9\\n\""}),
    [](const ::testing::TestParamInfo<shown>& param) { return std::string(param.param.name); });

class JsonString : public ::testing::TestWithParam<shown> {};

TEST_P(JsonString, IsValidJsonForAnyBytes) {
    EXPECT_EQ(jsonstring(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Strings, JsonString,
    ::testing::Values(shown{"Plain", "line 8, column 11: found 6", "\"line 8, column 11: found 6\""},
                      shown{"Empty", "", "\"\""},
                      shown{"QuoteAndBackslash", "say \"hi\" \\ bye", "\"say \\\"hi\\\" \\\\ bye\""},
                      shown{"ShortEscapes", "\b\f\n\r\t", "\"\\b\\f\\n\\r\\t\""},
                      shown{"OtherControls", std::string("\0\x01\x1b\x1f\x7f", 5),
                            "\"\\u0000\\u0001\\u001b\\u001f\\u007f\""},
                      shown{"C1AndSeparators", "\xc2\x85\xc2\x9f\xe2\x80\xa8\xe2\x80\xa9",
                            "\"\\u0085\\u009f\\u2028\\u2029\""},
                      shown{"Utf8PassesThrough", "gr\u00fc\u00dfe \u00a0\u20ac \U0001F600",
                            "\"gr\u00fc\u00dfe \u00a0\u20ac \U0001F600\""},
                      shown{"EachByteNotUtf8",
                            "a\xff"
                            "b\xc3",
                            "\"a\ufffd"
                            "b\ufffd\""},
                      shown{"OverlongAndSurrogate", "\xc0\xaf\xed\xa0\x80",
                            "\"\ufffd\ufffd\ufffd\ufffd\ufffd\""},
                      shown{"CutSequence", "\xe2\x82", "\"\ufffd\ufffd\""}),
    [](const ::testing::TestParamInfo<shown>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace sorttrace
