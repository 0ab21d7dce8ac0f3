// The view: the rows and marks of its page, its checker's messages and its
// refusal of input that is not a run.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "capture.h"
#include "htmlpage.h"
#include "runcheck.h"

namespace sorttrace {
namespace {

using testsupport::readfile;

std::string golden(const std::string& name) {
    return readfile(std::string(SORTTRACE_GOLDEN_DIR "/") + name);
}

std::string unescaped(std::string_view html) {
    std::string text;
    for (std::size_t i = 0; i < html.size(); ++i) {
        bool replaced = false;
        for (const auto& [entity, c] : {std::pair<std::string_view, char>{"&amp;", '&'},
                                        {"&lt;", '<'},
                                        {"&gt;", '>'},
                                        {"&quot;", '"'},
                                        {"&#39;", '\''}}) {
            if (html.substr(i, entity.size()) == entity) {
                text += c;
                i += entity.size() - 1;
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            text += html[i];
        }
    }
    return text;
}

// The text between open and close, searching from offset, which moves past close.
std::string between(std::string_view html, std::string_view open, std::string_view close,
                    std::size_t& offset) {
    const std::size_t start = html.find(open, offset);
    if (start == std::string_view::npos) {
        offset = html.size();
        return {};
    }
    const std::size_t end = html.find(close, start + open.size());
    offset = end + close.size();
    return std::string(html.substr(start + open.size(), end - start - open.size()));
}

// One line per table row of the page: "pass 2: 200P 17 93L⇄ ... | past-end cell | trace | sentence",
// each cell its value followed by its marks.
std::string pagerows(std::string_view page) {
    std::string rows;
    std::size_t offset = page.find("<tbody>");
    while (true) {
        std::size_t rowstart = page.find("<tr class=\"", offset);
        if (rowstart == std::string_view::npos) {
            break;
        }
        std::size_t rowoffset = rowstart;
        const std::string kind = between(page, "<tr class=\"", "\"", rowoffset);
        std::size_t end = rowstart;
        const std::string row = between(page, "<tr", "</tr>", end);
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
        for (int cell = 1; cell <= 16; ++cell) {
            const std::string value = between(row, "<span class=\"value\">", "</span>", at);
            const std::string marks = between(row, "<span class=\"marks\">", "</span>", at);
            line += (cell == 16 ? " | " : " ") + unescaped(value) + unescaped(marks);
        }
        line += " | " + unescaped(between(row, "<td class=\"trace\">", "</td>", at));
        line += " | " + unescaped(between(row, "<td class=\"say\">", "</td>", at));
        rows += line + "\n";
    }
    return rows;
}

class PageOfGoldenRun : public ::testing::TestWithParam<const char*> {};

TEST_P(PageOfGoldenRun, ShowsEveryStateWithItsMarksAndSentences) {
    const checkresult result = checkrun(golden(std::string(GetParam()) + ".txt"));
    ASSERT_EQ(result.outcome, verdict::same) << result.message;
    EXPECT_EQ(pagerows(htmlpage(result.run)), golden("view/" + std::string(GetParam()) + ".rows"));
}

INSTANTIATE_TEST_SUITE_P(Arrays, PageOfGoldenRun,
                         ::testing::Values("ascending", "equal", "descending", "pivotlargest", "duplicates"));

TEST(Page, IsSelfContainedAndNamesItsArray) {
    const checkresult result = checkrun(golden("pivotlargest.txt"));
    ASSERT_EQ(result.outcome, verdict::same);
    const std::string page = htmlpage(result.run);
    EXPECT_EQ(page.rfind("<!DOCTYPE html>\n<html lang=\"en\">", 0), 0U);
    EXPECT_NE(page.find("<title>Quick sort of 200 17 93 5 250 61 17 140 8 199 33 76 120 2 45</title>"),
              std::string::npos);
    EXPECT_NE(page.find("content=\"default-src 'none';"), std::string::npos);
    for (const char* external : {"http:", "https:", "//", "src=", "href=", "url(", "@import", "<script"}) {
        EXPECT_EQ(page.find(external), std::string::npos) << external;
    }
    EXPECT_LT(page.size(), 200'000U);
}

TEST(Page, EscapesEveryTextItWrites) {
    EXPECT_EQ(escape("a(a'first) <b> & \"c\""), "a(a&#39;first) &lt;b&gt; &amp; &quot;c&quot;");
}

double luminance(std::string_view hex) {
    double sum = 0;
    const std::array<double, 3> weights{0.2126, 0.7152, 0.0722};
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const double channel = std::stoi(std::string(hex.substr(1 + 2 * i, 2)), nullptr, 16) / 255.0;
        sum += weights[i] * (channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4));
    }
    return sum;
}

TEST(Page, EveryMarkHasItsOwnSymbolAndReadableText) {
    std::vector<std::string_view> symbols;
    for (const swatch& kind : swatches) {
        const double lighter = std::max(luminance(kind.foreground), luminance(kind.background));
        const double darker = std::min(luminance(kind.foreground), luminance(kind.background));
        EXPECT_GE((lighter + 0.05) / (darker + 0.05), 4.5) << kind.name;
        EXPECT_FALSE(kind.symbol.empty()) << kind.name;
        for (const std::string_view other : symbols) {
            EXPECT_NE(kind.symbol, other) << kind.name;
        }
        symbols.push_back(kind.symbol);
    }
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
