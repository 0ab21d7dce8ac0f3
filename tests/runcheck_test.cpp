// The checker: the message that names a run's first difference, and its
// refusal of input that is not a run.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "capture.h"
#include "runcheck.h"

namespace sorttrace {
namespace {

using testsupport::readfile;

std::string golden(const std::string& name) {
    return readfile(std::string(SORTTRACE_GOLDEN_DIR "/") + name);
}

// Checker cases: the golden run with one change, and the message that names it.
struct change {
    const char* name;
    std::function<std::string(const std::string&)> apply;
    verdict outcome;
    std::string message;
    friend void PrintTo(const change& c, std::ostream* os) { *os << c.name; }
};

class ChangedRun : public ::testing::TestWithParam<change> {};

TEST_P(ChangedRun, IsJudgedWithItsFirstDifferenceNamed) {
    const checkresult result = checkrun(GetParam().apply(golden("pivotlargest.txt")));
    EXPECT_EQ(result.outcome, GetParam().outcome);
    EXPECT_EQ(result.message, GetParam().message);
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

// The text without its line number (1-based) and that line's line end.
std::string withoutline(const std::string& text, int line) {
    std::size_t start = 0;
    for (int i = 1; i < line; ++i) {
        start = text.find('\n', start) + 1;
    }
    return text.substr(0, start) + text.substr(text.find('\n', start) + 1);
}

std::string withcrlf(const std::string& text) {
    std::string crlf;
    for (const char c : text) {
        crlf += c == '\n' ? "\r\n" : std::string(1, c);
    }
    return crlf;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangedRun,
    ::testing::Values(
        change{"Unchanged", [](const std::string& run) { return run; }, verdict::same, ""},
        change{"CrLfLineEnds", withcrlf, verdict::same, ""},
        change{"SomeLinesCrLf",
               [](const std::string& run) {
                   return replaced(run, " diagnostic output from split\n",
                                   " diagnostic output from split\r\n");
               },
               verdict::same, ""},
        change{"ChangedLeftField",
               [](const std::string& run) {
                   return replaced(run, "         15        250         14",
                                   "         14        250         14");
               },
               verdict::departs,
               "line 8, column 11: the left field of pass 2 of split over 1..15 should be 15, found 14"},
        change{"ChangedSplitIndex",
               [](const std::string& run) {
                   return replaced(run, "         14        200 diagnostic",
                                   "         13        200 diagnostic");
               },
               verdict::departs,
               "line 12, column 11: the splitIndex field of the result of split over 1..15 should be 14, "
               "found 13"},
        change{"ChangedHeading",
               [](const std::string& run) {
                   return replaced(run, " diagnostic output from quicksort \n",
                                   " diagnostic output from quick sort \n");
               },
               verdict::departs,
               "line 10, column 30: the first heading of the result of split over 1..15 should be \" "
               "diagnostic output "
               "from quicksort \", found \" diagnostic output from quick sort \""},
        change{"MissingLine", [](const std::string& run) { return withoutline(run, 6); }, verdict::departs,
               "line 6, column 2: the first heading of pass 2 of split over 1..15 should be \" diagnostic "
               "output "
               "from split\", found \" left   a(left)   right   a(right) a(a'first)\""},
        change{"ExtraLine", [](const std::string& run) { return replaced(run, "\n\n", "\n\n\n"); },
               verdict::departs,
               "line 10, column 1: the first heading of the result of split over 1..15 should be \" "
               "diagnostic output "
               "from quicksort \", found \"\""},
        change{"TrailingSpaceOnALine",
               [](const std::string& run) {
                   return replaced(run, " diagnostic output from split\n",
                                   " diagnostic output from split \n");
               },
               verdict::departs,
               "line 3, column 30: the first heading of pass 1 of split over 1..15 should end here, found \" "
               "\""},
        change{"NoFinalLineEnd", [](const std::string& run) { return run.substr(0, run.size() - 1); },
               verdict::departs,
               "line 72, column 98: the line end after the sorted array should be here, found the end of the "
               "input"},
        change{
            "CutShort", [](const std::string& run) { return run.substr(0, 200); }, verdict::departs,
            "line 5, column 28: the right field of pass 1 of split over 1..15 should be 15, found the end of "
            "the input"},
        change{"TrailingText", [](const std::string& run) { return run + "done\n"; }, verdict::departs,
               "line 73, column 1: nothing should follow the end of the run, found \"done\""},
        change{"TrailingEmptyLine", [](const std::string& run) { return run + "\n"; }, verdict::departs,
               "line 73, column 1: nothing should follow the end of the run, found a line end"},
        change{"ControlCharacterShownSafely",
               [](const std::string& run) {
                   return replaced(run, "          5        250", "          5       \x1b[2J");
               },
               verdict::departs,
               "line 5, column 19: the a(left) field of pass 1 of split over 1..15 should be 250, found "
               "\"?[2J\""},
        change{"WiderField",
               [](const std::string& run) {
                   return replaced(run, "\n          5        250", "\n           5        250");
               },
               verdict::departs,
               "line 5, column 11: the left field of pass 1 of split over 1..15 should be 5, found \"        "
               "   \""},
        change{"ShortLine",
               [](const std::string& run) {
                   return replaced(run, "\n          5        250", "\n          5\n        250");
               },
               verdict::departs,
               "line 5, column 12: the a(left) field of pass 1 of split over 1..15 should be 250, found a "
               "line end"},
        change{"DifferentSortedArray",
               [](const std::string& run) { return replaced(run, "  200  250\n", "  250  200\n"); },
               verdict::departs,
               "line 72, column 91: element 14 of the sorted array line should be 200, found 250"}),
    [](const ::testing::TestParamInfo<change>& param) { return std::string(param.param.name); });

// Inputs that are not a run at all.
struct notrun {
    const char* name;
    std::string input;
    std::string message;
    friend void PrintTo(const notrun& n, std::ostream* os) { *os << n.name; }
};

class NotARun : public ::testing::TestWithParam<notrun> {};

TEST_P(NotARun, IsRefusedWithItsFault) {
    const checkresult result = checkrun(GetParam().input);
    EXPECT_EQ(result.outcome, verdict::notarun);
    EXPECT_EQ(result.message, GetParam().message);
}

const std::string title = " testing quick sort \n";
const std::string arrayline = "  200   17   93    5  250   61   17  140    8  199   33   76  120    2   45\n";

INSTANTIATE_TEST_SUITE_P(
    Inputs, NotARun,
    ::testing::Values(
        notrun{"Empty", "", "the input is empty"},
        notrun{"NoTitle", "  200   17\n", "line 1 is not the title line \" testing quick sort \""},
        notrun{"TitleWithoutSpaces", "testing quick sort\n" + arrayline,
               "line 1 is not the title line \" testing quick sort \""},
        notrun{"TitleOnly", title, "the input ends before the array line, line 2"},
        notrun{"TitleWithoutLineEnd", " testing quick sort ", "the input ends before the array line, line 2"},
        notrun{"ShortArrayLine", title + "  200   17\n",
               "line 2 is not an array line: it has 10 characters, where 15 fields of 5 make 75"},
        notrun{"ValueOutOfRange",
               title + "  200   17   93    5  251   61   17  140    8  199   33   76  120    2   45\n",
               "line 2 is not an array line: value 5 is outside 1 to 250: 251"},
        notrun{"ValueZero",
               title + "    0   17   93    5  250   61   17  140    8  199   33   76  120    2   45\n",
               "line 2 is not an array line: value 1 is outside 1 to 250: 0"},
        notrun{"NotAWholeNumber",
               title + "  200   17   9x    5  250   61   17  140    8  199   33   76  120    2   45\n",
               "line 2 is not an array line: value 3 is not a whole number: \"9x\""},
        notrun{"FieldsNotOfFive",
               title + " 200   17   93    5  250   61   17  140    8  199   33   76  120    2   45 \n",
               "line 2 is not an array line: value 1 is not a whole number: \"200 \""},
        notrun{"Binary", title + arrayline + std::string("ab\0cd", 5),
               "the input is binary data: a NUL byte at line 3, column 3"},
        notrun{"TooLarge", title + arrayline + std::string(inputlimit, ' '),
               "the input holds more than 1048576 bytes"}),
    [](const ::testing::TestParamInfo<notrun>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace sorttrace
