// The explanation of a departing trace: the input's bytes made visible and
// the first difference marked in the input's lines and in the run's.
#include "explainpage.h"
#include "inputtext.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

namespace sorttrace {
namespace {

TEST(VisibleByte, ShowsEveryByteAReaderCannotSeeOtherwise) {
    for (const auto& [byte, shown] : {std::pair<char, std::string_view>{' ', "\u00b7"},
                                      {'\t', "\u21e5"},
                                      {'\r', "<CR>"},
                                      {'\0', "<NUL>"},
                                      {'\x1b', "<ESC>"},
                                      {'\x7f', "<DEL>"},
                                      {'\x07', "<0x07>"},
                                      {'\xef', "<0xEF>"},
                                      {'\xff', "<0xFF>"},
                                      {'7', "7"},
                                      {'<', "<"}}) {
        EXPECT_EQ(visiblebyte(byte), shown) << static_cast<int>(static_cast<unsigned char>(byte));
    }
}

// The text of the element that starts with open, up to its closing tag.
std::string element(const std::string& html, const std::string& open, const std::string& close) {
    const std::size_t start = html.find(open);
    if (start == std::string::npos) {
        return "no " + open;
    }
    return html.substr(start, html.find(close, start) + close.size() - start);
}

TEST(Explanation, MarksTheFirstDifferenceInBothTextsAndEscapesTheInput) {
    const std::string html =
        explanation("ab\ncd\t<\n", "ab\ncde\n", 5, "line 2, column 3: it differs", "a note");
    EXPECT_EQ(element(html, "<pre class=\"input\"", "</pre>"),
              "<pre class=\"input\" tabindex=\"0\"><span class=\"line\">  1 ab\u21b5</span>"
              "<span class=\"line differs\">\u25b6 2 cd<mark>\u21e5</mark>&lt;\u21b5</span>"
              "<span class=\"line\">  3 (end)</span>"
              "</pre>");
    EXPECT_EQ(element(html, "<pre class=\"expected\"", "</pre>"),
              "<pre class=\"expected\" tabindex=\"0\"><span class=\"line\">  1 ab\u21b5</span>"
              "<span class=\"line differs\">\u25b6 2 cd<mark>e</mark>\u21b5</span>"
              "<span class=\"line\">  3 (end)</span>"
              "</pre>");
    EXPECT_EQ(element(html, "<p class=\"message\">", "</p>"),
              "<p class=\"message\">line 2, column 3: it differs</p>");
    EXPECT_EQ(element(html, "<p class=\"note\">", "</p>"), "<p class=\"note\">Note: a note</p>");
}

TEST(Explanation, ShowsThreeLinesEitherSideAndMarksAMissingEnd) {
    std::string run;
    for (int line = 1; line <= 9; ++line) {
        run += std::to_string(line) + "\n";
    }
    const std::string cut = run.substr(0, 13);  // lines 1 to 6 and "7" without its line end
    const std::string html = explanation(cut, run, 13, "cut", "");
    EXPECT_EQ(element(html, "<pre class=\"input\"", "</pre>"),
              "<pre class=\"input\" tabindex=\"0\"><span class=\"line\">  4 4\u21b5</span>"
              "<span class=\"line\">  5 5\u21b5</span>"
              "<span class=\"line\">  6 6\u21b5</span>"
              "<span class=\"line differs\">\u25b6 7 7<mark>(end)</mark></span>"
              "</pre>");
    EXPECT_EQ(element(html, "<pre class=\"expected\"", "</pre>"),
              "<pre class=\"expected\" tabindex=\"0\"><span class=\"line\">  4 4\u21b5</span>"
              "<span class=\"line\">  5 5\u21b5</span>"
              "<span class=\"line\">  6 6\u21b5</span>"
              "<span class=\"line differs\">\u25b6 7 7<mark>\u21b5</mark></span>"
              "<span class=\"line\">  8 8\u21b5</span>"
              "<span class=\"line\">  9 9\u21b5</span>"
              "<span class=\"line\">  10 (end)</span>"
              "</pre>");
    EXPECT_EQ(html.find("class=\"note\""), std::string::npos);
}

}  // namespace
}  // namespace sorttrace
