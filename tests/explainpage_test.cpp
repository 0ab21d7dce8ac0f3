// The explanation of a departing trace: the input's bytes made visible, the
// first difference marked in the input's lines and in the run's, long lines
// cut to a stretch around it, and the step of the lesson that shows it.
#include "explainpage.h"
#include "inputtext.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "checkwords.h"
#include "goldenruns.h"
#include "lessonrows.h"
#include "runcheck.h"

namespace sorttrace {
namespace {

// The expected texts fall into three groups: a symbol for space and tab, a name or hexadecimal
// value in angle brackets for control bytes and bytes above ASCII, and the byte itself for the
// rest. The last pair shows that "<" comes back unescaped, so HTML escaping is a separate step
// from making a byte visible.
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
        // The cast to unsigned char comes first because char may be signed: '\xef' then prints as
        // 239 in a failure message, not as a negative number.
        EXPECT_EQ(visiblebyte(byte), shown) << static_cast<int>(static_cast<unsigned char>(byte));
    }
}

// The text of the element that starts with open, up to its closing tag.
std::string element(const std::string& html, const std::string& open, const std::string& close) {
    // The opening text need not be a whole tag: "<pre class=\"input\"" matches whatever attributes
    // follow it.
    const std::size_t start = html.find(open);
    // Without this return, substr would throw on npos and end the test; the text "no <pre ..."
    // fails the comparison instead and names what was not found.
    if (start == std::string::npos) {
        return "no " + open;
    }
    // The search for the closing tag begins at start, so an earlier element's closing tag is
    // passed over. Adding close.size() keeps the closing tag in the result.
    return html.substr(start, html.find(close, start) + close.size() - start);
}

TEST(Explanation, MarksTheFirstDifferenceInBothTextsAndEscapesTheInput) {
    // Offset 5 is counted from 0 over the whole text, line ends included: "ab\n" takes 0 to 2, c
    // and d take 3 and 4, so 5 is the tab in the input and the e in the run. The message and the
    // note are passed in ready-made and are not derived from the offset.
    const std::string html =
        explainsection("ab\ncd\t<\n", "ab\ncde\n", 5, "line 2, column 3: it differs", "a note");
    // The arrow takes the place of the two spaces before a line number, so the columns stay
    // aligned. As the text ends with a line end, an empty third line holding "(end)" follows. The
    // input's "<" must come out as "&lt;", or a browser would read it as the start of a tag.
    EXPECT_EQ(element(html, "<pre class=\"input\"", "</pre>"),
              "<pre class=\"input\" tabindex=\"0\"><span class=\"line\">  1 ab\u21b5</span>"
              "<span class=\"line differs\">\u25b6 2 cd<mark>\u21e5</mark>&lt;\u21b5</span>"
              "<span class=\"line\">  3 (end)</span>"
              "</pre>");
    // The same offset marks the run's own character, here e, so a reader sees side by side what
    // was found and what was expected.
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
    // Offset 13 equals cut.size(): it points one past the input's last byte, while in the run it
    // is the line end after 7. The explanation has to accept such an offset without reading a byte
    // there.
    const std::string html = explainsection(cut, run, 13, "cut", "");
    // With no byte to mark, the input's mark goes around "(end)". No lines follow, since the text
    // is over.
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
    // An empty note leaves out the whole paragraph, not just its words.
    EXPECT_EQ(html.find("class=\"note\""), std::string::npos);
}

// The marked line of the pre of that class: "▶ N " and its units.
std::string differingline(const std::string& html, const std::string& pre) {
    // The inner search finds the pre and the outer one goes on from there, so the input's marked
    // line is not taken for the run's. If the pre is absent, the outer search starts at npos and
    // also gives npos, which the check below turns into a readable failure.
    const std::size_t start =
        html.find("<span class=\"line differs\">", html.find("<pre class=\"" + pre + "\""));
    if (start == std::string::npos) {
        return "no marked line in " + pre;
    }
    // Starting at start + 1 keeps the search from finding the same line again. The pattern has no
    // closing quote, so it matches both plain and marked lines. For the last line of a pre, the
    // closing tag comes first and min picks it; npos, being the largest value, loses to any
    // position found.
    const std::size_t next = html.find("<span class=\"line", start + 1);
    return html.substr(start, std::min(next, html.find("</pre>", start)) - start);
}

