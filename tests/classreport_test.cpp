// A class's verdicts as data: CSV fields that a spreadsheet reads as text
// whatever the names hold, the learners' names file, and the mistakes
// counted by kind.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "classcsv.h"
#include "classnames.h"
#include "classreport.h"
#include "goldenruns.h"
#include "reportjson.h"
#include "runcheck.h"

namespace sorttrace {
namespace {

using testsupport::goldenfile;

// One row of the CSV table: raw bytes in, exact field out. The text is a std::string so that a row
// can hold a zero byte by giving its length, as ControlsReplaced does with its 9 bytes.
struct field {
    // Becomes the last part of the test's name, so it must be unique within the table and hold
    // only letters, digits and underscores.
    const char* name;
    std::string text;
    std::string expected;
    // GoogleTest finds this by argument-dependent lookup and shows the row's name instead of
    // dumping the struct's bytes.
    friend void PrintTo(const field& f, std::ostream* os) { *os << f.name; }
};

class CsvField : public ::testing::TestWithParam<field> {};

TEST_P(CsvField, IsOneFieldASpreadsheetTakesAsText) {
    EXPECT_EQ(csvfield(GetParam().text), GetParam().expected);
}

// The rows also fix how the rules combine. The apostrophe goes inside the quotes, so a formula
// with commas starts "'= and its own quotes are doubled. Malformed UTF-8 gives one U+FFFD per
// byte: the five bytes after the a in CutSequenceAndSurrogate give five. A well-formed control
// such as C2 85 gives just one, while tab, CR and LF are kept.
INSTANTIATE_TEST_SUITE_P(
    Names, CsvField,
    ::testing::Values(
        field{"Plain", "class/ada.txt", "class/ada.txt"}, field{"Empty", "", ""},
        field{"Comma", "Bruno Costa, Jr.", "\"Bruno Costa, Jr.\""},
        field{"QuotesDoubled", "Amir \"The Pivot\" Haddad", "\"Amir \"\"The Pivot\"\" Haddad\""},
        field{"QuoteAlone", "\"", "\"\"\"\""}, field{"LineEnd", "two\nlines.txt", "\"two\nlines.txt\""},
        field{"CarriageReturn", "Lena\rM\u00fcller", "\"Lena\rM\u00fcller\""},
        field{"CrLf", "a\r\nb", "\"a\r\nb\""},
        field{"Html", "<script>alert('x')</script> &amp;", "<script>alert('x')</script> &amp;"},
        field{"TabInside", "a\tb", "a\tb"},
        field{"Utf8AsItIs", "\u9648\u9759 \u00d1\u00fa\u00f1ez \U0001F600",
              "\u9648\u9759 \u00d1\u00fa\u00f1ez \U0001F600"},
        // NOLINTNEXTLINE(misc-misleading-bidirectional): the name holds one on purpose
        field{"BidirectionalControlsAsJsonHasThem", "Emil \u202Eliv", "Emil \u202Eliv"},
        field{"NotUtf8", "Bj\xf6rk.txt", "Bj\uFFFDrk.txt"},
        field{"CutSequenceAndSurrogate", "a\xe2\x82\xed\xa0\x80", "a\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        field{"ControlsReplaced", std::string("\x1b[31m\0\x7f\xc2\x85", 9), "\uFFFD[31m\uFFFD\uFFFD\uFFFD"},
        // A spreadsheet would take these for formulas.
        field{"Equals", "=1+1.txt", "'=1+1.txt"},
        field{"FormulaWithQuotesAndCommas", "=HYPERLINK(\"http://evil.example/\",\"grade\")",
              "\"'=HYPERLINK(\"\"http://evil.example/\"\",\"\"grade\"\")\""},
        field{"Plus", "+44 20", "'+44 20"}, field{"Minus", "-", "'-"}, field{"At", "@SUM(A1)", "'@SUM(A1)"},
        field{"TabFirst", "\t=1", "'\t=1"}, field{"CarriageReturnFirst", "\r=1", "\"'\r=1\""},
        field{"SignsInside", "a=b+c-d@e", "a=b+c-d@e"}, field{"SpaceFirst", " =1", " =1"},
        // What a replaced byte leaves is not a formula.
        field{"ReplacedFirst", "\x1b=1", "\uFFFD=1"}),
    [](const ::testing::TestParamInfo<field>& param) { return std::string(param.param.name); });

// checkrun takes text that has already been read, so a file that cannot be opened is built by hand
// here. The reason ends up after "cannot read the file: " in the message.
checkresult unreadable() {
    checkresult result;
    result.fault = notrunfault::unreadable;
    result.reason = "No such file or directory";
    return result;
}

TEST(VerdictCsv, WritesARecordPerFileWithEmptyFieldsForWhatIsAbsent) {
    // An exact run has status 0 and nothing to tell, yet the record keeps all seven commas, so its
    // eight fields still line up with the header.
    EXPECT_EQ(verdictcsv("ada.txt", "Ada Lovelace", checkrun(goldenfile("duplicates.txt"))),
              "ada.txt,Ada Lovelace,0,,,,,\r\n");
    // A departing run has status 1 and fills every column. The message and the note are quoted
    // because they hold commas; the mistake's name has none and stays bare.
    EXPECT_EQ(verdictcsv("alan.txt", "alan.txt", checkrun(goldenfile("faulty/left-scan-passes-equal.txt"))),
              "alan.txt,alan.txt,1,8,11,left-scan-passes-equal,\"line 8, column 11: the left field of pass 2 "
              "of split of 1..15 should be 4, found 6\",\"in pass 2 of the split of 1..15 the input's left "
              "scan goes on past position 4, whose 88 equals the pivot 88: the left scan stops at the first "
              "element not below the pivot (<, not <=)\"\r\n");
    // A whole line named: the column is empty.
    EXPECT_EQ(verdictcsv("grace.txt", "=Grace", checkrun("my quick sort\n")),
              "grace.txt,'=Grace,2,1,,,\"line 1 is not the title line \"\" testing quick sort \"\"\",\r\n");
    // The apostrophe rule covers the file column as well as the name column. Empty input has
    // status 2 and a message, but no line or column to point at.
    EXPECT_EQ(verdictcsv("-", "-", checkrun("")), "'-,'-,2,,,,the input is empty,\r\n");
    // An unreadable file shares status 2 with text that is not a run; only the message tells them
    // apart.
    EXPECT_EQ(verdictcsv("gone, \"old\".txt", "Hopper", unreadable()),
              "\"gone, \"\"old\"\".txt\",Hopper,2,,,,cannot read the file: No such file or directory,\r\n");
}

TEST(VerdictCsv, HeaderNamesTheColumnsInTheirOrder) {
    EXPECT_EQ(csvheader, "file,name,status,line,column,mistake,message,note\r\n");
}

// One accepted names file and what it must give. The two vectors run in parallel: lines[i] is the
// line that names[i] was read from, so both need the same length.
struct namestext {
    const char* name;
    std::string text;
    std::vector<std::pair<std::string, std::string>> names;  // file, learner
    std::vector<std::size_t> lines;
    friend void PrintTo(const namestext& n, std::ostream* os) { *os << n.name; }
};

class NamesFile : public ::testing::TestWithParam<namestext> {};

TEST_P(NamesFile, GivesEachFileItsLearner) {
    const namestext& n = GetParam();
    const classnames read = readnames(n.text);
    // An empty fault is how readnames reports that it accepted the text.
    EXPECT_EQ(read.fault, "");
    // Stops the test on a wrong count, since the loop below indexes read.names by the expected
    // size.
    ASSERT_EQ(read.names.size(), n.names.size());
    for (std::size_t index = 0; index < n.names.size(); ++index) {
        EXPECT_EQ(read.names[index].file, n.names[index].first);
        EXPECT_EQ(read.names[index].learner, n.names[index].second);
        EXPECT_EQ(read.names[index].line, n.lines[index]);
        // The lookup takes the file's name just as the list writes it, directory included, as with
        // class/alan.txt.
        EXPECT_EQ(read.learnerof(n.names[index].first), n.names[index].second);
    }
    // A file that is not listed gives an empty name, not a fault.
    EXPECT_EQ(read.learnerof("nobody.txt"), "");
}

// Only a CR right before the line end is dropped; the one inside NamesKeptAsBytes stays in the
// name. The byte order mark is a separate literal because \xBF followed by the a of a.txt would be
// read as one longer hex escape.
INSTANTIATE_TEST_SUITE_P(
    Texts, NamesFile,
    ::testing::Values(
        namestext{"Lines",
                  "ada.txt\tAda Lovelace\nclass/alan.txt\tAlan\n",
                  {{"ada.txt", "Ada Lovelace"}, {"class/alan.txt", "Alan"}},
                  {1, 2}},
        namestext{"LastLineUnended", "a.txt\tAda\nb.txt\tBob", {{"a.txt", "Ada"}, {"b.txt", "Bob"}}, {1, 2}},
        namestext{"CrLf", "a.txt\tAda\r\nb.txt\tBob\r\n", {{"a.txt", "Ada"}, {"b.txt", "Bob"}}, {1, 2}},
        namestext{"EmptyLinesPassedOverAndCounted", "\n\r\na.txt\tAda\n\n", {{"a.txt", "Ada"}}, {3}},
        namestext{"ByteOrderMarkLeftOut",
                  "\xEF\xBB\xBF"
                  "a.txt\tAda\n",
                  {{"a.txt", "Ada"}},
                  {1}},
        namestext{"NamesKeptAsBytes",
                  "x: y.txt\t<b>\"Bo\", =1\xff\rZ \x1b\n",
                  {{"x: y.txt", "<b>\"Bo\", =1\xff\rZ \x1b"}},
                  {1}},
        namestext{"Empty", "", {}, {}}),
    [](const ::testing::TestParamInfo<namestext>& param) { return std::string(param.param.name); });

// A names file that must be refused, with the whole message expected for it.
struct badnames {
    const char* name;
    std::string text;
    std::string fault;
    friend void PrintTo(const badnames& b, std::ostream* os) { *os << b.name; }
};

class BadNamesFile : public ::testing::TestWithParam<badnames> {};

TEST_P(BadNamesFile, IsRefusedWithItsFirstFaultsLine) {
    const classnames read = readnames(GetParam().text);
    EXPECT_EQ(read.fault, GetParam().fault);
    EXPECT_TRUE(read.names.empty());
    EXPECT_EQ(read.learnerof("a.txt"), "");
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BadNamesFile,
    ::testing::Values(
        badnames{"NoTab", "a.txt\tAda\nb.txt Bob\n",
                 "line 2 has no tab between the file's name and the learner's name"},
        badnames{"MoreColumns", "a.txt\tAda\tA+\n",
                 "line 1 has more than one tab: one stands between the file's name and the learner's name, "
                 "which holds none"},
        badnames{"NoFile", "\tAda\n", "line 1 names no file before its tab"},
        badnames{"NoLearner", "a.txt\tAda\nb.txt\t\r\n", "line 2 has no learner's name after its tab"},
        badnames{"FileTwice", "a.txt\tAda\nb.txt\tBob\na.txt\tAnn\n",
                 "line 3 names a.txt again, as line 1 does"},
        badnames{"FileTwiceShownSafely", "\x1b[2J\tAda\n\x1b[2J\tAnn\n",
                 "line 2 names ?[2J again, as line 1 does"},
        badnames{"Utf16",
                 std::string("\xFF\xFE"
                             "a\0.\0t\0x\0t\0\t\0A\0",
                             16),
                 "it is UTF-16 text: save it as UTF-8"},
        badnames{"Utf16BigEndian", std::string("\xFE\xFF\0a", 4), "it is UTF-16 text: save it as UTF-8"}),
    [](const ::testing::TestParamInfo<badnames>& param) { return std::string(param.param.name); });

// Two mistakes told together count for each; alternatives the input cannot
// tell apart are one kind. The most shown come first, then by name.
TEST(MistakesByKind, SplitsMistakesToldTogetherAndKeepsAlternativesWhole) {
    std::vector<classentry> entries;
    // The order matters: the kinds below refer to entries by index, so ada is 0, chloe 2 and kai
    // 3.
    for (const char* file : {"ada.txt", "abel.txt", "chloe.txt", "kai.txt", "bea.txt"}) {
        entries.push_back({file, "", checkrun(goldenfile(std::string("class/") + file))});
    }
    const std::vector<mistakekind> kinds = mistakesbykind(entries);
    ASSERT_EQ(kinds.size(), 3U);
    EXPECT_EQ(kinds[0].name, "left-scan-passes-equal");
    // Chloe's run shows two mistakes told together, so index 2 appears here and again under the
    // third kind. Two files put this kind first.
    EXPECT_EQ(kinds[0].entries, (std::vector<std::size_t>{0, 2}));
    EXPECT_EQ(kinds[1].name, "left-scan-stops-at-right|left-scan-stops-at-last");
    // The bar joins alternatives into one name, counted once for kai. This kind and the next have
    // one file each, so the name decides and "left" precedes "no".
    EXPECT_EQ(kinds[1].entries, (std::vector<std::size_t>{3}));
    EXPECT_EQ(kinds[2].name, "no-step-after-exchange");
    EXPECT_EQ(kinds[2].entries, (std::vector<std::size_t>{2}));
}

// Without a mistake the list is empty; a file without a learner's name is
// named by its own name, and every name is a valid JSON string.
TEST(ReportJson, SummarisesTheClassThenListsItsFiles) {
    // One exact run and one unreadable file, so the summary's counts must be 1, 0 and 1, adding up
    // to 2 files.
    const std::vector<classentry> entries = {
        {"bin\xff\n.txt", "", checkrun(goldenfile("equal.txt"))},
        {"b.txt", "<b>\"Bo\"</b>\x1b", unreadable()},
    };
    EXPECT_EQ(
        reportjson(entries),
        "{\"summary\": {\"files\": 2, \"exact\": 1, \"departs\": 0, \"notarun\": 1, \"mistakes\": []},\n"
        "\"files\": [\n"
        "{\"file\": \"bin\uFFFD\\n.txt\", \"name\": \"bin\uFFFD\\n.txt\", \"status\": 0, \"line\": null, "
        "\"column\": null, \"message\": null, \"note\": null, \"mistake\": null},\n"
        "{\"file\": \"b.txt\", \"name\": \"<b>\\\"Bo\\\"</b>\\u001b\", \"status\": 2, \"line\": null, "
        "\"column\": null, \"message\": \"cannot read the file: No such file or directory\", \"note\": "
        "null, \"mistake\": null}]}\n");
}

}  // namespace
}  // namespace sorttrace
