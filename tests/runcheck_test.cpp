// The checker: the message that names a run's first difference, and its
// refusal of input that is not a run.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>

#include "capture.h"
#include "checkwords.h"
#include "goldenruns.h"
#include "runcheck.h"

namespace sorttrace {
namespace {

using testsupport::goldenfile;

// Throughout this part of the suite the golden files are reached through this short name. The
// input builders further down call it inside lambdas, so for those cases a file is read when its
// test runs, not while the table of cases is being built.
std::string golden(const std::string& name) {
    return goldenfile(name);
}

// Checker cases: the golden run with one change, the message that names it
// and the note on its cause, empty where none is plain.
struct change {
    // Becomes the last part of the test's name through the lambda that ends the instantiation, so
    // it must be unique in its table and hold letters and digits alone: GoogleTest refuses a name
    // with spaces or punctuation.
    const char* name;
    // Gets the whole text of pivotlargest.txt and returns the input to check. Any callable with
    // this signature fits, so a plain function such as withcrlf can stand in the table beside the
    // lambdas.
    std::function<std::string(const std::string&)> apply;
    verdict outcome;
    // Compared whole with what checkmessage returns, so line, column, wording and quoting all
    // count. It is empty for the cases whose verdict is same.
    std::string message;
    std::string note;
    // GoogleTest finds this friend by argument-dependent lookup when it prints a parameter.
    // Without it the struct, which has no stream operator, would be shown as a dump of its bytes
    // in the test listing and in failures.
    friend void PrintTo(const change& c, std::ostream* os) { *os << c.name; }
};

// The fixture adds no state: it exists to tie the parameter type to the test body, and
// INSTANTIATE_TEST_SUITE_P refers to it by name. Each case therefore starts from a fresh read of
// the golden file.
class ChangedRun : public ::testing::TestWithParam<change> {};

// One path for each row: read the golden run, apply the change, check the result, then compare
// verdict, message and note. The comparisons are EXPECT, not ASSERT, so a wrong verdict still
// shows the message and note that came with it.
TEST_P(ChangedRun, IsJudgedWithItsFirstDifferenceNamed) {
    const checkresult result = checkrun(GetParam().apply(golden("pivotlargest.txt")));
    EXPECT_EQ(result.outcome, GetParam().outcome);
    EXPECT_EQ(checkmessage(result), GetParam().message);
    EXPECT_EQ(checknote(result), GetParam().note);
}

// Changes the first occurrence alone, so the search text must be long enough to pick out the
// intended line. Where it does not occur, find gives npos and replace throws std::out_of_range: a
// case whose search text has gone from the golden file fails instead of checking an unchanged run.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

// The text without its line number (1-based) and that line's line end.
std::string withoutline(const std::string& text, int line) {
    std::size_t start = 0;
    // The text must hold at least this many lines, each with its line end. A search that finds
    // none gives npos, and npos + 1 wraps to 0, which would put start back at the beginning of the
    // text.
    for (int i = 1; i < line; ++i) {
        start = text.find('\n', start) + 1;
    }
    return text.substr(0, start) + text.substr(text.find('\n', start) + 1);
}

// Writes lineend in place of each line feed and copies the other characters as they are, so the
// text must come with LF ends: a CR already before an LF would be kept in front of the new line
// end. "a\nb\n" with "\r\r\n" gives "a\r\r\nb\r\r\n".
std::string withlineends(const std::string& text, const std::string& lineend) {
    std::string changed;
    for (const char c : text) {
        changed += c == '\n' ? lineend : std::string(1, c);
    }
    return changed;
}

// Has the one-argument signature of change::apply, so the table can name it directly; withlineends
// needs its second argument bound by a lambda first.
std::string withcrlf(const std::string& text) {
    return withlineends(text, "\r\n");
}

const std::string none;
// Shared by the cases that alter a heading's own characters. The comparison is of the whole text,
// so a change to the checker's wording has to be made here too, or those cases fail together.
const std::string headingnote =
    "the input writes this heading otherwise than the run does: each heading is written character for "
    "character as the run writes it, spaces included";

// The wording for an input that departs in its spacing and nowhere else. Where a number further on
// differs too, the case SpacingAndALaterNumber below expects another beginning, "the spacing
// differs from the run's", so the two texts must be kept apart.
const std::string spacingnote =
    "only the spacing differs: the trace's fields are right-aligned in 11 characters and the array lines' "
    "in 5; the title and the two headings of a partition result end with a space, the two headings of a "
    "pass do not";

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangedRun,
    ::testing::Values(
        change{"Unchanged", [](const std::string& run) { return run; }, verdict::same, "", none},
        change{"CrLfLineEnds", withcrlf, verdict::same, "", none},
        // Line ends of CR alone, or the CR CR LF of "\r\n" written through a
        // text-mode stream: a run, read across them, that departs at the first.
        change{"CrOnlyLineEnds", [](const std::string& run) { return withlineends(run, "\r"); },
               verdict::departs, "line 1, column 21: the title line should end here, found a carriage return",
               "this line ends in a carriage return alone (CR): the run's lines end in a line feed (LF), or "
               "CR LF"},
        change{"CrCrLfLineEnds", [](const std::string& run) { return withlineends(run, "\r\r\n"); },
               verdict::departs, "line 1, column 21: the title line should end here, found a carriage return",
               "this line ends in CR CR LF, as when a program writes \"\\r\\n\" through a text-mode stream "
               "on Windows, "
               "which turns each \"\\n\" into CR LF itself: write \"\\n\" alone"},
        change{"SomeLinesCrLf",
               [](const std::string& run) {
                   // The first heading alone gets CR LF while the other lines keep LF. The
                   // expected verdict is same, so line ends may be mixed within one input and need
                   // not agree with each other.
                   return replaced(run, " diagnostic output from split\n",
                                   " diagnostic output from split\r\n");
               },
               verdict::same, "", none},
        change{"ChangedLeftField",
               [](const std::string& run) {
                   // Left, a(left) and right together pick out pass 2 of the first split. The
                   // field is nine spaces and two digits, so 15 and 14 first differ in the
                   // eleventh character, which gives column 11.
                   return replaced(run, "         15        250         14",
                                   "         14        250         14");
               },
               verdict::departs,
               "line 8, column 11: the left field of pass 2 of split of 1..15 should be 15, found 14", none},
        change{
            "ChangedSplitIndex",
            [](const std::string& run) {
                return replaced(run, "         14        200 diagnostic",
                                "         13        200 diagnostic");
            },
            verdict::departs,
            "line 12, column 11: the splitIndex field of the result of split of 1..15 should be 14, found 13",
            none},
        change{"ChangedHeading",
               [](const std::string& run) {
                   // " diagnostic output from quick" is 29 characters long and the same in both
                   // texts. The difference is the space that stands where the s of "quicksort"
                   // should, in column 30.
                   return replaced(run, " diagnostic output from quicksort \n",
                                   " diagnostic output from quick sort \n");
               },
               verdict::departs,
               "line 10, column 30: the first heading of the result of split of 1..15 should be \" "
               "diagnostic output from quicksort \", found \" diagnostic output from quick sort \"",
               headingnote},
        change{"MissingLine", [](const std::string& run) { return withoutline(run, 6); }, verdict::departs,
               "line 6, column 2: the first heading of pass 2 of split of 1..15 should be \" diagnostic "
               "output from split\", found \" left   a(left)   right   a(right) a(a'first)\"",
               none},
        change{
            "ExtraLine", [](const std::string& run) { return replaced(run, "\n\n", "\n\n\n"); },
            verdict::departs,
            "line 10, column 1: the first heading of the result of split of 1..15 should be \" diagnostic "
            "output from quicksort \", found an empty line",
            "this line is empty where the run goes on: the run's only empty lines are the ones before each "
            "partition result's headings"},
        change{
            "TrailingSpaceOnALine",
            [](const std::string& run) {
                // The heading's 29 characters all agree, and the added space is the thirtieth. The
                // message therefore says that the line should end here, instead of quoting the
                // heading as changed.
                return replaced(run, " diagnostic output from split\n", " diagnostic output from split \n");
            },
            verdict::departs,
            "line 3, column 30: the first heading of pass 1 of split of 1..15 should end here, found a space",
            "this line of the run ends without a space: only the title and the two headings of a partition "
            "result end with one"},
        change{"TrailingSpaceMissing",
               [](const std::string& run) {
                   // The reverse of the case before: the column headings of a result must end with
                   // a space. Their visible text takes 33 characters, so the line end is met in
                   // column 34, where that space belongs.
                   return replaced(run, "  splitIndex        a(splitIndex) \n",
                                   "  splitIndex        a(splitIndex)\n");
               },
               verdict::departs,
               "line 11, column 34: the column headings of the result of split of 1..15 should be \"  "
               "splitIndex        a(splitIndex) \", found a line end",
               "this line of the run ends with a space: the title and the two headings of a partition result "
               "end with one, the two headings of a pass do not"},
        change{"NoFinalLineEnd", [](const std::string& run) { return run.substr(0, run.size() - 1); },
               verdict::departs,
               "line 72, column 98: the line end after the sorted array should be here, found the end of the "
               "input",
               none},
        change{"CutShort", [](const std::string& run) { return run.substr(0, 200); }, verdict::departs,
               "line 5, column 28: the right field of pass 1 of split of 1..15 should be 15, found the end "
               "of the input",
               none},
        change{"TrailingText", [](const std::string& run) { return run + "done\n"; }, verdict::departs,
               "line 73, column 1: nothing should follow the end of the run, found \"done\"", none},
        change{"TrailingEmptyLine", [](const std::string& run) { return run + "\n"; }, verdict::departs,
               "line 73, column 1: nothing should follow the end of the run, found a line end", none},
        change{"ControlCharacterNamed",
               [](const std::string& run) {
                   // After the left field's 11 characters come seven spaces that agree with the
                   // run, so the escape character stands in column 19. The message must name it in
                   // words: sent to a terminal as it is, the sequence would act on the screen.
                   return replaced(run, "          5        250", "          5       \x1b[2J");
               },
               verdict::departs,
               "line 5, column 19: the a(left) field of pass 1 of split of 1..15 should be 250, found an "
               "escape character",
               none},
        change{"CarriageReturnNamed",
               [](const std::string& run) { return replaced(run, " left   a(left)", " left\r   a(left)"); },
               verdict::departs,
               "line 4, column 6: the column headings of pass 1 of split of 1..15 should be \" left   "
               "a(left)   right   a(right) a(a'first)\", found \" left\" then a carriage return",
               headingnote},
        change{"NoBreakSpaceNamed",
               [](const std::string& run) {
                   // The no-break space is the two bytes C2 A0 but one character, and the message
                   // names it as one. In the literal the s that follows ends the hex escape, since
                   // it is not a hex digit.
                   return replaced(run, " diagnostic output from split\n",
                                   " diagnostic output from\xC2\xA0split\n");
               },
               verdict::departs,
               "line 3, column 24: the first heading of pass 1 of split of 1..15 should be \" diagnostic "
               "output from split\", found \" diagnostic output from\" then a no-break space",
               headingnote},
        change{"CharacterBeyondTheBasicPlaneNamed",
               [](const std::string& run) {
                   // The \U escape takes exactly eight hex digits, so "split" after it is plain
                   // text. The character lies above U+FFFF and is expected to be named by its code
                   // point, not by the separate bytes that encode it.
                   return replaced(run, " diagnostic output from split\n",
                                   " diagnostic output from\U0001D7D0split\n");
               },
               verdict::departs,
               "line 3, column 24: the first heading of pass 1 of split of 1..15 should be \" diagnostic "
               "output from split\", found \" diagnostic output from\" then the character U+1D7D0",
               headingnote},
        change{
            "ByteThatIsNotUtf8Named",
            [](const std::string& run) {
                // In UTF-8 the byte E9 opens a sequence of three bytes and must be followed by
                // continuation bytes. Here an s follows, so the byte stands alone as invalid text
                // and is named by its hex value.
                return replaced(run, " diagnostic output from split\n", " diagnostic output from\xE9split\n");
            },
            verdict::departs,
            "line 3, column 24: the first heading of pass 1 of split of 1..15 should be \" diagnostic "
            "output from split\", found \" diagnostic output from\" then the byte 0xE9, which is not UTF-8 "
            "text",
            headingnote},
        change{"WiderField",
               [](const std::string&
                      run) { return replaced(run, "\n          5        250", "\n           5        250"); },
               verdict::departs,
               "line 5, column 11: the left field of pass 1 of split of 1..15 should be 5, found \"          "
               " 5\", 12 characters where fields are 11 wide",
               spacingnote},
        change{
            "ShortLine",
            [](const std::string&
                   run) { return replaced(run, "\n          5        250", "\n          5\n        250"); },
            verdict::departs,
            "line 5, column 12: the a(left) field of pass 1 of split of 1..15 should be 250, found a line "
            "end",
            none},
        change{"BlankField",
               [](const std::string&
                      run) { return replaced(run, "         45        200\n", "         45           \n"); },
               verdict::departs,
               "line 5, column 53: the a(a'first) field of pass 1 of split of 1..15 should be 200, found 11 "
               "spaces",
               none},
        change{"DifferentSortedArray",
               [](const std::string& run) { return replaced(run, "  200  250\n", "  250  200\n"); },
               verdict::departs,
               "line 72, column 91: element 14 of the sorted array line should be 200, found 250", none}),
    [](const ::testing::TestParamInfo<change>& param) { return std::string(param.param.name); });

// A student's mistakes: a run saved or written wrongly, or the run of a
// quick sort with a fault, as tests/faulty-traces.py writes it.
struct mistake {
    const char* name;
    // Makes the complete input without a base text handed in, unlike change::apply, because these
    // rows start from different golden files or from no file at all.
    std::function<std::string()> input;
    verdict outcome;
    std::string message;
    std::string note;
    friend void PrintTo(const mistake& m, std::ostream* os) { *os << m.name; }
};

class StudentMistake : public ::testing::TestWithParam<mistake> {};

// The same three comparisons as for ChangedRun. The note matters most here: a row expects a cause
// where the input shows one, and an empty note where just the place can be told.
TEST_P(StudentMistake, IsNamedWithItsCauseWherePlain) {
    const checkresult result = checkrun(GetParam().input());
    EXPECT_EQ(result.outcome, GetParam().outcome);
    EXPECT_EQ(checkmessage(result), GetParam().message);
    EXPECT_EQ(checknote(result), GetParam().note);
}

// The lambda copies name. The argument is usually a temporary made from a literal, and it is gone
// long before the test calls the function, so a captured reference would dangle.
std::function<std::string()> faulty(const std::string& name) {
    return [name] { return golden("faulty/" + name + ".txt"); };
}

// Both the name and the edit are held by value, for the returned function outlives the call that
// made it. The name comes without ".txt", which is added here. The file is read first and the edit
// then gets its whole text.
std::function<std::string()> edited(const std::string& name,
                                    const std::function<std::string(const std::string&)>& edit) {
    return [name, edit] { return edit(golden(name + ".txt")); };
}

// Every line without its trailing spaces, as an editor that trims lines saves it.
std::string trimmed(const std::string& text) {
    // Works through the text line by line, with start on the first character of the line in hand.
    // What follows the last line end is not copied, so the text should end with one, as the golden
    // runs do.
    std::string out;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        const std::string line = text.substr(start, end - start);
        // A line of spaces alone, or an empty one, makes find_last_not_of return npos. Adding 1
        // wraps that to 0, so substr gives an empty line, which is the right result. For " testing
        // quick sort " the last letter is at offset 18, and 19 characters are kept.
        out += line.substr(0, line.find_last_not_of(' ') + 1) + "\n";
        start = end + 1;
    }
    return out;
}