// The cases below hold just the content of a line; this adds the span that differingline returns
// with it, so that the two can be compared whole.
std::string marked(const std::string& line) {
    return "<span class=\"line differs\">" + line + "</span>";
}

// Read once at start-up and shared by the tests below, which alter copies and leave this text as
// it is.
const std::string pivotlargest = testsupport::goldenfile("pivotlargest.txt");

std::string faulty(const std::string& name) {
    return testsupport::goldenfile("faulty/" + name + ".txt");
}

// The text is taken by value, so the caller's copy stays unchanged, and the first occurrence alone
// is replaced. If from does not occur, replace gets npos and throws std::out_of_range, so a case
// whose pattern no longer matches its golden file cannot run on an unaltered trace.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

// A departing trace: the step whose row shows where (of pivotlargest's 34
// steps, 0 the initial array, 2 to 4 its first split's passes and result, 33
// the sorted array), its name in the link, and the marked line of each text.
struct departing {
    // Also becomes the last part of the test's name, so it has to be unique among the cases and
    // made of letters, digits and underscores, as GoogleTest requires.
    const char* name;
    // The whole text given to checkrun, not just the line that departs.
    std::string input;
    int step;
    std::string stepname;
    // Holds the arrow, the line number and the visible units with their mark, but not the span
    // around the line, which marked adds.
    std::string inputline;
    std::string expectedline;
    // GoogleTest finds this by argument-dependent lookup and prints the short name; without it, a
    // failure would dump the bytes of the struct.
    friend void PrintTo(const departing& d, std::ostream* os) { *os << d.name; }
};

// Holds no state of its own; it ties the parameter type to the test below.
class DepartingTrace : public ::testing::TestWithParam<departing> {};

// Follows one trace through the whole chain: checkrun finds the offset of the first difference,
// rowshowing turns that offset into a step, and explainsection renders the marked lines and the
// link to the step.
TEST_P(DepartingTrace, IsMarkedWholeFieldOrCharacterAndLinkedToItsStep) {
    const departing& d = GetParam();
    const checkresult result = checkrun(d.input);
    // An assertion rather than an expectation, since the offset and the explanation checked below
    // are about a departure and say nothing useful for another verdict.
    ASSERT_EQ(result.outcome, verdict::departs) << checkmessage(result);
    EXPECT_EQ(rowshowing(result.run, result.offset).step, d.step);
    const std::string html = explainsection(result);
    EXPECT_EQ(differingline(html, "input"), marked(d.inputline));
    EXPECT_EQ(differingline(html, "expected"), marked(d.expectedline));
    const std::string step = std::to_string(d.step);
    // The step number appears twice, in the link's target and in its words, and both must agree
    // with the step that rowshowing gave. The apostrophe is expected in its escaped form, &#39;.
    EXPECT_EQ(
        element(html, "<p class=\"departsat\">", "</p>"),
        "<p class=\"departsat\">In the quick sort&#39;s run, step by step, the first difference falls in "
        "<a href=\"#step=" +
            step + "\">step " + step + ", " + d.stepname +
            "</a>, whose row is marked \u2717; the steps open there.</p>");
}

