// sorttrace-view, run as a user runs it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "capture.h"
#include "runprogram.h"

namespace sorttrace::testsupport {
namespace {

// The build supplies these paths as macros. The golden folder's macro must be a string literal,
// since the file names are joined to it by writing one literal after the other. Strings further
// down are built from earlier ones, such as classfolder from golden, and that works because
// constants in one source file are initialised in the order they are defined.
const std::string view = SORTTRACE_VIEW;
const std::string program = SORTTRACE_PROGRAM;
const std::string goldenrun = SORTTRACE_GOLDEN_DIR "/duplicates.txt";

// Searching backwards from position 0 can match only at the start, so the first test means "begins
// with". Checking both ends catches a page cut off half way, and the size floor catches a bare
// frame with nothing in it.
bool ispage(const std::string& text) {
    return text.rfind("<!DOCTYPE html>\n", 0) == 0 && text.size() > 10'000 && text.ends_with("</html>\n");
}

// The same run is given in three ways: as a named file, on standard input with no argument, and on
// standard input named by a dash. The later two pages are compared byte for byte with the first,
// so a page must not depend on where its run came from.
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

// Joins the two programs: what the sorting program prints is fed to the check as standard input. A
// single exact run is told by status 0 alone, with nothing on either stream. The run is held only
// in memory, so its text goes into the failure message.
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
    // The tenth letter of the first such heading is changed, and the replacement has the same
    // length, so nothing after it moves. The heading starts with a space in column 1, which puts
    // the changed letter in column 11, as the message says. Were the heading not found, replace
    // would throw and the test would fail instead of checking an unchanged run.
    run.replace(run.find("diagnostic output from quicksort"), 10, "diagnostix");
    // Without --check a page is asked for, with it only a verdict. For a run that departs both
    // must end alike: status 1, the same two lines on standard error, and nothing on standard
    // output.
    for (const auto& arguments : {std::vector<std::string>{}, std::vector<std::string>{"--check"}}) {
        const outcome checked = runprogram(view, arguments, outputto::file, run);
        EXPECT_EQ(checked.exitstatus, 1);
        EXPECT_EQ(checked.out, "");
        EXPECT_EQ(
            checked.err,
            "sorttrace-view: line 16, column 11: the first heading of the result of split of 1..15 should be "
            "\" diagnostic output from quicksort \", found \" diagnostix output from quicksort \"\n"
            "sorttrace-view: note: the input writes this heading otherwise than the run does: each heading "
            "is "
            "written character for character as the run writes it, spaces included\n");
    }
}

// The first line says where the run differs, the second why. Here pass 1 exchanges positions 5 and
// 15, after which right should step down to 14, but the input still has 15. The file is named once
// without and once with --check, and the outcome must be the same.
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

// A program that writes the element just past the range where the left
// scan ran past it, inside the array: right, with the choice noted.
TEST(View, TakesTheElementJustPastTheRangeAsRight) {
    // An allowed choice lies between exact and departing. Alone under --check it gives status 0
    // but leaves a note on standard error; without --check the page is still written; in a batch
    // its verdict on standard output reads "right" with the note behind it, where the golden run
    // reads "exact". The status of the batch stays 0.
    const std::string choice = SORTTRACE_GOLDEN_DIR "/faulty/unlisted/past-range-shows-element.inside.txt";
    const std::string words =
        "a(left) past the range holds the element just past it, a choice the description leaves open";
    const outcome checked = runprogram(view, {"--check", choice});
    EXPECT_EQ(checked.exitstatus, 0);
    EXPECT_EQ(checked.out, "");
    EXPECT_EQ(checked.err, "sorttrace-view: note: " + words + "\n");
    const outcome page = runprogram(view, {choice});
    EXPECT_EQ(page.exitstatus, 0);
    EXPECT_TRUE(page.out.starts_with("<!DOCTYPE html>\n"));
    const outcome batch = runprogram(view, {"--check", goldenrun, choice});
    EXPECT_EQ(batch.exitstatus, 0);
    EXPECT_EQ(batch.out, goldenrun + ": exact\n" + choice + ": right; " + words + "\n");
}

TEST(View, TakesARunWithAFlawAtItsStartAsARun) {
    const std::string run = readfile(goldenrun);
    // The three bytes of the mark stand before an otherwise exact run. The input must still be
    // recognised as a run that departs, with status 1 and a note on the cause, and not be turned
    // away with status 2 as something that is no run.
    const outcome marked = runprogram(view, {"--check"}, outputto::file, "\xEF\xBB\xBF" + run);
    EXPECT_EQ(marked.exitstatus, 1);
    EXPECT_EQ(marked.err,
              "sorttrace-view: line 1, column 1: the title line should be \" testing quick sort \", found a "
              "UTF-8 byte-order mark\nsorttrace-view: note: the input starts with a UTF-8 byte-order mark, "
              "which some editors add: save the run without it, as UTF-8 without a mark or as plain ASCII\n");
    // The title is 20 characters long with its closing space. The literal holds the first 19, and
    // the rest of the run is taken from index 20, the line end, so that just the space is dropped.
    // The message therefore finds a line end in column 20.
    const outcome trimmed =
        runprogram(view, {"--check"}, outputto::file, " testing quick sort" + run.substr(20));
    EXPECT_EQ(trimmed.exitstatus, 1);
    EXPECT_EQ(trimmed.err,
              "sorttrace-view: line 1, column 20: the title line should be \" testing quick sort \", found a "
              "line end\nsorttrace-view: note: this line of the run ends with a space: the title and the two "
              "headings of a partition result end with one, the two headings of a pass do not\n");
}

// The one message that three cases below expect, for --names with verdict lines, with JSON
// verdicts and with a page.
const std::string namesalone =
    "--names goes only with --report or --check --format=csv: the verdict lines and the JSON verdicts name "
    "the "
    "files alone";

// A call that must end in status 2. The message is kept without the program's name in front and
// the line end behind, which the test body adds. The input is passed as standard input also in
// cases whose arguments never lead to reading it, where it is left empty.
struct trouble {
    const char* name;
    std::vector<std::string> arguments;
    std::string input;
    std::string message;
    friend void PrintTo(const trouble& t, std::ostream* os) { *os << t.name; }
};

class ViewTrouble : public ::testing::TestWithParam<trouble> {};

// Compares the whole of standard error, so a second line or a note would fail the test. Standard
// output must stay empty, so that a caller who redirects it to a file does not get half a page
// along with the error.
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
    // With --explain the verdict does not change: status 1 and the same two lines on standard
    // error as without it. What changes is that a page comes out on standard output as well.
    const outcome explained = runprogram(view, {"--explain"}, outputto::file, run);
    EXPECT_EQ(explained.exitstatus, 1);
    EXPECT_EQ(
        explained.err,
        "sorttrace-view: line 16, column 11: the first heading of the result of split of 1..15 should be "
        "\" diagnostic output from quicksort \", found \" diagnostix output from quicksort \"\n"
        "sorttrace-view: note: the input writes this heading otherwise than the run does: each heading is "
        "written character for character as the run writes it, spaces included\n");
    EXPECT_TRUE(ispage(explained.out));
    EXPECT_NE(explained.out.find("<span class=\"line differs\">\u25b6 16 \u00b7diagnosti<mark>x</mark>"),
              std::string::npos);
    EXPECT_NE(explained.out.find("<span class=\"line differs\">\u25b6 16 \u00b7diagnosti<mark>c</mark>"),
              std::string::npos);

