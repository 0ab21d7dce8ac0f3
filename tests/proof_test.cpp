// The checker says nothing false of programs whose mistakes its catalogue
// does not list (tests/unlisted-programs.py): a note only where it is
// proven, a run that departs wherever an array can be read, and the field
// the trace leaves open taken with either of its numbers.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "goldenruns.h"
#include "runcheck.h"
#include "verdicts.h"

namespace sorttrace {
namespace {

// One row of the table below. The name picks the file that is read, and the other four members are
// compared in full with what checkrun returns, so a change of wording in the checker must be
// repeated here.
struct unlisted {
    const char* name;  // tests/golden/faulty/unlisted/NAME.txt: the mistake, the array
    verdict outcome;
    // Empty for an accepted run. For a departure, the column counts from 1 and is the first
    // character that differs, not the start of the field. A right field of 15 found as 14 ends at
    // column 33 and differs in its last digit, so column 33 is named; a left field of 2 found as
    // 12 differs one character earlier, at column 10 and not 11.
    const char* message;
    // The identifier of a recognised mistake, or empty when the run departs and no cause is
    // claimed. Many rows are of that kind: they hold the checker to saying where the run departs
    // and no more.
    const char* mistake;
    // A note explains a recognised mistake, as in the signed 8-bit rows, where 150 is found as 150
    // - 256 = -106 and 240 as 240 - 256 = -16. It can also stand without a mistake: the accepted
    // row past-range-shows-element.inside has a note and an empty mistake.
    const char* note;
    // GoogleTest finds this function through the argument's type and uses it to print a parameter,
    // so a failure shows the row's name and not the bytes of the struct.
    friend void PrintTo(const unlisted& u, std::ostream* os) { *os << u.name; }
};

// Adds nothing to its base. It ties the test body to the table of rows, and both must name this
// same class.
class UnlistedProgram : public ::testing::TestWithParam<unlisted> {};

// Each mistake is run on three arrays, named by the ending inside, leaves or repeats, because what
// can be proven depends on the array. The same program may earn a note on one array and none on
// another, so the rows of one mistake need not agree.
TEST_P(UnlistedProgram, GetsNoNoteOrAProvenOne) {
    // The file name is built from the row, so array-line-unended.inside reads
    // faulty/unlisted/array-line-unended.inside.txt. The first literal is made a std::string
    // because two character pointers cannot be added.
    const checkresult result =
        checkrun(testsupport::goldenfile(std::string("faulty/unlisted/") + GetParam().name + ".txt"));
    // The four comparisons are EXPECT and not ASSERT, so a failing row shows the outcome, message,
    // mistake and note together, which helps to tell a changed wording from a changed verdict.
    EXPECT_EQ(result.outcome, GetParam().outcome);
    EXPECT_EQ(result.message, GetParam().message);
    EXPECT_EQ(result.mistake, GetParam().mistake);
    // An empty note is an expectation too: a new note that happens to match one of these runs
    // fails its row. past-range-shows-element shows the limit from both sides. Its inside array
    // gets the note of an open choice, while the other two have left at 16, outside the 15
    // elements, and get the note about memory.
    EXPECT_EQ(result.note, GetParam().note);
}

// Read against what each program does:
// - a pass missing, written twice or from a scan's loop, a result written
//   after the recursion, headings once per split: no note of empty lines;
// - a pivot lost to an exchange without a temporary, an element zeroed by
//   an exchange with itself, a part never sorted: no note of a final
//   exchange left out or of the right part sorted first;
// - an exchange of copies on an array whose every pivot is the largest of
//   its range writes just what a split without its final exchange writes,
//   through the run's end, and is told so;
// - the trace to standard error, the array line not ended, elements in a
//   signed 8-bit type: a run that departs, its cause named;
// - 14 values or elements written as characters: no array to read.
INSTANTIATE_TEST_SUITE_P(
    Programs, UnlistedProgram,
    ::testing::Values(
        unlisted{"array-line-unended.inside", verdict::departs,
                 "line 2, column 76: the line end of the initial array line should be here, found \" "
                 "diagnostic output from split\"",
                 "array-line-unended",
                 "the initial array line is not ended: a line end follows its 15 values, before the first "
                 "pass's headings"},
        unlisted{"array-line-unended.leaves", verdict::departs,
                 "line 2, column 76: the line end of the initial array line should be here, found \" "
                 "diagnostic output from split\"",
                 "array-line-unended",
                 "the initial array line is not ended: a line end follows its 15 values, before the first "
                 "pass's headings"},
        unlisted{"array-line-unended.repeats", verdict::departs,
                 "line 2, column 76: the line end of the initial array line should be here, found \" "
                 "diagnostic output from split\"",
                 "array-line-unended",
                 "the initial array line is not ended: a line end follows its 15 values, before the first "
                 "pass's headings"},
        unlisted{"elements-as-characters.inside", verdict::notarun,
                 "line 2 is not an array line: it has 75 characters, where 15 fields of 5 make 75", "", ""},
        unlisted{"elements-as-characters.leaves", verdict::notarun,
                 "line 2 is not an array line: it has 75 characters, where 15 fields of 5 make 75", "", ""},
        unlisted{"elements-as-characters.repeats", verdict::notarun,
                 "line 2 is not an array line: it has 75 characters, where 15 fields of 5 make 75", "", ""},
        unlisted{"exchange-of-copies.inside", verdict::departs,
                 "line 14, column 20: the a(left) field of pass 4 of split of 1..15 should be 180, found 5",
                 "", ""},
        unlisted{"exchange-of-copies.leaves", verdict::departs,
                 "line 9, column 20: the a(splitIndex) field of the result of split of 1..15 should be 240, "
                 "found 171",
                 "no-final-exchange",
                 "in the split of 1..15 the input leaves the pivot 240 at position 1 and writes splitIndex "
                 "15 with a(splitIndex) 171: the split ends by exchanging the pivot with the element at "
                 "right, so a(splitIndex) is the pivot"},
        unlisted{"exchange-of-copies.repeats", verdict::departs,
                 "line 17, column 20: the a(left) field of pass 5 of split of 1..15 should be 250, found 33",
                 "", ""},
        unlisted{"fourteen-values.inside", verdict::notarun,
                 "line 2 is not an array line: it has 70 characters, where 15 fields of 5 make 75", "", ""},
        unlisted{"fourteen-values.leaves", verdict::notarun,
                 "line 2 is not an array line: it has 70 characters, where 15 fields of 5 make 75", "", ""},
        unlisted{"fourteen-values.repeats", verdict::notarun,
                 "line 2 is not an array line: it has 70 characters, where 15 fields of 5 make 75", "", ""},
        unlisted{"headings-once-per-split.inside", verdict::departs,
                 "line 6, column 2: the first heading of pass 2 of split of 1..15 should be \" diagnostic "
                 "output from split\", found \"          6        200         12         77 ...\"",
                 "", ""},
        unlisted{"headings-once-per-split.leaves", verdict::departs,
                 "line 12, column 2: the first heading of pass 2 of split of 1..14 should be \" diagnostic "
                 "output from split\", found \"         11        205         13        143 ...\"",
                 "", ""},
        unlisted{"headings-once-per-split.repeats", verdict::departs,
                 "line 6, column 2: the first heading of pass 2 of split of 1..15 should be \" diagnostic "
                 "output from split\", found \"          4        120         14        210 ...\"",
                 "", ""},
        unlisted{"last-pass-not-written.inside", verdict::departs,
                 "line 12, column 1: the first heading of pass 4 of split of 1..15 should be \" diagnostic "
                 "output from split\", found an empty line",
                 "", ""},
        unlisted{"last-pass-not-written.leaves", verdict::departs,
                 "line 15, column 1: the first heading of pass 3 of split of 1..14 should be \" diagnostic "
                 "output from split\", found an empty line",
                 "", ""},
        unlisted{"last-pass-not-written.repeats", verdict::departs,
                 "line 15, column 1: the first heading of pass 5 of split of 1..15 should be \" diagnostic "
                 "output from split\", found an empty line",
                 "", ""},
        unlisted{"left-part-never-sorted.inside", verdict::departs,
                 "line 20, column 10: the left field of pass 1 of split of 1..8 should be 2, found 12", "",
                 ""},
        unlisted{"left-part-never-sorted.leaves", verdict::departs,
                 "line 9, column 24: the first heading of pass 1 of split of 1..14 should be \" diagnostic "
                 "output from split\", found \"  171   12   77  150    3  199   64  120   31...\"",
                 "", ""},
        unlisted{"left-part-never-sorted.repeats", verdict::departs,
                 "line 23, column 10: the left field of pass 1 of split of 1..7 should be 2, found 16", "",
                 ""},
        unlisted{"pass-line-in-left-scan.inside", verdict::departs,
                 "line 8, column 11: the left field of pass 2 of split of 1..15 should be 6, found 3", "",
                 ""},
        unlisted{"pass-line-in-left-scan.leaves", verdict::departs,
                 "line 5, column 10: the left field of pass 1 of split of 1..15 should be 16, found 3", "",
                 ""},
        unlisted{"pass-line-in-left-scan.repeats", verdict::departs,
                 "line 8, column 11: the left field of pass 2 of split of 1..15 should be 4, found 3", "",
                 ""},
        unlisted{"pass-line-only-when-exchanging.inside", verdict::departs,
                 "line 12, column 1: the first heading of pass 4 of split of 1..15 should be \" diagnostic "
                 "output from split\", found an empty line",
                 "", ""},
        unlisted{"pass-line-only-when-exchanging.leaves", verdict::departs,
                 "line 3, column 1: the first heading of pass 1 of split of 1..15 should be \" diagnostic "
                 "output from split\", found an empty line",
                 "", ""},
        unlisted{"pass-line-only-when-exchanging.repeats", verdict::departs,
                 "line 15, column 1: the first heading of pass 5 of split of 1..15 should be \" diagnostic "
                 "output from split\", found an empty line",
                 "", ""},
        unlisted{"past-range-shows-element.inside", verdict::same, "", "",
                 "a(left) past the range holds the element just past it, a choice the description leaves "
                 "open"},
        unlisted{"past-range-shows-element.leaves", verdict::departs,
                 "line 5, column 18: the a(left) field of pass 1 of split of 1..15 should be 0, found 32767",
                 "past-range-shows-memory",
                 "in pass 1 of the split of 1..15 left has run past the array to position 16 and the input "
                 "writes a number for a(left), which the program read from memory outside the array: write "
                 "0 there, as the run does, without reading a(left)"},
        unlisted{"past-range-shows-element.repeats", verdict::departs,
                 "line 56, column 18: the a(left) field of pass 1 of split of 9..15 should be 0, found 32767",
                 "past-range-shows-memory",
                 "in pass 1 of the split of 9..15 left has run past the array to position 16 and the input "
                 "writes a number for a(left), which the program read from memory outside the array: write "
                 "0 there, as the run does, without reading a(left)"},
        unlisted{"pivot-middle-moved.inside", verdict::departs,
                 "line 5, column 54: the a(a'first) field of pass 1 of split of 1..15 should be 90, found 33",
                 "", ""},
        unlisted{"pivot-middle-moved.leaves", verdict::departs,
                 "line 5, column 10: the left field of pass 1 of split of 1..15 should be 16, found 4", "",
                 ""},
        unlisted{"pivot-middle-moved.repeats", verdict::departs,
                 "line 5, column 10: the left field of pass 1 of split of 1..15 should be 3, found 16", "",
                 ""},
        unlisted{"pivot-middle.inside", verdict::departs,
                 "line 5, column 54: the a(a'first) field of pass 1 of split of 1..15 should be 90, found 33",
                 "", ""},
        unlisted{"pivot-middle.leaves", verdict::departs,
                 "line 5, column 10: the left field of pass 1 of split of 1..15 should be 16, found 4", "",
                 ""},
        unlisted{"pivot-middle.repeats", verdict::departs,
                 "line 5, column 11: the left field of pass 1 of split of 1..15 should be 3, found 8", "",
                 ""},
        unlisted{"ranges-of-two-left-alone.inside", verdict::departs,
                 "line 44, column 10: the left field of pass 1 of split of 4..5 should be 6, found 12", "",
                 ""},
        unlisted{"ranges-of-two-left-alone.leaves", verdict::departs,
                 "line 53, column 11: the left field of pass 1 of split of 3..4 should be 4, found 9", "",
                 ""},
        unlisted{"ranges-of-two-left-alone.repeats", verdict::departs,
                 "line 35, column 11: the left field of pass 1 of split of 1..2 should be 3, found 6", "",
                 ""},
        unlisted{"result-after-recursion.inside", verdict::departs,
                 "line 15, column 1: the empty line before the result of split of 1..15 should be here, "
                 "found \" diagnostic output from split\"",
                 "", ""},
        unlisted{"result-after-recursion.leaves", verdict::departs,
                 "line 6, column 1: the empty line before the result of split of 1..15 should be here, "
                 "found \" diagnostic output from split\"",
                 "", ""},
        unlisted{"result-after-recursion.repeats", verdict::departs,
                 "line 18, column 1: the empty line before the result of split of 1..15 should be here, "
                 "found \" diagnostic output from split\"",
                 "", ""},
        unlisted{"right-starts-before-last.inside", verdict::departs,
                 "line 5, column 33: the right field of pass 1 of split of 1..15 should be 15, found 14", "",
                 ""},
        unlisted{"right-starts-before-last.leaves", verdict::departs,
                 "line 5, column 11: the left field of pass 1 of split of 1..15 should be 16, found 15", "",
                 ""},
        unlisted{"right-starts-before-last.repeats", verdict::departs,
                 "line 5, column 33: the right field of pass 1 of split of 1..15 should be 15, found 14", "",
                 ""},
        unlisted{"signed-8-bit-elements.inside", verdict::departs,
                 "line 2, column 12: element 3 of the initial array line should be 150, found -106",
                 "signed-8-bit-elements",
                 "-106 is 150 in a signed 8-bit element: the input's elements are held in a type such as "
                 "char or int8_t, which holds -128 to 127, and they compare as those numbers; hold them in "
                 "int"},
        unlisted{"signed-8-bit-elements.leaves", verdict::departs,
                 "line 2, column 3: element 1 of the initial array line should be 240, found -16",
                 "signed-8-bit-elements",
                 "-16 is 240 in a signed 8-bit element: the input's elements are held in a type such as "
                 "char or int8_t, which holds -128 to 127, and they compare as those numbers; hold them in "
                 "int"},
        unlisted{"signed-8-bit-elements.repeats", verdict::departs,
                 "line 2, column 13: element 3 of the initial array line should be 200, found -56",
                 "signed-8-bit-elements",
                 "-56 is 200 in a signed 8-bit element: the input's elements are held in a type such as "
                 "char or int8_t, which holds -128 to 127, and they compare as those numbers; hold them in "
                 "int"},
        unlisted{"swap-without-temporary.inside", verdict::departs,
                 "line 14, column 20: the a(left) field of pass 4 of split of 1..15 should be 180, found 5",
                 "", ""},
        unlisted{"swap-without-temporary.leaves", verdict::departs,
                 "line 9, column 20: the a(splitIndex) field of the result of split of 1..15 should be 240, "
                 "found 171",
                 "", ""},
        unlisted{"swap-without-temporary.repeats", verdict::departs,
                 "line 17, column 20: the a(left) field of pass 5 of split of 1..15 should be 250, found 33",
                 "", ""},
        unlisted{"trace-to-standard-error.inside", verdict::departs,
                 "line 1, column 2: the title line should be \" testing quick sort \", found \" diagnostic "
                 "output from split\"",
                 "trace-before-title",
                 "the trace comes before the title: is it written to standard error? The title, the array "
                 "lines and the trace all go to standard output, in the order they are written"},
        unlisted{"trace-to-standard-error.leaves", verdict::departs,
                 "line 1, column 2: the title line should be \" testing quick sort \", found \" diagnostic "
                 "output from split\"",
                 "trace-before-title",
                 "the trace comes before the title: is it written to standard error? The title, the array "
                 "lines and the trace all go to standard output, in the order they are written"},
        unlisted{"trace-to-standard-error.repeats", verdict::departs,
                 "line 1, column 2: the title line should be \" testing quick sort \", found \" diagnostic "
                 "output from split\"",
                 "trace-before-title",
                 "the trace comes before the title: is it written to standard error? The title, the array "
                 "lines and the trace all go to standard output, in the order they are written"},
        unlisted{"xor-swap.inside", verdict::departs,
                 "line 24, column 22: the a(splitIndex) field of the result of split of 1..8 should be 5, "
                 "found 0",
                 "", ""},
        unlisted{"xor-swap.leaves", verdict::departs,
                 "line 57, column 21: the a(splitIndex) field of the result of split of 3..4 should be 12, "
                 "found 0",
                 "", ""},
        unlisted{"xor-swap.repeats", verdict::departs,
                 "line 54, column 21: the a(splitIndex) field of the result of split of 4..5 should be 45, "
                 "found 0",
                 "", ""}),
    [](const ::testing::TestParamInfo<unlisted>& param) {
        // GoogleTest takes letters, digits and underscores in a parameter's name, while the rows'
        // names hold hyphens and a dot. array-line-unended.inside becomes
        // array_line_unended_inside.
        std::string name;
        for (const char c : std::string(param.param.name)) {
            // The conditional binds more loosely than || and is evaluated before +=, so one
            // character is added for each one read. Capitals would turn into underscores as well.
            // Names must stay distinct after the change: two rows that differ only in a hyphen
            // against a dot would clash.
            name += (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ? c : '_';
        }
        return name;
    });

// Changes the first occurrence of from and leaves later ones alone, so a caller must pass enough
// of the line to make the first match the wanted one. The text is taken by value, and the caller's
// own string stays as it was.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    // A missing text is a test failure here, since an unchanged run would otherwise be checked as
    // if it had been edited. ASSERT_NE cannot be used, because it returns without a value and this
    // function returns a string.
    EXPECT_NE(at, std::string::npos) << from;
    // After a miss the text goes back unchanged. Calling replace with npos as the position would
    // throw std::out_of_range and hide the failure just recorded.
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The note word for word, without a file name or line end. The tests below compare it with the
// note itself and build the expected text and JSON around it; the row
// past-range-shows-element.inside spells out the same words and must change with it.
const std::string choice =
    "a(left) past the range holds the element just past it, a choice the description leaves open";

// The descending run's left scans run past their ranges in six splits
// inside the array (the first split's runs past it, to 16): the element just
// past each range, in place of the run's 0, is right.
std::string descendingwithelements() {
    std::string text = testsupport::goldenfile("descending.txt");
    // Each pair holds the position left has reached and the element there. After the first split
    // has moved 150 to position 15, the split of 2..14 runs to 15 and meets it; that split moves
    // 140 to 14, where the split of 3..13 meets it, and so on down to 100 at position 10. The
    // pairs hold character pointers, which the std::string on the left of each sum below turns
    // into text.
    for (const auto& [left, element] :
         {std::pair{"15", "150"}, std::pair{"14", "140"}, std::pair{"13", "130"}, std::pair{"12", "120"},
          std::pair{"11", "110"}, std::pair{"10", "100"}}) {
        // The fields left and a(left) are 11 characters wide each: 9 spaces and two digits, then
        // 10 spaces and the 0. Searching for both fields together ties the 0 to its position, so
        // the line of the first split, with left at 16, is not matched.
        const std::string zero = std::string(9, ' ') + left + std::string(10, ' ') + "0";
        // The element has three digits in place of one, so it gets 8 spaces and not 10. Both texts
        // are 22 characters long; another width would shift the fields after it, and the run would
        // depart for its layout.
        const std::string shown = std::string(9, ' ') + left + std::string(8, ' ') + element;
        // Each round edits the result of the one before, so the returned run holds all six
        // elements together.
        text = replaced(text, zero, shown);
    }
    return text;
}

// Follows one accepted run through checkrun and both ways of writing a verdict, then does the same
// in part for the unedited run, to keep a run that is right by an open choice apart from one that
// matches exactly.
TEST(OpenField, TakesTheElementJustPastTheRange) {
    const checkresult result = checkrun(descendingwithelements());
    // The outcome is same although six fields differ from the golden text. The difference is
    // reported through the note alone, so message and mistake must stay empty.
    EXPECT_EQ(result.outcome, verdict::same);
    EXPECT_EQ(result.message, "");
    EXPECT_EQ(result.mistake, "");
    EXPECT_EQ(result.note, choice);
    // The word after the file name is right here and exact below for the unedited run. The note
    // follows on the same line, after a semicolon.
    EXPECT_EQ(verdictlines("d.txt", result), "d.txt: right; " + choice + "\n");
    // In the JSON the empty message and mistake become null, not empty strings, and with no
    // departure line and column are null too. The status is 0, as the run is accepted with its
    // note. The note has no quotes or backslashes, so it can be joined in here without escapes.
    EXPECT_EQ(verdictjson("d.txt", result),
              "{\"file\": \"d.txt\", \"status\": 0, \"line\": null, \"column\": null, \"message\": null, "
              "\"note\": \"" +
                  choice + "\", \"mistake\": null}\n");
    // The unedited run writes 0 in all these fields, which is the other number allowed, so no note
    // is due.
    const checkresult exact = checkrun(testsupport::goldenfile("descending.txt"));
    EXPECT_EQ(exact.note, "");
    EXPECT_EQ(verdictlines("d.txt", exact), "d.txt: exact\n");
}

// The two edits cover both sides of the rule: a wrong number where an element lies past the range,
// and a number where the array itself has ended.
TEST(OpenField, TakesNoOtherNumber) {
    // Pass 1 of the split of 2..14, left at 15: 0 or 150, not 151.
    const checkresult result =
        checkrun(replaced(descendingwithelements(), "         15        150         14         20        140",
                          "         15        151         14         20        140"));
    // Only one of the six fields is spoiled; the other five still hold their elements, which the
    // checker takes. The message names 0 as the number due, although 150 would have been taken as
    // well. The column is 20 because the 151 fills columns 20 to 22, where the run has spaces
    // before its 0.
    EXPECT_EQ(result.outcome, verdict::departs);
    EXPECT_EQ(result.message,
              "line 17, column 20: the a(left) field of pass 1 of split of 2..14 should be 0, "
              "found 151");
    // Past the array, at 16, the field is the run's 0 alone.
    const checkresult past = checkrun(replaced(testsupport::goldenfile("descending.txt"),
                                               "         16          0", "         16         10"));
    // Position 16 lies outside the 15 elements, so there is no element that could stand in for the
    // 0, and even a number that occurs in the array is refused.
    EXPECT_EQ(past.outcome, verdict::departs);
    // The 10 fills columns 21 and 22 and the run's 0 column 22 alone, so the texts first differ at
    // column 21.
    EXPECT_EQ(past.message,
              "line 5, column 21: the a(left) field of pass 1 of split of 1..15 should be 0, "
              "found 10");
}

}  // namespace
}  // namespace sorttrace
