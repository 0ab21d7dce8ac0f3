// The teacher's report page: the class fixture's whole page, the tables'
// order without scripts, and every name and every byte of a trace that
// reaches the page escaped, whatever it holds.
#include "reportpage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "classnames.h"
#include "goldenruns.h"
#include "runcheck.h"
#include "text.h"

namespace sorttrace {
namespace {

using testsupport::goldenfile;

// The class fixture as sorttrace-view --report takes it, its files in the
// order of their names' bytes, as `LC_ALL=C` orders `*.txt`:
//   cd tests/golden/class && LC_ALL=C sorttrace-view --report --names names.tsv -- *.txt > report.html
std::vector<classentry> classfixture() {
    const std::filesystem::path folder = std::filesystem::path(SORTTRACE_GOLDEN_DIR) / "class";
    std::vector<std::string> files;
    for (const auto& found : std::filesystem::directory_iterator(folder)) {
        if (found.path().extension() == ".txt") {
            files.push_back(found.path().filename().string());
        }
    }
    std::sort(files.begin(), files.end());
    const classnames names = readnames(goldenfile("class/names.tsv"));
    EXPECT_EQ(names.fault, "");
    std::vector<classentry> entries;
    entries.reserve(files.size());
    for (const std::string& file : files) {
        entries.push_back({file, std::string(names.learnerof(file)), checkrun(goldenfile("class/" + file))});
    }
    return entries;
}

TEST(ReportPage, WritesTheClassFixturesPage) {
    const std::vector<classentry> entries = classfixture();
    ASSERT_EQ(entries.size(), 40U);
    EXPECT_EQ(reportpage(entries), goldenfile("class/report.html"));
}

// The part of the page from the first start to the next end after it.
std::string between(const std::string& html, std::string_view start, std::string_view end) {
    const std::size_t from = html.find(start);
    if (from == std::string::npos) {
        return "no " + std::string(start);
    }
    const std::size_t to = html.find(end, from);
    return to == std::string::npos ? "no " + std::string(end) : html.substr(from, to + end.size() - from);
}

// Every byte of the page is UTF-8, whatever bytes the names held.
bool utf8(std::string_view html) {
    bool valid = true;
    eachcharacter(html, [&valid](const character& c) { valid = valid && c.utf8; });
    return valid;
}

std::size_t occurrences(std::string_view html, std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = html.find(text); at != std::string_view::npos; at = html.find(text, at + 1)) {
        ++count;
    }
    return count;
}

struct hostilename {
    const char* name;
    std::string file;
    std::string learner;
    std::string filecell;  // the files table's link to the entry, as it should stand
    std::string heading;   // the entry's heading, as it should stand
};

void PrintTo(const hostilename& h, std::ostream* os) {
    *os << h.name;
}

class HostileName : public ::testing::TestWithParam<hostilename> {};

// A name stands in the page as a verdict line shows it (quoted, with its
// controls and bytes that are not UTF-8 written out, where it holds any),
// then escaped: never as markup, never as bytes a browser would guess at.
TEST_P(HostileName, StandsEscapedInTheTableAndTheEntry) {
    const hostilename& h = GetParam();
    const std::vector<classentry> entries = {{h.file, h.learner, checkrun(goldenfile("equal.txt"))}};
    const std::string html = reportpage(entries);
    EXPECT_EQ(between(html, "<a href=\"#f1\">", "</a>"), h.filecell);
    EXPECT_EQ(between(html, "<h3 id=\"f1-name\">", "</h3>"), h.heading);
    EXPECT_TRUE(utf8(html));
    EXPECT_EQ(occurrences(html, "<script"), 1U) << "the page's own script alone";
    EXPECT_EQ(occurrences(html, "<b>"), 0U);
    EXPECT_EQ(occurrences(html, "<img"), 0U);
}

INSTANTIATE_TEST_SUITE_P(
    Names, HostileName,
    ::testing::Values(
        hostilename{"Markup", "<img src=x onerror=alert(1)>.txt", "",
                    "<a href=\"#f1\">&lt;img src=x onerror=alert(1)&gt;.txt</a>",
                    "<h3 id=\"f1-name\">&lt;img src=x onerror=alert(1)&gt;.txt</h3>"},
        hostilename{
            "MarkupInTheLearnersName", "kai.txt", "Kai <script>alert(1)</script> & <b>Co</b>",
            "<a href=\"#f1\">kai.txt</a>",
            "<h3 id=\"f1-name\">Kai &lt;script&gt;alert(1)&lt;/script&gt; &amp; &lt;b&gt;Co&lt;/b&gt;</h3>"},
        hostilename{"Quotes", "a\"b'c.txt", "", "<a href=\"#f1\">a&quot;b&#39;c.txt</a>",
                    "<h3 id=\"f1-name\">a&quot;b&#39;c.txt</h3>"},
        hostilename{"QuoteFirst", "x.txt", "\"Bo\" O'Neill", "<a href=\"#f1\">x.txt</a>",
                    "<h3 id=\"f1-name\">&quot;\\&quot;Bo\\&quot; O&#39;Neill&quot;</h3>"},
        hostilename{"LineEnd", "two\nlines.txt", "", "<a href=\"#f1\">&quot;two\\nlines.txt&quot;</a>",
                    "<h3 id=\"f1-name\">&quot;two\\nlines.txt&quot;</h3>"},
        hostilename{"CarriageReturnInTheLearnersName", "lena.txt", "Lena\rM\u00fcller",
                    "<a href=\"#f1\">lena.txt</a>", "<h3 id=\"f1-name\">&quot;Lena\\rM\u00fcller&quot;</h3>"},
        hostilename{"NotUtf8", "Bj\xf6rk.txt", "", "<a href=\"#f1\">&quot;Bj\\xF6rk.txt&quot;</a>",
                    "<h3 id=\"f1-name\">&quot;Bj\\xF6rk.txt&quot;</h3>"},
        hostilename{"NotUtf8InTheLearnersName", "b.txt", "Bj\xf6rk \xe2\x82", "<a href=\"#f1\">b.txt</a>",
                    "<h3 id=\"f1-name\">&quot;Bj\\xF6rk \\xE2\\x82&quot;</h3>"},
        // NOLINTNEXTLINE(misc-misleading-bidirectional): the name holds one on purpose
        hostilename{"BidirectionalControl", "emil.txt", "Emil \u202Eliv\u00e9",
                    "<a href=\"#f1\">emil.txt</a>",
                    "<h3 id=\"f1-name\">&quot;Emil \\xE2\\x80\\xAEliv\u00e9&quot;</h3>"},
        hostilename{"EscapeSequence", "gita.txt", "Gita \x1b[31mRed", "<a href=\"#f1\">gita.txt</a>",
                    "<h3 id=\"f1-name\">&quot;Gita \\x1B[31mRed&quot;</h3>"}),
    [](const ::testing::TestParamInfo<hostilename>& param) { return std::string(param.param.name); });

// A departing trace whose line holds markup: the lines of the explanation
// show its bytes made visible and escaped, and so does the verdict.
TEST(ReportPage, EscapesTheTracesOwnBytes) {
    std::string trace = goldenfile("duplicates.txt");
    const std::string heading = " diagnostic output from split";
    trace.replace(trace.find(heading), heading.size(), "<script>alert(1)</script>");
    const std::vector<classentry> entries = {{"x.txt", "", checkrun(trace)}};
    ASSERT_EQ(entries[0].result.outcome, verdict::departs);
    const std::string html = reportpage(entries);
    EXPECT_EQ(between(html, "<span class=\"line differs\">", "</span>"),
              "<span class=\"line differs\">\u25b6 3 "
              "<mark>&lt;</mark>script&gt;alert(1)&lt;/script&gt;\u21b5</span>");
    EXPECT_EQ(
        between(html, "<section id=\"f1\"", "<figure>"),
        "<section id=\"f1\" class=\"entry explain\" aria-labelledby=\"f1-name\" data-status=\"departs\" "
        "data-mistakes=\"heading-miscopied\"><h3 id=\"f1-name\">x.txt</h3>\n"
        "<p class=\"status departs\">\u2717 departs</p>\n"
        "<p class=\"message\">line 3, column 1: the first heading of pass 1 of split of 1..15 should be "
        "&quot; diagnostic output from split&quot;, found &quot;&lt;script&gt;alert(1)&lt;/script&gt;&quot;"
        "</p>\n<p class=\"mistake\">Mistake: <a href=\"#m1\">a heading written otherwise</a></p>\n"
        "<p class=\"note\">Note: the input writes this heading otherwise than the run does: each heading "
        "is written character for character as the run writes it, spaces included</p>\n"
        "<div class=\"differences\"><figure>");
    EXPECT_EQ(occurrences(html, "<script"), 1U);
}

// Bytes of a trace that are not UTF-8, and a bidirectional control, show as
// their hex values, in the lines and in the verdict: the page stays UTF-8.
TEST(ReportPage, ShowsATracesBytesThatAreNotUtf8AsHex) {
    std::string trace = goldenfile("duplicates.txt");
    const std::string field = "        203";
    // A byte that is not UTF-8, then U+202E, the right-to-left override.
    // NOLINTNEXTLINE(misc-misleading-bidirectional): the trace holds one on purpose
    const std::string hostile = std::string("      \xff") + "\xe2\x80\xae" + "80";
    trace.replace(trace.find(field, trace.find("a(a'first)")), field.size(), hostile);
    const std::vector<classentry> entries = {{"x.txt", "", checkrun(trace)}};
    const std::string html = reportpage(entries);
    EXPECT_TRUE(utf8(html));
    EXPECT_EQ(
        between(html, "<p class=\"message\">", "</p>"),
        "<p class=\"message\">line 5, column 18: the a(left) field of pass 1 of split of 1..15 should be "
        "203, found the byte 0xFF, which is not UTF-8 text</p>");
    EXPECT_EQ(
        between(html, "<span class=\"line differs\">", "</span>"),
        "<span class=\"line differs\">\u25b6 5 \u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7"
        "3<mark>\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7&lt;0xFF&gt;</mark>&lt;0xE2&gt;&lt;0x80&gt;&lt;0xAE&gt;80"
        "\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7"
        "15\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7"
        "\u00b7\u00b7\u00b7"
        "30\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7"
        "88\u21b5</span>");
}

// Without scripts the tables stand in the order of the mistakes (the most
// shown first), then of the files' names; after the mistakes, a departing
// run that names none, then a file that is not a run, then the exact runs.
TEST(ReportPage, OrdersTheTablesByMistakeThenByFile) {
    const std::vector<classentry> entries = {
        {"z-exact.txt", "", checkrun(goldenfile("equal.txt"))},
        {"y-pivot.txt", "", checkrun(goldenfile("class/bruno.txt"))},
        {"b-notarun.txt", "", checkrun("")},
        {"a-exact.txt", "", checkrun(goldenfile("ascending.txt"))},
        {"x-cut.txt", "", checkrun(goldenfile("class/noah.txt"))},
        {"c-equal.txt", "", checkrun(goldenfile("class/ada.txt"))},
        {"d-pivot.txt", "", checkrun(goldenfile("class/ivan.txt"))},
    };
    const std::string html = reportpage(entries);
    const std::string files = between(html, "<table class=\"report files\">", "</table>");
    std::vector<std::string> order;
    for (std::size_t at = files.find("<a href=\"#"); at != std::string::npos;
         at = files.find("<a href=\"#", at + 1)) {
        order.push_back(files.substr(at + 9, files.find('"', at + 9) - at - 9));
    }
    // d-pivot, y-pivot (pivot-last, shown twice), c-equal, x-cut, b-notarun, a-exact, z-exact.
    EXPECT_EQ(order, (std::vector<std::string>{"#f7", "#f2", "#f6", "#f5", "#f3", "#f4", "#f1"}));
    EXPECT_EQ(
        between(html, "<tr id=\"m1\"", "</ul>"),
        "<tr id=\"m1\" data-mistake=\"pivot-last\"><th scope=\"row\" data-k=\"0\">the pivot taken from "
        "the range&#39;s end<span class=\"rule\">Rule: the pivot is the range&#39;s first element</span>\n"
        "<code>pivot-last</code><td class=\"count\" data-k=\"1\">2<td data-k=\"0\"><ul class=\"links\">"
        "<li><a href=\"#f7\">d-pivot.txt</a><li><a href=\"#f2\">y-pivot.txt</a></ul>");
}

// No files: the summary says so, and there is nothing to sort or filter.
TEST(ReportPage, SaysSoWhenNoFilesAreGiven) {
    const std::string html = reportpage({});
    EXPECT_EQ(between(html, "<body>", "<script>"),
              "<body><main><h1>Class report: 0 files</h1>\n<section aria-labelledby=\"summary\">"
              "<h2 id=\"summary\">Summary</h2>\n<p>No files were given.</p>\n</section>\n</main>\n<script>");
}

}  // namespace
}  // namespace sorttrace