// The mark can start before the differing byte. A pass's fields are 11 characters wide: in
// PassFieldTooWide the first 11 characters agree up to column 10, and column 11 is a space in the
// input but the 3 in the run, yet both numbers are marked from their first space. Likewise 15
// against 14 differs in its last digit and is marked whole. In ByteOrderMark three bytes form one
// UTF-8 character and are marked together, against a single space in the run. The lambda at the
// end names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Traces, DepartingTrace,
    ::testing::Values(
        // A number: the run's whole field, and the input's number in its place.
        departing{"PassFieldTooWide", faulty("fields-12-wide"), 2, "pass 1 of split of 1..15",
                  "\u25b6 5 <mark>\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b73</mark>"
                  "\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7203\u00b7\u00b7\u00b7\u00b7\u00b7"
                  "\u00b7\u00b7\u00b7\u00b7\u00b715"
                  "\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b730\u00b7\u00b7\u00b7\u00b7"
                  "\u00b7\u00b7\u00b7\u00b7\u00b7\u00b788\u21b5",
                  "\u25b6 5 <mark>\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b73</mark>"
                  "\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7203\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7"
                  "\u00b7\u00b7\u00b715"
                  "\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b730\u00b7\u00b7\u00b7\u00b7\u00b7"
                  "\u00b7\u00b7\u00b7\u00b788\u21b5"},
        departing{"ThirdFieldOfAPass", faulty("no-step-after-exchange"), 3, "pass 2 of split of 1..15",
                  "\u25b6 8 "
                  "\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b715\u00b7\u00b7\u00b7\u00b7\u00b7"
                  "\u00b7\u00b7\u00b7250"
                  "<mark>\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b715</mark>"
                  "\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7250\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7"
                  "\u00b7\u00b7200\u21b5",
                  "\u25b6 8 "
                  "\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b715\u00b7\u00b7\u00b7\u00b7\u00b7"
                  "\u00b7\u00b7\u00b7250"
                  "<mark>\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b714</mark>"
                  "\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b72\u00b7\u00b7\u00b7\u00b7"
                  "\u00b7\u00b7\u00b7\u00b7200\u21b5"},
        departing{"RightPartFirst", faulty("right-part-first"), 13, "pass 1 of split of 2..3",
                  "\u25b6 29 <mark>\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b76</mark>"
                  "\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b761\u00b7\u00b7\u00b7\u00b7\u00b7"
                  "\u00b7\u00b7\u00b7\u00b713"
                  "\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7120\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7"
                  "\u00b7\u00b7\u00b745\u21b5",
                  "\u25b6 29 <mark>\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b73</mark>"
                  "\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b78\u00b7\u00b7\u00b7\u00b7"
                  "\u00b7\u00b7\u00b7\u00b7\u00b7\u00b73"
                  "\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b78\u00b7\u00b7\u00b7\u00b7"
                  "\u00b7\u00b7\u00b7\u00b7\u00b7\u00b75\u21b5"},
        // The input has spaces where a tab stands: the tab, the character that differs.
        departing{"TabForSpaces", faulty("tabs-between-fields"), 2, "pass 1 of split of 1..15",
                  "\u25b6 5 <mark>\u21e5</mark>3\u21e5203\u21e515\u21e530\u21e588\u21b5",
                  "\u25b6 5 <mark>\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b73</mark>"
                  "\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7203\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7"
                  "\u00b7\u00b7\u00b715"
                  "\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b730\u00b7\u00b7\u00b7\u00b7\u00b7"
                  "\u00b7\u00b7\u00b7\u00b788\u21b5"},
        // Fixed text: the character that differs, a UTF-8 one whole.
        departing{
            "HeadingLetter",
            replaced(pivotlargest, "diagnostic output from quicksort", "diagnostix output from quicksort"), 4,
            "the result of split of 1..15",
            "\u25b6 10 \u00b7diagnosti<mark>x</mark>\u00b7output\u00b7from\u00b7quicksort\u00b7\u21b5",
            "\u25b6 10 \u00b7diagnosti<mark>c</mark>\u00b7output\u00b7from\u00b7quicksort\u00b7\u21b5"},
        departing{
            "ByteOrderMark", "\xEF\xBB\xBF" + pivotlargest, 0, "the initial array",
            "\u25b6 1 "
            "<mark>&lt;0xEF&gt;&lt;0xBB&gt;&lt;0xBF&gt;</mark>\u00b7testing\u00b7quick\u00b7sort\u00b7\u21b5",
            "\u25b6 1 <mark>\u00b7</mark>testing\u00b7quick\u00b7sort\u00b7\u21b5"},
        // Where one line ends and the other goes on: the rest of that one.
        departing{"ResultLineEnded", faulty("result-line-ended"), 6, "pass 1 of split of 1..13",
                  "\u25b6 12 "
                  "\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b714\u00b7\u00b7\u00b7\u00b7\u00b7"
                  "\u00b7\u00b7\u00b7200<mark>\u21b5</mark>",
                  "\u25b6 12 "
                  "\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b714\u00b7\u00b7\u00b7\u00b7\u00b7"
                  "\u00b7\u00b7\u00b7200"
                  "<mark>\u00b7diagnostic\u00b7output\u00b7from\u00b7split</mark>\u21b5"},
        departing{"TextAfterTheRun", pivotlargest + "extra\n", 33, "the sorted array",
                  "\u25b6 73 <mark>extra</mark>\u21b5", "\u25b6 73 <mark>(end)</mark>"},
        // The last line of a run, a result's numbers and the sorted array, shows whole.
        departing{"SortedArrayElement", replaced(pivotlargest, "  250\n", "  205\n"), 33, "the sorted array",
                  "\u25b6 72 "
                  "\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b711\u00b7\u00b7\u00b7\u00b7\u00b7"
                  "\u00b7\u00b7\u00b7120"
                  "\u00b7\u00b7\u00b7\u00b72\u00b7\u00b7\u00b7\u00b75\u00b7\u00b7\u00b7\u00b78\u00b7\u00b7"
                  "\u00b717\u00b7\u00b7\u00b717"
                  "\u00b7\u00b7\u00b733\u00b7\u00b7\u00b745\u00b7\u00b7\u00b761\u00b7\u00b7\u00b776\u00b7"
                  "\u00b7\u00b793\u00b7\u00b7120"
                  "\u00b7\u00b7140\u00b7\u00b7199\u00b7\u00b7200<mark>\u00b7\u00b7205</mark>\u21b5",
                  "\u25b6 72 "
                  "\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b711\u00b7\u00b7\u00b7\u00b7\u00b7"
                  "\u00b7\u00b7\u00b7120"
                  "\u00b7\u00b7\u00b7\u00b72\u00b7\u00b7\u00b7\u00b75\u00b7\u00b7\u00b7\u00b78\u00b7\u00b7"
                  "\u00b717\u00b7\u00b7\u00b717"
                  "\u00b7\u00b7\u00b733\u00b7\u00b7\u00b745\u00b7\u00b7\u00b761\u00b7\u00b7\u00b776\u00b7"
                  "\u00b7\u00b793\u00b7\u00b7120"
                  "\u00b7\u00b7140\u00b7\u00b7199\u00b7\u00b7200<mark>\u00b7\u00b7250</mark>\u21b5"}),
    [](const ::testing::TestParamInfo<departing>& param) { return std::string(param.param.name); });