// The text as UTF-16, little-endian or big-endian, with or without its mark.
std::string utf16(const std::string& text, bool bigendian, bool mark) {
    // FE FF marks big-endian and FF FE little-endian order. Neither literal holds a NUL, so
    // building the string from a character pointer keeps both bytes.
    std::string out = mark ? (bigendian ? "\xFE\xFF" : "\xFF\xFE") : "";
    for (const char c : text) {
        // Gives each character a zero high byte, which is right for ASCII text such as the runs:
        // little-endian 'a' becomes 61 00. The braces matter: they list two characters, while
        // std::string(c, '\0') would mean a count and a fill character.
        out += bigendian ? std::string{'\0', c} : std::string{c, '\0'};
    }
    return out;
}

std::string withline(const std::string& text, int line, const std::string& content) {
    std::size_t start = 0;
    for (int i = 1; i < line; ++i) {
        start = text.find('\n', start) + 1;
    }
    return text.substr(0, start) + content + text.substr(text.find('\n', start));
}

// Expected with a mark and without one, and in either byte order. Every second byte of those
// inputs is NUL, yet they must not get the message of the Binary case below, which speaks of
// binary data.
const std::string utf16message = "the input is UTF-16 text: save the run as UTF-8 or plain ASCII";

// The rows fall into three kinds: layout that an editor or a format string spoils, whole runs with
// a fault in the sort itself, and single changed digits. The faulty files are complete runs, so
// the messages about a scan or an exchange rest on the pass where the numbers first part from the
// run's, not on an edited line.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, StudentMistake,
    ::testing::Values(
        mistake{"TraceFieldsTenWide", faulty("fields-10-wide"), verdict::departs,
                "line 5, column 10: the left field of pass 1 of split of 1..15 should be 3, found \"         "
                "3\", 10 characters where fields are 11 wide",
                spacingnote},
        mistake{"TraceFieldsTwelveWide", faulty("fields-12-wide"), verdict::departs,
                "line 5, column 11: the left field of pass 1 of split of 1..15 should be 3, found \"         "
                "  3\", 12 characters where fields are 11 wide",
                spacingnote},
        mistake{"TraceNumbersSeparatedBySingleBlanks", faulty("single-blanks"), verdict::departs,
                "line 5, column 2: the left field of pass 1 of split of 1..15 should be 3, found \" 3\", 2 "
                "characters where fields are 11 wide",
                spacingnote},
        mistake{"TabBetweenFields", faulty("tabs-between-fields"), verdict::departs,
                "line 5, column 1: the left field of pass 1 of split of 1..15 should be 3, found a tab",
                "this line has a tab where the run has spaces: every field is right-aligned with spaces, in "
                "11 characters in the trace and 5 on the array lines"},
        mistake{"LinesTrimmedByAnEditor", edited("duplicates", trimmed), verdict::departs,
                "line 1, column 20: the title line should be \" testing quick sort \", found a line end",
                "this line of the run ends with a space: the title and the two headings of a partition "
                "result end with one, the two headings of a pass do not"},
        mistake{"TitleWithoutSpaces",
                edited("duplicates",
                       [](const std::string& run) { return withline(run, 1, "testing quick sort"); }),
                verdict::departs,
                "line 1, column 1: the title line should be \" testing quick sort \", found \"testing quick "
                "sort\"",
                spacingnote},
        mistake{
            "TitleWithExtraSpaces",
            edited("duplicates",
                   [](const std::string& run) { return withline(run, 1, "  testing quick sort "); }),
            verdict::departs,
            "line 1, column 2: the title line should be \" testing quick sort \", found \"  testing quick "
            "sort \"",
            spacingnote},
        mistake{"ByteOrderMark",
                edited("duplicates", [](const std::string& run) { return "\xEF\xBB\xBF" + withcrlf(run); }),
                verdict::departs,
                "line 1, column 1: the title line should be \" testing quick sort \", found a UTF-8 "
                "byte-order mark",
                "the input starts with a UTF-8 byte-order mark, which some editors add: save the run without "
                "it, as UTF-8 without a mark or as plain ASCII"},
        mistake{"ArrayLineInFieldsOfFour",
                edited("duplicates",
                       [](const std::string& run) {
                           // In fields of four the first 8 stands in column 3, where fields of
                           // five still have a space. The whole field, "  88" with its 4
                           // characters, is then quoted as found, so the message gives the width
                           // and not merely the character.
                           return withline(run, 2,
                                           "  88  17 203  88   5 150  17 240  88  61   1 203  99  88  30");
                       }),
                verdict::departs,
                "line 2, column 3: element 1 of the initial array line should be 88, found \"  88\", 4 "
                "characters where fields are 5 wide",
                spacingnote},
        mistake{"ArrayLineSeparatedBySingleBlanks",
                edited("duplicates",
                       [](const std::string& run) {
                           // Fifteen values can still be read here, so the input counts as a run
                           // that departs. The FourteenValues row further down is separated by
                           // single blanks as well, but with a value short it is refused as not a
                           // run.
                           return withline(run, 2, "88 17 203 88 5 150 17 240 88 61 1 203 99 88 30");
                       }),
                verdict::departs,
                "line 2, column 1: element 1 of the initial array line should be 88, found \"88\", 2 "
                "characters where fields are 5 wide",
                spacingnote},
        mistake{"ArrayLineShiftedOnlyAlone",
                [] {
                    // The first value has lost one space while the others keep fields of five, so
                    // no single other width explains the line. Column 2 is where the 2 of 200
                    // stands instead of the second space, and the expected note is empty.
                    return " testing quick sort \n 200   17   93    5  250   61   17  140    8  199   33   "
                           "76  120    2   45 \n";
                },
                verdict::departs,
                "line 2, column 2: element 1 of the initial array line should be 200, found \" 200\", 4 "
                "characters where fields are 5 wide",
                none},
        mistake{
            "Utf16WithMark",
            edited("duplicates", [](const std::string& run) { return utf16(withcrlf(run), false, true); }),
            verdict::notarun, utf16message, none},
        mistake{"Utf16WithoutMark",
                edited("duplicates", [](const std::string& run) { return utf16(run, false, false); }),
                verdict::notarun, utf16message, none},
        mistake{"Utf16BigEndian",
                edited("duplicates", [](const std::string& run) { return utf16(run, true, false); }),
                verdict::notarun, utf16message, none},
        mistake{"ResultLineEndedEarly", faulty("result-line-ended"), verdict::departs,
                "line 12, column 23: the first heading of pass 1 of split of 1..13 should be \" diagnostic "
                "output from split\", found a line end",
                "a partition result leaves its line open: the next pass's first heading, or the sorted array "
                "at the end, continues the line of splitIndex and a(splitIndex)"},
        mistake{"RightPartSortedFirst", faulty("right-part-first"), verdict::departs,
                "line 29, column 11: the left field of pass 1 of split of 2..3 should be 3, found 6",
                "after the split of 2..13 the input sorts its right part, 5..13, before its left part, 2..3: "
                "the quick sort sorts a left part completely before the right part"},
        mistake{"NoStepAfterExchange", faulty("no-step-after-exchange"), verdict::departs,
                "line 8, column 33: the right field of pass 2 of split of 1..15 should be 14, found 15",
                "in pass 1 of the split of 1..15 the input exchanges positions 5 and 15 and the next pass "
                "starts with right still at 15: after an exchange right moves down one, to 14, as left moves "
                "up one"},
        mistake{"LeftScanPassesEqualElements", faulty("left-scan-passes-equal"), verdict::departs,
                "line 8, column 11: the left field of pass 2 of split of 1..15 should be 4, found 6",
                "in pass 2 of the split of 1..15 the input's left scan goes on past position 4, whose 88 "
                "equals the pivot 88: the left scan stops at the first element not below the pivot (<, not "
                "<=)"},
        mistake{"RightScanStopsAtEqualElements", faulty("right-scan-stops-at-equal"), verdict::departs,
                "line 11, column 33: the right field of pass 3 of split of 1..15 should be 10, found 13",
                "in pass 2 of the split of 1..15 the input's right scan stops at position 14, whose 88 "
                "equals the pivot 88: the right scan moves on past elements not below the pivot and stops "
                "only at a smaller one (>=, not >)"},
        // A value changed where nothing tells why: the place alone.
        mistake{"PlainDigitInAPass",
                edited("duplicates",
                       [](const std::string& run) {
                           // Pass 3 of the split with pivot 88. Passes 1 and 2 exchange positions
                           // 3 and 15, then 4 and 11, so the left scan stops at 6, on 150, and the
                           // right scan at 10, on 61. An 11 there matches no mistake the checker
                           // can name, so the note stays empty.
                           return replaced(run, "          6        150         10",
                                           "          6        150         11");
                       }),
                verdict::departs,
                "line 11, column 33: the right field of pass 3 of split of 1..15 should be 10, found 11",
                none},
        mistake{"PlainDigitInAPivot",
                edited("duplicates",
                       [](const std::string& run) {
                           // All five fields are in the search text because the last one, the
                           // pivot, is the one changed. Five fields of 11 characters put its last
                           // digit in column 55, where 8 and 9 differ.
                           return replaced(run, "          3        203         15         30         88",
                                           "          3        203         15         30         89");
                       }),
                verdict::departs,
                "line 5, column 55: the a(a'first) field of pass 1 of split of 1..15 should be 88, found 89",
                none}),
    [](const ::testing::TestParamInfo<mistake>& param) { return std::string(param.param.name); });

