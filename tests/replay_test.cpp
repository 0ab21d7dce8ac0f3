// sorttrace-replay, run as a user runs it.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "capture.h"
#include "goldenruns.h"
#include "runprogram.h"

namespace sorttrace::testsupport {
namespace {

const std::string replay = SORTTRACE_REPLAY;
const std::string program = SORTTRACE_PROGRAM;

// The second line of a run's output: its array line, line end included.
std::string arrayline(const std::string& run) {
    const auto start = run.find('\n') + 1;
    return run.substr(start, run.find('\n', start) + 1 - start);
}

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> all;
    for (std::string word; in >> word;) {
        all.push_back(word);
    }
    return all;
}

class ReplayOfGoldenRun : public ::testing::TestWithParam<std::string> {};

TEST_P(ReplayOfGoldenRun, WritesTheWholeRunFromArgumentsOrStandardInput) {
    const std::string golden = goldenfile(GetParam() + ".txt");
    const std::string line = arrayline(golden);

    const outcome fromarguments = runprogram(replay, words(line));
    EXPECT_EQ(fromarguments.exitstatus, 0);
    EXPECT_EQ(fromarguments.err, "");
    EXPECT_EQ(fromarguments.out, golden);

    const outcome frominput = runprogram(replay, {}, outputto::file, line);
    EXPECT_EQ(frominput.exitstatus, 0);
    EXPECT_EQ(frominput.out, golden);
}

INSTANTIATE_TEST_SUITE_P(Arrays, ReplayOfGoldenRun, ::testing::ValuesIn(testsupport::goldenrunnames()),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

TEST(Replay, ReproducesARunFromItsArrayLineByteForByte) {
    for (int run = 0; run < 5; ++run) {
        const outcome original = runprogram(program, {});
        ASSERT_EQ(original.exitstatus, 0);
        const outcome again = runprogram(replay, {}, outputto::file, arrayline(original.out));
        EXPECT_EQ(again.exitstatus, 0);
        EXPECT_EQ(again.out, original.out);
    }
}

TEST(Replay, HelpPrintsUsage) {
    const outcome help = runprogram(replay, {"--help"});
    EXPECT_EQ(help.exitstatus, 0);
    EXPECT_EQ(help.out.rfind("usage: sorttrace-replay V1 V2 ... V15\n", 0), 0U) << help.out;
    EXPECT_EQ(help.err, "");
}

TEST(Replay, VersionNamesTheProgramAndItsVersion) {
    const outcome version = runprogram(replay, {"--version"});
    EXPECT_EQ(version.exitstatus, 0);
    EXPECT_EQ(version.out, "sorttrace-replay " SORTTRACE_VERSION "\n");
    EXPECT_EQ(version.err, "");
}

TEST(Replay, RefusedOutputIsReportedAsBySorttrace) {
    const outcome run = runprogram(replay, std::vector<std::string>(15, "7"), outputto::fulldevice);
    EXPECT_EQ(run.exitstatus, 1);
    EXPECT_EQ(run.err, "\nsorttrace-replay: output device error: No space left on device\n");
}

TEST(Replay, UnreadableInputIsRefused) {
    const outcome run = runprogram(replay, {}, outputto::file, "", "/");  // reading a folder fails
    EXPECT_EQ(run.exitstatus, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "sorttrace-replay: cannot read standard input: Is a directory\n");
}

struct badinput {
    const char* name;
    std::vector<std::string> arguments;
    std::string input;
    std::string message;
    friend void PrintTo(const badinput& bad, std::ostream* os) { *os << bad.name; }
};

class BadInput : public ::testing::TestWithParam<badinput> {};

TEST_P(BadInput, IsRefusedWithOneLineAndStatusTwo) {
    const badinput& bad = GetParam();
    const outcome run = runprogram(replay, bad.arguments, outputto::file, bad.input);
    EXPECT_EQ(run.exitstatus, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "sorttrace-replay: " + bad.message + "\n");
}

std::vector<std::string> fifteen(int position, const std::string& value) {
    std::vector<std::string> values(15, "100");
    values[static_cast<std::size_t>(position - 1)] = value;
    return values;
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, BadInput,
    ::testing::Values(
        badinput{"NotANumber", fifteen(3, "abc"), "", "value 3 is not a whole number: \"abc\""},
        badinput{"Fraction", fifteen(1, "2.5"), "", "value 1 is not a whole number: \"2.5\""},
        badinput{"EmptyArgument", fifteen(15, ""), "", "value 15 is not a whole number: \"\""},
        badinput{"Zero", fifteen(7, "0"), "", "value 7 is outside 1 to 250: 0"},
        badinput{"TooLarge", fifteen(15, "251"), "", "value 15 is outside 1 to 250: 251"},
        badinput{"Negative", fifteen(2, "-5"), "", "value 2 is outside 1 to 250: -5"},
        badinput{"Huge", fifteen(9, "99999999999999999999"), "",
                 "value 9 is outside 1 to 250: 99999999999999999999"},
        badinput{"ControlCharactersShownSafely", fifteen(4, "\x1b[2J"), "",
                 "value 4 is not a whole number: \"?[2J\""},
        badinput{"LongValueCut", fifteen(5, std::string(40, 'x')), "",
                 "value 5 is not a whole number: \"" + std::string(20, 'x') + "...\""},
        badinput{"FourteenArguments", std::vector<std::string>(14, "9"), "", "expected 15 values, got 14"},
        badinput{"SixteenArguments", std::vector<std::string>(16, "9"), "", "expected 15 values, got 16"},
        badinput{"FirstFaultWins", {"1", "x", "300"}, "", "value 2 is not a whole number: \"x\""},
        badinput{"EmptyInput", {}, "", "no values given: expected 15"},
        badinput{"BlankInput", {}, " \n\t\n", "no values given: expected 15"},
        badinput{"ShortLine", {}, "   12   13\n", "expected 15 values, got 2"},
        badinput{"WordInLine", {}, " testing quick sort \n", "value 1 is not a whole number: \"testing\""},
        badinput{"OverlongInput", {}, std::string(5000, ' '), "standard input holds more than 4096 bytes"}),
    [](const ::testing::TestParamInfo<badinput>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace sorttrace::testsupport
