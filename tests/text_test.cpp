/*
 * Pins the text helpers to exact bytes and code points: decoding one UTF-8 sequence, walking a
 * string, writing hex digits, telling controls and separators apart, and making text printable
 * within a fixed buffer. The decoder and the printable text are tested by tables of named cases,
 * each run through one body; the rest are direct comparisons. The expectations agree with one
 * another: a byte that starts no valid sequence has length 0 for the decoder, is one step of the
 * walk, and is shown as a hex escape. No test shares state with another.
 */
#include "text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace sorttrace {
namespace {

// Where the length is 0 the expected character is 0 too, so a rejected sequence must not leave a
// half-decoded value behind.
struct sequencecase {
    const char* name;
    std::string text;
    std::size_t length;  // 0: not one UTF-8 character above U+007F
    std::uint32_t character;
    friend void PrintTo(const sequencecase& c, std::ostream* os) { *os << c.name; }
};

class Utf8Character : public ::testing::TestWithParam<sequencecase> {};

TEST_P(Utf8Character, ReadsOneWholeSequenceOrNone) {
    const sequencecase& c = GetParam();
    const utf8sequence read = utf8character(c.text);
    EXPECT_EQ(read.length, c.length);
    EXPECT_EQ(read.character, c.character);
}

// Several rejected sequences sit just past a limit. F4 8F BF BF is U+10FFFF, the highest code
// point, while F4 90 80 80 would be U+110000. C1 BF would give 7F, which one byte holds, and E0 9F
// BF would give 7FF, which two bytes hold, so both are overlong. ED A0 80 would give the surrogate
// D800. The x after the two-byte character shows that what follows the first sequence is not
// counted.
INSTANTIATE_TEST_SUITE_P(Sequences, Utf8Character,
                         ::testing::Values(sequencecase{"Ascii", "a", 0, 0}, sequencecase{"Empty", "", 0, 0},
                                           sequencecase{"TwoBytes", "\u00E9x", 2, 0xE9},
                                           sequencecase{"LowestTwoBytes", "\u0080", 2, 0x80},
                                           sequencecase{"ThreeBytes", "\uFF11", 3, 0xFF11},
                                           sequencecase{"FourBytes", "\U0001D7D0", 4, 0x1D7D0},
                                           sequencecase{"HighestCodePoint", "\xF4\x8F\xBF\xBF", 4, 0x10FFFF},
                                           sequencecase{"BeyondUnicode", "\xF4\x90\x80\x80", 0, 0},
                                           sequencecase{"OverlongTwoBytes", "\xC1\xBF", 0, 0},
                                           sequencecase{"OverlongThreeBytes", "\xE0\x9F\xBF", 0, 0},
                                           sequencecase{"Surrogate", "\xED\xA0\x80", 0, 0},
                                           sequencecase{"StrayContinuation", "\x80", 0, 0},
                                           sequencecase{"CutShort", "\xE3\x81", 0, 0},
                                           sequencecase{"ContinuationMissing", "\xE3\x81z", 0, 0}),
                         [](const ::testing::TestParamInfo<sequencecase>& param) {
                             return std::string(param.param.name);
                         });

TEST(Characters, AreReadOneSequenceOrOneByteAtATime) {
    std::string seen;
    // A step is written as its byte count, u for UTF-8 or b for a lone byte, and its code in
    // decimal: U+FF11 gives 3u65297, the byte FF gives 1b255. The letter a counts as UTF-8 here,
    // though utf8character gives it length 0.
    eachcharacter("a\uFF11\xFF\U0001D7D0", [&seen](const character& c) {
        seen += std::to_string(c.bytes.size()) + (c.utf8 ? "u" : "b") + std::to_string(c.code) + " ";
    });
    EXPECT_EQ(seen, "1u97 3u65297 1b255 4u120784 ");
    EXPECT_EQ(charactercount("a\uFF11\xFF\U0001D7D0"), 4U);
    EXPECT_EQ(charactercount(""), 0U);
}

TEST(Hex, WritesExactlyTheDigitsAsked) {
    EXPECT_EQ(hex(0xE3, 2).view(), "E3");
    EXPECT_EQ(hex(0x1B, 4, lowerhexdigits).view(), "001b");
    EXPECT_EQ(hex(0x12345, 4).view(), "2345");  // the highest digits left out
    EXPECT_EQ(hex(0xFFFFFFFF, 8).view(), "FFFFFFFF");
}

// At least four digits, padded with zeros, and more when the value needs them: 41 becomes 0041,
// while 10FFFF keeps its six.
TEST(Hex, WritesCodePointsAsUnicodeDoes) {
    EXPECT_EQ(codepointdigits(0x41).view(), "0041");
    EXPECT_EQ(codepointdigits(0xFF11).view(), "FF11");
    EXPECT_EQ(codepointdigits(0x1D7D0).view(), "1D7D0");
    EXPECT_EQ(codepointdigits(0x10FFFF).view(), "10FFFF");
}

// The ranges are tried at their ends and beside them: 1F against 20, 7F against 7E, 9F against A0,
// 202E against 202F. U+2028 is a line separator but no control code, so neither test stands in for
// the other.
TEST(Controls, AreTheCharactersATerminalOrALineActsOn) {
    for (const std::uint32_t code : {0x00U, 0x1BU, 0x1FU, 0x7FU, 0x80U, 0x9BU, 0x9FU}) {
        EXPECT_TRUE(iscontrolcode(code)) << code;
    }
    for (const std::uint32_t code : {0x20U, 0x7EU, 0xA0U, 0x2028U}) {
        EXPECT_FALSE(iscontrolcode(code)) << code;
    }
    EXPECT_TRUE(islineseparator(0x2028) && islineseparator(0x2029) && !islineseparator(0x2027));
    for (const std::uint32_t code : {0x061CU, 0x200EU, 0x200FU, 0x202AU, 0x202EU, 0x2066U, 0x2069U}) {
        EXPECT_TRUE(isbidicontrol(code)) << code;
    }
    for (const std::uint32_t code : {0x061BU, 0x200DU, 0x2029U, 0x202FU, 0x2065U, 0x206AU}) {
        EXPECT_FALSE(isbidicontrol(code)) << code;
    }
}

struct visiblecase {
    const char* name;
    std::string text;
    std::size_t room;  // the buffer's size
    std::string shown;
    friend void PrintTo(const visiblecase& c, std::ostream* os) { *os << c.name; }
};

class VisibleText : public ::testing::TestWithParam<visiblecase> {};

TEST_P(VisibleText, ShowsCharactersSafelyAndCutsBetweenThem) {
    const visiblecase& c = GetParam();
    std::string buffer(c.room + 4, '#');  // the last four bytes are not the buffer's
    EXPECT_EQ(visibletext(c.text, std::span<char>(buffer.data(), c.room)), c.shown);
    EXPECT_EQ(buffer.substr(c.room), "####");
}

// A valid control character becomes one question mark, a byte outside valid UTF-8 a four-character
// escape. Text that does not fit ends in three dots, which count against the room: in 8 bytes
// abcdefghi keeps 5 letters. After abcd, the 3 bytes of U+FF11 would make 7 and the dots 10, so
// the cut comes before that character.
INSTANTIATE_TEST_SUITE_P(
    Texts, VisibleText,
    ::testing::Values(visiblecase{"PrintableAscii", "abc 12-~", 23, "abc 12-~"},
                      visiblecase{"ControlBytes", "\x1b[2J\t\x7f\n", 23, "?[2J???"},
                      visiblecase{"FullWidthDigits", "\uFF12\uFF10\uFF10", 23, "\uFF12\uFF10\uFF10"},
                      visiblecase{"ArabicIndicDigit", "\u0663", 23, "\u0663"},
                      visiblecase{"ByteOrderMark", "\uFEFF88", 23, "\uFEFF88"},
                      visiblecase{"NoBreakSpace", "8\u00A08", 23, "8\u00A08"},
                      visiblecase{"FourByteCharacter", "\U0001F600", 23, "\U0001F600"},
                      visiblecase{"InvalidBytes", "8\xFFz\x80", 23, "8\\xFFz\\x80"},
                      visiblecase{"SequenceCutShort", "\xE3\x81z", 23, "\\xE3\\x81z"},
                      visiblecase{"OverlongSequence", "\xC0\xAF", 23, "\\xC0\\xAF"},
                      visiblecase{"Surrogate", "\xED\xA0\x80", 23, "\\xED\\xA0\\x80"},
                      visiblecase{"BeyondUnicode", "\xF4\x90\x80\x80", 23, "\\xF4\\x90\\x80\\x80"},
                      visiblecase{"C1Control", "\u009B2J", 23, "?2J"},
                      visiblecase{"BidirectionalControls", "1\u202E2\u202C3\u2066\u2069\u061C", 23,
                                  "1?2?3???"},
                      visiblecase{"Mixed", "1\uFF12\xE3x\x1b", 23, "1\uFF12\\xE3x?"},
                      visiblecase{"FillsTheBufferExactly", "abcdefgh", 8, "abcdefgh"},
                      visiblecase{"CutAfterAsciiText", "abcdefghi", 8, "abcde..."},
                      visiblecase{"CharactersFillTheBufferExactly", "ab\uFF11\uFF12", 8, "ab\uFF11\uFF12"},
                      visiblecase{"CutBeforeACharacterThatWouldStraddleIt", "abcd\uFF11ef", 8, "abcd..."},
                      visiblecase{"CutBeforeAnEscapeThatWouldStraddleIt", "ab\xFF\xFEz", 8, "ab..."},
                      visiblecase{"CutBeforeTheFirstCharacter", "\xFF\xFE", 6, "..."},
                      visiblecase{"Empty", "", 4, ""}),
    [](const ::testing::TestParamInfo<visiblecase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace sorttrace