// Inputs that are not a run at all.
struct notrun {
    const char* name;
    // Held as a std::string, not a character pointer, since the Binary row has a NUL in the middle
    // and everything after it must reach the checker too.
    std::string input;
    std::string message;
    friend void PrintTo(const notrun& n, std::ostream* os) { *os << n.name; }
};

class NotARun : public ::testing::TestWithParam<notrun> {};

// The verdict is fixed at notarun, so the struct has no field for it. The rows differ in the fault
// that the message names, and the note is not looked at.
TEST_P(NotARun, IsRefusedWithItsFault) {
    const checkresult result = checkrun(GetParam().input);
    EXPECT_EQ(result.outcome, verdict::notarun);
    EXPECT_EQ(checkmessage(result), GetParam().message);
}

const std::string title = " testing quick sort \n";
// Fifteen right-aligned fields of five characters, 75 in all, and the line end. The rows about
// single values repeat this line with one field altered, which keeps the width right so that the
// value is what gets refused.
const std::string arrayline = "  200   17   93    5  250   61   17  140    8  199   33   76  120    2   45\n";

// Widths are counted in characters, not bytes: in ShortArrayLineOfWideDigits two spaces, three
// wide digits of three bytes each, three spaces and "17" make 10 characters. The values 0 and 251
// stand just outside the range 1 to 250. The Binary row passes the length 5, without which the
// string would end at the NUL. In TooLarge the title and array line already take 97 bytes, so
// runsizelimit spaces more go over the limit.
INSTANTIATE_TEST_SUITE_P(
    Inputs, NotARun,
    ::testing::Values(
        notrun{"Empty", "", "the input is empty"},
        notrun{"NoTitle", "  200   17\n", "line 1 is not the title line \" testing quick sort \""},
        notrun{"TitleOfOtherWords", " testing bubble sort \n" + arrayline,
               "line 1 is not the title line \" testing quick sort \""},
        notrun{"TitleOnly", title, "the input ends before the array line, line 2"},
        notrun{"TitleWithoutLineEnd", " testing quick sort ", "the input ends before the array line, line 2"},
        notrun{"ShortArrayLine", title + "  200   17\n",
               "line 2 is not an array line: it has 10 characters, where 15 fields of 5 make 75"},
        notrun{"ShortArrayLineOfWideDigits", title + "  \uFF12\uFF10\uFF10   17\n",
               "line 2 is not an array line: it has 10 characters, where 15 fields of 5 make 75"},
        notrun{"ShortArrayLineAfterCrLineEnds",
               " testing quick sort \r  200   17\r diagnostic output from split\r",
               "line 2 is not an array line: it has 10 characters, where 15 fields of 5 make 75"},
        notrun{"TitleOnlyWithCrLineEnd", " testing quick sort \r\r",
               "the input ends before the array line, line 2"},
        notrun{"ValueOutOfRange",
               title + "  200   17   93    5  251   61   17  140    8  199   33   76  120    2   45\n",
               "line 2 is not an array line: the 5th value, 251, is not a whole number from 1 to 250"},
        notrun{"ValueZero",
               title + "    0   17   93    5  250   61   17  140    8  199   33   76  120    2   45\n",
               "line 2 is not an array line: the 1st value, 0, is not a whole number from 1 to 250"},
        notrun{"NotAWholeNumber",
               title + "  200   17   9x    5  250   61   17  140    8  199   33   76  120    2   45\n",
               "line 2 is not an array line: value 3 is not a whole number: \"9x\""},
        notrun{"WideDigitInAField",
               title + "  \uFF12   17   93    5  250   61   17  140    8  199   33   76  120    2   45\n",
               "line 2 is not an array line: value 1 is not a whole number: \"\uFF12\" (U+FF12)"},
        notrun{"FourteenValues", title + "200 17 93 5 250 61 17 140 8 199 33 76 120 2\n",
               "line 2 is not an array line: it has 43 characters, where 15 fields of 5 make 75"},
        notrun{"SixteenValuesInFieldsOfFive",
               title + "  200   17   93    5  250   61   17  140    8  199   33   76  120    2   45   45\n",
               "line 2 is not an array line: it has 80 characters, where 15 fields of 5 make 75"},
        notrun{"Binary", title + arrayline + std::string("ab\0cd", 5),
               "the input is binary data: a NUL byte at line 3, column 3"},
        notrun{"TooLarge", title + arrayline + std::string(runsizelimit, ' '),
               "the input holds more than 1048576 bytes"}),
    [](const ::testing::TestParamInfo<notrun>& param) { return std::string(param.param.name); });

