// The view: the rows and marks of its page.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "capture.h"
#include "checkwords.h"
#include "contrast.h"
#include "digest.h"
#include "goldenruns.h"
#include "html.h"
#include "htmlpage.h"
#include "marks.h"
#include "pageassets.h"
#include "pagestyle.h"
#include "pagetext.h"
#include "runcheck.h"

namespace sorttrace {
namespace {

using testsupport::between;
using testsupport::comparisonsentence;
using testsupport::goldenfile;
using testsupport::unescaped;
using testsupport::until;

// Turns runs of the sort into HTML pages and checks what those pages say, mostly by cutting text
// out of the markup instead of comparing whole pages. Runs come either from golden files through
// checkrun, whose verdict must be same before the page is built, or from arrays given to observe.
// pagerows flattens a page's table into plain lines, which are compared with a golden file as a
// whole, or one at a time through pagerow against rows written out by hand. The remaining tests
// search the raw page for step numbers, questions, the content policy, the run's text and
// escaping, and the last one measures the mark colours without any page.
std::string golden(const std::string& name) {
    return goldenfile(name);
}

// One line per table row of the page: "pass 2: 200P 17 93L⇄ ... | past-end cell | trace | sentence",
// each cell its value followed by its marks.
std::string pagerows(std::string_view page) {
    // The reading position only moves forward: offset goes from row to row, and at goes through
    // the parts of one row in the order they stand there. Reading the parts in another order would
    // skip some of them.
    std::string rows;
    std::size_t offset = page.find("<tbody>");
    while (true) {
        const std::size_t rowstart = page.find("<tr class=\"", offset);
        if (rowstart == std::string_view::npos) {
            break;
        }
        // between gets a copy of the position, so reading the class leaves rowstart at the row's
        // opening, where until has to begin.
        std::size_t rowoffset = rowstart;
        std::string kind = between(page, "<tr class=\"", "\"", rowoffset);
        // Only headings and prompts are told apart by name. Any other last word falls through to
        // the layout with cells, so the class "step pass pt0 pu1", which gives "pu1" here, is
        // still read as a pass.
        kind = kind.substr(kind.rfind(' ') + 1);  // "step pass" is a pass
        // end starts at this row and has to come back beyond it, since it becomes the offset of
        // the next search. A row ends at the next row or at the end of the table body.
        std::size_t end = rowstart;
        const std::string row = until(page, "<tr", {"<tr", "</tbody>"}, end);
        offset = end;
        std::size_t at = 0;
        if (kind == "heading") {
            rows += unescaped(between(row, R"(scope="rowgroup" colspan="19">)", "</th>", at)) + "\n";
            continue;
        }
        if (kind == "predict") {
            rows += "predict: " + unescaped(between(row, "<summary>", "</summary>", at)) + "\n";
            continue;
        }
        std::string line = unescaped(between(row, "<th scope=\"row\">", "</th>", at)) + ":";
        // Fifteen cells hold the array and the 16th is the past-end cell, which gets a bar in
        // front instead of a space. Each turn moves at beyond the cell it read, so after the loop
        // at stands before the trace cell.
        for (int cell = 1; cell <= 16; ++cell) {
            // The cells of positions 1 to 16 are the row's first 16.
            const std::string td = until(row, "<td", {"<td", "</tr>"}, at);
            std::size_t in = 0;
            // The value is the text between the cell's own tag and the next tag: 17 in a cell that
            // reads ">17<span". If no tag follows, the second find gives npos and the count
            // becomes huge, which substr cuts to the end of the cell.
            const std::string value =
                td.substr(td.find('>') + 1, td.find('<', td.find('>')) - td.find('>') - 1);
            const std::string marks = between(td, "<span class=\"marks\">", "</span>", in);
            line += (cell == 16 ? " | " : " ") + unescaped(value) + unescaped(marks);
        }
        line += " | " + unescaped(until(row, "<td class=\"trace\">", {"<td"}, at));
        line += " | " + unescaped(between(row, "<td class=\"say\"><p>", "</p>", at));
        rows += line + "\n";
        // A pass's comparisons, one line each, worded from the page's patterns.
        const std::size_t listend = row.find("</ol>", at);
        // Without a list both finds give npos, and npos < npos is false, so the row gets no
        // comparison lines. After the last item the search gives npos or a place beyond listend,
        // which ends the loop too.
        for (std::size_t item = row.find("<li ", at); item < listend; item = row.find("<li ", at)) {
            // Moving at to the item makes between read this item's data-w, and between then leaves
            // at further on, so the next search finds the following item.
            at = item;
            rows += "  - " + comparisonsentence(page, between(row, "data-w=\"", "\"", at)) + "\n";
        }
    }
    return rows;
}

// The parameter is a file name without its ending: the run is read from name.txt and the expected
// rows from view/name.rows, so a new golden run needs both.
class PageOfGoldenRun : public ::testing::TestWithParam<std::string> {};

TEST_P(PageOfGoldenRun, ShowsEveryStateWithItsMarksAndSentences) {
    const checkresult result = checkrun(golden(GetParam() + ".txt"));
    // A run with another verdict stops here with the checker's message, instead of failing below
    // with a long difference between two sets of rows.
    ASSERT_EQ(result.outcome, verdict::same) << checkmessage(result);
    EXPECT_EQ(pagerows(htmlpage(result.run)), golden("view/" + GetParam() + ".rows"));
}

// The golden run's name becomes the test's name, so it has to be unique and made of letters,
// digits and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Arrays, PageOfGoldenRun, ::testing::ValuesIn(testsupport::goldenrunnames()),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

// One row of a run's page, found by its split's heading and the row's header.
std::string pagerow(const std::string& rows, const std::string& heading, const std::string& header) {
    // The line end belongs to the search: without it "split of 1..15, pivot 10" would also match
    // the heading for pivot 100. In the same way the line end and colon around the header keep
    // "pass 1" from matching "pass 10". If the heading is missing, the second search starts at
    // npos and finds nothing either.
    const std::size_t split = rows.find(heading + "\n");
    const std::size_t row = rows.find("\n" + header + ":", split);
    if (split == std::string::npos || row == std::string::npos) {
        // The text returned for a missing row equals no expected row, so the comparison in the
        // test fails and prints which row was looked for.
        return "no row " + header + " under " + heading;
    }
    // row is the index of the line end before the wanted line. With line ends at 40 and 90 the
    // result is the 49 characters from 41 to 89, without either line end.
    return rows.substr(row + 1, rows.find('\n', row + 1) - row - 1);
}

// Each way a pass can go, in an array where it happens, with its row worked out by hand.
struct situation {
    // Becomes the last part of the test's name, so it has to be unique and free of spaces.
    const char* name;
    // The array before the first split. When the heading names a later split, its pivot comes from
    // the splits before: {240, 100, ..., 140, 250} puts 240 at 14 and brings 140 to position 1,
    // hence "split of 1..13, pivot 140".
    std::array<int, elementarray::size> values;
    const char* heading;
    const char* pass;
    // The whole line as pagerows writes it, without its line end. The trace column holds left, the
    // element there, right, the element there, and the pivot, with left taken after its scan but
    // right before its own: in "5 200 15 210 100" right is still at 15, although the sentence
    // tells that it goes down to 4. L and R mark these same two positions, and ⇤ the place where a
    // scan by right stops.
    const char* row;
    // GoogleTest finds this function by the argument's type and prints the name in its messages,
    // instead of the bytes of the struct.
    friend void PrintTo(const situation& s, std::ostream* os) { *os << s.name; }
};

class PassSituation : public ::testing::TestWithParam<situation> {};

TEST_P(PassSituation, IsToldInTrueWordsWithTheWholePassMarked) {
    // observe makes the run from the array itself, so these cases need no golden file and a new
    // one is added by writing one more situation.
    const std::string rows = pagerows(htmlpage(observe(elementarray(GetParam().values))));
    EXPECT_EQ(pagerow(rows, GetParam().heading, GetParam().pass), GetParam().row);
}

// The cases combine what left does (stays, stops within the range, passes right, runs beyond the
// range) with what right does. For {100, 20, 30, 40, 200, ...} left passes 20, 30 and 40 and stops
// at 5, because 200 is not below 100. Right then comes down from 15 past left to 4, so the scans
// have crossed and the pivot is exchanged with a(4) = 40.
INSTANTIATE_TEST_SUITE_P(
    Passes, PassSituation,
    ::testing::Values(
        situation{
            "LeftAlreadyPastRightAfterTheExchangesStep",
            {100, 200, 50, 110, 120, 130, 140, 150, 160, 170, 180, 190, 210, 220, 230},
            "split of 1..15, pivot 100",
            "pass 2",
            "pass 2: 100P 50R 200L 110 120 130 140 150 160 170 180 190 210 220 230 |  | 3 200 2 50 100 | "
            "left stands at 3, already past right at 2: after the last exchange left moved on to 3 and right "
            "to 2; right stays at 2: the scans have already crossed, so the pass ends, and the pivot 100 at "
            "1 "
            "is exchanged with a(2) = 50, the element at right"},
        situation{
            "LeftDoesNotMoveAndRightStaysBelowThePivot",
            {10, 100, 150, 120, 130, 140, 160, 170, 180, 190, 200, 210, 220, 230, 50},
            "split of 2..15, pivot 100",
            "pass 1",
            "pass 1: 10✓∙ 100P 150L⇄ 120 130 140 160 170 180 190 200 210 220 230 50R⇤⇄ |  | 3 150 15 50 "
            "100 | left stays at 3: 150 is not below 100; right stays at 15: 50 is below 100; a(3) = 150 and "
            "a(15) = 50 are exchanged; left moves on to 4 and right to 14"},
        situation{
            "LeftMovesAndStopsRightMovesPastLeft",
            {100, 20, 30, 40, 200, 110, 120, 130, 140, 150, 160, 170, 180, 190, 210},
            "split of 1..15, pivot 100",
            "pass 1",
            "pass 1: 100P 20→ 30→ 40→⇤ 200L← 110← 120← 130← 140← 150← 160← 170← 180← 190← 210R← |  | 5 "
            "200 15 210 100 | left moves up from 2 to 5: 200 is not below 100; right moves down from 15 "
            "past left to 4: the scans have crossed, so the pass ends, and the pivot 100 at 1 is exchanged "
            "with a(4) = 40, the element at right"},
        situation{
            "LeftMovesPastRightWithinTheRange",
            {100, 200, 20, 30, 40, 50, 60, 70, 80, 90, 15, 25, 35, 45, 150},
            "split of 1..15, pivot 100",
            "pass 2",
            "pass 2: 100P 45 20→ 30→ 40→ 50→ 60→ 70→ 80→ 90→ 15→ 25→ 35→R 200L 150 |  | 14 200 13 35 100 "
            "| left moves up from 3 past right to 14: the elements it passes are below 100; right stays at "
            "13: the scans have already crossed, so the pass ends, and the pivot 100 at 1 is exchanged with "
            "a(13) = 35, the element at right"},
        situation{
            "LeftMovesPastTheEndOfTheRange",
            {240, 100, 20, 30, 40, 50, 60, 70, 80, 90, 110, 120, 130, 140, 250},
            "split of 1..13, pivot 140",
            "pass 1",
            "pass 1: 140P 100→ 20→ 30→ 40→ 50→ 60→ 70→ 80→ 90→ 110→ 120→ 130→R 240L✓∙ 250✓∙ |  | 14 0 "
            "13 130 140 | left moves up from 2 past the end of the range to 14, where the range has no "
            "element: the trace shows 0 for it; right stays at 13: the scans have already crossed, so the "
            "pass ends, and the pivot 140 at 1 is exchanged with a(13) = 130, the element at right"},
        situation{
            "RightStaysAfterALeftScanThatMoved",
            {100, 200, 20, 30, 40, 150, 110, 120, 130, 140, 160, 170, 180, 90, 10},
            "split of 1..15, pivot 100",
            "pass 2",
            "pass 2: 100P 10 20→ 30→ 40→ 150L⇄ 110 120 130 140 160 170 180 90R⇤⇄ 200 |  | 6 150 14 90 100 "
            "| left moves up from 3 to 6: 150 is not below 100; right stays at 14: 90 is below 100; a(6) = "
            "150 and a(14) = 90 are exchanged; left moves on to 7 and right to 13"},
        situation{
            "RightMovesDownAndStopsAtASmallerElement",
            {5, 100, 200, 110, 120, 130, 50, 140, 150, 160, 170, 180, 190, 210, 220},
            "split of 2..15, pivot 100",
            "pass 1",
            "pass 1: 5✓∙ 100P 200L⇄ 110 120 130 50⇤⇄ 140← 150← 160← 170← 180← 190← 210← 220R← |  | 3 200 "
            "15 220 100 | left stays at 3: 200 is not below 100; right moves down from 15 to 7: 50 is below "
            "100; a(3) = 200 and a(7) = 50 are exchanged; left moves on to 4 and right to 6"},
        situation{
            "RightRunsDownToThePivot",
            {10, 100, 200, 20, 30, 40, 50, 60, 70, 80, 90, 15, 25, 35, 45},
            "split of 1..15, pivot 10",
            "pass 1",
            "pass 1: 10P⇤ 100L← 200← 20← 30← 40← 50← 60← 70← 80← 90← 15← 25← 35← 45R← |  | 2 100 15 45 "
            "10 | left stays at 2: 100 is not below 10; right moves down from 15 past left to 1: the scans "
            "have crossed, so the pass ends, and the pivot 10 stays at 1: right has come down to the pivot "
            "itself"}),
    [](const ::testing::TestParamInfo<situation>& param) { return std::string(param.param.name); });

// A result that leaves a part of one position settles it in that same row.
TEST(Page, SettlesAPartOfOnePositionInTheResultThatMakesIt) {
    const std::string rows = pagerows(
        htmlpage(observe(elementarray({240, 100, 20, 30, 40, 50, 60, 70, 80, 90, 110, 120, 130, 140, 250}))));
    // Left stops at 15, where 250 is not below 240, and right comes down to 14, so 240 lands at
    // 14. That leaves 1..13 and the single position 15, which gets no split of its own, so its ✓
    // has to appear in this row.
    EXPECT_EQ(
        pagerow(rows, "split of 1..15, pivot 240", "result"),
        "result: 140⇄ 100 20 30 40 50 60 70 80 90 110 120 130 240P⇄✓ 250✓ |  | 14 240 | 240 is in its final "
        "place, position 14, exchanged with the 140 that stood there; position 15 is alone in its part, so "
        "its element 250 is already in its final place");
}

// The step numbers of the rows in page order, "-" for a row without one.
std::string stepnumbers(std::string_view page) {
    std::string steps;
    // Starts at the top of the page and not at the table body, so the row of column headings is
    // counted too and gives the first "-".
    for (std::size_t row = page.find("<tr"); row != std::string_view::npos; row = page.find("<tr", row + 1)) {
        // Only the opening tag is kept, so a data-step on something inside the row cannot be taken
        // for the row's own number.
        const std::string_view tag = page.substr(row, page.find('>', row) - row);
        const std::size_t at = tag.find("data-step=\"");
        const bool heading = tag.find("class=\"heading\"") != std::string_view::npos;
        if (!steps.empty()) {
            steps += ' ';
        }
        if (heading) {
            steps += 'h';
        }
        // 11 is the length of data-step=" with its opening quote. For data-step="12" the text from
        // there to the closing quote is 12.
        steps += at == std::string_view::npos
                     ? "-"
                     : std::string(tag.substr(at + 11, tag.find('"', at + 11) - at - 11));
    }
    return steps;
}

// The questions on the recursion, in the words of the run whose splits are
// 1..15 (200 lands at 14), 1..13 (2 at 1), 2..13 (17 at 4), 2..3 (5 at 2),
// 5..13 (45 at 7), 5..6 (17 at 5), 8..13 (140 at 12), 8..11 (76 at 9) and
// 10..11 (120 at 11): asked after each split that leaves two ranges or more
// to choose from, the parts of one element among them; the answer key's
// lines; and the depth, 7, at the end.
TEST(Page, AsksWhichRangeIsSplitNextAndHowDeepTheRecursionWent) {
    const checkresult result = checkrun(golden("pivotlargest.txt"));
    ASSERT_EQ(result.outcome, verdict::same);
    const std::string page = htmlpage(result.run);
    // The answer lines and the questions are collected apart, each in page order. Only the answer
    // lines are unescaped; the questions stay as raw markup, so the expected text for them has to
    // be written with its entities.
    std::string keys;
    std::string asked;
    for (std::size_t at = page.find("<p data-key=\"next\""); at != std::string::npos;
         at = page.find("<p data-key=\"next\"", at + 1)) {
        keys += unescaped(page.substr(at, page.find("</p>", at) - at)) + "\n";
    }
    for (std::size_t at = page.find("<p data-ask=\"next\""); at != std::string::npos;
         at = page.find("<p data-ask=\"next\"", at + 1)) {
        // The line end added here is the only one expected per question, which lets the count of
        // line ends further down stand for the number of questions.
        asked += page.substr(at, page.find("</template>", at) - at) + "\n";
    }
    // There are nine splits but seven lines. The first split has nothing before it to ask about,
    // and 2..13 has no line because the split of 1..13 puts 2 at position 1 and leaves no other
    // range to choose.
    EXPECT_EQ(
        keys,
        "<p data-key=\"next\" data-answer=\"1..13\">1..13 is split next: the left part of 1..15, on top of "
        "the ranges waiting\n"
        "<p data-key=\"next\" data-answer=\"2..3\">2..3 is split next: the left part of 2..13, on top of the "
        "ranges waiting\n"
        "<p data-key=\"next\" data-answer=\"5..13\">5..13 is split next: it waits on top, neither part of "
        "2..3 "
        "holding two elements or more\n"
        "<p data-key=\"next\" data-answer=\"5..6\">5..6 is split next: the left part of 5..13, on top of the "
        "ranges waiting\n"
        "<p data-key=\"next\" data-answer=\"8..13\">8..13 is split next: it waits on top, neither part of "
        "5..6 "
        "holding two elements or more\n"
        "<p data-key=\"next\" data-answer=\"8..11\">8..11 is split next: the left part of 8..13, on top of "
        "the "
        "ranges waiting\n"
        "<p data-key=\"next\" data-answer=\"10..11\">10..11 is split next: the right part of 8..11, whose "
        "left "
        "part holds fewer than two elements\n");
    // Builds the buttons that should close the question, numbered from 1 in the order given: 2..3
    // gets the shortcut 1 and the label "1: 2..3", and 5..13 gets 2.
    const std::string choices = [](std::initializer_list<std::string_view> ranges) {
        std::string buttons = R"(<div data-choices="next">)";
        int key = 0;
        for (const std::string_view range : ranges) {
            const std::string number = std::to_string(++key);
            buttons.append(R"(<button type="button" data-answer=")").append(range);
            buttons.append(R"(" aria-keyshortcuts=")").append(number).append(R"(">)");
            buttons.append(number).append(": ").append(range).append("</button>");
        }
        return buttons + "</div>";
    }({"2..3", "5..13"});
    // The line end after the choices is the one added while collecting, so the match also proves
    // that nothing follows these two buttons in the question.
    EXPECT_NE(asked.find(
                  "<p data-ask=\"next\">The split of 2..13 is done. Which range is split next? Choose it, "
                  "or press its number:<p data-for=\"next\" data-answer=\"5..13\" "
                  "data-kind=\"right-part-first\">5..13 is the right part of 2..13, and its left part, 2..3, "
                  "is split before it" +
                  choices + "\n"),
              std::string::npos)
        << asked;
    // The part with one element is offered as a choice along with the reason it is wrong, so
    // 13..13 has to appear here although it is not split.
    EXPECT_NE(
        asked.find("<p data-ask=\"next\">The split of 8..13 is done. Which range is split next? Choose it, "
                   "or press its number:<p data-for=\"next\" data-answer=\"13..13\" "
                   "data-kind=\"one-element-split\">13..13 holds one element, in its final place already: a "
                   "part of one element is never split<div data-choices=\"next\">"),
        std::string::npos)
        << asked;
    // Seven questions: 1..13 and 10..11 leave one range only to choose from, and none follows 10..11.
    EXPECT_EQ(std::count(asked.begin(), asked.end(), '\n'), 7);
    // The wrong answer 9 counts every split, and the page keeps an explanation ready for it.
    EXPECT_NE(
        page.find("<p data-ask=\"depth\">How deep did the recursion go? Type the most splits nested one "
                  "inside another, the first split alone being depth 1.<p "
                  "data-for=\"depth\" data-answer=\"9\" data-kind=\"depth-counted-splits\">you counted every "
                  "split, 9 of them, but a split nests only inside the split whose call made it</template>"),
        std::string::npos);
    // Seven of the nine splits form the chain. 2..3 and 5..6 are side branches that end before
    // their right neighbours 5..13 and 8..13 are split, so they add nothing to the depth.
    EXPECT_NE(
        page.find("<p data-key=\"depth\" data-answer=\"7\">7: 1..15, 1..13, 2..13, 5..13, 8..13, 8..11, "
                  "10..11, each split made by the one before it</p>"),
        std::string::npos);
}

TEST(Page, NumbersEveryStepInPageOrderWithThePromptBeforeItsPasses) {
    // Ascending 1..15: each split makes one pass, so a split is a heading and three steps.
    const std::string page =
        htmlpage(observe(elementarray({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})));
    std::string expected = "- 0";  // the column headings, the initial array
    int step = 1;
    // In an ascending array each pivot stays first and leaves a right part one shorter, so ranges
    // of 15 down to 2 elements give 14 splits.
    for (int split = 1; split <= 14; ++split, step += 3) {
        // A heading carries the number of the step that follows it, so the first split reads "h1 1
        // 2 3": heading, prompt, pass, result.
        expected += " h" + std::to_string(step) + " " + std::to_string(step) + " " +
                    std::to_string(step + 1) + " " + std::to_string(step + 2);
    }
    // 14 splits of three steps take the numbers 1 to 42, so the last row, the sorted array, is
    // step 43.
    expected += " 43";
    EXPECT_EQ(stepnumbers(page), expected);
    // The prompt's attributes describe the first split: range 1..15 with pivot 1, which lands at
    // position 1 because no element is smaller.
    EXPECT_NE(
        page.find(R"(<tr class="step predict" data-step="1" data-first="1" data-last="15" data-pivot="1" )"
                  R"(data-land="1" data-outline="1">)"),
        std::string::npos);
    EXPECT_NE(page.find(R"(<tr class="step pass pt0 pu1" data-step="2" data-outline="2 3 4 5">)"),
              std::string::npos);
    EXPECT_NE(page.find(R"(<tr class="step result pt0 pu1" data-step="3" data-outline="7 8 9">)"),
              std::string::npos);
}

TEST(Page, IsSelfContainedAndAllowsOnlyItsOwnStyleAndScript) {
    const checkresult result = checkrun(golden("pivotlargest.txt"));
    ASSERT_EQ(result.outcome, verdict::same);
    const std::string page = htmlpage(result.run);
    // rfind with position 0 can match only at the very start, so the page has to begin with these
    // bytes, without even a blank before them.
    EXPECT_EQ(page.rfind("<!DOCTYPE html>\n<html lang=\"en\">", 0), 0U);
    EXPECT_NE(page.find("<title>Quick sort of 200 17 93 5 250 61 17 140 8 199 33 76 120 2 45</title>"),
              std::string::npos);
    // One style element, the stylesheet exactly, allowed by the hash of its bytes; no style attribute.
    std::size_t offset = 0;
    const std::string style = between(page, "<style>", "</style>", offset);
    EXPECT_EQ(style, pagestyle());
    // offset now stands beyond the first style element, so a second one would be found here. The
    // search leaves out the closing bracket to catch one with attributes too.
    EXPECT_EQ(page.find("<style", offset), std::string::npos);
    EXPECT_EQ(page.find("style="), std::string::npos);
    // The style's hash is computed from the bytes found in the page. A browser refuses an inline
    // style or script whose hash is not in the policy, so any change to either text needs its
    // matching hash here.
    EXPECT_NE(page.find("content=\"default-src 'none'; style-src 'sha256-" + base64sha256(style) +
                        "'; script-src 'sha256-" + std::string(stepscripthash) +
                        "'; base-uri 'none'; form-action 'none'\""),
              std::string::npos);
    EXPECT_EQ(stepscripthash.size(), 44U);  // 32 bytes in base64
    // One script, exactly the bytes the hash was taken of.
    const std::size_t script = page.find("<script>");
    ASSERT_NE(script, std::string::npos);
    EXPECT_EQ(page.find("<script", script + 1), std::string::npos);
    // 8 is the length of <script> and 9 that of </script>. Including the closing tag in the
    // comparison shows that the element ends right after stepscript, with no byte added.
    EXPECT_EQ(page.substr(script + 8, stepscript.size() + 9), std::string(stepscript) + "</script>");
    // These are searched in the whole page, its visible text and the script included, so even a
    // harmless mention such as an address in a comment fails the test.
    for (const char* external : {"http:", "https:", "src=", "url(", "@import", "<link", "<img"}) {
        EXPECT_EQ(page.find(external), std::string::npos) << external;
    }
    // Links go to steps of the page itself.
    for (std::size_t link = page.find("href="); link != std::string::npos;
         link = page.find("href=", link + 1)) {
        // 12 is the length of href="#step=, the part each link has to share. The message prints 40
        // characters so that a wrong link can be recognised.
        EXPECT_EQ(page.substr(link, 12), "href=\"#step=") << page.substr(link, 40);
    }
    EXPECT_NE(page.find("<main>"), std::string::npos);
    EXPECT_LT(page.size(), 150'000U);
}

TEST(Page, HoldsTheRunsWholeTextAfterTheTableInAFoldThatStandsOpen) {
    const std::string run = golden("pivotlargest.txt");
    const checkresult result = checkrun(run);
    ASSERT_EQ(result.outcome, verdict::same);
    const std::string page = htmlpage(result.run);
    const std::string fold =
        "<details class=\"runtext\" open><summary id=\"runtext-name\">The run&#39;s whole text</summary>\n"
        "<pre id=\"trace\" tabindex=\"0\" role=\"region\" aria-labelledby=\"runtext-name\">\n";
    std::size_t offset = page.find(fold);
    ASSERT_NE(offset, std::string::npos);
    // offset is still the start of the fold here, so this compares its place with the end of the
    // table before between moves offset on.
    EXPECT_GT(offset, page.find("</table>"));
    // The browser drops the line end just after <pre>: the text is what follows it.
    EXPECT_EQ(unescaped(between(page, fold, "</pre>", offset)), run);
}

TEST(Page, EscapesEveryTextItWrites) {
    // One text holds all five characters that are replaced. It would also show a double
    // replacement: if & were handled after <, the result would hold &amp;lt; instead of &lt;.
    EXPECT_EQ(escape("a(a'first) <b> & \"c\""), "a(a&#39;first) &lt;b&gt; &amp; &quot;c&quot;");
}

double contrast(const markcolours& colours) {
    return testsupport::contrast(colours.foreground, colours.background);
}

TEST(Page, EveryMarkHasItsOwnSymbolAndReadableTextInBothSchemes) {
    EXPECT_NEAR(contrast({"#767676", "#ffffff"}), 4.54, 0.01);  // the measure itself
    std::vector<std::string_view> symbols;
    for (const swatch& kind : swatches) {
        // Light and dark have separate colours, so each pair is measured on its own; passing in
        // one scheme says nothing about the other. The ratio 4.5 to 1 is the usual minimum for
        // normal text.
        EXPECT_GE(contrast(kind.light), 4.5) << kind.name;
        EXPECT_GE(contrast(kind.dark), 4.5) << kind.name;
        EXPECT_FALSE(kind.symbol.empty()) << kind.name;
        // Each symbol is compared with those collected before it and added afterwards, so every
        // pair is compared once and no symbol meets itself.
        for (const std::string_view other : symbols) {
            EXPECT_NE(kind.symbol, other) << kind.name;
        }
        symbols.push_back(kind.symbol);
    }
}

}  // namespace
}  // namespace sorttrace
