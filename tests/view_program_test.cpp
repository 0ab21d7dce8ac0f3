// sorttrace-view, run as a user runs it.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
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
        EXPECT_EQ(checked.err,
                  "sorttrace-view: line 8, column 33: the right field of pass 2 of split of 1..15 should be "
                  "14, found 15\nsorttrace-view: note: after an exchange left moves up one and right down "
                  "one: pass 1 exchanges positions 5 and 15, so pass 2 starts with right at 14\n");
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

// The page of a run that departs opens its steps at the one whose row shows
// where: the table names that step, and its row alone is marked, with the id
// the explanation's link leads to.
struct departingrun {
    std::string name;  // in tests/golden/faulty
    int step;
    friend void PrintTo(const departingrun& run, std::ostream* os) { *os << run.name; }
};

class ExplainedPage : public ::testing::TestWithParam<departingrun> {};

TEST_P(ExplainedPage, OpensAtTheStepWhereTheRunDeparts) {
    const outcome explained =
        runprogram(view, {"--explain", SORTTRACE_GOLDEN_DIR "/faulty/" + GetParam().name + ".txt"});
    EXPECT_EQ(explained.exitstatus, 1);
    const std::string& page = explained.out;
    const std::string n = std::to_string(GetParam().step);
    EXPECT_NE(page.find(R"(<table class="run" data-open-step=")" + n + R"(">)"), std::string::npos);
    const std::size_t row =
        page.find(R"(<tr class="step pass departs" data-step=")" + n + R"(" id="step=)" + n);
    EXPECT_NE(row, std::string::npos);
    EXPECT_EQ(page.find(R"( departs" data-step=)"), row + 20);
    EXPECT_EQ(page.rfind(R"( departs" data-step=)"), row + 20);
    EXPECT_NE(page.find(R"(<a href="#step=)" + n + R"(">step )" + n + ", pass "), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Faulty, ExplainedPage,
    ::testing::Values(departingrun{"fields-10-wide", 2}, departingrun{"fields-12-wide", 2},
                      departingrun{"left-scan-passes-equal", 3}, departingrun{"no-step-after-exchange", 3},
                      departingrun{"result-line-ended", 6}, departingrun{"right-part-first", 13},
                      departingrun{"right-scan-stops-at-equal", 4}, departingrun{"single-blanks", 2},
                      departingrun{"tabs-between-fields", 2}),
    [](const ::testing::TestParamInfo<departingrun>& param) {
        std::string name = param.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

// An exact run's page opens at step 0 and marks no row.
TEST(View, PageOfAnExactRunMarksNoStep) {
    const outcome exact = runprogram(view, {goldenrun});
    EXPECT_NE(exact.out.find("<table class=\"run\">"), std::string::npos);
    EXPECT_EQ(exact.out.find(" departs\" data-step="), std::string::npos);
}

// The largest input, a line of 1 MiB of bytes outside ASCII, adds only a
// few kilobytes to the lesson's page.
TEST(View, ExplainsAMegabyteLineOnASmallPage) {
    const std::string lesson = SORTTRACE_GOLDEN_DIR "/pivotlargest.txt";
    const std::string run = readfile(lesson);
    const std::size_t arrayend = run.find('\n', run.find('\n') + 1) + 1;
    const std::string input = run.substr(0, arrayend) + std::string((1U << 20U) - arrayend, '\xEF');
    const outcome explained = runprogram(view, {"--explain"}, outputto::file, input);
    EXPECT_EQ(explained.exitstatus, 1);
    EXPECT_TRUE(ispage(explained.out));
    const outcome plain = runprogram(view, {lesson});
    EXPECT_GT(explained.out.size(), plain.out.size());
    EXPECT_LE(explained.out.size(), plain.out.size() + 4096);
    EXPECT_LT(explained.out.size(), 100'000U);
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