// Each layout rule's note, said only where the change it asks for, made
// wherever the rule applies, makes the input agree with the run through the
// split where it departs; the same rule silent where another difference in
// that split stands, and where what is missing or extra is a pass, not an
// empty line.
struct ruleproof {
    const char* name;
    std::function<std::string(const std::string&)> edit;  // of the pivotlargest run
    std::string message;
    // The short id of the mistake, compared with checkmistake. In this table it goes together with
    // the note: a row has both of them or neither.
    std::string mistake;
    std::string note;
    friend void PrintTo(const ruleproof& r, std::ostream* os) { *os << r.name; }
};

class RuleNote : public ::testing::TestWithParam<ruleproof> {};

// The message is compared in every row, also where id and note are expected to be empty. Holding
// back the cause must not hide or move the first difference.
TEST_P(RuleNote, IsSaidOnlyWhereItsChangeMakesTheRunAgree) {
    const checkresult result = checkrun(GetParam().edit(golden("pivotlargest.txt")));
    EXPECT_EQ(result.outcome, verdict::departs);
    EXPECT_EQ(checkmessage(result), GetParam().message);
    EXPECT_EQ(checkmistake(result), GetParam().mistake);
    EXPECT_EQ(checknote(result), GetParam().note);
}

// A number of pass 1 changed, which no mistake explains: the first split no
// longer agrees whatever the layout's change.
std::string pass1changed(const std::string& run) {
    return replaced(run, "          5        250         15         45        200",
                    "          5        250         15         44        200");
}

