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

// The program under test is named by a macro. runprogram starts it anew for each case, so the
// tests judge it by exit status, standard output and standard error alone.
const std::string replay = SORTTRACE_REPLAY;
const std::string program = SORTTRACE_PROGRAM;

// The second line of a run's output: its array line, line end included.
std::string arrayline(const std::string& run) {
    const auto start = run.find('\n') + 1;
    return run.substr(start, run.find('\n', start) + 1 - start);
}

// Reading with >> skips each stretch of blanks and line ends, so no word is empty: "   12   13\n"
// gives "12" and "13", and a blank text gives an empty list.
std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> all;
    for (std::string word; in >> word;) {
        all.push_back(word);
    }
    return all;
}

// The arguments after a first "--".
std::vector<std::string> afterdashdash(std::vector<std::string> arguments) {
    // The list was taken by value, so the insertion leaves the caller's alone. The program counts
    // values from behind the dashes: afterdashdash({"-5"}) is refused for its 1st value.
    arguments.insert(arguments.begin(), "--");
    return arguments;
}

class ReplayOfGoldenRun : public ::testing::TestWithParam<std::string> {};

// Only the array line goes in, and the title, trace and sorted array must come back exactly as
// stored, so the sort is tested along with the reading of values.
TEST_P(ReplayOfGoldenRun, WritesTheWholeRunFromArgumentsOrStandardInput) {
    const std::string golden = goldenfile(GetParam() + ".txt");
    const std::string line = arrayline(golden);

    const outcome fromarguments = runprogram(replay, words(line));
    EXPECT_EQ(fromarguments.exitstatus, 0);
    EXPECT_EQ(fromarguments.err, "");
    EXPECT_EQ(fromarguments.out, golden);

    // Here the line goes in whole, with its padding and line end. The output target is spelled out
    // because the input comes after it in the parameter list.
    const outcome frominput = runprogram(replay, {}, outputto::file, line);
    EXPECT_EQ(frominput.exitstatus, 0);
    EXPECT_EQ(frominput.out, golden);
}

// The same array in each other form the arguments may take.
TEST_P(ReplayOfGoldenRun, WritesTheWholeRunFromOneArgumentOrAfterDashDash) {
    const std::string golden = goldenfile(GetParam() + ".txt");
    const std::string line = arrayline(golden);
    std::string singlespaced;
    for (const std::string& word : words(line)) {
        // The blank goes before every word but the first. An empty string marks the first word
        // reliably because words never returns an empty one.
        if (!singlespaced.empty()) {
            singlespaced += ' ';
        }
        singlespaced += word;
    }

    struct form {
        const char* name;
        std::vector<std::string> arguments;
        std::string input;
    };
    // The form with 5000 blanks added is longer than the 4096 bytes allowed on standard input, yet
    // must work, because that limit does not apply to an argument. The last form has no value
    // after the dashes, so the program turns to standard input as it does without arguments.
    for (const form& given :
         {form{"the array line as one argument", {line}, ""},
          form{"one argument of single-spaced values", {singlespaced}, ""},
          form{"one argument longer than standard input may be", {line + std::string(5000, ' ')}, ""},
          form{"-- and 15 arguments", afterdashdash(words(line)), ""},
          form{"-- and the array line as one argument", {"--", line}, ""},
          form{"-- alone, the array line on standard input", {"--"}, line}}) {
        // The loop goes on after a failed EXPECT, so the trace is what ties a failure to its form.
        SCOPED_TRACE(given.name);
        const outcome run = runprogram(replay, given.arguments, outputto::file, given.input);
        EXPECT_EQ(run.exitstatus, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, golden);
    }
}

