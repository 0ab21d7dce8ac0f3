// The browser page's calls: the replay's reader and messages, the run's exact
// text, the view's page and the checker, for one run shown at a time.
#include "webrun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "capture.h"
#include "goldenruns.h"
#include "htmlpage.h"
#include "simplepage.h"

namespace sorttrace {
namespace {

using testsupport::goldenfile;

std::string golden(const std::string& name) {
    return goldenfile(name);
}

// The values of a run's array line, separated as given.
std::string arrayvalues(const std::string& run, std::string_view separator) {
    const std::size_t start = run.find('\n') + 1;
    std::istringstream line(run.substr(start, run.find('\n', start) - start));
    std::string values;
    for (int value = 0; line >> value;) {
        values.append(values.empty() ? "" : std::string(separator)).append(std::to_string(value));
    }
    return values;
}

const elementarray ascending({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});

class WebRunOfGoldenRun : public ::testing::TestWithParam<std::string> {};

TEST_P(WebRunOfGoldenRun, ShowsTheReplaysTextAndTheViewsPageForTheValues) {
    const std::string run = golden(GetParam() + ".txt");
    const std::string spaced = arrayvalues(run, " ");
    for (const std::string_view separator : {",", " ", ", ", "\t", " ,"}) {
        webrun web(ascending);
        ASSERT_TRUE(web.showvalues(arrayvalues(run, separator))) << web.message();
        EXPECT_EQ(web.text(), run);
        EXPECT_EQ(web.message(), "");
        EXPECT_EQ(web.values(), arrayvalues(run, ","));
        EXPECT_EQ(web.title(), "Quick sort of " + spaced);
        EXPECT_EQ(web.fragment().rfind("<h1>Quick sort of " + spaced + "</h1>\n", 0), 0U);
        // The view's table of steps, every row a step the step script can show.
        EXPECT_NE(web.fragment().find("<table"), std::string::npos);
        EXPECT_NE(web.fragment().find("data-step=\"1\""), std::string::npos);
        EXPECT_EQ(web.fragment().find("<head"), std::string::npos);
        // The fold of the run now shown, as the view's page has it, not of the run before.
        EXPECT_EQ(web.runtext(), runtext(checkrun(run).run));
    }
}

INSTANTIATE_TEST_SUITE_P(Arrays, WebRunOfGoldenRun, ::testing::ValuesIn(testsupport::goldenrunnames()),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

TEST(WebRun, TakesAnArrayLinePastedFromARun) {
    const std::string run = golden("duplicates.txt");
    webrun web(ascending);
    ASSERT_TRUE(web.showvalues(run.substr(run.find('\n') + 1, 76)));
    EXPECT_EQ(web.text(), run);
}

// Bad values: the replay's message, and the run shown stays as it was.
struct badvalues {
    const char* name;
    std::string text;
    std::string message;
    friend void PrintTo(const badvalues& bad, std::ostream* os) { *os << bad.name; }
};

class BadValues : public ::testing::TestWithParam<badvalues> {};

TEST_P(BadValues, GetTheReplaysMessageAndLeaveTheRunAsItWas) {
    webrun web(ascending);
    const std::string text = web.text();
    EXPECT_FALSE(web.showvalues(GetParam().text));
    EXPECT_EQ(web.message(), GetParam().message);
    EXPECT_EQ(web.text(), text);
    EXPECT_EQ(web.values(), "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15");
    EXPECT_TRUE(web.showvalues("15 14 13 12 11 10 9 8 7 6 5 4 3 2 1"));
    EXPECT_EQ(web.message(), "");
}

const std::string fourteen = "9,9,9,9,9,9,9,9,9,9,9,9,9,9";

INSTANTIATE_TEST_SUITE_P(
    Texts, BadValues,
    ::testing::Values(
        badvalues{"NotANumber", "1,2,abc,4,5,6,7,8,9,10,11,12,13,14,15",
                  "value 3 is not a whole number: \"abc\""},
        badvalues{"Fraction", "2.5 2 3 4 5 6 7 8 9 10 11 12 13 14 15",
                  "value 1 is not a whole number: \"2.5\""},
        badvalues{"OutOfRange", "200,17,300,5,250,61,17,140,8,199,33,76,120,2,45",
                  "the 3rd value, 300, is not a whole number from 1 to 250"},
        badvalues{"Zero", fourteen + ",0", "the 15th value, 0, is not a whole number from 1 to 250"},
        badvalues{"Negative", "9 -5", "the 2nd value, -5, is not a whole number from 1 to 250"},
        badvalues{"Huge", "99999999999999999999",
                  "the 1st value, 99999999999999999999, is not a whole number from 1 to 250"},
        badvalues{"ControlCharactersShownSafely", "1,\x1b[2J", "value 2 is not a whole number: \"?[2J\""},
        badvalues{"LongValueCut", std::string(40, 'x'),
                  "value 1 is not a whole number: \"" + std::string(20, 'x') + "...\""},
        badvalues{"Fourteen", fourteen, "expected 15 values, got 14"},
        badvalues{"Sixteen", fourteen + ",9,9", "expected 15 values, got 16"},
        badvalues{"SemicolonsDoNotSeparate", "1;2", "value 1 is not a whole number: \"1;2\""},
        badvalues{"Empty", "", "no values given: expected 15"},
        badvalues{"OnlySeparators", " ,\t, ", "no values given: expected 15"},
        // A NUL is a byte of the value it stands in, as the replay reads it: it cuts nothing off.
        badvalues{"NulInAValue", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15" + std::string(1, '\0') + ",999,abc",
                  "value 15 is not a whole number: \"15?\""}),
    [](const ::testing::TestParamInfo<badvalues>& param) { return std::string(param.param.name); });

TEST(WebRun, CheckerTakesAnExactRunAsTheRunShown) {
    const std::string run = golden("pivotlargest.txt");
    webrun web(ascending);
    EXPECT_EQ(web.check(run), verdict::same);
    EXPECT_EQ(web.message(), "");
    EXPECT_EQ(web.text(), run);
    EXPECT_EQ(web.values(), "200,17,93,5,250,61,17,140,8,199,33,76,120,2,45");
}

// The element just past the range in a(left), where the trace leaves the
// field open: the run shown, with the choice as the note.
TEST(WebRun, CheckerTakesTheOpenFieldsChoiceWithItsNote) {
    const std::string run = golden("pivotlargest.txt");
    const std::string zero = "         12          0         11         93        120";
    std::string choice = run;
    choice.replace(choice.find(zero), zero.size(), "         12        140         11         93        120");
    webrun web(ascending);
    EXPECT_EQ(web.check(choice), verdict::same);
    EXPECT_EQ(web.message(), "");
    EXPECT_EQ(web.note(),
              "a(left) past the range holds the element just past it, a choice the description leaves open");
    EXPECT_EQ(web.text(), run);
    EXPECT_EQ(web.check(run), verdict::same);
    EXPECT_EQ(web.note(), "");
}

// Checker cases: the view's two lines; for a run that departs, the
// explanation, and the run of the trace's array shown, opening at the step
// whose row shows where it departs; input that is not a run leaves the run
// shown as it was.
struct changedtrace {
    const char* name;
    std::string from;
    std::string to;
    verdict outcome;
    std::string message;
    std::string note;
    int departsat = -1;  // of pivotlargest's 34 steps: 2 and 3 its first split's passes, 33 the sorted array
    friend void PrintTo(const changedtrace& c, std::ostream* os) { *os << c.name; }
};

class ChangedTrace : public ::testing::TestWithParam<changedtrace> {};

TEST_P(ChangedTrace, GetsTheViewsVerdictMessageAndNote) {
    std::string run = golden("pivotlargest.txt");
    const std::size_t at = run.find(GetParam().from);
    ASSERT_NE(at, std::string::npos);
    run.replace(at, GetParam().from.size(), GetParam().to);
    webrun web(ascending);
    EXPECT_EQ(web.check(run), GetParam().outcome);
    EXPECT_EQ(web.message(), GetParam().message);
    EXPECT_EQ(web.note(), GetParam().note);
    EXPECT_EQ(web.explanation().empty(), GetParam().outcome != verdict::departs) << web.explanation();
    const std::string& page = web.fragment();
    if (GetParam().outcome == verdict::departs) {
        const std::string step = std::to_string(GetParam().departsat);
        EXPECT_EQ(web.values(), "200,17,93,5,250,61,17,140,8,199,33,76,120,2,45");
        EXPECT_EQ(web.text(), golden("pivotlargest.txt"));
        EXPECT_NE(page.find("<table class=\"run\" data-open-step=\"" + step + "\">"), std::string::npos);
        // One row marked, the one of that step, with the id the explanation's link leads to.
        const std::size_t row = page.find(" departs\" data-step=\"" + step + "\" id=\"step=" + step + "\"");
        EXPECT_NE(row, std::string::npos);
        EXPECT_EQ(row, page.rfind(" departs\" data-step="));
        EXPECT_EQ(page.find("id=\"step="), page.rfind("id=\"step="));
        EXPECT_NE(web.explanation().find("<a href=\"#step=" + step + "\">step " + step + ", "),
                  std::string::npos);
    } else {
        EXPECT_EQ(web.values(), "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15");
        EXPECT_NE(page.find("<table class=\"run\">"), std::string::npos);
        EXPECT_EQ(page.find(" departs\" data-step="), std::string::npos);
    }
}

const std::string none;

INSTANTIATE_TEST_SUITE_P(
    Traces, ChangedTrace,
    ::testing::Values(
        changedtrace{"ChangedLeftField", "         15        250         14",
                     "         14        250         14", verdict::departs,
                     "line 8, column 11: the left field of pass 2 of split of 1..15 should be 15, found 14",
                     none, 3},
        // Only a CR that stands just before an LF is part of a line end.
        changedtrace{
            "CarriageReturnInsideALine", " diagnostic output from split\n",
            " diagnostic output\r from split\n", verdict::departs,
            "line 3, column 19: the first heading of pass 1 of split of 1..15 should be \" diagnostic "
            "output from split\", found \" diagnostic output\" then a carriage return",
            "the input writes this heading otherwise than the run does: each heading is written character "
            "for "
            "character as the run writes it, spaces included",
            2},
        changedtrace{
            "CarriageReturnInPlaceOfALineEnd", " diagnostic output from split\n",
            " diagnostic output from split\r", verdict::departs,
            "line 3, column 30: the first heading of pass 1 of split of 1..15 should end here, found a "
            "carriage return",
            "this line ends in a carriage return alone (CR): the run's lines end in a line feed (LF), or CR "
            "LF",
            2},
        changedtrace{"CarriageReturnAfterTheLastLineEnd", "  200  250\n", "  200  250\n\r", verdict::departs,
                     "line 73, column 1: nothing should follow the end of the run, found a carriage return",
                     none, 33},
        changedtrace{"ByteOrderMark", " testing quick sort \n", "\xEF\xBB\xBF testing quick sort \n",
                     verdict::departs,
                     "line 1, column 1: the title line should be \" testing quick sort \", found a UTF-8 "
                     "byte-order mark",
                     "the input starts with a UTF-8 byte-order mark, which some editors add: save the run "
                     "without it, as UTF-8 without a mark or as plain ASCII",
                     0},
        changedtrace{
            "TabsBetweenFields", "          5        250         15         45        200\n",
            "\t5\t250\t15\t45\t200\n", verdict::departs,
            "line 5, column 1: the left field of pass 1 of split of 1..15 should be 5, found a tab",
            "this line has a tab where the run has spaces: every field is right-aligned with spaces, "
            "in 11 characters in the trace and 5 on the array lines",
            2},
        // A carriage return that ends line 1 makes a run that departs there.
        changedtrace{"CarriageReturnEndingTheTitle", " testing quick sort \n", " testing quick sort \r",
                     verdict::departs,
                     "line 1, column 21: the title line should end here, found a carriage return",
                     "this line ends in a carriage return alone (CR): the run's lines end in a line feed "
                     "(LF), or CR LF",
                     0},
        changedtrace{"NotARun", " testing quick sort \n", "testing\n", verdict::notarun,
                     "line 1 is not the title line \" testing quick sort \"", none}),
    [](const ::testing::TestParamInfo<changedtrace>& param) { return std::string(param.param.name); });

// The explanation marks the byte where the input departs, in the input's
// lines and in the run's, and the line that holds it.
TEST(WebRun, ExplanationMarksTheFirstDifferenceInBothTexts) {
    const std::string run = golden("pivotlargest.txt");
    std::string input = run;
    input.replace(input.find(" diagnostic output from split\n"), 30, " diagnostic output\r from split\n");
    webrun web(ascending);
    ASSERT_EQ(web.check(input), verdict::departs);
    const std::string& html = web.explanation();
    const std::size_t inputpre = html.find("<pre class=\"input\"");
    const std::size_t expectedpre = html.find("<pre class=\"expected\"");
    ASSERT_NE(inputpre, std::string::npos);
    ASSERT_NE(expectedpre, std::string::npos);
    EXPECT_EQ(html.find("<span class=\"line differs\">\u25b6 3 \u00b7diagnostic\u00b7output<mark>&lt;CR&gt;"
                        "</mark>\u00b7from\u00b7split\u21b5</span>",
                        inputpre),
              html.find("<span class=\"line differs\">", inputpre));
    EXPECT_EQ(
        html.find("<span class=\"line differs\">\u25b6 3 \u00b7diagnostic\u00b7output<mark>\u00b7</mark>"
                  "from\u00b7split\u21b5</span>",
                  expectedpre),
        html.find("<span class=\"line differs\">", expectedpre));
    EXPECT_GT(html.find("<span class=\"line differs\">", inputpre), inputpre);
    EXPECT_LT(html.find("<span class=\"line differs\">", inputpre), expectedpre);
    EXPECT_EQ(html.find("<mark>"), html.find("<mark>&lt;CR&gt;</mark>"));

    // The next call that succeeds, or that refuses values, leaves no explanation.
    EXPECT_FALSE(web.showvalues("1,2"));
    EXPECT_EQ(web.explanation(), "");
    EXPECT_EQ(web.note(), "");
    ASSERT_EQ(web.check(input), verdict::departs);
    EXPECT_EQ(web.check(run), verdict::same);
    EXPECT_EQ(web.explanation(), "");
    EXPECT_EQ(web.message(), "");
}

// CR LF line ends are not differences: the explanation shows the input as
// compared, without them.
TEST(WebRun, ExplanationOfACrLfRunShowsNoLineEndCarriageReturns) {
    std::string input;
    for (const char c : golden("pivotlargest.txt")) {
        input += c == '\n' ? "\r\n" : std::string(1, c);
    }
    input.replace(input.find("         15        250         14"), 33, "         14        250         14");
    webrun web(ascending);
    ASSERT_EQ(web.check(input), verdict::departs);
    EXPECT_EQ(web.message(),
              "line 8, column 11: the left field of pass 2 of split of 1..15 should be 15, found 14");
    const std::string& html = web.explanation();
    const std::size_t lines = html.find("<pre class=\"input\"");
    ASSERT_NE(lines, std::string::npos);
    EXPECT_NE(html.find("<span class=\"line differs\">\u25b6 8 ", lines), std::string::npos);
    EXPECT_EQ(html.find("&lt;CR&gt;", lines), std::string::npos);
}

// Every text the page keeps stays in the room it was given as the module
// started, whatever runs and checks come: none is left behind in the memory
// a check takes and gives back, so that the next check finds it whole.
TEST(WebRun, KeepsEachTextInTheRoomMadeAtTheStart) {
    webrun web(ascending);
    const auto where = [&web] {
        return std::vector<const char*>{web.text().data(),    web.fragment().data(), web.runtext().data(),
                                        web.message().data(), web.note().data(),     web.explanation().data(),
                                        web.values().data(),  web.title().data()};
    };
    const std::vector<const char*> room = where();
    const std::string deepest = golden("descending.txt");
    std::string tabbed = deepest;
    const std::string pass = "         16          0         15         10        150\n";
    tabbed.replace(tabbed.find(pass), pass.size(), "\t16\t0\t15\t10\t150\n");
    // A run's first two lines, a bad heading and line ends up to the limit.
    const std::size_t arrayend = deepest.find('\n', deepest.find('\n') + 1) + 1;
    std::string large = deepest.substr(0, arrayend) + "bad heading\n";
    large.resize(runsizelimit, '\n');

    EXPECT_TRUE(web.showvalues(arrayvalues(deepest, ",")));
    EXPECT_EQ(where(), room) << "the deepest run";
    EXPECT_EQ(web.check(tabbed), verdict::departs);
    EXPECT_NE(web.note(), "");
    EXPECT_NE(web.explanation(), "");
    EXPECT_EQ(where(), room) << "a check with a note and an explanation";
    EXPECT_EQ(web.check(large), verdict::departs);
    EXPECT_EQ(where(), room) << "a check of " << large.size() << " bytes";
    EXPECT_EQ(web.check(deepest), verdict::same);
    EXPECT_EQ(web.check("hello\n"), verdict::notarun);
    EXPECT_FALSE(web.showvalues("1,2,300"));
    EXPECT_EQ(where(), room) << "an exact run, then input that is not a run, then bad values";
}

// The C functions the page calls, on the run the module keeps.
TEST(WebCalls, ShowValuesSeedsAndChecks) {
    sorttrace_start();
    const std::string drawn = sorttrace_values();
    EXPECT_EQ(sorttrace_showvalues(drawn.data(), drawn.size()), 1);
    EXPECT_EQ(sorttrace_values(), drawn);

    // The values are the given bytes, a NUL among them, not a C string.
    const std::string nul = "15,14,13,12,11,10,9,8,7,6,5,4,3,2,1" + std::string(1, '\0') + ",999";
    EXPECT_EQ(sorttrace_showvalues(nul.data(), nul.size()), 0);
    EXPECT_STREQ(sorttrace_message(), "value 15 is not a whole number: \"1?\"");
    EXPECT_EQ(sorttrace_values(), drawn);
    EXPECT_EQ(sorttrace_showvalues(nul.data(), nul.find('\0')), 1);
    EXPECT_STREQ(sorttrace_values(), "15,14,13,12,11,10,9,8,7,6,5,4,3,2,1");
    EXPECT_EQ(sorttrace_showvalues(drawn.data(), drawn.size()), 1);

    const std::string bad = "1,2,300";
    EXPECT_EQ(sorttrace_showvalues(bad.data(), bad.size()), 0);
    EXPECT_STREQ(sorttrace_message(), "the 3rd value, 300, is not a whole number from 1 to 250");
    EXPECT_EQ(sorttrace_values(), drawn);

    const std::string run = golden("descending.txt");
    EXPECT_EQ(sorttrace_check(run.data(), run.size()), 0);
    EXPECT_EQ(sorttrace_text(), run);
    std::string tabbed = run;
    const std::string pass = "         16          0         15         10        150\n";
    tabbed.replace(tabbed.find(pass), pass.size(), "\t16\t0\t15\t10\t150\n");
    EXPECT_EQ(sorttrace_check(tabbed.data(), tabbed.size()), 1);
    EXPECT_STREQ(sorttrace_message(),
                 "line 5, column 1: the left field of pass 1 of split of 1..15 should be 16, found a tab");
    EXPECT_STREQ(
        sorttrace_note(),
        "this line has a tab where the run has spaces: every field is right-aligned with spaces, in 11 "
        "characters in the trace and 5 on the array lines");
    EXPECT_NE(std::string_view(sorttrace_explanation()).find("<mark>\u21e5</mark>"), std::string_view::npos);
    EXPECT_EQ(sorttrace_check(run.data(), 0), 2);
    EXPECT_STREQ(sorttrace_message(), "the input is empty");
    EXPECT_STREQ(sorttrace_note(), "");
    EXPECT_STREQ(sorttrace_explanation(), "");
    const std::string withnul = run.substr(0, 30) + std::string(1, '\0') + run.substr(31);
    EXPECT_EQ(sorttrace_check(withnul.data(), withnul.size()), 2);
    EXPECT_STREQ(sorttrace_message(), "the input is binary data: a NUL byte at line 2, column 10");
    EXPECT_STREQ(sorttrace_title(), "Quick sort of 150 140 130 120 110 100 90 80 70 60 50 40 30 20 10");
    EXPECT_NE(std::string_view(sorttrace_fragment()).find("<table"), std::string_view::npos);

    // The page hands the checker at most the limit and one byte: enough for it to refuse a larger input.
    EXPECT_EQ(sorttrace_sizelimit(), 1048576U);
    std::string padded = run;
    padded.resize(sorttrace_sizelimit(), ' ');
    EXPECT_EQ(sorttrace_check(padded.data(), padded.size()), 1);
    padded += ' ';
    EXPECT_EQ(sorttrace_check(padded.data(), padded.size()), 2);
    EXPECT_STREQ(sorttrace_message(), "the input holds more than 1048576 bytes");
    // The module's own room takes that many bytes too.
    char* const room = sorttrace_checkinput();
    std::copy(padded.begin(), padded.end(), room);
    EXPECT_EQ(sorttrace_check(room, padded.size()), 2);
    EXPECT_STREQ(sorttrace_message(), "the input holds more than 1048576 bytes");
    EXPECT_EQ(sorttrace_check(room, run.size()), 0);

    sorttrace_showrandom();
    EXPECT_EQ(std::string_view(sorttrace_text()).rfind(" testing quick sort \n", 0), 0U);
}

// The ready-made arrays by name, each shown as its run; an index out of
// range leaves the run as it was.
TEST(WebCalls, ShowsTheReadyMadeArrays) {
    sorttrace_start();
    EXPECT_STREQ(sorttrace_shapes(),
                 "ascending\ndescending\nall equal\ntwo values alternating\nfew distinct values\nfirst the "
                 "largest\nfirst the smallest");
    const auto shown = [] {
        std::vector<int> values;
        std::istringstream list{std::string(sorttrace_values())};
        for (std::string value; std::getline(list, value, ',');) {
            values.push_back(std::stoi(value));
        }
        return values;
    };
    ASSERT_EQ(sorttrace_showshape(0), 1);
    std::vector<int> values = shown();
    ASSERT_EQ(values.size(), 15U);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    ASSERT_EQ(sorttrace_showshape(2), 1);
    values = shown();
    EXPECT_EQ(std::count(values.begin(), values.end(), values.front()), 15);
    ASSERT_EQ(sorttrace_showshape(5), 1);
    values = shown();
    EXPECT_EQ(values.front(), *std::max_element(values.begin(), values.end()));
    // The run shown is the run of the values shown.
    EXPECT_EQ(std::string_view(sorttrace_text()).substr(21, 5),
              std::string(5 - std::to_string(values.front()).size(), ' ') + std::to_string(values.front()));
    const std::string before = sorttrace_values();
    EXPECT_EQ(sorttrace_showshape(7), 0);
    EXPECT_EQ(sorttrace_showshape(-1), 0);
    EXPECT_EQ(sorttrace_values(), before);
}

// The run shown under each sort: the simple sorts' page content for the
// run's array, the same as sorttrace-view --sort writes in its <main>; the
// array and its text stay. A new run keeps the sort; a check of a run that
// departs shows the quick sort's run, which it departs from.
TEST(WebRun, ShowsTheRunUnderTheChosenSort) {
    const std::string run = golden("duplicates.txt");
    const elementarray initial = checkrun(run).run.initial;
    webrun web(initial);
    const std::string quick = web.fragment();
    web.showsort(sortkind::insertion);
    EXPECT_EQ(web.sort(), sortkind::insertion);
    EXPECT_EQ(web.title(), "The insertion sort of the run's array, element by element");
    EXPECT_EQ(web.fragment(), simplecontent(sortkind::insertion, initial));
    EXPECT_EQ(web.text(), run);
    EXPECT_TRUE(web.showvalues("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15"));
    EXPECT_EQ(web.fragment(), simplecontent(sortkind::insertion, ascending));
    ASSERT_EQ(web.check(run), verdict::same);
    EXPECT_EQ(web.sort(), sortkind::insertion);
    EXPECT_EQ(web.fragment(), simplecontent(sortkind::insertion, initial));
    web.showsort(sortkind::quick);
    EXPECT_EQ(web.fragment(), quick);
    web.showsort(sortkind::selection);
    std::string departing = run;
    departing.replace(departing.find("left"), 4, "Left");
    ASSERT_EQ(web.check(departing), verdict::departs);
    EXPECT_EQ(web.sort(), sortkind::quick);
    EXPECT_EQ(web.fragment().rfind("<h1>Quick sort of ", 0), 0U);
}

TEST(WebCalls, NameTheSortsAndShowTheRunUnderOne) {
    sorttrace_start();
    EXPECT_STREQ(
        sorttrace_sorts(),
        "quick quick sort\nexchange exchange sort\ninsertion insertion sort\nselection selection sort");
    EXPECT_STREQ(sorttrace_sort(), "quick");
    EXPECT_EQ(sorttrace_showsort("bubble"), 1);
    EXPECT_STREQ(sorttrace_sort(), "exchange");
    EXPECT_EQ(std::string_view(sorttrace_title()), "The exchange sort of the run's array, sweep by sweep");
    for (const char* unknown : {"", "Quick", "heap", "exchange "}) {
        EXPECT_EQ(sorttrace_showsort(unknown), 0) << unknown;
        EXPECT_STREQ(sorttrace_sort(), "exchange");
    }
    EXPECT_EQ(sorttrace_showsort("quick"), 1);
    EXPECT_EQ(std::string_view(sorttrace_fragment()).rfind("<h1>Quick sort of ", 0), 0U);
}

TEST(WebCalls, SeedsGiveTheTableOfFixedSeedsArrays) {
    sorttrace_start();
    std::istringstream table(golden("seeds.txt"));
    for (std::string line; std::getline(table, line);) {
        const std::string seed = line.substr(0, line.find(' '));
        std::string values = line.substr(line.find(' ') + 1);
        for (char& c : values) {
            c = c == ' ' ? ',' : c;
        }
        EXPECT_EQ(sorttrace_showseed(seed.c_str()), 1) << seed;
        EXPECT_EQ(sorttrace_values(), values) << seed;
    }
    const std::string shown = sorttrace_values();
    for (const char* bad : {"", "12x", "-1", "18446744073709551616", " 1"}) {
        EXPECT_EQ(sorttrace_showseed(bad), 0) << bad;
        EXPECT_EQ(sorttrace_values(), shown) << bad;
    }
}

}  // namespace
}  // namespace sorttrace