// Lines first..last (1-based) of the text, each with its line end.
std::string lines(const std::string& text, int first, int last) {
    // The first loop brings start to the beginning of line first, and the second moves end past
    // the line end of line last. "a\nb\nc\n" with 2 and 3 gives "b\nc\n". Line last must be ended,
    // because npos + 1 would wrap end to 0.
    std::size_t start = 0;
    for (int i = 1; i < first; ++i) {
        start = text.find('\n', start) + 1;
    }
    std::size_t end = start;
    for (int i = first; i <= last; ++i) {
        end = text.find('\n', end) + 1;
    }
    return text.substr(start, end - start);
}

std::string arraylineunended(const std::string& run) {
    return lines(run, 1, 1) + replaced(lines(run, 2, 2), "\n", "") + run.substr(lines(run, 1, 2).size());
}

// The run without its headings and the empty lines before results; a
// result's numbers, which the next heading continues, on a line of their own.
std::string withoutheadings(const std::string& run) {
    // Collects the lines that carry numbers, together with the title and the array line. The last
    // line of the run, a result's two numbers followed by the sorted array, holds no heading and
    // is kept as one line.
    std::string numbers;
    // The header has no step, since start is moved at the end of the body. Every line, the last
    // included, has to end in a line feed: with none left, end would wrap to 0 and the loop would
    // begin the text again.
    for (std::size_t start = 0; start < run.size();) {
        const std::size_t end = run.find('\n', start) + 1;
        const std::string line = run.substr(start, end - start);
        const std::size_t heading = line.find(" diagnostic");
        // A line that starts with the heading has it at offset 0 and is dropped. A result's line
        // has 22 characters of numbers in front of it, so an offset above 0 means there is
        // something to keep. The test for npos must stay, since npos is above 0 too.
        if (heading != std::string::npos && heading > 0) {
            numbers += line.substr(0, heading) + "\n";
        } else if (line != "\n" && heading == std::string::npos && line.find("a(") == std::string::npos) {
            // Reached by lines that are not empty and hold neither " diagnostic" nor "a(". That
            // last test is what drops the column headings, both those of a pass, with a(left), and
            // those of a result, with a(splitIndex).
            numbers += line;
        }
        start = end;
    }
    return numbers;
}

// The trace first, as standard error writes it; then the title and the
// array lines, as standard output writes them when the program ends.
std::string tracebeforetitle(const std::string& run) {
    // The title and the array line, the first 97 bytes of the run. They are moved as one block,
    // since they would leave the program together.
    const std::string head = lines(run, 1, 2);
    // The 76 bytes are 15 fields of 5 and a line end. The last result's two numbers stand before
    // them on the same line and so stay with the trace, and the title then follows those numbers
    // without a line end between them.
    const std::size_t sorted = run.size() - 76;  // the sorted array and its line end
    return run.substr(head.size(), sorted - head.size()) + head + run.substr(sorted);
}

// The two pass headings written once a split: left out before every pass
// whose numbers follow another pass's.
std::string headingsoncepersplit(const std::string& run) {
    // Both heading lines with their line ends, searched for and erased as one piece. A result's
    // headings have other words, so they never match, and the empty lines before them stay as they
    // are.
    const std::string headings =
        " diagnostic output from split\n left   a(left)   right   a(right) a(a'first)\n";
    std::string once = run;
    // Erasing brings the pass's numbers to offset at, so going on from at + 1 skips nothing: the
    // next headings stand at least one line further on. Where nothing is erased, the same step
    // gets past the headings just seen.
    for (std::size_t at = once.find(headings); at != std::string::npos; at = once.find(headings, at + 1)) {
        // The line before: a pass's five numbers, or the array line or a result's.
        const std::size_t linestart = once.rfind('\n', at - 2) + 1;
        // Counts the whole numbers between the start of that line and the headings. After the
        // array line there are 15, after a result, whose open line the heading continues, 2, and
        // after a pass 5. The extraction ends the loop by failing at the end of the text.
        std::istringstream numbers(once.substr(linestart, at - linestart));
        int count = 0;
        for (int value = 0; numbers >> value;) {
            ++count;
        }
        // Five numbers mean that another pass of the same split came just before, so these
        // headings are the repeated ones. The first pass of a split comes after 15 or 2 numbers
        // and keeps its headings.
        if (count == 5 && once.substr(linestart, at - linestart).find("diagnostic") == std::string::npos) {
            once.erase(at, headings.size());
        }
    }
    return once;
}

