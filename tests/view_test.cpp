// The view: the rows and marks of its page.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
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

}  // namespace
}  // namespace sorttrace
