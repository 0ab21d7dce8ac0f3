// The simple sorts' pages, read back from their HTML: every row and sub-step
// against the rows tests/golden/simple/make-rows.py writes from a model of
// its own; the costs section against whole figures worked out apart from
// this code (as tests/sortcosts_test.cpp has them); and the page's shell.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "digest.h"
#include "goldenruns.h"
#include "pagetext.h"
#include "simplepage.h"

namespace sorttrace {
namespace {

using testsupport::between;
using testsupport::comparisonsentence;
using testsupport::unescaped;
using testsupport::until;

// The page's table in the golden rows' form: a line per row, its header, its
// cells (a value and its marks' symbols) and its sentence; under it a line per
// sub-step, its cells and its sentence, as the step script shows them.
std::string pagerows(std::string_view page) {
    const std::string_view table = page.substr(0, page.find("</table>"));
    std::string rows;
    std::size_t offset = table.find("<tbody>");
    while (true) {
        const std::size_t rowstart = table.find("<tr class=\"step ", offset);
        if (rowstart == std::string_view::npos) {
            break;
        }
        std::size_t end = rowstart;
        const std::string row = until(table, "<tr", {"<tr", "</tbody>"}, end);
        offset = end;
        std::size_t at = 0;
        std::string line = unescaped(between(row, "<th scope=\"row\">", "</th>", at)) + ":";
        for (int cell = 1; cell <= 15; ++cell) {
            const std::string td = until(row, "<td class=\"t", {"<td", "</tr>"}, at);
            const std::size_t open = td.find('>');
            std::string value = td.substr(open + 1, td.find('<', open) - open - 1);
            std::erase(value, '\n');  // the row's line end, after its last cell
            std::size_t in = 0;
            line.append(" ").append(unescaped(value));
            line.append(unescaped(between(td, "<span class=\"marks\">", "</span>", in)));
        }
        line.append(" | ").append(unescaped(between(row, "<td class=\"say\"><p>", "</p>", at)));
        rows += line + "\n";
        // Each sub-step: its words from the page's patterns, its values from
        // its own data-v or the nearest item's before it, its marks from runs
        // of positions.
        std::array<std::string, 16> values{};
        while (row.find("<li ", at) != std::string::npos) {
            const std::string item = until(row, "<li ", {"<li ", "</ol>"}, at);
            std::size_t in = 0;
            const std::string words = between(item, "data-w=\"", "\"", in);
            in = 0;
            if (item.find("data-v=\"") != std::string::npos) {
                std::istringstream given(between(item, "data-v=\"", "\"", in));
                for (std::size_t position = 1; position <= 15; ++position) {
                    given >> values.at(position);
                }
            }
            in = 0;
            std::array<std::string, 16> marks{};
            std::istringstream runs(unescaped(between(item, "data-m=\"", "\"", in)));
            for (std::string entry; runs >> entry;) {
                const std::size_t colon = entry.find(':');
                const std::string span = entry.substr(0, colon);
                const std::size_t dash = span.find('-');
                const int first = std::stoi(span.substr(0, dash));
                const int last = dash == std::string::npos ? first : std::stoi(span.substr(dash + 1));
                for (int position = first; position <= last; ++position) {
                    marks.at(static_cast<std::size_t>(position)) = entry.substr(colon + 1);
                }
            }
            std::string cells;
            for (std::size_t position = 1; position <= 15; ++position) {
                cells.append(position == 1 ? "" : " ").append(values.at(position)).append(marks.at(position));
            }
            rows += "  - " + cells + " | " + comparisonsentence(page, words) + "\n";
        }
    }
    return rows;
}

elementarray arrayfromline(const std::string& line) {
    std::istringstream values(line.substr(line.find(':') + 1));
    std::array<int, elementarray::size> read{};
    for (int& value : read) {
        values >> value;
    }
    return elementarray(read);
}

struct sortfile {
    sortkind sort;
    const char* name;
};

class PageOfSimpleSort : public ::testing::TestWithParam<sortfile> {};

TEST_P(PageOfSimpleSort, ShowsEveryRowAndSubStepAsTheModelHasThem) {
    const std::string expected = testsupport::goldenfile("simple/" + std::string(GetParam().name) + ".rows");
    const elementarray initial = arrayfromline(expected.substr(0, expected.find('\n')));
    EXPECT_EQ(pagerows(simplepage(GetParam().sort, initial)), expected);
}

// The page keeps to the lesson page's policy: its one style element and its
// one script allowed by their hashes, nothing loaded; every class a cell
// carries is a mark the legend explains; and it stays small for every
// golden run's array.
TEST_P(PageOfSimpleSort, IsSelfContainedExplainsItsMarksAndStaysSmall) {
    for (const testsupport::goldenrun& run : testsupport::goldenruns()) {
        const std::string page = simplepage(GetParam().sort, elementarray(run.values));
        EXPECT_LT(page.size(), 150U * 1024U) << run.name;
        std::size_t at = 0;
        const std::string style = between(page, "<style>", "</style>", at);
        at = 0;
        const std::string policy = between(page, "style-src 'sha256-", "'", at);
        EXPECT_EQ(policy, base64sha256(style)) << run.name;
        at = 0;
        const std::string script = between(page, "<script>", "</script>", at);
        at = 0;
        EXPECT_EQ(between(page, "script-src 'sha256-", "'", at), base64sha256(script)) << run.name;
        EXPECT_NE(page.find("'; base-uri 'none'; form-action 'none'"), std::string::npos);
        EXPECT_EQ(page.find("<script", page.find("<script>") + 1), std::string::npos);
        EXPECT_EQ(page.find(" style=\""), std::string::npos);
        EXPECT_EQ(page.find("src=\""), std::string::npos);
        EXPECT_EQ(page.find("href=\""), std::string::npos);
        at = 0;
        const std::string table =
            between(page, "<table class=\"run simple " + std::string(GetParam().name) + "\" data-predicts>",
                    "</table>", at);
        ASSERT_FALSE(table.empty()) << run.name;
        at = 0;
        const std::string legend = between(page, "<ul class=\"legend\"", "</ul>", at);
        for (const mark m : marksof(GetParam().sort)) {
            EXPECT_NE(legend.find("class=\"cell " + std::string(swatchof(m).name) + "\""), std::string::npos);
        }
        // Each class of each cell: the height classes and the marks.
        for (std::size_t cell = table.find("<td class=\""); cell != std::string::npos;
             cell = table.find("<td class=\"", cell + 1)) {
            std::size_t in = cell;
            std::istringstream classes(between(table, "<td class=\"", "\"", in));
            for (std::string name; classes >> name;) {
                if (name == "say" || ((name[0] == 't' || name[0] == 'u') &&
                                      name.find_first_not_of("0123456789", 1) == std::string::npos)) {
                    continue;
                }
                EXPECT_NE(legend.find("class=\"cell " + name + "\""), std::string::npos)
                    << run.name << ": " << name;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sorts, PageOfSimpleSort,
                         ::testing::Values(sortfile{sortkind::exchange, "exchange"},
                                           sortfile{sortkind::insertion, "insertion"},
                                           sortfile{sortkind::selection, "selection"}),
                         [](const ::testing::TestParamInfo<sortfile>& param) { return param.param.name; });

// The costs section's tables as text: a line per row, its cells joined by
// " | ", a bar shown as its class.
std::string tabletext(std::string_view table) {
    std::string text;
    std::size_t at = 0;
    while (table.find("<tr>", at) != std::string_view::npos) {
        const std::string row = between(table, "<tr>", "</tr>", at);
        std::string line;
        bool tag = false;
        bool first = true;
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (row.compare(i, 4, "<th ") == 0 || row.compare(i, 4, "<td>") == 0 ||
                row.compare(i, 4, "<th>") == 0 || row.compare(i, 4, "<td ") == 0) {
                line += first ? "" : " | ";
                first = false;
            }
            if (row.compare(i, 18, "<span class=\"bar w") == 0) {
                const std::size_t close = row.find('"', i + 17);
                line += row.substr(i + 17, close - i - 17) + " ";
            }
            if (row.compare(i, 20, "<span class=\"array\">") == 0) {
                line += ": ";
            }
            if (row[i] == '<') {
                tag = true;
            } else if (row[i] == '>') {
                tag = false;
            } else if (!tag && row[i] != '\n') {
                line += row[i];
            }
        }
        text += unescaped(line) + "\n";
    }
    return text;
}

std::string section(const std::string& page, std::string_view tableclass) {
    std::size_t at = 0;
    return between(page, "<table class=\"" + std::string(tableclass) + "\">", "</table>", at);
}

// The sorted array of seed 1 (the ascending shape's): the figures in words,
// as tests/sortcosts_test.cpp says them, and a figure the sort cannot make
// said as none.
TEST(CostSection, SaysEachSortsFiguresForThePagesArray) {
    const elementarray ascending({27, 28, 29, 58, 64, 99, 129, 135, 160, 166, 175, 181, 181, 213, 247});
    const std::string page = simplepage(sortkind::insertion, ascending);
    EXPECT_EQ(
        tabletext(section(page, "costs")),
        "sort | comparisons | exchanges | moves | depth\n"
        "quick sort | 119 comparisons | 14 exchanges, each of an element with itself | none | depth 14\n"
        "exchange sort | 14 comparisons | 0 exchanges | none | none\n"
        "insertion sort | 15 comparisons | none | 1 move | none\n"
        "selection sort | 105 comparisons | 14 exchanges, each of an element with itself | none | none\n");
}

// Every shape's array from seed 1 and each sort's comparisons on it, the bars
// on one scale whose full length is the most of all, 210 (the exchange sort
// of descending input): w57 is 119 of 210.
TEST(CostSection, DrawsEachShapesComparisonsAsBars) {
    const std::string expected =
        "sort | comparisons\n"
        "ascending: 27 28 29 58 64 99 129 135 160 166 175 181 181 213 247\n"
        "quick sort | w57 119 comparisons\n"
        "exchange sort | w7 14 comparisons\n"
        "insertion sort | w7 15 comparisons\n"
        "selection sort | w50 105 comparisons\n"
        "descending: 247 213 181 181 175 166 160 135 129 99 64 58 29 28 27\n"
        "quick sort | w45 95 comparisons\n"
        "exchange sort | w100 210 comparisons\n"
        "insertion sort | w50 105 comparisons\n"
        "selection sort | w50 105 comparisons\n"
        "all equal: 29 29 29 29 29 29 29 29 29 29 29 29 29 29 29\n"
        "quick sort | w57 119 comparisons\n"
        "exchange sort | w7 14 comparisons\n"
        "insertion sort | w50 105 comparisons\n"
        "selection sort | w50 105 comparisons\n"
        "two values alternating: 29 213 29 213 29 213 29 213 29 213 29 213 29 213 29\n"
        "quick sort | w36 76 comparisons\n"
        "exchange sort | w53 112 comparisons\n"
        "insertion sort | w40 84 comparisons\n"
        "selection sort | w50 105 comparisons\n"
        "few distinct values: 181 29 213 29 213 181 29 213 29 213 29 213 213 213 213\n"
        "quick sort | w34 72 comparisons\n"
        "exchange sort | w47 98 comparisons\n"
        "insertion sort | w32 68 comparisons\n"
        "selection sort | w50 105 comparisons\n"
        "first the largest: 247 213 181 29 135 160 129 166 99 175 27 64 28 58 181\n"
        "quick sort | w28 59 comparisons\n"
        "exchange sort | w80 168 comparisons\n"
        "insertion sort | w40 83 comparisons\n"
        "selection sort | w50 105 comparisons\n"
        "first the smallest: 27 213 181 247 135 160 129 166 99 175 29 64 28 58 181\n"
        "quick sort | w29 60 comparisons\n"
        "exchange sort | w80 168 comparisons\n"
        "insertion sort | w39 81 comparisons\n"
        "selection sort | w50 105 comparisons\n";
    for (const sortkind sort : {sortkind::exchange, sortkind::insertion, sortkind::selection}) {
        const elementarray any({3, 60, 9, 20, 44, 9, 250, 71, 120, 99, 48, 20, 180, 230, 240});
        EXPECT_EQ(tabletext(section(simplepage(sort, any), "shapes")), expected);
    }
}

// A row's exercise and answer key as lines: each question asked, each wrong
// answer a mistake gives under it with its kind, then the key's answer.
std::string exerciselines(const std::string& page, int step) {
    std::size_t at =
        page.find("<tr class=\"step ", page.find("data-step=\"" + std::to_string(step) + "\"") - 40);
    const std::string row = until(page, "<tr", {"<tr", "</tbody>"}, at);
    std::size_t in = 0;
    const std::string exercise = between(row, "<template class=\"exercise\">", "</template>", in);
    std::string lines;
    for (std::size_t p = exercise.find("<p "); p != std::string::npos; p = exercise.find("<p ", p + 1)) {
        const std::size_t close = exercise.find('>', p);
        const std::string tagtext = exercise.substr(p, close - p);
        const std::size_t next = exercise.find("<p ", close);
        const std::string words = unescaped(
            exercise.substr(close + 1, next == std::string::npos ? std::string::npos : next - close - 1));
        std::size_t a = 0;
        if (tagtext.find("data-ask") != std::string::npos) {
            lines += "ask " + between(tagtext, "data-ask=\"", "\"", a) + ": " + words + "\n";
        } else {
            const std::string answer = between(tagtext, "data-answer=\"", "\"", a);
            a = 0;
            lines.append("  ").append(answer).append(" ").append(between(tagtext, "data-kind=\"", "\"", a));
            lines.append(": ").append(words).append("\n");
        }
    }
    std::size_t k = page.find("<section class=\"answerkey\"");
    k = page.find("<li data-step=\"" + std::to_string(step) + "\">", k);
    const std::string entry = until(page, "<li data-step=", {"<li ", "</ol>"}, k);
    for (std::size_t p = entry.find("<p data-key=\""); p != std::string::npos;
         p = entry.find("<p data-key=\"", p + 1)) {
        std::size_t a = p;
        const std::string key = between(entry, "data-key=\"", "\"", a);
        const std::string answer = between(entry, "data-answer=\"", "\"", a);
        a = entry.find('>', p);
        lines.append("key ").append(key).append(" ").append(answer).append(": ");
        lines.append(unescaped(between(entry, ">", "</p>", a))).append("\n");
    }
    return lines;
}

// Each sort's questions on a chosen array, worded whole: the answers and the
// mistakes named, worked out by hand from the routines.
TEST(SimpleExercise, AsksEachRowItsQuestionsWithTheMistakesThatGiveWrongAnswers) {
    // The largest first: it is carried past a(14) = 5 to the end.
    const std::string exchange = simplepage(
        sortkind::exchange, elementarray({200, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 5, 150}));
    EXPECT_EQ(exerciselines(exchange, 1),
              "ask pair: Are a(14) and a(15) exchanged when this sweep reaches them?\n"
              "  no pair-as-before: before the sweep a(14) held 5, but by this comparison the sweep has "
              "carried 200 there\n"
              "ask settles: Which value does this sweep leave in its final place, at 15?\n"
              "  5 smallest-to-front: 5 is the smallest of a(1)..a(15), but a sweep leaves the largest of "
              "them, not the smallest, in its final place\n"
              "key pair yes: yes: when the sweep reaches them, a(14) holds 200, the largest of a(1)..a(14), "
              "greater "
              "than a(15) = 150\n"
              "key settles 200: 200, the largest of a(1)..a(15), carried there by the sweep\n");
    // 120 carried to 13 is not greater than 150, which stays: it is the largest of a(1)..a(14).
    EXPECT_EQ(
        exerciselines(exchange, 2),
        "ask pair: Are a(13) and a(14) exchanged when this sweep reaches them?\n"
        "ask settles: Which value does this sweep leave in its final place, at 14?\n"
        "  5 smallest-to-front: 5 is the smallest of a(1)..a(14), but a sweep leaves the largest of "
        "them, not the smallest, in its final place\n"
        "key pair no: no: when the sweep reaches them, a(13) holds 120, the largest of a(1)..a(13), not "
        "greater than a(14) = 150\n"
        "key settles 150: 150, the largest of a(1)..a(14), which stands there already\n");
    const std::string insertion = simplepage(
        sortkind::insertion, elementarray({20, 10, 30, 20, 40, 40, 25, 50, 70, 80, 90, 100, 110, 120, 5}));
    EXPECT_EQ(exerciselines(insertion, 1),
              "ask goes: The sort holds a(2) = 10: to which position does it go, from 1 to 2?\n"
              "  2 insert-after-first-larger: a(1) = 20 is the first element from the left larger than the "
              "held 10: the held element goes before it, at 1, not after it\n"
              "key goes 1: 1: no element before it is smaller than 10\n");
    // 10 20 30 and the held 20: it goes before its equal.
    EXPECT_EQ(
        exerciselines(insertion, 3),
        "ask goes: The sort holds a(4) = 20: to which position does it go, from 1 to 4?\n"
        "  3 insert-after-equal: a(2) = 20 equals the held element, and the scan moves on past an equal "
        "element: the held 20 goes before it\n"
        "key goes 2: 2, just after a(1) = 10, the nearest element before it smaller than 20\n");
    const std::string selection = simplepage(
        sortkind::selection, elementarray({30, 20, 10, 10, 40, 40, 60, 70, 80, 90, 100, 110, 120, 140, 130}));
    EXPECT_EQ(
        exerciselines(selection, 1),
        "ask smallest: Which position holds the smallest of 1..15?\n"
        "  2 first-smaller: a(2) = 20 is the first element smaller than a(1) = 30, but a(3) = 10 is "
        "smaller still\n"
        "  4 later-equal-smallest: a(4) = 10 equals a(3), which comes first: the smallest so far changes "
        "only for a smaller element, so the first of them is taken\n"
        "key smallest 3: 3: a(3) = 10 is the smallest of 1..15, the first of the 2 that hold 10\n");
    // 10 10 20 30 40 ...: 30 is the smallest of 4..15, in place already.
    EXPECT_EQ(
        exerciselines(selection, 4),
        "ask smallest: Which position holds the smallest of 4..15?\n"
        "ask selfswap: The smallest of 4..15 already stands at 4: does the sort call swap?\n"
        "  no no-self-exchange: the smallest already stands at 4, and the sort calls swap all the same: "
        "it exchanges a(4) with itself\n"
        "key smallest 4: 4: a(4) = 30 is the smallest of 4..15\n"
        "key selfswap yes: yes: swap exchanges a(4) with itself\n");
}

}  // namespace
}  // namespace sorttrace