const std::string headingsoncenote =
    "the input writes the two pass headings once a split, before its first pass, and the numbers of its "
    "other passes follow without them: every pass writes the two headings before its numbers";

const std::string crnote =
    "this line ends in a carriage return alone (CR): the run's lines end in a line feed (LF), or CR LF";
// Used by the Rules table and the Arrays table alike, since both leave the array line open and
// expect the same words.
const std::string unendednote =
    "the initial array line is not ended: a line end follows its 15 values, before the first pass's headings";
// The same words are expected of the faulty file in the Mistakes table. Here the line end is put
// in by hand, so that a changed number can be added to it for the row that must stay silent.
const std::string resultopennote =
    "a partition result leaves its line open: the next pass's first heading, or the sorted array at the end, "
    "continues the line of splitIndex and a(splitIndex)";

// Most rules come as a pair. The row with the layout change alone expects an id and a note; the
// row that adds a changed number in the same split expects both empty, and the place of the first
// difference in either. A new rule needs both rows, because the first alone would also pass if the
// note were said too freely.
INSTANTIATE_TEST_SUITE_P(
    Rules, RuleNote,
    ::testing::Values(
        ruleproof{"ByteOrderMarkAndANumber",
                  [](const std::string& run) { return "\xEF\xBB\xBF" + pass1changed(run); },
                  "line 1, column 1: the title line should be \" testing quick sort \", found a UTF-8 "
                  "byte-order mark",
                  "", none},
        ruleproof{"TraceBeforeTheTitle", tracebeforetitle,
                  "line 1, column 2: the title line should be \" testing quick sort \", found \" diagnostic "
                  "output from split\"",
                  "trace-before-title",
                  "the trace comes before the title: is it written to standard error? The title, the array "
                  "lines and the trace all go to standard output, in the order they are written"},
        ruleproof{"TraceBeforeTheTitleAndANumber",
                  [](const std::string& run) { return tracebeforetitle(pass1changed(run)); },
                  "line 1, column 2: the title line should be \" testing quick sort \", found \" diagnostic "
                  "output from split\"",
                  "", none},
        ruleproof{"ArrayLineUnended", arraylineunended,
                  "line 2, column 76: the line end of the initial array line should be here, found \" "
                  "diagnostic output from split\"",
                  "array-line-unended", unendednote},
        ruleproof{"ArrayLineUnendedAndANumber",
                  [](const std::string& run) { return arraylineunended(pass1changed(run)); },
                  "line 2, column 76: the line end of the initial array line should be here, found \" "
                  "diagnostic output from split\"",
                  "", none},
        ruleproof{"HeadingsOncePerSplit", headingsoncepersplit,
                  "line 6, column 2: the first heading of pass 2 of split of 1..15 should be \" diagnostic "
                  "output from split\", found \"         15        250         14          2 ...\"",
                  "headings-once-per-split", headingsoncenote},
        // One heading of one pass left out is not the headings written once.
        ruleproof{"OneHeadingOfAPassLeftOut",
                  [](const std::string& run) {
                      return replaced(run, "         45        200\n diagnostic output from split\n",
                                      "         45        200\n");
                  },
                  "line 6, column 2: the first heading of pass 2 of split of 1..15 should be \" diagnostic "
                  "output from split\", found \" left   a(left)   right   a(right) a(a'first)\"",
                  "", none},
        ruleproof{"HeadingsOncePerSplitAndANumber",
                  [](const std::string& run) {
                      // The number changed is a(right) of pass 2, on the very line whose headings
                      // are left out. Putting the headings back would still leave a 3 where the
                      // run has 2, so the rule is not proven and nothing is said.
                      return headingsoncepersplit(replaced(run,
                                                           "         15        250         14          2",
                                                           "         15        250         14          3"));
                  },
                  "line 6, column 2: the first heading of pass 2 of split of 1..15 should be \" diagnostic "
                  "output from split\", found \"         15        250         14          3 ...\"",
                  "", none},
        ruleproof{"CarriageReturnsAlone", [](const std::string& run) { return withlineends(run, "\r"); },
                  "line 1, column 21: the title line should end here, found a carriage return",
                  "carriage-returns", crnote},
        ruleproof{"CarriageReturnsAloneAndANumber",
                  [](const std::string& run) { return withlineends(pass1changed(run), "\r"); },
                  "line 1, column 21: the title line should end here, found a carriage return", "", none},
        ruleproof{"TabsAndANumberOfTheSameSplit",
                  [](const std::string& run) {
                      // The tabs are in pass 1 and the changed number is in pass 2, both in the
                      // split of 1..15. Agreement is asked for through the whole split, so the
                      // later number is enough to keep the note on tabs back.
                      return replaced(replaced(run, "          5        250         15         45        200",
                                               "\t5\t250\t15\t45\t200"),
                                      "         15        250         14          2        200",
                                      "         15        250         14          3        200");
                  },
                  "line 5, column 1: the left field of pass 1 of split of 1..15 should be 5, found a tab", "",
                  none},
        ruleproof{
            "HeadingsLeftOut", withoutheadings,
            "line 3, column 2: the first heading of pass 1 of split of 1..15 should be \" diagnostic "
            "output from split\", found \"          5        250         15         45 ...\"",
            "headings-left-out",
            "the numbers are the run's but the headings are left out: each pass's numbers come after \" "
            "diagnostic output from split\" and the column headings, each partition result's after an "
            "empty line, \" diagnostic output from quicksort \" and its column headings"},
        ruleproof{"HeadingsLeftOutAndANumber",
                  [](const std::string& run) { return withoutheadings(pass1changed(run)); },
                  "line 3, column 2: the first heading of pass 1 of split of 1..15 should be \" diagnostic "
                  "output from split\", found \"          5        250         15         44 ...\"",
                  "", none},
        ruleproof{"ResultLineEnded",
                  [](const std::string& run) {
                      // Ends the line after the result's two fields of 11 characters. The next
                      // heading should go on in column 23, and the line end is found there
                      // instead.
                      return replaced(run, "         14        200 diagnostic",
                                      "         14        200\n diagnostic");
                  },
                  "line 12, column 23: the first heading of pass 1 of split of 1..13 should be \" diagnostic "
                  "output from split\", found a line end",
                  "result-line-ended", resultopennote},
        ruleproof{"ResultLineEndedAndANumberOfTheNextSplit",
                  [](const std::string& run) {
                      // The departure is at the first heading of the split of 1..13, so that is
                      // the split which has to agree. The second change is in its first pass,
                      // where the pivot 2 becomes 201; a changed number after that split would not
                      // test the same thing.
                      return replaced(replaced(run, "         14        200 diagnostic",
                                               "         14        200\n diagnostic"),
                                      "          2         17         13        120          2",
                                      "          2         17         13        120        201");
                  },
                  "line 12, column 23: the first heading of pass 1 of split of 1..13 should be \" diagnostic "
                  "output from split\", found a line end",
                  "", none},
        ruleproof{
            "EmptyLineAdded",
            [](const std::string& run) {
                return lines(run, 1, 4) + "\n" + run.substr(lines(run, 1, 4).size());
            },
            "line 5, column 1: the left field of pass 1 of split of 1..15 should be 5, found a line end",
            "blank-line-added",
            "this line is empty where the run goes on: the run's only empty lines are the ones before "
            "each partition result's headings"},
        // The empty line is the result's own: a pass is missing, not a line added.
        ruleproof{
            "PassMissing",
            [](const std::string& run) { return lines(run, 1, 5) + run.substr(lines(run, 1, 8).size()); },
            "line 6, column 1: the first heading of pass 2 of split of 1..15 should be \" diagnostic "
            "output from split\", found an empty line",
            "", none},
        // The result's empty line is there after the extra pass: a pass is written twice.
        ruleproof{
            "PassWrittenTwice",
            [](const std::string& run) {
                return lines(run, 1, 8) + lines(run, 6, 8) + run.substr(lines(run, 1, 8).size());
            },
            "line 9, column 1: the empty line before the result of split of 1..15 should be here, found "
            "\" diagnostic output from split\"",
            "", none},
        ruleproof{"TitleTrimmedAndANumber",
                  [](const std::string& run) {
                      // The title's missing space would have a plain cause by itself. The changed
                      // number in pass 1 means that adding the space does not make the first split
                      // agree, so the id and note stay empty while the message still points to
                      // column 20.
                      return replaced(pass1changed(run), " testing quick sort \n", " testing quick sort\n");
                  },
                  "line 1, column 20: the title line should be \" testing quick sort \", found a line end",
                  "", none},
        ruleproof{"TitleWithTwoSpacesAndANumber",
                  [](const std::string& run) {
                      return replaced(pass1changed(run), " testing quick sort \n", " testing quick sort  \n");
                  },
                  "line 1, column 21: the title line should end here, found a space", "", none},
        // Spaced otherwise in pass 1, and later a number of the sorted array:
        // the spacing is proven through the split, not through the run.
        ruleproof{
            "SpacingAndALaterNumber",
            [](const std::string& run) {
                // Pass 1 is written in fields of ten, and the last value of the sorted array
                // becomes 251. The first split agrees once its spacing is put right, so the note
                // is said, even though the input as a whole would still differ from the run.
                return replaced(replaced(run, "          5        250         15         45        200",
                                         "         5       250        15        45       200"),
                                "  200  250\n", "  200  251\n");
            },
            "line 5, column 10: the left field of pass 1 of split of 1..15 should be 5, found \"         "
            "5\", 10 characters where fields are 11 wide",
            "spacing",
            "the spacing differs from the run's: the trace's fields are right-aligned in 11 characters "
            "and the array lines' in 5; the title and the two headings of a partition result end with a "
            "space, the two headings of a pass do not"},
        ruleproof{
            "SpacingAndANumberOfTheSameSplit",
            [](const std::string& run) {
                // The same respaced pass as in the row before, but the number changed is now in
                // pass 2 of the same split. Nothing but the place of that second change turns the
                // expected note from said to silent.
                return replaced(replaced(run, "          5        250         15         45        200",
                                         "         5       250        15        45       200"),
                                "         15        250         14          2        200",
                                "         15        250         14          3        200");
            },
            "line 5, column 10: the left field of pass 1 of split of 1..15 should be 5, found \"         "
            "5\", 10 characters where fields are 11 wide",
            "", none}),
    [](const ::testing::TestParamInfo<ruleproof>& param) { return std::string(param.param.name); });