// Far into a long line only a stretch around the difference shows, and the
// lines around it show the same columns.
TEST(Explanation, CutsLongLinesToTheColumnsAroundTheDifference) {
    const std::string input =
        std::string(200, 'a') + "x" + std::string(100, 'b') + "\n" + std::string(300, 'c');
    const std::string html = explainsection(input, std::string(200, 'a') + "y\n", 200, "it differs", "");
    EXPECT_EQ(element(html, "<pre class=\"input\"", "</pre>"),
              "<pre class=\"input\" tabindex=\"0\"><span class=\"line differs\">\u25b6 1 "
              "<span class=\"cut\">\u2026120 bytes left out\u2026</span>" +
                  std::string(80, 'a') + "<mark>x</mark>" + std::string(79, 'b') +
                  "<span class=\"cut\">\u202621 bytes left out\u2026</span>\u21b5</span>"
                  "<span class=\"line\">  2 <span class=\"cut\">\u2026120 bytes left out\u2026</span>" +
                  std::string(160, 'c') +
                  "<span class=\"cut\">\u202620 bytes left out\u2026</span>(end)</span></pre>");
    EXPECT_EQ(element(html, "<pre class=\"expected\"", "</pre>"),
              "<pre class=\"expected\" tabindex=\"0\"><span class=\"line differs\">\u25b6 1 "
              "<span class=\"cut\">\u2026120 bytes left out\u2026</span>" +
                  std::string(80, 'a') +
                  "<mark>y</mark>\u21b5</span><span class=\"line\">  2 (end)</span></pre>");
}

