// The catalogue of mistakes against learners' programs written apart from
// it (tests/faulty-programs.py), each on arrays that are not golden runs: the
// first difference, the mistake named and the note, in full.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "capture.h"
#include "catalogue.h"
#include "checkwords.h"
#include "goldenruns.h"
#include "learnersort.h"
#include "runcheck.h"

namespace sorttrace {
namespace {

// One case: the saved output of one learner's program on one array, and all that the checker
// should say of it. The rows below fill it by position, and message, mistake and note have one
// type, so two of them changed over would still compile and only the test would tell. Each pointer
// is to a string literal, which lives to the program's end, so the struct can be copied without a
// thought for ownership.
struct program {
    // tests/golden/faulty/NAME.txt: programs/ or unlisted/, the mistake(s), the array
    const char* name;
    // Three verdicts occur. A run that is exact is same, even when the program has a mistake: with
    // <= in the left scan the .leaves array gives the right trace, since the mistake never gets an
    // equal element to pass. A run whose array can be read but whose text differs is departs. An
    // input with no array line to read is notarun; then the message says why, and mistake and note
    // are empty because there is nothing to model.
    verdict outcome;
    // The first difference, placed by character and not by field. A pass's fields are 11 wide, so
    // left has its units in column 11 and its tens in column 10: 16 against 15 differs at column
    // 11, but 16 against 1 already at column 10, where one has a digit and the other a space. The
    // right field ends at column 33 in the same way. A negative number can start earlier than the
    // one expected: -106 for 150, as element 3 of the array line, differs at column 12.
    const char* message;
    // The key of the mistake found, or of several. A plus joins mistakes that are both needed to
    // explain the run; a bar joins mistakes that would each write the very same numbers, so that
    // the run cannot tell them apart. The key need not be the program's name:
    // only-left-steps-after-exchange is told as no-step-after-exchange, and a program with two
    // mistakes is told of one where the other changes nothing on that array. Empty means that no
    // mistake is named.
    const char* mistake;
    // What the learner reads, in full, so a change to a phrase in the catalogue needs the same
    // change here. Its parts follow the key's: "; and" stands where the key has a plus, "; or,
    // writing the same numbers," where it has a bar. "apart from the layout" comes first when the
    // spacing differs too but a mistake in the sort is the news. A note may also come with an
    // exact verdict, as for past-range-shows-element.inside, where it tells of a choice the
    // learner made and no mistake is named.
    const char* note;
    // GoogleTest finds this by argument-dependent lookup when it prints a test's parameter.
    // Without it a failure would show the struct as raw bytes, mere pointer values; the name alone
    // is enough to find both the row and its input.
    friend void PrintTo(const program& p, std::ostream* os) { *os << p.name; }
};

// Has no state or set-up: it only ties the one test body to the two lists of cases below, Programs
// and Unlisted. Each row becomes a test of its own, so one can be run by name, and a failure in
// one does not hide the next.
class LearnersProgram : public ::testing::TestWithParam<program> {};

// Checks one input from end to end, from the text of the run to the sentence for the learner. No
// learner's program is built or run here; its output was saved beforehand, so the case gives the
// same answer on every machine, even where the program read memory outside its array. The four
// expectations look at one result, and none stops the test, so a change in the catalogue shows
// everything it altered in a row at once.
TEST_P(LearnersProgram, IsToldByTheMistakeThatWroteIt) {
    // The name holds a folder and a file without its ending: "programs/pivot-last.leaves" reads
    // "faulty/programs/pivot-last.leaves.txt". The part after the last dot is the array the
    // program sorted, so one mistake is seen on several arrays. The first literal is made a
    // std::string because two character pointers cannot be added with a plus.
    const checkresult result =
        checkrun(testsupport::goldenfile(std::string("faulty/") + GetParam().name + ".txt"));
    // The coarsest of the four, and the first to read when a row fails: if the verdict is wrong,
    // the other three mostly follow from that. An exact verdict on a program with a mistake is
    // right in some rows. With >= turned into > in the right scan, the .leaves array still gives
    // the exact trace, while the .repeats array, which holds 120 four times with 120 as its pivot,
    // departs at pass 4.
    EXPECT_EQ(result.outcome, GetParam().outcome);
    EXPECT_EQ(checkmessage(result), GetParam().message);
    EXPECT_EQ(checkmistake(result), GetParam().mistake);
    // The note goes back to the cause where the message stays at the symptom. For the exchange of
    // copies on the .repeats array the message speaks of pass 5, but the note names positions 3
    // and 15, the exchange of pass 1, and the 200 that stays at 3. The numbers in it come from the
    // run and not from the mistake alone, so the same key has a different note on each array, and
    // only comparing the full text shows that they were taken from the right pass.
    EXPECT_EQ(checknote(result), GetParam().note);
}

// Makes a case's name into one GoogleTest accepts as part of a test's name: ASCII letters, digits
// and underscores only. The result must also be unique within its list, or GoogleTest refuses the
// list; two names that differ only in a character replaced here, such as a plus against a hyphen,
// would come out the same. "programs/pivot-last.leaves" becomes "programs_pivot_last_leaves", and
// that is the form to give to a test filter.
std::string programname(const ::testing::TestParamInfo<program>& param) {
    std::string name;
    // The copy into a std::string gives the loop a length to run to, without the closing null
    // character; a bare pointer cannot be looped over like this. The temporary lives until the
    // loop ends.
    for (const char c : std::string(param.param.name)) {
        // The ranges are written out, so the result does not hang on the locale. Capitals are not
        // among them and would turn into underscores too; the rows have none. The choice binds
        // more loosely than the tests and is made before the append, so each character adds
        // exactly one: the name keeps its length, and the 10 in "fields-10-wide" is kept as it is.
        name += (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ? c : '_';
    }
    return name;
}

// Only left stepping after an exchange writes what no step at all writes:
// the next left scan passes the element put there either way, so the
// mistake seen is right's. A mistake that changes nothing in a run (no
// element equal to a pivot) leaves the run exact.
INSTANTIATE_TEST_SUITE_P(
    Programs, LearnersProgram,
    ::testing::Values(
        program{
            "programs/final-exchange-with-left.leaves", verdict::departs,
            "line 9, column 11: the splitIndex field of the result of split of 1..15 should be 15, found 16",
            "final-exchange-with-left",
            "in the split of 1..15 the input exchanges the pivot with the element at left, position 16: the "
            "split ends by exchanging it with the element at right, position 15"},
        program{
            "programs/final-exchange-with-left.repeats", verdict::departs,
            "line 21, column 11: the splitIndex field of the result of split of 1..15 should be 8, found 9",
            "final-exchange-with-left",
            "in the split of 1..15 the input exchanges the pivot with the element at left, position 9: the "
            "split ends by exchanging it with the element at right, position 8"},
        program{"programs/left-part-keeps-pivot.leaves", verdict::departs,
                "line 11, column 33: the right field of pass 1 of split of 1..14 should be 14, found 15",
                "left-part-keeps-pivot",
                "after the split of 1..15, whose pivot lands at 15, the input splits 1..15 with the pivot in "
                "it: the left part is 1..14, the pivot is in its final place"},
        program{"programs/left-part-keeps-pivot.repeats", verdict::departs,
                "line 23, column 33: the right field of pass 1 of split of 1..7 should be 7, found 8",
                "left-part-keeps-pivot",
                "after the split of 1..15, whose pivot lands at 8, the input splits 1..8 with the pivot in "
                "it: the left part is 1..7, the pivot is in its final place"},
        program{
            "programs/left-scan-passes-equal+no-step-after-exchange.leaves", verdict::departs,
            "line 14, column 33: the right field of pass 2 of split of 1..14 should be 13, found 14",
            "no-step-after-exchange",
            "in pass 1 of the split of 1..14 the input exchanges positions 6 and 14 and the next pass starts "
            "with right still at 14: after an exchange right moves down one, to 13, as left moves up one"},
        program{
            "programs/left-scan-passes-equal+no-step-after-exchange.repeats", verdict::departs,
            "line 8, column 11: the left field of pass 2 of split of 1..15 should be 4, found 8",
            "left-scan-passes-equal+no-step-after-exchange",
            "in pass 2 of the split of 1..15 the input's left scan goes on past position 4, whose 120 equals "
            "the pivot 120: the left scan stops at the first element not below the pivot (<, not <=); and in "
            "pass 1 of the split of 1..15 the input exchanges positions 3 and 15 and the next pass starts "
            "with right still at 15: after an exchange right moves down one, to 14, as left moves up one"},
        program{"programs/left-scan-passes-equal-fields-10-wide.leaves", verdict::departs,
                "line 5, column 9: the left field of pass 1 of split of 1..15 should be 16, found \"        "
                "16\", 10 characters where fields are 11 wide",
                "spacing",
                "only the spacing differs: the trace's fields are right-aligned in 11 characters and the "
                "array lines' in 5; the title and the two headings of a partition result end with a space, "
                "the two headings of a pass do not"},
        program{"programs/left-scan-passes-equal-fields-10-wide.repeats", verdict::departs,
                "line 5, column 10: the left field of pass 1 of split of 1..15 should be 3, found \"         "
                "3\", 10 characters where fields are 11 wide",
                "left-scan-passes-equal",
                "apart from the layout, in pass 2 of the split of 1..15 the input's left scan goes on past "
                "position 4, whose 120 equals the pivot 120: the left scan stops at the first element not "
                "below the pivot (<, not <=)"},
        program{"programs/left-scan-passes-equal.leaves", verdict::same, "", "", ""},
        program{
            "programs/left-scan-passes-equal.repeats", verdict::departs,
            "line 8, column 11: the left field of pass 2 of split of 1..15 should be 4, found 8",
            "left-scan-passes-equal",
            "in pass 2 of the split of 1..15 the input's left scan goes on past position 4, whose 120 equals "
            "the pivot 120: the left scan stops at the first element not below the pivot (<, not <=)"},
        program{"programs/left-scan-starts-at-first.leaves", verdict::departs,
                "line 5, column 10: the left field of pass 1 of split of 1..15 should be 16, found 1",
                "left-scan-starts-at-first",
                "in the split of 1..15 the input's left scan starts at position 1, on the pivot itself: left "
                "starts one past the pivot, at 2"},
        program{"programs/left-scan-starts-at-first.repeats", verdict::departs,
                "line 5, column 11: the left field of pass 1 of split of 1..15 should be 3, found 1",
                "left-scan-starts-at-first",
                "in the split of 1..15 the input's left scan starts at position 1, on the pivot itself: left "
                "starts one past the pivot, at 2"},
        program{
            "programs/left-scan-stops-at-right.leaves", verdict::departs,
            "line 5, column 11: the left field of pass 1 of split of 1..15 should be 16, found 15",
            "left-scan-stops-at-right",
            "in pass 1 of the split of 1..15 the input's left scan stops at right, position 15, whose 171 is "
            "below the pivot 240: the left scan goes on while left <= right, so it may pass right"},
        program{"programs/left-scan-stops-at-right.repeats", verdict::departs,
                "line 35, column 11: the left field of pass 1 of split of 1..2 should be 3, found 2",
                "left-scan-stops-at-right|left-scan-stops-at-last",
                "in pass 1 of the split of 1..2 the input's left scan stops at right, position 2, whose 7 is "
                "below the pivot 9: the left scan goes on while left <= right, so it may pass right; or, "
                "writing the same numbers, in pass 1 of the split of 1..2 the input's left scan stops at 2, "
                "the range's last position, whose 7 is below the pivot 9: the left scan goes on past it, to "
                "3 (left <= last, not left < last)"},
        program{"programs/no-final-exchange.leaves", verdict::departs,
                "line 9, column 20: the a(splitIndex) field of the result of split of 1..15 should be 240, "
                "found 171",
                "no-final-exchange|exchange-of-copies",
                "in the split of 1..15 the input leaves the pivot 240 at position 1 and writes splitIndex 15 "
                "with a(splitIndex) 171: the split ends by exchanging the pivot with the element at right, "
                "so a(splitIndex) is the pivot; or, writing the same numbers, in the split of 1..15 the "
                "input's exchange of positions 1 and 15 moves nothing: 240 stays at 1, as when the exchange "
                "is handed copies of the two elements; hand it the array's own elements (by reference or by "
                "pointer)"},
        program{"programs/no-final-exchange.repeats", verdict::departs,
                "line 21, column 20: the a(splitIndex) field of the result of split of 1..15 should be 120, "
                "found 33",
                "no-final-exchange",
                "in the split of 1..15 the input leaves the pivot 120 at position 1 and writes splitIndex 8 "
                "with a(splitIndex) 33: the split ends by exchanging the pivot with the element at right, so "
                "a(splitIndex) is the pivot"},
        program{
            "programs/no-step-after-exchange.leaves", verdict::departs,
            "line 14, column 33: the right field of pass 2 of split of 1..14 should be 13, found 14",
            "no-step-after-exchange",
            "in pass 1 of the split of 1..14 the input exchanges positions 6 and 14 and the next pass starts "
            "with right still at 14: after an exchange right moves down one, to 13, as left moves up one"},
        program{
            "programs/no-step-after-exchange.repeats", verdict::departs,
            "line 8, column 33: the right field of pass 2 of split of 1..15 should be 14, found 15",
            "no-step-after-exchange",
            "in pass 1 of the split of 1..15 the input exchanges positions 3 and 15 and the next pass starts "
            "with right still at 15: after an exchange right moves down one, to 14, as left moves up one"},
        program{
            "programs/only-left-steps-after-exchange.leaves", verdict::departs,
            "line 14, column 33: the right field of pass 2 of split of 1..14 should be 13, found 14",
            "no-step-after-exchange",
            "in pass 1 of the split of 1..14 the input exchanges positions 6 and 14 and the next pass starts "
            "with right still at 14: after an exchange right moves down one, to 13, as left moves up one"},
        program{
            "programs/only-left-steps-after-exchange.repeats", verdict::departs,
            "line 8, column 33: the right field of pass 2 of split of 1..15 should be 14, found 15",
            "no-step-after-exchange",
            "in pass 1 of the split of 1..15 the input exchanges positions 3 and 15 and the next pass starts "
            "with right still at 15: after an exchange right moves down one, to 14, as left moves up one"},
        program{"programs/pass-line-after-right-scan.leaves", verdict::departs,
                "line 23, column 32: the right field of pass 1 of split of 1..11 should be 11, found 5",
                "pass-line-after-right-scan",
                "in pass 1 of the split of 1..11 the input writes the pass's numbers after the right scan, "
                "with right at 5: they are written between the two scans, while right is still at 11"},
        program{"programs/pass-line-after-right-scan.repeats", verdict::departs,
                "line 8, column 33: the right field of pass 2 of split of 1..15 should be 14, found 13",
                "pass-line-after-right-scan",
                "in pass 2 of the split of 1..15 the input writes the pass's numbers after the right scan, "
                "with right at 13: they are written between the two scans, while right is still at 14"},
        program{"programs/pass-line-before-left-scan.leaves", verdict::departs,
                "line 5, column 10: the left field of pass 1 of split of 1..15 should be 16, found 2",
                "pass-line-before-left-scan",
                "in pass 1 of the split of 1..15 the input writes the pass's numbers before the left scan, "
                "with left at 2: they are written once the left scan has stopped, at 16"},
        program{"programs/pass-line-before-left-scan.repeats", verdict::departs,
                "line 5, column 11: the left field of pass 1 of split of 1..15 should be 3, found 2",
                "pass-line-before-left-scan",
                "in pass 1 of the split of 1..15 the input writes the pass's numbers before the left scan, "
                "with left at 2: they are written once the left scan has stopped, at 3"},
        program{
            "programs/past-range-shows-memory.leaves", verdict::departs,
            "line 5, column 18: the a(left) field of pass 1 of split of 1..15 should be 0, found 32767",
            "past-range-shows-memory",
            "in pass 1 of the split of 1..15 left has run past the array to position 16 and the input writes "
            "a number for a(left), which the program read from memory outside the array: write 0 there, as "
            "the "
            "run does, without reading a(left)"},
        program{
            "programs/past-range-shows-memory.repeats", verdict::departs,
            "line 56, column 18: the a(left) field of pass 1 of split of 9..15 should be 0, found 32767",
            "past-range-shows-memory",
            "in pass 1 of the split of 9..15 left has run past the array to position 16 and the input writes "
            "a number for a(left), which the program read from memory outside the array: write 0 there, as "
            "the "
            "run does, without reading a(left)"},
        program{"programs/pivot-last-no-headings.leaves", verdict::departs,
                "line 3, column 2: the first heading of pass 1 of split of 1..15 should be \" diagnostic "
                "output from split\", found \"          6        199         15        171 ...\"",
                "pivot-last",
                "apart from the layout, in the split of 1..15 the input's pivot is 171, the range's last "
                "element: the pivot is the range's first element, 240"},
        program{"programs/pivot-last-no-headings.repeats", verdict::departs,
                "line 3, column 2: the first heading of pass 1 of split of 1..15 should be \" diagnostic "
                "output from split\", found \"          3        200         15         64 ...\"",
                "pivot-last",
                "apart from the layout, in the split of 1..15 the input's pivot is 64, the range's last "
                "element: the pivot is the range's first element, 120"},
        program{"programs/pivot-last.leaves", verdict::departs,
                "line 5, column 10: the left field of pass 1 of split of 1..15 should be 16, found 6",
                "pivot-last",
                "in the split of 1..15 the input's pivot is 171, the range's last element: the pivot is the "
                "range's first element, 240"},
        program{"programs/pivot-last.repeats", verdict::departs,
                "line 5, column 53: the a(a'first) field of pass 1 of split of 1..15 should be 120, found 64",
                "pivot-last",
                "in the split of 1..15 the input's pivot is 64, the range's last element: the pivot is the "
                "range's first element, 120"},
        program{"programs/positions-from-zero.leaves", verdict::departs,
                "line 5, column 11: the left field of pass 1 of split of 1..15 should be 16, found 15",
                "positions-from-zero",
                "the input writes every position one less, counting from 0 (left 15 where the run has 16): "
                "positions count from 1, the array line's first element is position 1"},
        program{"programs/positions-from-zero.repeats", verdict::departs,
                "line 5, column 11: the left field of pass 1 of split of 1..15 should be 3, found 2",
                "positions-from-zero",
                "the input writes every position one less, counting from 0 (left 2 where the run has 3): "
                "positions count from 1, the array line's first element is position 1"},
        program{"programs/right-part-first.leaves", verdict::departs,
                "line 23, column 10: the left field of pass 1 of split of 1..11 should be 2, found 15",
                "right-part-first",
                "after the split of 1..14 the input sorts its right part, 13..14, before its left part, "
                "1..11: the quick sort sorts a left part completely before the right part"},
        program{"programs/right-part-first.repeats", verdict::departs,
                "line 23, column 10: the left field of pass 1 of split of 1..7 should be 2, found 16",
                "right-part-first",
                "after the split of 1..15 the input sorts its right part, 9..15, before its left part, 1..7: "
                "the quick sort sorts a left part completely before the right part"},
        program{"programs/right-part-keeps-pivot.leaves", verdict::departs,
                "line 32, column 11: the left field of pass 1 of split of 3..11 should be 4, found 3",
                "right-part-keeps-pivot",
                "after the split of 1..11, whose pivot lands at 2, the input splits 2..11 with the pivot in "
                "it: the right part is 3..11, the pivot is in its final place"},
        program{"programs/right-part-keeps-pivot.repeats", verdict::departs,
                "line 41, column 11: the left field of pass 1 of split of 4..7 should be 6, found 4",
                "right-part-keeps-pivot",
                "after the split of 1..7, whose pivot lands at 3, the input splits 3..7 with the pivot in "
                "it: the right part is 4..7, the pivot is in its final place"},
        program{"programs/right-scan-stops-at-equal.leaves", verdict::same, "", "", ""},
        program{"programs/right-scan-stops-at-equal.repeats", verdict::departs,
                "line 14, column 32: the right field of pass 4 of split of 1..15 should be 9, found 11",
                "right-scan-stops-at-equal",
                "in pass 3 of the split of 1..15 the input's right scan stops at position 12, whose 120 "
                "equals the pivot 120: the right scan moves on past elements not below the pivot and stops "
                "only at a smaller one (>=, not >)"},
        program{
            "programs/right-scan-unbounded.leaves", verdict::departs,
            "line 57, column 11: the splitIndex field of the result of split of 3..4 should be 3, found 2",
            "right-scan-unbounded",
            "in pass 1 of the split of 3..4 the input's right scan has passed left and goes on past position "
            "3, whose 12 is not below the pivot 12: the right scan stops once right passes left (left <= "
            "right)"},
        program{
            "programs/right-scan-unbounded.repeats", verdict::departs,
            "line 54, column 11: the splitIndex field of the result of split of 4..5 should be 4, found 3",
            "right-scan-unbounded",
            "in pass 1 of the split of 4..5 the input's right scan has passed left and goes on past position "
            "4, whose 45 is not below the pivot 45: the right scan stops once right passes left (left <= "
            "right)"},
        program{
            "programs/split-index-from-left.leaves", verdict::departs,
            "line 9, column 11: the splitIndex field of the result of split of 1..15 should be 15, found 16",
            "split-index-from-left",
            "in the split of 1..15 the input's splitIndex is 16, where left stopped: the pivot is exchanged "
            "with the element at right, and splitIndex is right, 15"},
        program{
            "programs/split-index-from-left.repeats", verdict::departs,
            "line 21, column 11: the splitIndex field of the result of split of 1..15 should be 8, found 9",
            "split-index-from-left",
            "in the split of 1..15 the input's splitIndex is 9, where left stopped: the pivot is exchanged "
            "with the element at right, and splitIndex is right, 8"},
        program{"programs/splits-one-position-ranges.leaves", verdict::departs,
                "line 32, column 11: the left field of pass 1 of split of 3..11 should be 4, found 2",
                "splits-one-position-ranges",
                "the input splits 1..1, a range of one position: a range of fewer than two positions is left "
                "alone"},
        program{"programs/splits-one-position-ranges.repeats", verdict::departs,
                "line 41, column 11: the left field of pass 1 of split of 4..7 should be 6, found 2",
                "splits-one-position-ranges",
                "the input splits 1..1, a range of one position: a range of fewer than two positions is left "
                "alone"}),
    programname);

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
    Unlisted, LearnersProgram,
    ::testing::Values(
        program{"unlisted/array-line-unended.inside", verdict::departs,
                "line 2, column 76: the line end of the initial array line should be here, found \" "
                "diagnostic output from split\"",
                "array-line-unended",
                "the initial array line is not ended: a line end follows its 15 values, before the first "
                "pass's headings"},
        program{"unlisted/array-line-unended.leaves", verdict::departs,
                "line 2, column 76: the line end of the initial array line should be here, found \" "
                "diagnostic output from split\"",
                "array-line-unended",
                "the initial array line is not ended: a line end follows its 15 values, before the first "
                "pass's headings"},
        program{"unlisted/array-line-unended.repeats", verdict::departs,
                "line 2, column 76: the line end of the initial array line should be here, found \" "
                "diagnostic output from split\"",
                "array-line-unended",
                "the initial array line is not ended: a line end follows its 15 values, before the first "
                "pass's headings"},
        program{"unlisted/elements-as-characters.inside", verdict::notarun,
                "line 2 is not an array line: it has 75 characters, where 15 fields of 5 make 75", "", ""},
        program{"unlisted/elements-as-characters.leaves", verdict::notarun,
                "line 2 is not an array line: it has 75 characters, where 15 fields of 5 make 75", "", ""},
        program{"unlisted/elements-as-characters.repeats", verdict::notarun,
                "line 2 is not an array line: it has 75 characters, where 15 fields of 5 make 75", "", ""},
        program{
            "unlisted/exchange-of-copies.inside", verdict::departs,
            "line 14, column 20: the a(left) field of pass 4 of split of 1..15 should be 180, found 5",
            "exchange-of-copies",
            "in the split of 1..15 the input's exchange of positions 3 and 13 moves nothing: 150 stays at 3, "
            "as when the exchange is handed copies of the two elements; hand it the array's own elements (by "
            "reference or by pointer)"},
        program{"unlisted/exchange-of-copies.leaves", verdict::departs,
                "line 9, column 20: the a(splitIndex) field of the result of split of 1..15 should be 240, "
                "found 171",
                "no-final-exchange|exchange-of-copies",
                "in the split of 1..15 the input leaves the pivot 240 at position 1 and writes splitIndex 15 "
                "with a(splitIndex) 171: the split ends by exchanging the pivot with the element at right, "
                "so a(splitIndex) is the pivot; or, writing the same numbers, in the split of 1..15 the "
                "input's exchange of positions 1 and 15 moves nothing: 240 stays at 1, as when the exchange "
                "is handed copies of the two elements; hand it the array's own elements (by reference or by "
                "pointer)"},
        program{
            "unlisted/exchange-of-copies.repeats", verdict::departs,
            "line 17, column 20: the a(left) field of pass 5 of split of 1..15 should be 250, found 33",
            "exchange-of-copies",
            "in the split of 1..15 the input's exchange of positions 3 and 15 moves nothing: 200 stays at 3, "
            "as when the exchange is handed copies of the two elements; hand it the array's own elements (by "
            "reference or by pointer)"},
        program{"unlisted/fourteen-values.inside", verdict::notarun,
                "line 2 is not an array line: it has 70 characters, where 15 fields of 5 make 75", "", ""},
        program{"unlisted/fourteen-values.leaves", verdict::notarun,
                "line 2 is not an array line: it has 70 characters, where 15 fields of 5 make 75", "", ""},
        program{"unlisted/fourteen-values.repeats", verdict::notarun,
                "line 2 is not an array line: it has 70 characters, where 15 fields of 5 make 75", "", ""},
        program{
            "unlisted/headings-once-per-split.inside", verdict::departs,
            "line 6, column 2: the first heading of pass 2 of split of 1..15 should be \" diagnostic "
            "output from split\", found \"          6        200         12         77 ...\"",
            "headings-once-per-split",
            "the input writes the two pass headings once a split, before its first pass, and the numbers of "
            "its other passes follow without them: every pass writes the two headings before its numbers"},
        program{
            "unlisted/headings-once-per-split.leaves", verdict::departs,
            "line 12, column 2: the first heading of pass 2 of split of 1..14 should be \" diagnostic "
            "output from split\", found \"         11        205         13        143 ...\"",
            "headings-once-per-split",
            "the input writes the two pass headings once a split, before its first pass, and the numbers of "
            "its other passes follow without them: every pass writes the two headings before its numbers"},
        program{
            "unlisted/headings-once-per-split.repeats", verdict::departs,
            "line 6, column 2: the first heading of pass 2 of split of 1..15 should be \" diagnostic "
            "output from split\", found \"          4        120         14        210 ...\"",
            "headings-once-per-split",
            "the input writes the two pass headings once a split, before its first pass, and the numbers of "
            "its other passes follow without them: every pass writes the two headings before its numbers"},
        program{"unlisted/last-pass-not-written.inside", verdict::departs,
                "line 12, column 1: the first heading of pass 4 of split of 1..15 should be \" diagnostic "
                "output from split\", found an empty line",
                "loop-until-meet",
                "in the split of 1..15 the input's loop ends after pass 3, whose exchange leaves left at 10 "
                "and right at 9, without the pass that finds them met or crossed: after an exchange the "
                "split always makes another pass, and the one that finds the scans crossed is written too; "
                "the pivot goes where its right scan stops"},
        program{"unlisted/last-pass-not-written.leaves", verdict::departs,
                "line 15, column 1: the first heading of pass 3 of split of 1..14 should be \" diagnostic "
                "output from split\", found an empty line",
                "loop-until-meet",
                "in the split of 1..14 the input's loop ends after pass 2, whose exchange leaves left at 12 "
                "and right at 12, without the pass that finds them met or crossed: after an exchange the "
                "split always makes another pass, and the one that finds the scans crossed is written too; "
                "the pivot goes where its right scan stops"},
        program{"unlisted/last-pass-not-written.repeats", verdict::departs,
                "line 15, column 1: the first heading of pass 5 of split of 1..15 should be \" diagnostic "
                "output from split\", found an empty line",
                "loop-until-meet",
                "in the split of 1..15 the input's loop ends after pass 4, whose exchange leaves left at 9 "
                "and right at 8, without the pass that finds them met or crossed: after an exchange the "
                "split always makes another pass, and the one that finds the scans crossed is written too; "
                "the pivot goes where its right scan stops"},
        program{
            "unlisted/left-part-never-sorted.inside", verdict::departs,
            "line 20, column 10: the left field of pass 1 of split of 1..8 should be 2, found 12",
            "left-part-unsorted",
            "after the split of 1..15, whose pivot lands at 9, the input never sorts the left part, 1..8: "
            "both parts are sorted, the left part first"},
        program{
            "unlisted/left-part-never-sorted.leaves", verdict::departs,
            "line 9, column 24: the first heading of pass 1 of split of 1..14 should be \" diagnostic "
            "output from split\", found \"  171   12   77  150    3  199   64  120   31...\"",
            "left-part-unsorted",
            "after the split of 1..15, whose pivot lands at 15, the input never sorts the left part, 1..14: "
            "both parts are sorted, the left part first"},
        program{
            "unlisted/left-part-never-sorted.repeats", verdict::departs,
            "line 23, column 10: the left field of pass 1 of split of 1..7 should be 2, found 16",
            "left-part-unsorted",
            "after the split of 1..15, whose pivot lands at 8, the input never sorts the left part, 1..7: "
            "both parts are sorted, the left part first"},
        program{"unlisted/pass-line-in-left-scan.inside", verdict::departs,
                "line 8, column 11: the left field of pass 2 of split of 1..15 should be 6, found 3", "", ""},
        program{"unlisted/pass-line-in-left-scan.leaves", verdict::departs,
                "line 5, column 10: the left field of pass 1 of split of 1..15 should be 16, found 3", "",
                ""},
        program{"unlisted/pass-line-in-left-scan.repeats", verdict::departs,
                "line 8, column 11: the left field of pass 2 of split of 1..15 should be 4, found 3", "", ""},
        program{"unlisted/pass-line-only-when-exchanging.inside", verdict::departs,
                "line 12, column 1: the first heading of pass 4 of split of 1..15 should be \" diagnostic "
                "output from split\", found an empty line",
                "last-pass-unwritten",
                "in the split of 1..15 the input writes no line for pass 4, where the scans cross (its line "
                "would read left 10, right 9): every pass writes its numbers, the last one too, before the "
                "pivot's exchange"},
        program{"unlisted/pass-line-only-when-exchanging.leaves", verdict::departs,
                "line 3, column 1: the first heading of pass 1 of split of 1..15 should be \" diagnostic "
                "output from split\", found an empty line",
                "last-pass-unwritten",
                "in the split of 1..15 the input writes no line for pass 1, where the scans cross (its line "
                "would read left 16, right 15): every pass writes its numbers, the last one too, before the "
                "pivot's exchange"},
        program{"unlisted/pass-line-only-when-exchanging.repeats", verdict::departs,
                "line 15, column 1: the first heading of pass 5 of split of 1..15 should be \" diagnostic "
                "output from split\", found an empty line",
                "last-pass-unwritten",
                "in the split of 1..15 the input writes no line for pass 5, where the scans cross (its line "
                "would read left 9, right 8): every pass writes its numbers, the last one too, before the "
                "pivot's exchange"},
        program{
            "unlisted/partition-hoare.inside", verdict::departs,
            "line 5, column 11: the left field of pass 1 of split of 1..15 should be 3, found 1",
            "partition-hoare",
            "the input's partition results are those of Hoare's original partition, whose scans start "
            "outside the range and both stop at elements equal to the pivot, which it leaves in a part: the "
            "split starts left just after the pivot and right at the range's end, the right scan passes "
            "elements equal to the pivot, and the split ends by exchanging the pivot into place"},
        program{
            "unlisted/partition-hoare.leaves", verdict::departs,
            "line 5, column 10: the left field of pass 1 of split of 1..15 should be 16, found 1",
            "partition-hoare",
            "the input's partition results are those of Hoare's original partition, whose scans start "
            "outside the range and both stop at elements equal to the pivot, which it leaves in a part: the "
            "split starts left just after the pivot and right at the range's end, the right scan passes "
            "elements equal to the pivot, and the split ends by exchanging the pivot into place"},
        program{
            "unlisted/partition-hoare.repeats", verdict::departs,
            "line 5, column 11: the left field of pass 1 of split of 1..15 should be 3, found 1",
            "partition-hoare",
            "the input's partition results are those of Hoare's original partition, whose scans start "
            "outside the range and both stop at elements equal to the pivot, which it leaves in a part: the "
            "split starts left just after the pivot and right at the range's end, the right scan passes "
            "elements equal to the pivot, and the split ends by exchanging the pivot into place"},
        program{
            "unlisted/partition-lomuto-first.inside", verdict::departs,
            "line 5, column 11: the left field of pass 1 of split of 1..15 should be 3, found 2",
            "partition-lomuto-first",
            "the input's partition results are those of Lomuto's partition with the first element as pivot, "
            "one scan that moves each smaller element to a part growing after the pivot: the split scans "
            "from both ends, left up past elements smaller than the pivot and right down past the others, "
            "and exchanges the two where both stop"},
        program{
            "unlisted/partition-lomuto-first.leaves", verdict::departs,
            "line 5, column 10: the left field of pass 1 of split of 1..15 should be 16, found 2",
            "partition-lomuto-first",
            "the input's partition results are those of Lomuto's partition with the first element as pivot, "
            "one scan that moves each smaller element to a part growing after the pivot: the split scans "
            "from both ends, left up past elements smaller than the pivot and right down past the others, "
            "and exchanges the two where both stop"},
        program{
            "unlisted/partition-lomuto-first.repeats", verdict::departs,
            "line 5, column 11: the left field of pass 1 of split of 1..15 should be 3, found 2",
            "partition-lomuto-first",
            "the input's partition results are those of Lomuto's partition with the first element as pivot, "
            "one scan that moves each smaller element to a part growing after the pivot: the split scans "
            "from both ends, left up past elements smaller than the pivot and right down past the others, "
            "and exchanges the two where both stop"},
        program{"unlisted/past-range-shows-element.inside", verdict::same, "", "",
                "a(left) past the range holds the element just past it, a choice the description leaves "
                "open"},
        program{"unlisted/past-range-shows-element.leaves", verdict::departs,
                "line 5, column 18: the a(left) field of pass 1 of split of 1..15 should be 0, found 32767",
                "past-range-shows-memory",
                "in pass 1 of the split of 1..15 left has run past the array to position 16 and the input "
                "writes a number for a(left), which the program read from memory outside the array: write "
                "0 there, as the run does, without reading a(left)"},
        program{"unlisted/past-range-shows-element.repeats", verdict::departs,
                "line 56, column 18: the a(left) field of pass 1 of split of 9..15 should be 0, found 32767",
                "past-range-shows-memory",
                "in pass 1 of the split of 9..15 left has run past the array to position 16 and the input "
                "writes a number for a(left), which the program read from memory outside the array: write "
                "0 there, as the run does, without reading a(left)"},
        program{
            "unlisted/pivot-middle-moved.inside", verdict::departs,
            "line 5, column 54: the a(a'first) field of pass 1 of split of 1..15 should be 90, found 33",
            "pivot-middle",
            "in the split of 1..15 the input takes its pivot, 33, from the middle of the range, position 8, "
            "and moves it to the front: the pivot is the range's first element, 90"},
        program{
            "unlisted/pivot-middle-moved.leaves", verdict::departs,
            "line 5, column 10: the left field of pass 1 of split of 1..15 should be 16, found 4",
            "pivot-middle",
            "in the split of 1..15 the input takes its pivot, 120, from the middle of the range, position 8, "
            "and moves it to the front: the pivot is the range's first element, 240"},
        program{
            "unlisted/pivot-middle-moved.repeats", verdict::departs,
            "line 5, column 10: the left field of pass 1 of split of 1..15 should be 3, found 16",
            "pivot-middle",
            "in the split of 1..15 the input takes its pivot, 250, from the middle of the range, position 8, "
            "and moves it to the front: the pivot is the range's first element, 120"},
        program{"unlisted/pivot-middle.inside", verdict::departs,
                "line 5, column 54: the a(a'first) field of pass 1 of split of 1..15 should be 90, found 33",
                "pivot-middle-unmoved",
                "in the split of 1..15 the input's pivot is 33, the middle element at 8, left where it "
                "stands, so the final exchange moves a(first), 90, and not the pivot: the pivot is the "
                "range's first element, a(first)"},
        program{"unlisted/pivot-middle.leaves", verdict::departs,
                "line 5, column 10: the left field of pass 1 of split of 1..15 should be 16, found 4",
                "pivot-middle-unmoved",
                "in the split of 1..15 the input's pivot is 120, the middle element at 8, left where it "
                "stands, so the final exchange moves a(first), 240, and not the pivot: the pivot is the "
                "range's first element, a(first)"},
        program{"unlisted/pivot-middle.repeats", verdict::departs,
                "line 5, column 11: the left field of pass 1 of split of 1..15 should be 3, found 8",
                "pivot-middle-unmoved",
                "in the split of 1..15 the input's pivot is 250, the middle element at 8, left where it "
                "stands, so the final exchange moves a(first), 120, and not the pivot: the pivot is the "
                "range's first element, a(first)"},
        program{
            "unlisted/ranges-of-two-left-alone.inside", verdict::departs,
            "line 44, column 10: the left field of pass 1 of split of 4..5 should be 6, found 12",
            "ranges-of-two-unsplit",
            "the input leaves 4..5, a range of two positions, unsplit: every range of two or more positions "
            "is split, for its two elements may stand in the wrong order"},
        program{
            "unlisted/ranges-of-two-left-alone.leaves", verdict::departs,
            "line 53, column 11: the left field of pass 1 of split of 3..4 should be 4, found 9",
            "ranges-of-two-unsplit",
            "the input leaves 3..4, a range of two positions, unsplit: every range of two or more positions "
            "is split, for its two elements may stand in the wrong order"},
        program{
            "unlisted/ranges-of-two-left-alone.repeats", verdict::departs,
            "line 35, column 11: the left field of pass 1 of split of 1..2 should be 3, found 6",
            "ranges-of-two-unsplit",
            "the input leaves 1..2, a range of two positions, unsplit: every range of two or more positions "
            "is split, for its two elements may stand in the wrong order"},
        program{
            "unlisted/result-after-recursion.inside", verdict::departs,
            "line 15, column 1: the empty line before the result of split of 1..15 should be here, "
            "found \" diagnostic output from split\"",
            "result-after-parts",
            "the input writes the result of the split of 1..15, splitIndex 9, only after sorting its parts: "
            "a partition result is written as soon as its split ends, before its parts are split"},
        program{
            "unlisted/result-after-recursion.leaves", verdict::departs,
            "line 6, column 1: the empty line before the result of split of 1..15 should be here, "
            "found \" diagnostic output from split\"",
            "result-after-parts",
            "the input writes the result of the split of 1..15, splitIndex 15, only after sorting its parts: "
            "a partition result is written as soon as its split ends, before its parts are split"},
        program{
            "unlisted/result-after-recursion.repeats", verdict::departs,
            "line 18, column 1: the empty line before the result of split of 1..15 should be here, "
            "found \" diagnostic output from split\"",
            "result-after-parts",
            "the input writes the result of the split of 1..15, splitIndex 8, only after sorting its parts: "
            "a partition result is written as soon as its split ends, before its parts are split"},
        // The result written before the pivot's exchange looks, in its split, like
        // no final exchange; the next pass shows the pivot was exchanged after all.
        program{"unlisted/result-before-pivot-moved.inside", verdict::departs,
                "line 18, column 21: the a(splitIndex) field of the result of split of 1..15 should be 90, "
                "found 5",
                "result-before-pivot-moved",
                "in the split of 1..15 the input writes a(splitIndex) 5, the element that stood at 9 before "
                "the pivot 90 was exchanged there, and at 1 after that: the result reads a(splitIndex) after "
                "the pivot's exchange and at splitIndex, so it is the pivot"},
        program{"unlisted/result-before-pivot-moved.leaves", verdict::departs,
                "line 9, column 20: the a(splitIndex) field of the result of split of 1..15 should be 240, "
                "found 171",
                "result-before-pivot-moved",
                "in the split of 1..15 the input writes a(splitIndex) 171, the element that stood at 15 "
                "before the pivot 240 was exchanged there, and at 1 after that: the result reads "
                "a(splitIndex) after the pivot's exchange and at splitIndex, so it is the pivot"},
        program{"unlisted/result-before-pivot-moved.repeats", verdict::departs,
                "line 21, column 20: the a(splitIndex) field of the result of split of 1..15 should be 120, "
                "found 33",
                "result-before-pivot-moved",
                "in the split of 1..15 the input writes a(splitIndex) 33, the element that stood at 8 before "
                "the pivot 120 was exchanged there, and at 1 after that: the result reads a(splitIndex) "
                "after the pivot's exchange and at splitIndex, so it is the pivot"},
        program{"unlisted/right-starts-before-last.inside", verdict::departs,
                "line 5, column 33: the right field of pass 1 of split of 1..15 should be 15, found 14",
                "right-starts-before-last",
                "in the split of 1..15 the input's first pass has right at 14, one before the range's last "
                "position: the right scan starts at the last position, 15, and the pass writes right as it "
                "stands before that scan"},
        program{"unlisted/right-starts-before-last.leaves", verdict::departs,
                "line 5, column 11: the left field of pass 1 of split of 1..15 should be 16, found 15",
                "right-starts-before-last",
                "in the split of 1..15 the input's first pass has right at 14, one before the range's last "
                "position: the right scan starts at the last position, 15, and the pass writes right as it "
                "stands before that scan"},
        program{"unlisted/right-starts-before-last.repeats", verdict::departs,
                "line 5, column 33: the right field of pass 1 of split of 1..15 should be 15, found 14",
                "right-starts-before-last",
                "in the split of 1..15 the input's first pass has right at 14, one before the range's last "
                "position: the right scan starts at the last position, 15, and the pass writes right as it "
                "stands before that scan"},
        program{"unlisted/signed-8-bit-elements.inside", verdict::departs,
                "line 2, column 12: element 3 of the initial array line should be 150, found -106",
                "signed-8-bit-elements",
                "-106 is 150 in a signed 8-bit element: the input's elements are held in a type such as "
                "char or int8_t, which holds -128 to 127, and they compare as those numbers; hold them in "
                "int"},
        program{"unlisted/signed-8-bit-elements.leaves", verdict::departs,
                "line 2, column 3: element 1 of the initial array line should be 240, found -16",
                "signed-8-bit-elements",
                "-16 is 240 in a signed 8-bit element: the input's elements are held in a type such as "
                "char or int8_t, which holds -128 to 127, and they compare as those numbers; hold them in "
                "int"},
        program{"unlisted/signed-8-bit-elements.repeats", verdict::departs,
                "line 2, column 13: element 3 of the initial array line should be 200, found -56",
                "signed-8-bit-elements",
                "-56 is 200 in a signed 8-bit element: the input's elements are held in a type such as "
                "char or int8_t, which holds -128 to 127, and they compare as those numbers; hold them in "
                "int"},
        program{
            "unlisted/swap-without-temporary.inside", verdict::departs,
            "line 14, column 20: the a(left) field of pass 4 of split of 1..15 should be 180, found 5",
            "exchange-without-temporary",
            "in the split of 1..15 the input's exchange of positions 3 and 13 leaves 21 in both and loses "
            "150: a(i) = a(j) overwrites a(i) before it is copied, so an exchange keeps one element aside, "
            "in a temporary, while the other takes its place"},
        program{
            "unlisted/swap-without-temporary.leaves", verdict::departs,
            "line 9, column 20: the a(splitIndex) field of the result of split of 1..15 should be 240, "
            "found 171",
            "exchange-without-temporary",
            "in the split of 1..15 the input's exchange of positions 1 and 15 leaves 171 in both and loses "
            "240: a(i) = a(j) overwrites a(i) before it is copied, so an exchange keeps one element aside, "
            "in a temporary, while the other takes its place"},
        program{
            "unlisted/swap-without-temporary.repeats", verdict::departs,
            "line 17, column 20: the a(left) field of pass 5 of split of 1..15 should be 250, found 33",
            "exchange-without-temporary",
            "in the split of 1..15 the input's exchange of positions 3 and 15 leaves 64 in both and loses "
            "200: a(i) = a(j) overwrites a(i) before it is copied, so an exchange keeps one element aside, "
            "in a temporary, while the other takes its place"},
        program{"unlisted/trace-to-standard-error.inside", verdict::departs,
                "line 1, column 2: the title line should be \" testing quick sort \", found \" diagnostic "
                "output from split\"",
                "trace-before-title",
                "the trace comes before the title: is it written to standard error? The title, the array "
                "lines and the trace all go to standard output, in the order they are written"},
        program{"unlisted/trace-to-standard-error.leaves", verdict::departs,
                "line 1, column 2: the title line should be \" testing quick sort \", found \" diagnostic "
                "output from split\"",
                "trace-before-title",
                "the trace comes before the title: is it written to standard error? The title, the array "
                "lines and the trace all go to standard output, in the order they are written"},
        program{"unlisted/trace-to-standard-error.repeats", verdict::departs,
                "line 1, column 2: the title line should be \" testing quick sort \", found \" diagnostic "
                "output from split\"",
                "trace-before-title",
                "the trace comes before the title: is it written to standard error? The title, the array "
                "lines and the trace all go to standard output, in the order they are written"},
        program{
            "unlisted/xor-swap.inside", verdict::departs,
            "line 24, column 22: the a(splitIndex) field of the result of split of 1..8 should be 5, "
            "found 0",
            "exchange-with-itself-zeroes",
            "in the split of 1..8 the input exchanges position 1 with itself and its element 5 becomes 0, as "
            "an exchange by XOR or by adding and subtracting makes it when both sides are one element: "
            "exchange through a temporary, or leave a position's exchange with itself out"},
        program{
            "unlisted/xor-swap.leaves", verdict::departs,
            "line 57, column 21: the a(splitIndex) field of the result of split of 3..4 should be 12, "
            "found 0",
            "exchange-with-itself-zeroes",
            "in the split of 3..4 the input exchanges position 3 with itself and its element 12 becomes 0, "
            "as an exchange by XOR or by adding and subtracting makes it when both sides are one element: "
            "exchange through a temporary, or leave a position's exchange with itself out"},
        program{
            "unlisted/xor-swap.repeats", verdict::departs,
            "line 54, column 21: the a(splitIndex) field of the result of split of 4..5 should be 45, "
            "found 0",
            "exchange-with-itself-zeroes",
            "in the split of 4..5 the input exchanges position 4 with itself and its element 45 becomes 0, "
            "as an exchange by XOR or by adding and subtracting makes it when both sides are one element: "
            "exchange through a temporary, or leave a position's exchange with itself out"}),
    programname);

// Makes an input that differs from a good run in one known place. The text comes by value, so the
// caller's run stays whole and can be used for the next input. The two strings may differ in
// length, which the layout cases need: they add a space or take out a line end.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    // Only the first place is found and changed. A fragment that stands in several splits is
    // therefore changed in the earliest one, so the fragments are chosen long enough, or placed
    // early enough, for that to be the one meant.
    const std::size_t at = text.find(from);
    // Guards the tests against a changed golden run: without it a fragment no longer there would
    // leave the run exact, and the failure would seem to be the checker's. It prints the fragment
    // looked for. It is an EXPECT because the fatal ASSERT forms return without a value and so
    // cannot stand in a function that returns a string.
    EXPECT_NE(at, std::string::npos) << from;
    // The case is needed even after the check above, which reports but goes on: replace at npos
    // would throw std::out_of_range and end the test before its other inputs. The unchanged text
    // goes back instead, and the caller's expectation of a departure then fails as well.
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Inputs no learner's program writes get no note: a number changed by hand,
// a line of another run pasted in.
TEST(Catalogue, TellsNothingWhereNoModelAgreesWithTheInput) {
    // A good run to damage. The pass line used below shows left 15, right 14 and pivot 200: the
    // scans have crossed, so this split ends with 200 at position 14. That is the result line
    // which the third input changes.
    const std::string run = testsupport::goldenfile("pivotlargest.txt");
    // Three kinds of damage. The first makes a(right) 3 where the array has 2, a value no scan
    // could have read there. The second puts in a whole pass line with pivot 120, while the
    // split's other lines say 200. The third makes a(splitIndex) 201, although the pivot is 200.
    // Each replacement is exactly as long as what it replaces, with the fields still right-aligned
    // in 11 characters, so the layout gives no ground for a note either, and whatever is told
    // would have to be a mistake wrongly recognised.
    for (const std::string& input : {replaced(run, "         15        250         14          2        200",
                                              "         15        250         14          3        200"),
                                     replaced(run, "         15        250         14          2        200",
                                              "         10        199         13         61        120"),
                                     replaced(run, "         14        200", "         14        201")}) {
        // The check takes the whole way a learner's input takes. The initial array line is
        // untouched, so the array can be read and the run it should give can be worked out from
        // it.
        const checkresult result = checkrun(input);
        // Makes sure that the damage was seen. Without this the empty note below would prove
        // nothing, since an exact run has an empty one in most cases too.
        EXPECT_EQ(result.outcome, verdict::departs);
        // On a failure the note is printed with the key, which shows at once what the catalogue
        // believed it saw and from which pass it took its numbers.
        EXPECT_EQ(checkmistake(result), "") << checknote(result);
        // Asked apart from the key, because the two can part: an exact run may carry a note with
        // no mistake named. A learner with such an input should read the first difference and
        // nothing more, for a wrong cause misleads more than none.
        EXPECT_EQ(checknote(result), "");
        // Asks for the explanation directly, with the input and the array read from it, and
        // expects no value at all. An empty optional is a stronger answer than empty texts: it
        // shows that nothing was matched, and not that a match was made whose words came out
        // empty.
        EXPECT_FALSE(explaindeparture(input, result.run.initial).has_value());
    }
}

// Layout alone: told by the rules for the layout, whose notes must not send a
// learner the wrong way (two trailing spaces are one too many, not none).
TEST(Catalogue, LeavesLayoutToItsRules) {
    // The same good run as in the test above. Its numbers stay untouched in both cases here, so
    // any mistake of sorting named would be a false one.
    const std::string run = testsupport::goldenfile("pivotlargest.txt");
    // One damaged layout and what should be said of it. It is local to the test because the input
    // is made at run time from the golden run, where the learners' cases only name a saved one.
    struct layout {
        // Owned by the case, unlike the three texts below it, because replaced returns a new
        // string that nothing else keeps.
        std::string input;
        // The column counts from 1, as in all the messages. The title " testing quick sort " has
        // 20 characters, its own last space included, so a second space at its end is the 21st.
        const char* message;
        // A layout rule's key, which stands in the same place as the key of a sorting mistake and
        // is read through the same function.
        const char* mistake;
        // Not owned: it points to a literal or into the string below, so what it points to must
        // outlive the loop over the cases.
        const char* note;
    };
    // A named string and not a temporary, since the case keeps only the pointer that c_str gives.
    // It is declared before the loop and left unchanged, so the pointer holds for as long as the
    // cases are used. The text tells both which lines end with a space and how many spaces they
    // have, which is what someone with one too many needs to know.
    const std::string morespaces =
        "this line has more spaces at its end than the run's: the title and the two headings of a partition "
        "result end with one space, the other lines with none";
    for (const layout& l :
         {layout{replaced(run, " testing quick sort \n", " testing quick sort  \n"),
                 "line 1, column 21: the title line should end here, found a space", "trailing-space-added",
                 morespaces.c_str()},
          layout{
              replaced(run, "\n\n diagnostic output from quicksort \n",
                       "\n diagnostic output from quicksort \n"),
              "line 9, column 1: the empty line before the result of split of 1..15 should be here, found \" "
              "diagnostic output from quicksort \"",
              "blank-line-missing",
              "the run has an empty line here: each partition result's two headings come after an empty "
              "line"}}) {
        // Goes through checkrun like any other input, so the test also covers the choice between a
        // layout rule and a mistake of sorting, and not the layout rule alone.
        const checkresult result = checkrun(l.input);
        // A difference in spacing alone is still a departure: a run is the same only when its
        // characters are, and one space too many at a line's end, which cannot be seen on a
        // screen, counts.
        EXPECT_EQ(result.outcome, verdict::departs);
        // The message speaks of characters here, a space or a missing empty line, since no field
        // holds a wrong number. The second case names the split whose result the empty line
        // belongs to, which shows that the place within the run is still known.
        EXPECT_EQ(checkmessage(result), l.message);
        // An exact key and not merely some key: trailing spaces and a missing empty line are told
        // by different rules, and the general "spacing" key, which the fields 10 wide get on the
        // .leaves array, must not take their place.
        EXPECT_EQ(checkmistake(result), l.mistake);
        // Compares the whole sentence, since the point of this test is the advice given and not
        // only that the layout is blamed.
        EXPECT_EQ(checknote(result), l.note);
    }
}

// The one-scan answers the exercise asks: where each scan stops from a given
// state, with and without a mistake.
TEST(Catalogue, AnswersOneScanAtATime) {
    // Pass 1 of the split of 1..15 of 120 45 200 120 7 ...: the pivot is 120.
    const elementarray state({120, 45, 200, 120, 7, 88, 120, 250, 33, 45, 160, 120, 9, 210, 64});
    // One question about a single scan: the state it starts from, the mistakes in force and the
    // two places where the scans stop. Each has its answer worked out by hand from the array
    // above, so it does not depend on the code that makes the exercise.
    struct scan {
        // Shown on a failure in place of the numbers. It gives the comparison that the case puts
        // to the test, which may be the right program's own.
        const char* name = "";
        // Empty for the program without mistakes. Two pairs of cases differ in this field and its
        // effect alone: the same start, once with an empty set and once with one slip, so a
        // failure in one of a pair points to the slip, and in both to the scan itself.
        slipset mistakes;
        // Where the left scan starts, which is not always 2: after an exchange a pass begins
        // further in. From 4, for instance, the scan meets an element equal to the pivot at once.
        int left = 0;
        // Where the right scan starts, and also the bound of the left one, which goes on while
        // left <= right.
        int right = 0;
        // The first position whose element ends the left scan, or the one where its bound does.
        // From 4 the right program stays at 4, since 120 is not below 120. With <= it passes 120,
        // 7, 88 and 120 and stops at 8, on 250.
        int leftstop = 0;
        // The same for the right scan, which moves down past the elements not below the pivot.
        // From 12 it passes 120 and 160 and stops at 10, on 45; with > in place of >= it stays at
        // 12, on the 120 equal to the pivot.
        int rightstop = 0;
    };
    // The first case is pass 1 as it runs: left passes 45 and stops at 3 on 200, and right stays
    // at 15, since 64 is below 120. The starts 4 and 14 are those of pass 2. Positions 3 and 15
    // have been exchanged by then, but neither scan looks at them, so the untouched array gives
    // the same answer. In the last case both start at 9, on 33, which is below the pivot: the
    // right program's left scan would go on to 10, and the bound left < right holds it at 9.
    for (const scan& s :
         {scan{"right program", slipset{}, 2, 15, 3, 15},
          scan{"<= in the left scan", slips({slip::leftscanpassesequal}), 4, 14, 8, 13},
          scan{"< in the left scan", slipset{}, 4, 14, 4, 13},
          scan{"> in the right scan", slips({slip::rightscanstopsatequal}), 8, 12, 8, 12},
          scan{">= in the right scan", slipset{}, 8, 12, 8, 10},
          scan{"left bounded by left < right", slips({slip::leftscanstopsatright}), 9, 9, 9, 9}}) {
        // Adds the case's name to any failure in this turn of the loop. All six cases share the
        // two lines below, so the line number alone would not say which one failed.
        SCOPED_TRACE(s.name);
        // The pivot is given as a number and not read from the array, so a scan can be asked about
        // without a split around it. The right start goes in because it bounds the scan. The whole
        // set of mistakes goes to both functions: a slip of the right scan must leave this answer
        // alone, as in the case with > in the right scan, where left stays at 8 on 250.
        EXPECT_EQ(leftscanstop(state, s.left, s.right, 120, s.mistakes), s.leftstop);
        // Gets left as it stood at the start, not where the left scan stopped. In a split the
        // right scan comes second and is bounded by the left that has already moved. In these six
        // cases the two bounds give the same answer, since the left scan never stops past the
        // place where the right one does: 8 against 13 with <=, 9 against 9 in the last. A case in
        // which the scans cross would have to mind the difference.
        EXPECT_EQ(rightscanstop(state, s.left, s.right, 120, s.mistakes), s.rightstop);
    }
}

}  // namespace
}  // namespace sorttrace