// A note on a model only where the input holds the whole line that shows
// its mistake, or is a run cut short within it: a number that a line of
// other words holds (markup, a message) after a run's first lines, and which
// a model happens to write next, proves nothing, and the note is not said.
struct straynumber {
    const char* name;
    // Makes the whole input: the first lines of a golden file, which are the run's own or a faulty
    // program's, and then a line that holds a number in other surroundings.
    std::function<std::string()> input;
    std::string message;
    std::string mistake;
    std::string note;
    friend void PrintTo(const straynumber& s, std::ostream* os) { *os << s.name; }
};

class StrayNumber : public ::testing::TestWithParam<straynumber> {};

// Every row departs, and the message names the odd line whatever it holds. What the rows test is
// whether id and note appear as well, or stay empty because the number alone shows no mistake.
TEST_P(StrayNumber, ShowsAMistakeOnlyWithItsWholeLine) {
    const checkresult result = checkrun(GetParam().input());
    EXPECT_EQ(result.outcome, verdict::departs);
    EXPECT_EQ(checkmessage(result), GetParam().message);
    EXPECT_EQ(checkmistake(result), GetParam().mistake);
    EXPECT_EQ(checknote(result), GetParam().note);
}

// Lines first..last of a golden file, then more text.
std::function<std::string()> firstlines(const std::string& name, int last, const std::string& more) {
    // The name is given with its ".txt", unlike the names for faulty and edited. The text added
    // may lack a line end, and then the input stops in the middle of a line. All three values are
    // copied into the lambda, which runs later.
    return [name, last, more] { return lines(golden(name), 1, last) + more; };
}

// Kept without an opening of its own, so that the row in other words can put "apart from the
// layout, " before it and the row cut short can expect it as it stands.
const std::string positionsfromzero =
    "the input writes every position one less, counting from 0 (left 2 where the run has 3): positions "
    "count from 1, the array line's first element is position 1";

// The two rows that expect a mistake differ in how the 2 is found. In other words it follows
// "left=", so the line departs at column 1 and the field's 11 characters, "left=2 a(le", are
// quoted. Cut short, the fields are laid out properly and the line departs at column 11, where 2
// stands for 3; three numbers and no line end are enough there.
INSTANTIATE_TEST_SUITE_P(
    Lines, StrayNumber,
    ::testing::Values(
        // The 1 is where left-scan-starts-at-first and top-range-from-zero write left.
        straynumber{"InMarkup", firstlines("duplicates.txt", 2, "<b>\"hi\", =1\n"),
                    "line 3, column 1: the first heading of pass 1 of split of 1..15 should be \" diagnostic "
                    "output from split\", found \"<b>\"hi\", =1\"",
                    "", none},
        straynumber{"InMarkupUnended", firstlines("ascending.txt", 2, "<b>\"hi\", =1"),
                    "line 3, column 1: the first heading of pass 1 of split of 1..15 should be \" diagnostic "
                    "output from split\", found \"<b>\"hi\", =1\"",
                    "", none},
        // 15 is where pivot-last writes left.
        straynumber{"InAMessage", firstlines("ascending.txt", 2, "x = 15\n"),
                    "line 3, column 1: the first heading of pass 1 of split of 1..15 should be \" diagnostic "
                    "output from split\", found \"x = 15\"",
                    "", none},
        straynumber{"AfterAPassHeading", firstlines("duplicates.txt", 3, "<b>\"hi\", =1\n"),
                    "line 4, column 1: the column headings of pass 1 of split of 1..15 should be \" left   "
                    "a(left)   right   a(right) a(a'first)\", found \"<b>\"hi\", =1\"",
                    "", none},
        // A pass's numbers in other words, the whole line of them, still show the mistake ...
        straynumber{"AWholeLineInOtherWords",
                    firstlines("faulty/programs/positions-from-zero.repeats.txt", 4,
                               "left=2 a(left)=200 right=14 a(right)=64 pivot=120\n"),
                    "line 5, column 1: the left field of pass 1 of split of 1..15 should be 3, found "
                    "\"left=2 a(le\"",
                    "positions-from-zero", "apart from the layout, " + positionsfromzero},
        // ... and so do the first of a pass's numbers where the run is cut short.
        straynumber{"ARunCutShortInALine",
                    firstlines("faulty/programs/positions-from-zero.repeats.txt", 4,
                               "          2        200         14"),
                    "line 5, column 11: the left field of pass 1 of split of 1..15 should be 3, found 2",
                    "positions-from-zero", positionsfromzero}),
    [](const ::testing::TestParamInfo<straynumber>& param) { return std::string(param.param.name); });