// The largest input: a line of 1 MiB of bytes outside ASCII, each shown as
// 12 characters of HTML, gives a few lines of at most 80 of them.
TEST(Explanation, ShowsABoundedStretchOfAMegabyteLine) {
    // The inner search finds the first line end and the outer one the second, so arrayend is the
    // offset just past the title and the initial array.
    const std::size_t arrayend = pivotlargest.find('\n', pivotlargest.find('\n') + 1) + 1;
    const std::string input = pivotlargest.substr(0, arrayend) + std::string(runsizelimit - arrayend, '\xEF');
    const checkresult result = checkrun(input);
    ASSERT_EQ(result.outcome, verdict::departs) << checkmessage(result);
    const std::string html = explainsection(result);
    std::string bytes;
    // Counts from 1 and so adds 79 bytes: the 80th of the stretch is the marked one, written out
    // in the expected text. One 0xEF is marked alone here because another 0xEF cannot continue it
    // as a UTF-8 character.
    for (int shown = 1; shown < 80; ++shown) {
        bytes += "&lt;0xEF&gt;";
    }
    EXPECT_EQ(
        element(html, "<pre class=\"input\"", "</pre>"),
        "<pre class=\"input\" tabindex=\"0\">"
        "<span class=\"line\">  1 \u00b7testing\u00b7quick\u00b7sort\u00b7\u21b5</span>"
        "<span class=\"line\">  2 "
        "\u00b7\u00b7200\u00b7\u00b7\u00b717\u00b7\u00b7\u00b793\u00b7\u00b7\u00b7\u00b75\u00b7\u00b7250"
        "\u00b7\u00b7\u00b761\u00b7\u00b7\u00b717\u00b7\u00b7140\u00b7\u00b7\u00b7\u00b78\u00b7\u00b7199"
        "\u00b7\u00b7\u00b733"
        "\u00b7\u00b7\u00b776\u00b7\u00b7120\u00b7\u00b7\u00b7\u00b72\u00b7\u00b7\u00b745\u21b5</span>"
        "<span class=\"line differs\">\u25b6 3 <mark>&lt;0xEF&gt;</mark>" +
            bytes + "<span class=\"cut\">\u20261048399 bytes left out\u2026</span>(end)</span></pre>");
    // The 80 bytes shown take 80 * 12 = 960 characters; the rest of the bound is for the tags, the
    // words and the run's own lines.
    EXPECT_LE(html.size(), 4096U);
}

// Whatever the input, the explanation stays small: here the longest stretch
// shows (the difference at column 96, the last of a run's longest line) in
// the most lines that can be long, the marked one and the three after it.
TEST(Explanation, StaysSmallForTheLongestLinesShown) {
    // Searching back from size() - 2 skips the line end that closes the text and finds the one
    // before it, so lastline is the start of the sorted array's line.
    const std::size_t lastline = pivotlargest.rfind('\n', pivotlargest.size() - 2) + 1;
    const std::size_t difference = lastline + 95;  // the 5 of the last "  250", column 96
    // Guards the fixed 95 above: if the golden file's layout changed, the test would stop here and
    // not go on with a difference in some other column.
    ASSERT_EQ(pivotlargest.substr(difference - 3, 4), "  25");
    std::string input = pivotlargest.substr(0, difference);
    // One less than a quarter of the limit, so that with its line end each line takes exactly a
    // quarter: 262143 + 1 = 262144 bytes.
    const std::string longline(runsizelimit / 4 - 1, '\xEF');
    for (int line = 0; line < 4; ++line) {
        input += longline + "\n";
    }
    // The four lines alone fill the limit, so the golden text before them makes the input too long
    // by difference bytes. Cutting it back shortens the fourth line and removes its line end, but
    // leaves it far longer than what is shown of it.
    input.resize(runsizelimit);
    const checkresult result = checkrun(input);
    ASSERT_EQ(result.outcome, verdict::departs) << checkmessage(result);
    // The first 20 characters are the position with the colon and space after it. They confirm
    // that the check departs at the column built above, on which the count below depends.
    EXPECT_EQ(checkmessage(result).substr(0, 20), "line 72, column 96: ");
    const std::string html = explainsection(result);
    // The marked line shows its 80 bytes from column 96 on, each following line its first 95 + 80.
    const std::string pre = element(html, "<pre class=\"input\"", "</pre>");
    // Counts the escaped form of the filler byte in the input's pre; each search starts one past
    // the last match, so none is counted twice.
    std::size_t count = 0;
    for (std::size_t at = pre.find("&lt;0xEF&gt;"); at != std::string::npos;
         at = pre.find("&lt;0xEF&gt;", at + 1)) {
        ++count;
    }
    // The marked line's first 95 bytes are the golden file's, so it adds 80 filler bytes, and each
    // of the three lines after it adds 175, together 605. All 95 bytes before the difference stay
    // here, whereas a difference in column 201 keeps 80.
    EXPECT_EQ(count, 80 + 3 * 175U);
    // At 12 characters each, the 605 filler bytes take 7260 of the 12288 allowed.
    EXPECT_LE(html.size(), 12U * 1024U);
}

}  // namespace
}  // namespace sorttrace