    // An exact run gets the ordinary page.
    const outcome exact = runprogram(view, {"--explain", goldenrun});
    EXPECT_EQ(exact.exitstatus, 0);
    // Compared with a fresh run of the plain page, so --explain must leave no trace in the page of
    // an exact run.
    EXPECT_EQ(exact.out, runprogram(view, {goldenrun}).out);
}

// The page of a run that departs opens its steps at the one whose row shows
// where: the table names that step, and its row alone is marked, with the id
// the explanation's link leads to.
struct departingrun {
    // Written without its ending, which the test adds along with the folder. The hyphens are
    // replaced further down for the test's name.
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
    // The table carries the number of the step to open at. The number is kept as text because it
    // appears again in the row's attributes and in the link, and the three have to agree for the
    // link to lead to the marked row.
    EXPECT_NE(page.find(R"(<table class="run" data-open-step=")" + n + R"(">)"), std::string::npos);
    // The search begins at the end of the class attribute and runs on into the step and the id, so
    // one match proves that the mark, the step number and the link's target are on the same row.
    // The quote that closes data-step keeps step 1 from matching step 13.
    const std::size_t row = page.find(R"( departs" data-step=")" + n + R"(" id="step=)" + n);
    // An assertion that stops the test, since the checks below use row as a position. With npos
    // the backward searches would start from the end of the page and compare unrelated rows.
    ASSERT_NE(row, std::string::npos);
    // The nearest row start before the match must also be the nearest start of a pass row. If the
    // marked row were of another kind, the plain search would find that row and the narrower one
    // an earlier row, and the two positions would differ.
    EXPECT_EQ(page.rfind(R"(<tr class="step pass )", row), page.rfind("<tr ", row)) << "a pass's row";
    // The first and the last marked row in the page are both the row found above, which together
    // prove that exactly one row is marked.
    EXPECT_EQ(page.find(R"( departs" data-step=)"), row);
    EXPECT_EQ(page.rfind(R"( departs" data-step=)"), row);
    EXPECT_NE(page.find(R"(<a href="#step=)" + n + R"(">step )" + n + ", pass "), std::string::npos);
}

// Each file is paired with the step whose row must be marked. The faults range from field width at
// step 2 to the order of the two parts, which shows first at step 13. When the numbering of steps
// on the page changes, these numbers must change with it.
INSTANTIATE_TEST_SUITE_P(
    Faulty, ExplainedPage,
    ::testing::Values(departingrun{"fields-10-wide", 2}, departingrun{"fields-12-wide", 2},
                      departingrun{"left-scan-passes-equal", 3}, departingrun{"no-step-after-exchange", 3},
                      departingrun{"result-line-ended", 6}, departingrun{"right-part-first", 13},
                      departingrun{"right-scan-stops-at-equal", 4}, departingrun{"single-blanks", 2},
                      departingrun{"tabs-between-fields", 2}),
    [](const ::testing::TestParamInfo<departingrun>& param) {
        // GoogleTest takes only letters, digits and underscores in the name of a parameterized
        // test, and the file names have hyphens.
        std::string name = param.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

// An exact run's page opens at step 0 and marks no row.
TEST(View, PageOfAnExactRunMarksNoStep) {
    const outcome exact = runprogram(view, {goldenrun});
    // The bracket right after the class shows that the table has no data-open-step attribute,
    // which the explained pages do have.
    EXPECT_NE(exact.out.find("<table class=\"run\">"), std::string::npos);
    EXPECT_EQ(exact.out.find(" departs\" data-step="), std::string::npos);
}

// The largest input, a line of 1 MiB of bytes outside ASCII, adds only a
// few kilobytes to the lesson's page.
TEST(View, ExplainsAMegabyteLineOnASmallPage) {
    const std::string lesson = SORTTRACE_GOLDEN_DIR "/pivotlargest.txt";
    const std::string run = readfile(lesson);
    // The inner search finds the end of the title line, the outer one the end of the array line,
    // and the 1 steps past it. What is kept is therefore the first two lines of the run with their
    // line ends.
    const std::size_t arrayend = run.find('\n', run.find('\n') + 1) + 1;
    // The filling makes up the difference to 1 << 20, so the input is exactly 1,048,576 bytes. EF
    // opens a three-byte UTF-8 sequence, but here it is followed by another EF, so no byte of the
    // line belongs to a valid character.
    const std::string input = run.substr(0, arrayend) + std::string((1U << 20U) - arrayend, '\xEF');
    const outcome explained = runprogram(view, {"--explain"}, outputto::file, input);
    EXPECT_EQ(explained.exitstatus, 1);
    EXPECT_TRUE(ispage(explained.out));
    const outcome plain = runprogram(view, {lesson});
    EXPECT_GT(explained.out.size(), plain.out.size());
    // The limits are set against the plain page of the same array. Four kilobytes of growth cannot
    // hold a line of a megabyte, so the page has to quote the long line in part. The check above
    // adds that the explanation is there at all.
    EXPECT_LE(explained.out.size(), plain.out.size() + 4096);
    EXPECT_LT(explained.out.size(), 150'000U);  // the lesson page's budget
}

// Cases of three kinds: inputs that are no run, files that cannot be read, and options that do not
// fit together. The UTF-16 input is given its length of 12, since a literal with NUL bytes would
// otherwise end at the first one. Sort names are matched with their case, so Bubble is unknown. A
// names file on standard input collides with --report without a file, which reads standard input
// too. The last input is one byte over the limit of 1 MiB.
INSTANTIATE_TEST_SUITE_P(
    Cases, ViewTrouble,
    ::testing::Values(
        trouble{"EmptyInput", {}, "", "the input is empty"},
        trouble{"NotARun", {}, "hello\n", "line 1 is not the title line \" testing quick sort \""},
        trouble{"Utf16",
                {},
                std::string("\xFF\xFE \0t\0e\0s\0t\0", 12),
                "the input is UTF-16 text: save the run as UTF-8 or plain ASCII"},
        trouble{"MissingFile",
                {"/nonexistent/run.txt"},
                "",
                "cannot read /nonexistent/run.txt: No such file or directory"},
        trouble{"Folder", {"/"}, "", "cannot read /: Is a directory"},
        trouble{"Device", {"/dev/null"}, "", "cannot read /dev/null: Is a device"},
        trouble{"FileNameShownSafely",
                {"/nonexistent/\x1b[2J"},
                "",
                "cannot read /nonexistent/?[2J: No such file or directory"},
        trouble{"UnknownOption", {"--page"}, "", "unknown option: --page"},
        trouble{"TwoFilesWithoutCheck",
                {"a.txt", "b.txt"},
                "",
                "more than one file named: only --check and --report take several"},
        trouble{"TwoFilesToExplain",
                {"--explain", "a.txt", "b.txt"},
                "",
                "more than one file named: only --check and --report take several"},
        trouble{"StandardInputTwice",
                {"--check", "-", "a.txt", "-"},
                "",
                "- named more than once: standard input can be read only once"},
        trouble{"JsonWithoutCheck",
                {"--format=json", "a.txt"},
                "",
                "--format=json goes only with --check or --report: it writes verdicts, not a page"},
        trouble{"JsonToExplain",
                {"--explain", "--format=json"},
                "",
                "--format=json goes only with --check or --report: it writes verdicts, not a page"},
        trouble{"UnknownFormat",
                {"--check", "--format=xml", "a.txt"},
                "",
                "unknown format: xml; the formats are json and csv"},
        trouble{"FormatWithoutItsValue", {"--check", "--format", "json"}, "", "unknown option: --format"},
        trouble{"CheckAndExplain",
                {"--check", "--explain", "run.txt"},
                "",
                "--check and --explain do not go together: --check writes no page"},
        trouble{"ReportAndCheck",
                {"--report", "a.txt", "--check"},
                "",
                "--report and --check do not go together: --report checks every file itself"},
        trouble{"ReportAndExplain",
                {"--explain", "--report", "a.txt"},
                "",
                "--report and --explain do not go together: --report writes the class's page"},
        trouble{"UnknownSort",
                {"--sort=heap", "run.txt"},
                "",
                "unknown sort: heap; the sorts are quick, exchange (or bubble), insertion and selection"},
        trouble{"SortNamedInAnotherCase",
                {"--sort=Bubble"},
                "",
                "unknown sort: Bubble; the sorts are quick, exchange (or bubble), insertion and selection"},
        trouble{"SortWithoutItsName", {"--sort", "quick"}, "", "unknown option: --sort"},
        trouble{"SortAndCheck",
                {"--check", "--sort=insertion", "run.txt"},
                "",
                "--sort and --check do not go together: --check writes no page"},
        trouble{"QuickSortAndCheck",
                {"--sort=quick", "--check"},
                "",
                "--sort and --check do not go together: --check writes no page"},
        trouble{"SortAndReport",
                {"--report", "--sort=selection", "a.txt"},
                "",
                "--sort and --report do not go together: --report writes the class's page"},
        trouble{"SortOfNoRun",
                {"--sort=exchange"},
                "hello\n",
                "line 1 is not the title line \" testing quick sort \""},
        trouble{"SortOfTwoFiles",
                {"--sort=exchange", "a.txt", "b.txt"},
                "",
                "more than one file named: only --check and --report take several"},
        trouble{"CsvWithoutCheck",
                {"--format=csv", "a.txt"},
                "",
                "--format=csv goes only with --check: it writes a verdict per file"},
        trouble{"CsvReport",
                {"--report", "--format=csv", "a.txt"},
                "",
                "--format=csv goes only with --check: it writes a verdict per file"},
        trouble{
            "NamesWithVerdictLines", {"--check", "--names", "names.tsv", "a.txt", "b.txt"}, "", namesalone},
        trouble{"NamesWithJsonVerdicts",
                {"--check", "--format=json", "--names=names.tsv", "a.txt"},
                "",
                namesalone},
        trouble{"NamesWithAPage", {"--names", "names.tsv", "a.txt"}, "", namesalone},
        trouble{"NamesWithoutItsFile",
                {"--report", "a.txt", "--names"},
                "",
                "--names needs a file: --names NAMES"},
        trouble{"NamesTwice",
                {"--report", "--names", "a.tsv", "--names=b.tsv", "a.txt"},
                "",
                "--names given more than once: one file holds the learners' names"},
        trouble{"NamesAndTheRunsFromStandardInput",
                {"--report", "--names", "-"},
                "",
                "--names - and the file -: standard input can be read only once"},
        // The names are read before any file, and a fault in them stops the check.
        trouble{"NamesUnreadable",
                {"--report", "--names", "/nonexistent/names.tsv", "/nonexistent/a.txt"},
                "",
                "cannot read the names file /nonexistent/names.tsv: No such file or directory"},
        trouble{"NamesAFolder",
                {"--check", "--format=csv", "--names", "/", "/nonexistent/a.txt"},
                "",
                "cannot read the names file /: Is a directory"},
        trouble{"NamesWithoutATab",
                {"--report", "--names", "-", "/nonexistent/a.txt"},
                "a.txt\tAda\nb.txt Bob\n",
                "names file -: line 2 has no tab between the file's name and the learner's name"},
        trouble{"NamesOfAFileTwice",
                {"--check", "--format=csv", "--names", "-", "/nonexistent/a.txt"},
                "/nonexistent/a.txt\tAda\n/nonexistent/a.txt\tAnn\n",
                "names file -: line 2 names /nonexistent/a.txt again, as line 1 does"},
        trouble{"NamesOverAMegabyte",
                {"--report", "--names", "-", "/nonexistent/a.txt"},
                std::string((1 << 20) + 1, 'x'),
                "names file -: it is over 1 MiB"}),
    [](const ::testing::TestParamInfo<trouble>& param) { return std::string(param.param.name); });

// Status 1 means a run that departs, so a refused write of any output is 2.
TEST(View, RefusedOutputIsTroubleToo) {
    // The list has a call for each kind of output: pages, help, version, verdict lines, JSON and
    // CSV. --check with one exact file would write nothing and so could not fail, which is why it
    // names the file twice here. The first element spells out its type because the type of the
    // list is deduced from it; the bare braces after it give none.
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{goldenrun},
                                                      {"--explain", goldenrun},
                                                      {"--version"},
                                                      {"--help"},
                                                      {"--check", goldenrun, goldenrun},
                                                      {"--check", "--format=json", goldenrun},
                                                      {"--check", "--format=csv", goldenrun},
                                                      {"--report", goldenrun},
                                                      {"--report", "--format=json", goldenrun}}) {
        // The run itself is exact, so the status of 2 can come only from the refused write. Short
        // outputs matter as much as pages: a buffered stream may accept them and report the error
        // no sooner than when it is flushed.
        const outcome run = runprogram(view, arguments, outputto::fulldevice);
        EXPECT_EQ(run.exitstatus, 2) << arguments.front();
        EXPECT_EQ(run.err, "sorttrace-view: output device error: No space left on device\n")
            << arguments.front();
    }
}

// Each sort's page of a checked run's array: the quick sort's is the page
// without --sort, byte for byte; bubble is the exchange sort; a run that
// departs is still told with status 1, and with --explain gets the quick
// sort's explanation, since it is the quick sort's run that it departs from.
TEST(View, WritesThePageOfTheChosenSort) {
    const outcome plain = runprogram(view, {goldenrun});
    // Stops here if the plain page failed, since it is the measure for the quick sort's page below
    // and two empty outputs would compare equal.
    ASSERT_EQ(plain.exitstatus, 0);
    const outcome quick = runprogram(view, {"--sort=quick", goldenrun});
    EXPECT_EQ(quick.exitstatus, 0);
    EXPECT_EQ(quick.out, plain.out);
    // An option with two pieces of text that its page must contain. The title has the apostrophe
    // as an HTML character reference, as the page's source has it.
    struct chosen {
        const char* option;
        const char* title;
        const char* table;
    };
    // Exchange and bubble expect the same title and table, since they are two names for one sort.
    const std::array<chosen, 4> titles{{
        {"--sort=exchange", "<title>The exchange sort of the run&#39;s array, sweep by sweep</title>",
         "<table class=\"run simple exchange\" data-predicts>"},
        {"--sort=bubble", "<title>The exchange sort of the run&#39;s array, sweep by sweep</title>",
         "<table class=\"run simple exchange\" data-predicts>"},
        {"--sort=insertion", "<title>The insertion sort of the run&#39;s array, element by element</title>",
         "<table class=\"run simple insertion\" data-predicts>"},
        {"--sort=selection", "<title>The selection sort of the run&#39;s array, position by position</title>",
         "<table class=\"run simple selection\" data-predicts>"},
    }};
    for (const auto& [option, title, table] : titles) {
        const outcome page = runprogram(view, {option, goldenrun});
        EXPECT_EQ(page.exitstatus, 0) << option;
        EXPECT_EQ(page.err, "") << option;
        EXPECT_TRUE(ispage(page.out)) << option;
        EXPECT_NE(page.out.find(title), std::string::npos) << option;
        // The sort's own table, not the quick sort's lesson.
        EXPECT_NE(page.out.find(table), std::string::npos) << option;
        EXPECT_EQ(page.out.find("class=\"step predict\""), std::string::npos) << option;
    }
    // Beyond the two markers checked above, the whole pages of the two names must match. The
    // second call puts the option after the file, so this also shows that options may follow a
    // file name.
    EXPECT_EQ(runprogram(view, {"--sort=bubble", goldenrun}).out,
              runprogram(view, {goldenrun, "--sort=exchange"}).out);
    // The last --sort given is the one taken.
    EXPECT_EQ(runprogram(view, {"--sort=selection", "--sort=insertion", goldenrun}).out,
              runprogram(view, {"--sort=insertion", goldenrun}).out);

    std::string run = readfile(goldenrun);
    run.replace(run.find("diagnostic output from quicksort"), 10, "diagnostix");
    // A chosen sort does not excuse a run that departs: the status is 1, the position is named as
    // without --sort, and no page of the insertion sort is written.
    const outcome departs = runprogram(view, {"--sort=insertion"}, outputto::file, run);
    EXPECT_EQ(departs.exitstatus, 1);
    EXPECT_EQ(departs.out, "");
    EXPECT_TRUE(departs.err.starts_with("sorttrace-view: line 16, column 11: ")) << departs.err;
    const outcome explained = runprogram(view, {"--sort=insertion", "--explain"}, outputto::file, run);
    EXPECT_EQ(explained.exitstatus, 1);
    // With both options --explain decides the page, which must equal the one written without
    // --sort.
    EXPECT_EQ(explained.out, runprogram(view, {"--explain"}, outputto::file, run).out);
}

TEST(View, HelpAndVersion) {
    const outcome help = runprogram(view, {"--help"});
    EXPECT_EQ(help.exitstatus, 0);
    // The search is bound to position 0, so these three lines must open the help text, while
    // whatever follows them may change without touching this test.
    EXPECT_EQ(help.out.rfind("usage: sorttrace-view [--check | --explain] [--] [FILE]\n"
                             "       sorttrace-view [--explain] --sort=NAME [--] [FILE]\n"
                             "       sorttrace-view --check [--format=json] [--] [FILE...]\n",
                             0),
              0U)
        << help.out;
    const outcome version = runprogram(view, {"--version"});
    EXPECT_EQ(version.exitstatus, 0);
    // The version comes from the build and is joined to the literals around it. The whole output
    // is compared, so nothing may follow the version's line end.
    EXPECT_EQ(version.out, "sorttrace-view " SORTTRACE_VERSION "\n");
}

// A class checked at once: one verdict per file on standard output, in the
// order given, and the worst status.
const std::string golden = SORTTRACE_GOLDEN_DIR;

// Kept as bare text because the outputs wrap it differently: after "note: " in a batch or on
// standard error, and as a quoted field in JSON and CSV. It holds no quote and no line break, so
// it can be put into any of these as it is.
const std::string leftscannote =
    "in pass 2 of the split of 1..15 the input's left scan goes on past position 4, whose 88 equals the "
    "pivot 88: "
    "the left scan stops at the first element not below the pivot (<, not <=)";

// A run's first two lines and then a line of its own: a run that departs
// where nothing tells why.
const std::string cutrun =
    " testing quick sort \n  200   17   93    5  250   61   17  140    8  199   33   76  120    2   "
    "45\noops\n";

// Both streams are compared whole, and the case says which of them has the verdict: standard
// output for a batch, standard error for a single file. The option-like names further down use
// this type too.
struct classcheck {
    const char* name;
    std::vector<std::string> arguments;
    std::string input;
    std::string out;
    std::string err;
    int exitstatus;
    friend void PrintTo(const classcheck& c, std::ostream* os) { *os << c.name; }
};

class ClassCheck : public ::testing::TestWithParam<classcheck> {};

// The status of a batch is the highest among its files: 0 if all are in order, 1 if a run departs,
// 2 if an input is no run or cannot be read. The position of the worst file does not matter.
TEST_P(ClassCheck, WritesAVerdictPerFileAndTheWorstStatus) {
    const classcheck& c = GetParam();
    const outcome run = runprogram(view, c.arguments, outputto::file, c.input);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.exitstatus, c.exitstatus);
}

// A batch line adds the name of the mistake in brackets where one is known, and the note goes on
// an indented line. A file name is quoted when it would make the line misleading: one with a line
// end, an escape byte, a bidirectional control, or a colon and space, since "a.txt: exact" would
// read as a verdict. Plain quotes in a name are no reason for that. In the quoted name U+202E
// appears as its three bytes, E2 80 AE.
INSTANTIATE_TEST_SUITE_P(
    Classes, ClassCheck,
    ::testing::Values(
        classcheck{
            "ExactAndDeparting",
            {"--check", golden + "/duplicates.txt", golden + "/faulty/left-scan-passes-equal.txt"},
            "",
            golden + "/duplicates.txt: exact\n" + golden +
                "/faulty/left-scan-passes-equal.txt: line 8, column 11: the left field of pass 2 of split "
                "of 1..15 should be 4, found 6 [left-scan-passes-equal]\n  note: " +
                leftscannote + "\n",
            "",
            1},
        classcheck{
            "DepartingNotARunAndMissing",
            {"--check", golden + "/faulty/no-step-after-exchange.txt", "-", "/nonexistent/run.txt"},
            "hello\n",
            golden +
                "/faulty/no-step-after-exchange.txt: line 8, column 33: the right field of pass 2 of split "
                "of 1..15 should be 14, found 15 [no-step-after-exchange]\n  note: in pass 1 of the split of "
                "1..15 the input exchanges positions 5 and 15 and the next pass starts with right still at "
                "15: "
                "after an exchange right moves down one, to 14, as left moves up one\n"
                "-: line 1 is not the title line \" testing quick sort \"\n"
                "/nonexistent/run.txt: cannot read the file: No such file or directory\n",
            "",
            2},
        classcheck{"AllExactWithTheOptionAmongThem",
                   {golden + "/ascending.txt", "--check", golden + "/descending.txt", golden + "/equal.txt"},
                   "",
                   golden + "/ascending.txt: exact\n" + golden + "/descending.txt: exact\n" + golden +
                       "/equal.txt: exact\n",
                   "",
                   0},
        classcheck{
            "DepartingWithoutANoteThenExact",
            {"--check", "-", golden + "/pivotlargest.txt"},
            cutrun,
            "-: line 3, column 1: the first heading of pass 1 of split of 1..15 should be \" diagnostic "
            "output from split\", found \"oops\"\n" +
                golden + "/pivotlargest.txt: exact\n",
            "",
            1},
        // NOLINTBEGIN(misc-misleading-bidirectional): a name holds one on purpose
        classcheck{
            "NamesThatWouldBreakTheLine",
            {"--check", "/nonexistent/two\nlines.txt", "/nonexistent/\x1b[2J",
             "/nonexistent/ada\u202Etxt.exe", "/nonexistent/a.txt: exact", "/nonexistent/say \"hi\".txt",
             "/"},
            "",
            "\"/nonexistent/two\\nlines.txt\": cannot read the file: No such file or directory\n"
            "\"/nonexistent/\\x1B[2J\": cannot read the file: No such file or directory\n"
            "\"/nonexistent/ada\\xE2\\x80\\xAEtxt.exe\": cannot read the file: No such file or directory\n"
            "\"/nonexistent/a.txt: exact\": cannot read the file: No such file or directory\n"
            "/nonexistent/say \"hi\".txt: cannot read the file: No such file or directory\n"
            "/: cannot read the file: Is a directory\n",
            "",
            2},
        // NOLINTEND(misc-misleading-bidirectional)
        // One file, or standard input alone, keeps the single verdict on standard error.
        classcheck{
            "OneFileAsBefore",
            {"--check", golden + "/faulty/left-scan-passes-equal.txt"},
            "",
            "",
            "sorttrace-view: line 8, column 11: the left field of pass 2 of split of 1..15 should be 4, "
            "found 6\nsorttrace-view: note: " +
                leftscannote + "\n",
            1},
        classcheck{"StandardInputAsBefore",
                   {"--check", "-"},
                   "hello\n",
                   "",
                   "sorttrace-view: line 1 is not the title line \" testing quick sort \"\n",
                   2}),
    [](const ::testing::TestParamInfo<classcheck>& param) { return std::string(param.param.name); });

// A folder of the test's own, removed with everything in it at the end.
class scratchfolder {
public:
    // mkdtemp replaces the six X characters in place and creates the folder, so it needs a buffer
    // it may write to, and the name is known only after the call. The name is unique, so tests
    // running at the same time do not meet in one folder.
    scratchfolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sorttrace-view-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "cannot make a folder like " << pattern;
        }
        path_ = pattern;
    }
    ~scratchfolder() {
        // With an error code passed in, remove_all reports a failure there instead of throwing a
        // filesystem error out of the destructor. The result is dropped, so a folder that cannot
        // be removed does not fail a test.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // The folder has one owner. A copy would remove it at the end of its own life while the first
    // object still hands out paths in it.
    scratchfolder(const scratchfolder&) = delete;
    scratchfolder& operator=(const scratchfolder&) = delete;
    scratchfolder(scratchfolder&&) = delete;
    scratchfolder& operator=(scratchfolder&&) = delete;

    // The path of a file of that name in the folder, written with the content.
    [[nodiscard]] std::string file(const std::string& name, const std::string& content) const {
        std::string path = path_ + "/" + name;
        // Binary mode writes the bytes as they are, which matters for contents with NUL bytes or
        // carriage returns. The stream is closed when the function returns, before the caller can
        // hand the path to a program.
        std::ofstream out(path, std::ios::binary);
        out << content;
        EXPECT_TRUE(out.good()) << "cannot write " << path;
        return path;
    }
    [[nodiscard]] const std::string& path() const { return path_; }

private:
    std::string path_;
};

// One verdict as tests/jsonlines.py writes it back after Python's parser read
// it: a line and a column of 0, and an empty string, stand for null.
std::string readback(const std::string& file, int status, int line, int column, const std::string& message,
                     const std::string& note, const std::string& mistake) {
    // Turns 0 into null, so 8 becomes "int 8". This works because lines and columns count from 1.
    // The status is written without this helper, since 0 is a real value there.
    const auto number = [](int value) {
        return value == 0 ? std::string("null") : "int " + std::to_string(value);
    };
    // Puts the length in bytes before the text: "the input is empty" becomes "str 18 the input is
    // empty". The length makes a file name with a line end in it unambiguous, though the record
    // itself is made of lines.
    const auto text = [](const std::string& value) {
        return value.empty() ? std::string("null") : "str " + std::to_string(value.size()) + " " + value;
    };
    return "{\nfile: " + text(file) + "\nstatus: int " + std::to_string(status) + "\nline: " + number(line) +
           "\ncolumn: " + number(column) + "\nmessage: " + text(message) + "\nnote: " + text(note) +
           "\nmistake: " + text(mistake) + "\n}\n";
}

// Sends the verdicts through a real JSON parser and compares what it understood, so the escaping
// is judged by the parser and not by literals written here. The build must name both the Python
// program and the script; without them the test is skipped and not passed.
TEST(View, WritesJsonVerdictsThatAJsonParserReadsBack) {
#if defined(SORTTRACE_PYTHON) && defined(SORTTRACE_JSONLINES)
    const scratchfolder folder;
    // The names hold what JSON must escape or carry through: quotes, a line end, a backslash,
    // letters outside ASCII and a byte that is not UTF-8. The contents vary as well, so that each
    // status and both null and filled fields occur.
    const std::string exact = folder.file("say \"hi\".txt", readfile(golden + "/duplicates.txt"));
    const std::string departs =
        folder.file("two\nlines.txt", readfile(golden + "/faulty/left-scan-passes-equal.txt"));
    const std::string notarun = folder.file("back\\slash.txt", "hello\n");
    const std::string nonote = folder.file("Gr\u00fc\u00dfe, \u00d1and\u00fa.txt", cutrun);
    const std::string binary = folder.file("bin\xff.txt", cutrun.substr(0, 97) + std::string("ab\0cd\n", 6));
    const std::string missing = folder.path() + "/missing.txt";

    // The dash has no input given to it, so standard input is the empty one of the expected
    // verdicts. The last path names a file that was not created.
    const outcome run =
        runprogram(view, {"--check", "--format=json", exact, departs, notarun, nonote, binary, "-", missing});
    EXPECT_EQ(run.exitstatus, 2);
    EXPECT_EQ(run.err, "");
    const outcome parsed = runprogram(SORTTRACE_PYTHON, {SORTTRACE_JSONLINES}, outputto::file, run.out);
    ASSERT_EQ(parsed.exitstatus, 0) << parsed.err << run.out;
    // The objects must come in the order of the arguments. Where a file is no run, the line may
    // still be known while the column is null, as for notarun, and both are null when there is
    // nothing to point at.
    EXPECT_EQ(
        parsed.out,
        readback(exact, 0, 0, 0, "", "", "") +
            readback(departs, 1, 8, 11,
                     "line 8, column 11: the left field of pass 2 of split of 1..15 should be 4, found 6",
                     leftscannote, "left-scan-passes-equal") +
            readback(notarun, 2, 1, 0, "line 1 is not the title line \" testing quick sort \"", "", "") +
            readback(
                nonote, 1, 3, 1,
                "line 3, column 1: the first heading of pass 1 of split of 1..15 should be \" diagnostic "
                "output from split\", found \"oops\"",
                "", "") +
            // The byte that is not UTF-8 comes back as U+FFFD.
            readback(folder.path() + "/bin\ufffd.txt", 2, 3, 3,
                     "the input is binary data: a NUL byte at line 3, column 3", "", "") +
            readback("-", 2, 0, 0, "the input is empty", "", "") +
            readback(missing, 2, 0, 0, "cannot read the file: No such file or directory", "", ""));

    // One file, here standard input, gets its object too.
    const outcome one = runprogram(view, {"--check", "--format=json"}, outputto::file, readfile(exact));
    EXPECT_EQ(one.exitstatus, 0);
    // Spelled out as raw JSON, which fixes the order of the keys and the blanks between them. Keys
    // without a value stay in the object as null. In the plain format a single exact run would
    // print nothing.
    EXPECT_EQ(
        one.out,
        "{\"file\": \"-\", \"status\": 0, \"line\": null, \"column\": null, \"message\": null, \"note\": "
        "null, \"mistake\": null}\n");
#else
    GTEST_SKIP() << "no Python to read the JSON back";
#endif
}

// A learner's files named like options, in a folder of their own, checked
// with every name after "--": each is a file, whatever its name.
class OptionLikeNames : public ::testing::TestWithParam<classcheck> {};

TEST_P(OptionLikeNames, AreFilesAfterTheOptionsEnd) {
    // Makes the files anew for each case and then runs the program inside the folder. That is what
    // lets a case give bare names such as --help; a folder in front of them would hide their
    // likeness to options.
    const scratchfolder folder;
    (void)folder.file("--help", readfile(golden + "/duplicates.txt"));
    (void)folder.file("--version", readfile(golden + "/faulty/left-scan-passes-equal.txt"));
    (void)folder.file("-x", "hello\n");
    (void)folder.file("--format=json", readfile(golden + "/pivotlargest.txt"));
    (void)folder.file("--", cutrun);
    const classcheck& c = GetParam();
    const outcome run = runprogram(view, c.arguments, surroundings{folder.path(), 20}, c.input);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.exitstatus, c.exitstatus);
}

const std::string leftscanmessage =
    "line 8, column 11: the left field of pass 2 of split of 1..15 should be 4, found 6";
const std::string cutrunmessage =
    "line 3, column 1: the first heading of pass 1 of split of 1..15 should be \" diagnostic output from "
    "split\", found \"oops\"";
// The text of cutrunmessage once more, with a backslash before each quote as JSON needs it. The
// two must be changed together.
const std::string cutrunjson =
    "line 3, column 1: the first heading of pass 1 of split of 1..15 should be \\\" diagnostic output from "
    "split\\\", found \\\"oops\\\"";
// What follows the file's name in the object of an exact run, up to the closing brace and the line
// end. The cases write the opening with the name themselves.
const std::string exactjson =
    "\"status\": 0, \"line\": null, \"column\": null, \"message\": null, \"note\": "
    "null, \"mistake\": null}\n";

// The first -- ends the options, so a second one is a file name like the others, and --format=json
// can be an option before it and a file after it. A single dash stands for standard input on
// either side. An option is matched by its whole name: --help.txt is unknown and is not taken for
// --help. It is the first unknown one that is reported, with -x left unsaid.
INSTANTIATE_TEST_SUITE_P(
    Names, OptionLikeNames,
    ::testing::Values(
        classcheck{
            "Lines",
            {"--check", "--", "--help", "--version", "-x", "--format=json", "--"},
            "",
            "--help: exact\n--version: " + leftscanmessage +
                " [left-scan-passes-equal]\n  note: " + leftscannote +
                "\n-x: line 1 is not the title line \" testing quick sort \"\n--format=json: exact\n--: " +
                cutrunmessage + "\n",
            "",
            2},
        classcheck{
            "Json",
            {"--check", "--format=json", "--", "--help", "--version", "-x", "--format=json", "--"},
            "",
            "{\"file\": \"--help\", " + exactjson +
                "{\"file\": \"--version\", \"status\": 1, \"line\": 8, \"column\": 11, \"message\": \"" +
                leftscanmessage + "\", \"note\": \"" + leftscannote +
                "\", \"mistake\": \"left-scan-passes-equal\"}\n"
                "{\"file\": \"-x\", \"status\": 2, \"line\": 1, \"column\": null, \"message\": \"line 1 "
                "is not the title line \\\" testing quick sort \\\"\", \"note\": null, \"mistake\": "
                "null}\n"
                "{\"file\": \"--format=json\", " +
                exactjson + "{\"file\": \"--\", \"status\": 1, \"line\": 3, \"column\": 1, \"message\": \"" +
                cutrunjson + "\", \"note\": null, \"mistake\": null}\n",
            "",
            2},
        // Before "--" options still stand anywhere, after files too.
        classcheck{"OptionsAfterAFileBeforeTheEnd",
                   {"./--help", "--check", "--format=json", "--", "--format=json"},
                   "",
                   "{\"file\": \"./--help\", " + exactjson + "{\"file\": \"--format=json\", " + exactjson,
                   "",
                   0},
        classcheck{"OneFile", {"--check", "--", "--help"}, "", "", "", 0},
        classcheck{"StandardInputAfterTheEnd",
                   {"--check", "--", "-"},
                   cutrun,
                   "",
                   "sorttrace-view: " + cutrunmessage + "\n",
                   1},
        // Without "--" such a name is an option, as in any program.
        classcheck{"UnknownOptionWithoutTheEnd",
                   {"--check", "--help.txt", "-x"},
                   "",
                   "",
                   "sorttrace-view: unknown option: --help.txt\n",
                   2}),
    [](const ::testing::TestParamInfo<classcheck>& param) { return std::string(param.param.name); });

// A Unix socket bound to the path, open for as long as the object lives.
class boundsocket {
public:
    // Binding is what creates the socket's file at the path. The object does not listen, because
    // the test needs just a file of that kind for the program to come upon.
    explicit boundsocket(const std::string& path) : descriptor_(socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The address has room for a short path only, and the temporary folder's path is part of
        // it. The comparison is strict to leave one byte for the closing NUL.
        EXPECT_LT(path.size(), sizeof address.sun_path) << path;
        // copy adds no NUL of its own. The address was set to zeros and the last byte is left out
        // of the copy, so the path ends in one.
        path.copy(static_cast<char*>(address.sun_path), sizeof address.sun_path - 1);
        EXPECT_EQ(bind(descriptor_, reinterpret_cast<const sockaddr*>(&address),  // NOLINT: the socket API
                       sizeof address),
                  0)
            << path;
    }
    // Closing the descriptor leaves the socket's file where it is; it goes when the scratch folder
    // is removed.
    ~boundsocket() { close(descriptor_); }
    // A copy would hold the same descriptor and close it a second time, by when the number may
    // belong to something else.
    boundsocket(const boundsocket&) = delete;
    boundsocket& operator=(const boundsocket&) = delete;
    boundsocket(boundsocket&&) = delete;
    boundsocket& operator=(boundsocket&&) = delete;

private:
    int descriptor_;
};

// What is not a regular file gets a verdict of its own, and the batch goes
// on: a FIFO that no process writes reads as empty, one written to is read
// as <(sorttrace) is, a directory, a device and a socket are refused.
TEST(View, ChecksABatchWithAFifoADirectoryADeviceAndASocket) {
    const scratchfolder folder;
    (void)folder.file("good.txt", readfile(golden + "/duplicates.txt"));
    (void)folder.file("bad.txt", "hello\n");
    // Nothing opens the FIFO for writing. An ordinary open for reading would wait for a writer for
    // ever, so this file tests that the program does not wait.
    ASSERT_EQ(mkfifo((folder.path() + "/fifo").c_str(), 0600), 0);
    ASSERT_EQ(mkdir((folder.path() + "/dir").c_str(), 0700), 0);
    const boundsocket listening(folder.path() + "/sock");
    // A pipe that holds a whole run and has no writer left but the test, whose
    // end does not reach the program.
    std::array<int, 2> pipeends{-1, -1};
    // Both ends start out closed to programs that are started. The write end has to stay so: if
    // the program inherited it, the pipe would keep a writer and reading it would not come to an
    // end.
    ASSERT_EQ(pipe2(pipeends.data(), O_CLOEXEC), 0);
    // Clears the flag on the read end alone, so that the program inherits it and can open it by
    // its number.
    ASSERT_EQ(fcntl(pipeends[0], F_SETFD, 0), 0);  // NOLINT: fcntl's variadic call
    const std::string run = readfile(golden + "/pivotlargest.txt");
    // The run is written before anything reads, so it has to fit into the pipe's buffer; a longer
    // one would block the test here. The count is compared to be sure that the whole run went in.
    ASSERT_EQ(write(pipeends[1], run.data(), run.size()), static_cast<ssize_t>(run.size()));
    // This was the last write end. With it closed, the reader gets the buffered run and then the
    // end of the input.
    close(pipeends[1]);
    // Names the descriptor by a path, in the way a shell passes a process substitution to a
    // command.
    const std::string piped = "/dev/fd/" + std::to_string(pipeends[0]);

    // bad.txt stands last, so its verdict shows that the batch got past the FIFO, the folder, the
    // device, the socket and the pipe.
    const outcome checked =
        runprogram(view, {"--check", "good.txt", "fifo", "dir", "/dev/null", "sock", piped, "bad.txt"},
                   surroundings{folder.path(), 20});
    close(pipeends[0]);
    // A program that waits on the FIFO has to be stopped by a signal, so a signal other than 0 is
    // read as a hang. It is checked first because the output compared below would then be cut
    // short.
    EXPECT_EQ(checked.signal, 0) << "the batch hung";
    EXPECT_EQ(checked.out,
              "good.txt: exact\n"
              "fifo: the input is empty\n"
              "dir: cannot read the file: Is a directory\n"
              "/dev/null: cannot read the file: Is a device\n"
              "sock: cannot read the file: Is a socket\n" +
                  piped +
                  ": exact\n"
                  "bad.txt: line 1 is not the title line \" testing quick sort \"\n");
    EXPECT_EQ(checked.err, "");
    EXPECT_EQ(checked.exitstatus, 2);

    // One such file alone says so on standard error.
    const outcome fifo = runprogram(view, {"--check", "fifo"}, surroundings{folder.path(), 20});
    EXPECT_EQ(fifo.signal, 0) << "the check hung";
    EXPECT_EQ(fifo.err, "sorttrace-view: the input is empty\n");
    EXPECT_EQ(fifo.exitstatus, 2);
}

// The class fixture of tests/golden/class: 40 files, given in the order of
// their names' bytes, as a shell's * in the C locale gives them.
const std::string classfolder = golden + "/class";

std::vector<std::string> classfiles() {
    std::vector<std::string> files;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(classfolder)) {
        // The folder also holds the names and the expected outputs, which have other endings and
        // must not be checked as runs. The bare file name is kept, since the program is run inside
        // the folder and prints names as they were given.
        if (entry.path().extension() == ".txt") {
            files.push_back(entry.path().filename().string());
        }
    }
    // A directory is listed in no defined order, while the expected files have a fixed one.
    // Strings compare byte by byte, whatever the locale.
    std::sort(files.begin(), files.end());
    return files;
}

// Takes the options by value, since it appends to them: first --, so that no file name can be read
// as an option, and then the files in order. Options placed after the call's own would be taken
// for files.
outcome onclass(std::vector<std::string> options) {
    const std::vector<std::string> files = classfiles();
    // A file added to the class or lost from it would make the stored outputs wrong. The count
    // says so plainly, before a long comparison fails.
    EXPECT_EQ(files.size(), 40U);
    options.emplace_back("--");
    options.insert(options.end(), files.begin(), files.end());
    return runprogram(view, options, surroundings{classfolder, 60});
}

TEST(ClassReport, WritesTheClassAsCsvAndJson) {
    // names.tsv is found without a path because the program runs in the class folder. The status
    // of 2 means that at least one of the files is no run or cannot be read; the table is written
    // whole all the same.
    const outcome csv = onclass({"--check", "--format=csv", "--names", "names.tsv"});
    EXPECT_EQ(csv.out, readfile(classfolder + "/class.csv"));
    EXPECT_EQ(csv.err, "");
    EXPECT_EQ(csv.exitstatus, 2);
    const outcome json = onclass({"--report", "--format=json", "--names", "names.tsv"});
    EXPECT_EQ(json.out, readfile(classfolder + "/report.json"));
    EXPECT_EQ(json.err, "");
    EXPECT_EQ(json.exitstatus, 2);
}

// check.jsonl is what --check --format=json wrote for the class before the
// report and the CSV were added: the manual page's format, byte for byte.
TEST(ClassReport, LeavesTheJsonVerdictsAsTheyWere) {
    // No names are given here, since --names is refused with JSON verdicts. The objects have no
    // name key either, unlike those of the JSON report.
    const outcome json = onclass({"--check", "--format=json"});
    EXPECT_EQ(json.out, readfile(classfolder + "/check.jsonl"));
    EXPECT_EQ(json.err, "");
    EXPECT_EQ(json.exitstatus, 2);
}

// One exact and one departing run give status 1 for the report as they do for --check. The page is
// checked by its opening alone; the JSON below spells out what a report counts.
TEST(ClassReport, WritesThePageInOneGoWithTheWorstStatus) {
    const outcome page = runprogram(
        view, {"--report", "--", golden + "/duplicates.txt", golden + "/faulty/left-scan-passes-equal.txt"});
    EXPECT_EQ(page.out.rfind("<!DOCTYPE html>", 0), 0U) << page.out.substr(0, 200);
    EXPECT_EQ(page.err, "");
    EXPECT_EQ(page.exitstatus, 1);
    // Standard input alone, when no file is named.
    const outcome one =
        runprogram(view, {"--report", "--format=json"}, outputto::file, readfile(golden + "/equal.txt"));
    // The report wraps the verdicts in one object with a summary before them, where --check writes
    // one object per line. Without a names file the name repeats the file, here the dash for
    // standard input. Both lists are present even when there is nothing in them.
    EXPECT_EQ(
        one.out,
        "{\"summary\": {\"files\": 1, \"exact\": 1, \"departs\": 0, \"notarun\": 0, \"mistakes\": []},\n"
        "\"files\": [\n{\"file\": \"-\", \"name\": \"-\", \"status\": 0, \"line\": null, \"column\": null, "
        "\"message\": null, \"note\": null, \"mistake\": null}]}\n");
    EXPECT_EQ(one.exitstatus, 0);
}

// Names a learner may give a file, and names a names file may give a
// learner: HTML, quotes, commas, line ends, bytes that are not UTF-8, a
// formula; and a trace whose own text is hostile.
TEST(ClassReport, EscapesHostileNamesAndContents) {
    const scratchfolder folder;
    (void)folder.file("two\nlines.txt", readfile(golden + "/faulty/left-scan-passes-equal.txt"));
    (void)folder.file("bin\xff.txt", readfile(golden + "/duplicates.txt"));
    (void)folder.file("<b>&amp;\".txt", cutrun.substr(0, 97) + "<b>\"hi\", =x\n");
    (void)folder.file("=cmd.txt", readfile(golden + "/equal.txt"));
    (void)folder.file(
        "names.tsv",
        "bin\xff.txt\t<img src=x onerror=alert(1)>, \"Bo\"\n=cmd.txt\t@Ann\r\nnobody.txt\tNo One\n");
    // The order here is the order expected in both outputs. names.tsv is in the folder but not in
    // this list, so it is read for the names and not checked as a run.
    const std::vector<std::string> files = {"two\nlines.txt", "bin\xff.txt", "<b>&amp;\".txt", "=cmd.txt"};
    // The files are appended last, which is why both calls below end their options with --.
    const auto run = [&](std::vector<std::string> options) {
        options.insert(options.end(), files.begin(), files.end());
        return runprogram(view, options, surroundings{folder.path(), 60});
    };
    // A line of the names that names no file given is said, and not used.
    const std::string warning =
        "sorttrace-view: names file names.tsv: line 3 names nobody.txt, which is not among the files; its "
        "name "
        "is not used\n";
    // The found text with its quotes escaped for JSON. The angle brackets stay as they are: they
    // mean nothing in JSON, and escaping them would change the message.
    const std::string messagejson =
        "line 3, column 1: the first heading of pass 1 of split of 1..15 should be \\\" diagnostic output "
        "from "
        "split\\\", found \\\"<b>\\\"hi\\\", =x\\\"";
    const outcome csv = run({"--check", "--format=csv", "--names", "names.tsv", "--"});
    // A field with a comma, a quote or a line break is put in quotes, with quotes inside it
    // doubled; =cmd.txt and @Ann get an apostrophe in front, so that a spreadsheet reads them as
    // text and not as a formula. Rows end in CR LF, while the line end inside the first name stays
    // a bare LF. A file that the names do not mention has its own name in the second column too.
    EXPECT_EQ(
        csv.out,
        "file,name,status,line,column,mistake,message,note\r\n"
        "\"two\nlines.txt\",\"two\nlines.txt\",1,8,11,left-scan-passes-equal,\"line 8, column 11: the left "
        "field of pass 2 of split of 1..15 should be 4, found 6\",\"" +
            leftscannote +
            "\"\r\n"
            "bin\uFFFD.txt,\"<img src=x onerror=alert(1)>, \"\"Bo\"\"\",0,,,,,\r\n"
            "\"<b>&amp;\"\".txt\",\"<b>&amp;\"\".txt\",1,3,1,,\"line 3, column 1: the first heading of "
            "pass 1 of split of 1..15 should be \"\" diagnostic output from split\"\", found "
            "\"\"<b>\"\"hi\"\", =x\"\"\",\r\n"
            "'=cmd.txt,'@Ann,0,,,,,\r\n");
    EXPECT_EQ(csv.err, warning);
    // Two runs depart, which gives 1. The unused name is a warning and does not raise the status.
    EXPECT_EQ(csv.exitstatus, 1);

    // Uses the other spelling of --names, with an equals sign, and expects the same names and the
    // same warning.
    const outcome json = run({"--report", "--format=json", "--names=names.tsv", "--"});
    // The apostrophes of the CSV do not appear, since they are for spreadsheets. The line of @Ann
    // ended in CR LF in the names file, and the CR is not part of the name. Two runs depart but
    // the mistakes add up to 1, because the run with the altered heading matches no named mistake
    // and has null there. The byte that is not UTF-8 still matched its line in the names and
    // becomes U+FFFD only in the output.
    EXPECT_EQ(
        json.out,
        "{\"summary\": {\"files\": 4, \"exact\": 2, \"departs\": 2, \"notarun\": 0, \"mistakes\": [\n"
        "{\"mistake\": \"left-scan-passes-equal\", \"count\": 1, \"files\": [\"two\\nlines.txt\"]}]},\n"
        "\"files\": [\n"
        "{\"file\": \"two\\nlines.txt\", \"name\": \"two\\nlines.txt\", \"status\": 1, \"line\": 8, "
        "\"column\": 11, \"message\": \"line 8, column 11: the left field of pass 2 of split of 1..15 should "
        "be 4, found 6\", \"note\": \"" +
            leftscannote +
            "\", \"mistake\": \"left-scan-passes-equal\"},\n"
            "{\"file\": \"bin\uFFFD.txt\", \"name\": \"<img src=x onerror=alert(1)>, \\\"Bo\\\"\", "
            "\"status\": "
            "0, \"line\": null, \"column\": null, \"message\": null, \"note\": null, \"mistake\": null},\n"
            "{\"file\": \"<b>&amp;\\\".txt\", \"name\": \"<b>&amp;\\\".txt\", \"status\": 1, \"line\": 3, "
            "\"column\": 1, \"message\": \"" +
            messagejson +
            "\", \"note\": null, \"mistake\": null},\n"
            "{\"file\": \"=cmd.txt\", \"name\": \"@Ann\", \"status\": 0, \"line\": null, \"column\": null, "
            "\"message\": null, \"note\": null, \"mistake\": null}]}\n");
    EXPECT_EQ(json.err, warning);
    EXPECT_EQ(json.exitstatus, 1);
}

}  // namespace
}  // namespace sorttrace::testsupport
