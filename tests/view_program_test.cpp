// sorttrace-view, run as a user runs it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "capture.h"
#include "runprogram.h"

namespace sorttrace::testsupport {
namespace {

const std::string view = SORTTRACE_VIEW;
const std::string program = SORTTRACE_PROGRAM;
const std::string goldenrun = SORTTRACE_GOLDEN_DIR "/duplicates.txt";

bool ispage(const std::string& text) {
    return text.rfind("<!DOCTYPE html>\n", 0) == 0 && text.size() > 10'000 && text.ends_with("</html>\n");
}

TEST(View, WritesThePageOfARunFromAFileOrStandardInput) {
    const outcome fromfile = runprogram(view, {goldenrun});
    EXPECT_EQ(fromfile.exitstatus, 0);
    EXPECT_EQ(fromfile.err, "");
    EXPECT_TRUE(ispage(fromfile.out));

    const std::string run = readfile(goldenrun);
    const outcome frominput = runprogram(view, {}, outputto::file, run);
    EXPECT_EQ(frominput.exitstatus, 0);
    EXPECT_EQ(frominput.out, fromfile.out);
    const outcome fromdash = runprogram(view, {"-"}, outputto::file, run);
    EXPECT_EQ(fromdash.out, fromfile.out);
}

TEST(View, AcceptsEveryRealRun) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        const outcome run = runprogram(program, {});
        ASSERT_EQ(run.exitstatus, 0);
        const outcome checked = runprogram(view, {"--check"}, outputto::file, run.out);
        EXPECT_EQ(checked.exitstatus, 0) << checked.err << run.out;
        EXPECT_EQ(checked.out, "");
        EXPECT_EQ(checked.err, "");
    }
}

TEST(View, NamesTheFirstDifferenceAndWritesNoPage) {
    std::string run = readfile(goldenrun);
    run.replace(run.find("diagnostic output from quicksort"), 10, "diagnostix");
    for (const auto& arguments : {std::vector<std::string>{}, std::vector<std::string>{"--check"}}) {
        const outcome checked = runprogram(view, arguments, outputto::file, run);
        EXPECT_EQ(checked.exitstatus, 1);
        EXPECT_EQ(checked.out, "");
        EXPECT_EQ(
            checked.err,
            "sorttrace-view: line 16, column 11: the first heading of the result of split of 1..15 should be "
            "\" diagnostic output from quicksort \", found \" diagnostix output from quicksort \"\n");
    }
}

TEST(View, NotesTheCauseOnASecondLine) {
    const std::string faultyrun = SORTTRACE_GOLDEN_DIR "/faulty/no-step-after-exchange.txt";
    for (const auto& arguments :
         {std::vector<std::string>{faultyrun}, std::vector<std::string>{"--check", faultyrun}}) {
        const outcome checked = runprogram(view, arguments);
        EXPECT_EQ(checked.exitstatus, 1);
        EXPECT_EQ(checked.out, "");
        EXPECT_EQ(
            checked.err,
            "sorttrace-view: line 8, column 33: the right field of pass 2 of split of 1..15 should be "
            "14, found 15\nsorttrace-view: note: in pass 1 of the split of 1..15 the input exchanges "
            "positions 5 and 15 and the next pass starts with right still at 15: after an exchange right "
            "moves down one, to 14, as left moves up one\n");
    }
}

TEST(View, TakesARunWithAFlawAtItsStartAsARun) {
    const std::string run = readfile(goldenrun);
    const outcome marked = runprogram(view, {"--check"}, outputto::file, "\xEF\xBB\xBF" + run);
    EXPECT_EQ(marked.exitstatus, 1);
    EXPECT_EQ(marked.err,
              "sorttrace-view: line 1, column 1: the title line should be \" testing quick sort \", found a "
              "UTF-8 byte-order mark\nsorttrace-view: note: the input starts with a UTF-8 byte-order mark, "
              "which some editors add: save the run without it, as UTF-8 without a mark or as plain ASCII\n");
    const outcome trimmed =
        runprogram(view, {"--check"}, outputto::file, " testing quick sort" + run.substr(20));
    EXPECT_EQ(trimmed.exitstatus, 1);
    EXPECT_EQ(trimmed.err,
              "sorttrace-view: line 1, column 20: the title line should be \" testing quick sort \", found a "
              "line end\nsorttrace-view: note: this line of the run ends with a space: the title and the two "
              "headings of a partition result end with one, the two headings of a pass do not\n");
}