// Wherever an array of 15 values can be read the input is a run that
// departs, named at its first difference.
struct readable {
    const char* name;
    std::function<std::string(const std::string&)> edit;  // of the pivotlargest run
    std::string message;
    std::string note;  // the signed values with the int run's trace after them: no model, no note
    friend void PrintTo(const readable& r, std::ostream* os) { *os << r.name; }
};

class ReadableArray : public ::testing::TestWithParam<readable> {};

// Besides the message and note, this checks the run that the checker made for itself. Its text has
// to equal the golden run in each row, which shows that the 15 values were read correctly in spite
// of a missing title, a moved line or signed numbers.
TEST_P(ReadableArray, MakesARunThatDeparts) {
    const checkresult result = checkrun(GetParam().edit(golden("pivotlargest.txt")));
    EXPECT_EQ(result.outcome, verdict::departs);
    EXPECT_EQ(checkmessage(result), GetParam().message);
    EXPECT_EQ(checknote(result), GetParam().note);
    EXPECT_EQ(result.run.text, golden("pivotlargest.txt"));
}

INSTANTIATE_TEST_SUITE_P(
    Arrays, ReadableArray,
    ::testing::Values(
        readable{"ArrayLineUnended", arraylineunended,
                 "line 2, column 76: the line end of the initial array line should be here, found \" "
                 "diagnostic output from split\"",
                 unendednote},
        readable{
            "TitleLeftOut", [](const std::string& run) { return run.substr(lines(run, 1, 1).size()); },
            "line 1, column 2: the title line should be \" testing quick sort \", found \"  200   17   93  "
            "  5  250   61   17  140    8...\"",
            none},
        // The trace written to standard error, which reaches the file first;
        // the title, the array lines on standard output when the program ends.
        readable{
            "TraceBeforeTheTitle", tracebeforetitle,
            "line 1, column 2: the title line should be \" testing quick sort \", found \" diagnostic "
            "output from split\"",
            "the trace comes before the title: is it written to standard error? The title, the array lines "
            "and the trace all go to standard output, in the order they are written"},
        readable{"SignedEightBitValues",
                 [](const std::string& run) {
                     // Each value above 127 on the array line is written as a signed eight-bit
                     // number would show it, 256 less: 200 becomes -56, 250 becomes -6, 140
                     // becomes -116 and 199 becomes -57. The fields stay five wide, so the first
                     // difference is the minus sign in column 3, where the 2 stood.
                     return replaced(replaced(run, "  200   17   93    5  250", "  -56   17   93    5   -6"),
                                     "  140    8  199", " -116    8  -57");
                 },
                 "line 2, column 3: element 1 of the initial array line should be 200, found -56", none}),
    [](const ::testing::TestParamInfo<readable>& param) { return std::string(param.param.name); });

// The place the message names, as numbers for a program that reads the
// verdicts: a line and column, a line alone, or none.
struct placed {
    const char* name;
    std::function<std::string()> input;
    verdict outcome;
    // Counts from 1; 0 means that no place in the input is named.
    std::size_t line;
    // Counts from 1; 0 beside a line that is not 0 means that the line as a whole is at fault, as
    // when the title is not there.
    std::size_t column;
    // Only a beginning, since the other tables compare the full messages. Left empty it matches
    // any message, so the row for the exact run checks its verdict and its two zeros.
    std::string messagestart;  // the message's first words, which name the same place
    friend void PrintTo(const placed& p, std::ostream* os) { *os << p.name; }
};

class NamedPlace : public ::testing::TestWithParam<placed> {};

// Line and column must agree with the words of the message, so a program can take the numbers
// without reading the text. The message is printed on failure because starts_with alone would show
// no more than false.
TEST_P(NamedPlace, IsGivenAsLineAndColumn) {
    const checkresult result = checkrun(GetParam().input());
    EXPECT_EQ(result.outcome, GetParam().outcome);
    EXPECT_EQ(result.line, GetParam().line);
    EXPECT_EQ(result.column, GetParam().column);
    EXPECT_TRUE(checkmessage(result).starts_with(GetParam().messagestart)) << checkmessage(result);
}

// Fixes the golden file to pivotlargest, so that a row gives just its edit. The edit may be a
// lambda written in place, since edited keeps its own copy.
std::function<std::string()> changedrun(const std::function<std::string(const std::string&)>& edit) {
    return edited("pivotlargest", edit);
}

std::string leftfieldchanged(const std::string& run) {
    return replaced(run, "         15        250         14", "         14        250         14");
}

INSTANTIATE_TEST_SUITE_P(
    Places, NamedPlace,
    ::testing::Values(
        placed{"Exact", changedrun([](const std::string& run) { return run; }), verdict::same, 0, 0, ""},
        placed{"FirstDifference", changedrun(leftfieldchanged), verdict::departs, 8, 11,
               "line 8, column 11: "},
        // Columns are counted with the CR before each LF removed, as the message counts them.
        placed{"FirstDifferenceInCrLfText",
               changedrun([](const std::string& run) { return withcrlf(leftfieldchanged(run)); }),
               verdict::departs, 8, 11, "line 8, column 11: "},
        placed{"TextAfterTheRun", changedrun([](const std::string& run) { return run + "extra\n"; }),
               verdict::departs, 73, 1, "line 73, column 1: nothing should follow"},
        placed{"RunCutShort", changedrun([](const std::string& run) { return run.substr(0, 120); }),
               verdict::departs, 3, 24, "line 3, column 24: "},
        placed{"NulByte", [] { return title + arrayline + std::string("ab\0cd", 5); }, verdict::notarun, 3, 3,
               "the input is binary data: a NUL byte at line 3, column 3"},
        placed{"NoTitleLine", [] { return std::string("  200   17\n"); }, verdict::notarun, 1, 0,
               "line 1 is not the title line"},
        placed{"NoArrayLineAfterCrLineEnds", [] { return std::string(" testing quick sort \r  200   17\r"); },
               verdict::notarun, 2, 0, "line 2 is not an array line"},
        placed{"Empty", [] { return std::string(); }, verdict::notarun, 0, 0, "the input is empty"},
        placed{"TitleOnly", [] { return title; }, verdict::notarun, 0, 0,
               "the input ends before the array line"}),
    [](const ::testing::TestParamInfo<placed>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace sorttrace