// Each golden run's name serves as file name and as test name. googletest accepts only letters,
// digits and underscores there and wants each name once, which limits what a golden run may be
// called.
INSTANTIATE_TEST_SUITE_P(Arrays, ReplayOfGoldenRun, ::testing::ValuesIn(testsupport::goldenrunnames()),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

TEST(Replay, ReproducesARunFromItsArrayLineByteForByte) {
    for (int run = 0; run < 5; ++run) {
        const outcome original = runprogram(program, {});
        // ASSERT ends the test here, since the output of a failed run is no basis for the
        // comparison below.
        ASSERT_EQ(original.exitstatus, 0);
        const outcome again = runprogram(replay, {}, outputto::file, arrayline(original.out));
        EXPECT_EQ(again.exitstatus, 0);
        EXPECT_EQ(again.out, original.out);
    }
}

TEST(Replay, HelpPrintsUsage) {
    const outcome help = runprogram(replay, {"--help"});
    EXPECT_EQ(help.exitstatus, 0);
    // With start position 0, rfind can match only at the beginning, so this is a starts-with test:
    // 0 on a match, npos otherwise.
    EXPECT_EQ(help.out.rfind("usage: sorttrace-replay V1 V2 ... V15\n", 0), 0U) << help.out;
    EXPECT_EQ(help.err, "");
}

TEST(Replay, HelpInEitherSpellingPrintsTheWholeUsage) {
    // The adjacent literals join into one string, compared whole, so any change to the program's
    // usage text has to be made here too.
    const std::string usage =
        "usage: sorttrace-replay V1 V2 ... V15\n"
        "       sorttrace-replay \"V1 V2 ... V15\"\n"
        "       sorttrace-replay < LINE\n"
        "       sorttrace-replay --help | --version\n"
        "Writes what sorttrace writes for the given array: the title, the array, the quick\n"
        "sort's trace and the sorted array. The 15 values are whole numbers from 1 to 250,\n"
        "given as 15 arguments, as one argument or on standard input separated by blanks,\n"
        "such as an array line of an earlier run:\n"
        "  sorttrace | head -2 | tail -1 | sorttrace-replay\n"
        "A first argument -- ends the options: every argument after it is a value.\n";
    for (const char* option : {"--help", "-h"}) {
        SCOPED_TRACE(option);
        const outcome help = runprogram(replay, {option});
        EXPECT_EQ(help.exitstatus, 0);
        EXPECT_EQ(help.out, usage);
        EXPECT_EQ(help.err, "");
    }
}

TEST(Replay, VersionNamesTheProgramAndItsVersion) {
    const outcome version = runprogram(replay, {"--version"});
    EXPECT_EQ(version.exitstatus, 0);
    // The macro must expand to a string literal, because it is joined to its neighbours at compile
    // time.
    EXPECT_EQ(version.out, "sorttrace-replay " SORTTRACE_VERSION "\n");
    EXPECT_EQ(version.err, "");
}

TEST(Replay, RefusedOutputIsReportedAsBySorttrace) {
    // Fifteen valid values make sure the failure comes from writing. It gives status 1, where
    // refused input gives 2, and the message starts with a line end, so it begins on a fresh line.
    const outcome run = runprogram(replay, std::vector<std::string>(15, "7"), outputto::fulldevice);
    EXPECT_EQ(run.exitstatus, 1);
    EXPECT_EQ(run.err, "\nsorttrace-replay: output device error: No space left on device\n");
}

TEST(Replay, UnreadableInputIsRefused) {
    // The last argument takes the place of the input text and makes the read itself fail. That is
    // reported with the system's reason, not as an empty input, which would say that no values
    // were given.
    const outcome run = runprogram(replay, {}, outputto::file, "", "/");  // reading a folder fails
    EXPECT_EQ(run.exitstatus, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "sorttrace-replay: cannot read standard input: Is a directory\n");
}

// A refused input. If the arguments are empty or just "--", the program reads the input text;
// otherwise the values are in the arguments.
struct badinput {
    const char* name;
    std::vector<std::string> arguments;
    std::string input;
    // The text between the program's name and the line end. A whole number out of range is named
    // by its ordinal, a value that is no whole number by its position and quoted text.
    std::string message;
    // googletest finds this by the argument's type and prints the case's name; without it the
    // struct would be printed as raw bytes.
    friend void PrintTo(const badinput& bad, std::ostream* os) { *os << bad.name; }
};

class BadInput : public ::testing::TestWithParam<badinput> {};

// Standard output must stay empty, so the program may not write even the title before it has
// checked the whole input.
TEST_P(BadInput, IsRefusedWithOneLineAndStatusTwo) {
    const badinput& bad = GetParam();
    const outcome run = runprogram(replay, bad.arguments, outputto::file, bad.input);
    EXPECT_EQ(run.exitstatus, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "sorttrace-replay: " + bad.message + "\n");
}

// position counts from 1 to 15, as the messages do: fifteen(3, "abc") changes index 2 and is
// reported as value 3. The 14 other values are valid, so neither the count nor another value can
// be what is refused.
std::vector<std::string> fifteen(int position, const std::string& value) {
    std::vector<std::string> values(15, "100");
    values[static_cast<std::size_t>(position - 1)] = value;
    return values;
}

// Too many values, the last of them out of range: the first fault is that value's.
std::vector<std::string> past(int count) {
    // count must be at least 1, because back() needs an element. past(21) is twenty times "9" and
    // then "0", and the message names the 21st value, not the wrong count.
    std::vector<std::string> values(static_cast<std::size_t>(count), "9");
    values.back() = "0";
    return values;
}

// A faulty value is reported before a wrong count. The ordinal depends on the last two digits
// before the last one: 21st, but 11th and 111th. A quoted value is cut by bytes: 24 bytes of
// Arabic digits show 10 characters, 20 bytes, and three dots, while the 23 bytes of the longest
// case stay whole, as the cut form would be no shorter. Control characters, the invisible
// direction marks among them, appear as a question mark, so they cannot act on a terminal.
INSTANTIATE_TEST_SUITE_P(
    Inputs, BadInput,
    ::testing::Values(
        badinput{"NotANumber", fifteen(3, "abc"), "", "value 3 is not a whole number: \"abc\""},
        badinput{"Fraction", fifteen(1, "2.5"), "", "value 1 is not a whole number: \"2.5\""},
        badinput{"EmptyArgument", fifteen(15, ""), "", "value 15 is not a whole number: \"\""},
        badinput{"Zero", fifteen(7, "0"), "", "the 7th value, 0, is not a whole number from 1 to 250"},
        badinput{"TooLarge", fifteen(15, "251"), "",
                 "the 15th value, 251, is not a whole number from 1 to 250"},
        badinput{"Negative", fifteen(2, "-5"), "", "the 2nd value, -5, is not a whole number from 1 to 250"},
        badinput{"Huge", fifteen(9, "99999999999999999999"), "",
                 "the 9th value, 99999999999999999999, is not a whole number from 1 to 250"},
        badinput{"ControlCharactersShownSafely", fifteen(4, "\x1b[2J"), "",
                 "value 4 is not a whole number: \"?[2J\""},
        badinput{"LongValueCut", fifteen(5, std::string(40, 'x')), "",
                 "value 5 is not a whole number: \"" + std::string(20, 'x') + "...\""},
        // The value's number in order as an English ordinal, counted past 15 too.
        badinput{"EleventhValue", fifteen(11, "0"), "",
                 "the 11th value, 0, is not a whole number from 1 to 250"},
        badinput{"TwelfthValue", fifteen(12, "0"), "",
                 "the 12th value, 0, is not a whole number from 1 to 250"},
        badinput{"ThirteenthValue", fifteen(13, "0"), "",
                 "the 13th value, 0, is not a whole number from 1 to 250"},
        badinput{"TwentyFirstValue", past(21), "", "the 21st value, 0, is not a whole number from 1 to 250"},
        badinput{"TwentySecondValue", past(22), "", "the 22nd value, 0, is not a whole number from 1 to 250"},
        badinput{"TwentyThirdValue", past(23), "", "the 23rd value, 0, is not a whole number from 1 to 250"},
        badinput{"HundredAndEleventhValue", past(111), "",
                 "the 111th value, 0, is not a whole number from 1 to 250"},
        badinput{"HundredAndTwelfthValue", past(112), "",
                 "the 112th value, 0, is not a whole number from 1 to 250"},
        badinput{"FourteenArguments", std::vector<std::string>(14, "9"), "", "expected 15 values, got 14"},
        badinput{"SixteenArguments", std::vector<std::string>(16, "9"), "", "expected 15 values, got 16"},
        badinput{"FirstFaultWins", {"1", "x", "300"}, "", "value 2 is not a whole number: \"x\""},
        badinput{"EmptyInput", {}, "", "no values given: expected 15"},
        badinput{"BlankInput", {}, " \n\t\n", "no values given: expected 15"},
        badinput{"ShortLine", {}, "   12   13\n", "expected 15 values, got 2"},
        badinput{"WordInLine", {}, " testing quick sort \n", "value 1 is not a whole number: \"testing\""},
        badinput{"OverlongInput", {}, std::string(5000, ' '), "standard input holds more than 4096 bytes"},
        // A NUL is a byte of the value it stands in, not the end of the input.
        badinput{"NulInTheInput",
                 {},
                 "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15" + std::string(1, '\0') + " 999 abc\n",
                 "value 15 is not a whole number: \"15?\""},
        // Options stand alone; among values, or after a first --, they are values.
        badinput{"HelpAmongValues", fifteen(1, "--help"), "", "value 1 is not a whole number: \"--help\""},
        badinput{"HelpAfterDashDash", afterdashdash({"--help"}), "",
                 "value 1 is not a whole number: \"--help\""},
        badinput{"VersionAfterDashDash", afterdashdash({"--version"}), "",
                 "value 1 is not a whole number: \"--version\""},
        badinput{"NegativeAfterDashDash", afterdashdash({"-5"}), "",
                 "the 1st value, -5, is not a whole number from 1 to 250"},
        badinput{"ShortOptionAmongValuesAfterDashDash", afterdashdash(fifteen(4, "-h")), "",
                 "value 4 is not a whole number: \"-h\""},
        badinput{"SecondDashDash", afterdashdash({"--"}), "", "value 1 is not a whole number: \"--\""},
        badinput{"DashDashAfterAValue", fifteen(2, "--"), "", "value 2 is not a whole number: \"--\""},
        badinput{"DashDashAloneReadsStandardInput", {"--"}, "   12   13\n", "expected 15 values, got 2"},
        badinput{"TwoArgumentsAreTwoValues", {"1 2", "3"}, "", "value 1 is not a whole number: \"1 2\""},
        // A UTF-8 character is shown as it is and named after the quote; a
        // byte that is not UTF-8 as \xNN.
        badinput{"FullWidthDigits", fifteen(3, "\uFF12\uFF10\uFF10"), "",
                 "value 3 is not a whole number: \"\uFF12\uFF10\uFF10\" (U+FF12, U+FF10, U+FF10)"},
        badinput{"ArabicIndicDigits", fifteen(1, "\u0661\u0662"), "",
                 "value 1 is not a whole number: \"\u0661\u0662\" (U+0661, U+0662)"},
        badinput{"ByteOrderMarkInAValue", fifteen(1, "\uFEFF88"), "",
                 "value 1 is not a whole number: \"\uFEFF88\" (U+FEFF)"},
        badinput{"InvalidByte", fifteen(6, "88\xFF"), "", "value 6 is not a whole number: \"88\\xFF\""},
        badinput{"MixedCharacters", fifteen(2, "1\uFF12\xE3x\u00E9\x1b"), "",
                 "value 2 is not a whole number: \"1\uFF12\\xE3x\u00E9?\" (U+FF12, U+00E9)"},
        badinput{"OutsideTheBasicPlane", fifteen(9, "\U0001D7D0"), "",
                 "value 9 is not a whole number: \"\U0001D7D0\" (U+1D7D0)"},
        badinput{"ControlsBeyondAsciiShownSafely", fifteen(4, "\u009B2J\u202E\u202C"), "",
                 "value 4 is not a whole number: \"?2J??\""},
        badinput{"LongValueOfCharactersCut",
                 fifteen(5, "\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669\u0660\u0661\u0662"), "",
                 "value 5 is not a whole number: "
                 "\"\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669\u0660...\" "
                 "(U+0661, U+0662, U+0663, U+0664, U+0665, U+0666, U+0667, U+0668, U+0669, U+0660)"},
        badinput{"LongestMessageIsWhole",
                 fifteen(15, "\u03B1\u03B2\u03B3\u03B4\u03B5\u03B6\u03B7\u03B8\u03B9\u03BA\u03BBx"), "",
                 "value 15 is not a whole number: "
                 "\"\u03B1\u03B2\u03B3\u03B4\u03B5\u03B6\u03B7\u03B8\u03B9\u03BA\u03BBx\" "
                 "(U+03B1, U+03B2, U+03B3, U+03B4, U+03B5, U+03B6, U+03B7, U+03B8, U+03B9, U+03BA, U+03BB)"}),
    [](const ::testing::TestParamInfo<badinput>& param) { return std::string(param.param.name); });

// One argument holding the array line is read exactly as standard input is:
// each text gets the same message both ways.
struct linefault {
    const char* name;
    std::string text;
    std::string message;
    friend void PrintTo(const linefault& bad, std::ostream* os) { *os << bad.name; }
};

class LineFault : public ::testing::TestWithParam<linefault> {};

TEST_P(LineFault, IsTheSameFromOneArgumentAndFromStandardInput) {
    const linefault& bad = GetParam();
    // A single argument is split at blanks like a line, so an empty one means no values. Among
    // fifteen arguments an empty one is a value and is refused as such.
    const outcome fromargument = runprogram(replay, {bad.text});
    EXPECT_EQ(fromargument.exitstatus, 2);
    EXPECT_EQ(fromargument.out, "");
    EXPECT_EQ(fromargument.err, "sorttrace-replay: " + bad.message + "\n");

    const outcome frominput = runprogram(replay, {}, outputto::file, bad.text);
    EXPECT_EQ(frominput.exitstatus, 2);
    EXPECT_EQ(frominput.out, "");
    EXPECT_EQ(frominput.err, fromargument.err);
}

// A full valid array to put behind a fault. The case with 300 in third place then holds 18 values,
// and its message must still name the 3rd value and not the count.
const std::string fifteenvalues = "88 17 203 88 5 150 17 240 88 61 1 203 99 88 30";

// Space, tab, carriage return, line feed, vertical tab and form feed separate values; a comma or
// no-break space does not and stays part of the value. The byte-order mark is a literal of its own
// because a hexadecimal escape takes every hex digit that follows, so "\xBF88" would swallow the
// 88.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineFault,
    ::testing::Values(
        linefault{"Empty", "", "no values given: expected 15"},
        linefault{"Blank", " \t\r\n\v\f", "no values given: expected 15"},
        linefault{"OneValue", "88", "expected 15 values, got 1"},
        linefault{"ShortLine", "   12   13\n", "expected 15 values, got 2"},
        linefault{"SixteenValues", fifteenvalues + "\n7", "expected 15 values, got 16"},
        linefault{"Title", " testing quick sort \n", "value 1 is not a whole number: \"testing\""},
        linefault{"OutOfRange", "88\t17 300 " + fifteenvalues,
                  "the 3rd value, 300, is not a whole number from 1 to 250"},
        linefault{"CommaSeparated", "88, 17", "value 1 is not a whole number: \"88,\""},
        linefault{"FirstFaultWins", "1 x 300", "value 2 is not a whole number: \"x\""},
        linefault{"WideDigitsInTheLine", "88 17 \uFF12\uFF10\uFF10 " + fifteenvalues,
                  "value 3 is not a whole number: \"\uFF12\uFF10\uFF10\" (U+FF12, U+FF10, U+FF10)"},
        linefault{"ByteOrderMarkBeforeTheLine", "\xEF\xBB\xBF" + fifteenvalues,
                  "value 1 is not a whole number: \"\uFEFF88\" (U+FEFF)"},
        linefault{"NoBreakSpaceBetweenValues", "88\u00A017 " + fifteenvalues,
                  "value 1 is not a whole number: \"88\u00A017\" (U+00A0)"},
        linefault{"Latin1Text", "88 17 2\xB2 5", "value 3 is not a whole number: \"2\\xB2\""},
        linefault{"HelpInTheLine", "--help " + fifteenvalues, "value 1 is not a whole number: \"--help\""}),
    [](const ::testing::TestParamInfo<linefault>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace sorttrace::testsupport