struct trouble {
    const char* name;
    std::vector<std::string> arguments;
    std::string input;
    std::string message;
    friend void PrintTo(const trouble& t, std::ostream* os) { *os << t.name; }
};

class ViewTrouble : public ::testing::TestWithParam<trouble> {};

TEST_P(ViewTrouble, IsReportedOnOneLineWithStatusTwo) {
    const trouble& t = GetParam();
    const outcome run = runprogram(view, t.arguments, outputto::file, t.input);
    EXPECT_EQ(run.exitstatus, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "sorttrace-view: " + t.message + "\n");
}

TEST(View, ExplainsADepartingRunWithAPageAndStillSaysItDeparts) {
    std::string run = readfile(goldenrun);
    run.replace(run.find("diagnostic output from quicksort"), 10, "diagnostix");
    const outcome explained = runprogram(view, {"--explain"}, outputto::file, run);
    EXPECT_EQ(explained.exitstatus, 1);
    EXPECT_EQ(
        explained.err,
        "sorttrace-view: line 16, column 11: the first heading of the result of split of 1..15 should be "
        "\" diagnostic output from quicksort \", found \" diagnostix output from quicksort \"\n");
    EXPECT_TRUE(ispage(explained.out));
    EXPECT_NE(explained.out.find("<span class=\"line differs\">\u25b6 16 \u00b7diagnosti<mark>x</mark>"),
              std::string::npos);
    EXPECT_NE(explained.out.find("<span class=\"line differs\">\u25b6 16 \u00b7diagnosti<mark>c</mark>"),
              std::string::npos);

    // An exact run gets the ordinary page.
    const outcome exact = runprogram(view, {"--explain", goldenrun});
    EXPECT_EQ(exact.exitstatus, 0);
    EXPECT_EQ(exact.out, runprogram(view, {goldenrun}).out);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ViewTrouble,
    ::testing::Values(trouble{"EmptyInput", {}, "", "the input is empty"},
                      trouble{
                          "NotARun", {}, "hello\n", "line 1 is not the title line \" testing quick sort \""},
                      trouble{"Utf16",
                              {},
                              std::string("\xFF\xFE \0t\0e\0s\0t\0", 12),
                              "the input is UTF-16 text: save the run as UTF-8 or plain ASCII"},
                      trouble{"MissingFile",
                              {"/nonexistent/run.txt"},
                              "",
                              "cannot read /nonexistent/run.txt: No such file or directory"},
                      trouble{"Folder", {"/"}, "", "cannot read /: Is a directory"},
                      trouble{"FileNameShownSafely",
                              {"/nonexistent/\x1b[2J"},
                              "",
                              "cannot read /nonexistent/?[2J: No such file or directory"},
                      trouble{"UnknownOption", {"--page"}, "", "unknown option: --page"},
                      trouble{"TwoFiles",
                              {"a.txt", "b.txt"},
                              "",
                              "more than one file named; usage: sorttrace-view [--check | --explain] [FILE]"},
                      trouble{"CheckAndExplain",
                              {"--check", "--explain", "run.txt"},
                              "",
                              "--check and --explain do not go together: --check writes no page"}),
    [](const ::testing::TestParamInfo<trouble>& param) { return std::string(param.param.name); });

// Status 1 means a run that departs, so a refused write of any output is 2.
TEST(View, RefusedOutputIsTroubleToo) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{goldenrun}, {"--explain", goldenrun}, {"--version"}, {"--help"}}) {
        const outcome run = runprogram(view, arguments, outputto::fulldevice);
        EXPECT_EQ(run.exitstatus, 2) << arguments.front();
        EXPECT_EQ(run.err, "sorttrace-view: output device error: No space left on device\n")
            << arguments.front();
    }
}

TEST(View, HelpAndVersion) {
    const outcome help = runprogram(view, {"--help"});
    EXPECT_EQ(help.exitstatus, 0);
    EXPECT_EQ(help.out.rfind("usage: sorttrace-view [--check | --explain] [FILE]\n", 0), 0U) << help.out;
    const outcome version = runprogram(view, {"--version"});
    EXPECT_EQ(version.exitstatus, 0);
    EXPECT_EQ(version.out, "sorttrace-view " SORTTRACE_VERSION "\n");
}

}  // namespace
}  // namespace sorttrace::testsupport
