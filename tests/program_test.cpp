// The built program, run as a user runs it.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <ostream>
#include <string>

#include "runprogram.h"
#include "traceparser.h"

namespace sorttrace::testsupport {
namespace {

// The build must define SORTTRACE_PROGRAM as a string literal, which runprogram takes as the
// program to start.
const std::string program = SORTTRACE_PROGRAM;

TEST(Program, WritesTitleArrayTraceAndSortedArray) {
    const outcome run = runprogram(program, {});
    ASSERT_EQ(run.exitstatus, 0);
    EXPECT_EQ(run.err, "");
    const std::string& out = run.out;
    ASSERT_GT(out.size(), 21 + 76 + 76U);
    ASSERT_EQ(out.back(), '\n');

    EXPECT_EQ(out.substr(0, 21), " testing quick sort \n");
    ASSERT_EQ(out[21 + 75], '\n');
    const auto initial = parsearrayline(out.substr(21, 75));
    ASSERT_TRUE(initial) << out.substr(21, 75);

    // The sorted array continues the line of the last partition result.
    const auto sorted = parsearrayline(out.substr(out.size() - 76, 75));
    ASSERT_TRUE(sorted);
    // The trace lies between the two array lines: it starts at 97 and leaves out 173 characters in
    // all.
    const std::string trace = out.substr(21 + 76, out.size() - 21 - 76 - 76);
    const auto calls = parsetrace(trace);
    ASSERT_TRUE(calls) << "malformed trace:\n" << trace;
    // Even halving splits 15 positions, then two 7s, then four 3s: 1 + 2 + 4 = 7 calls. Pivots
    // that always land at an end split 15, 14, down to 2: 14 calls.
    EXPECT_GE(calls->size(), 7U);  // each split places one pivot; ranges below two need none
    EXPECT_LE(calls->size(), 14U);

    auto expected = *initial;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(*sorted, expected);
    for (const int value : *initial) {
        EXPECT_TRUE(value >= 1 && value <= 250) << value;
    }
}

TEST(Program, DrawsANewArrayForEachRun) {
    const outcome one = runprogram(program, {});
    const outcome two = runprogram(program, {});
    ASSERT_EQ(one.exitstatus, 0);
    ASSERT_EQ(two.exitstatus, 0);
    // The first 97 characters are the title and the initial array. The title is the same in both
    // runs, so a difference must come from the array.
    EXPECT_NE(one.out.substr(0, 97), two.out.substr(0, 97));
}

struct refusal {
    const char* name;
    outputto output;
    const char* report;
    friend void PrintTo(const refusal& r, std::ostream* os) { *os << r.name; }
};

class RefusedOutput : public ::testing::TestWithParam<refusal> {};

TEST_P(RefusedOutput, StopsWithOneReportAndStatusOne) {
    const outcome run = runprogram(program, {}, GetParam().output);
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.exitstatus, 1);
    // The text is compared whole, so a second report after the first would fail too.
    EXPECT_EQ(run.err, GetParam().report);
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, RefusedOutput,
    ::testing::Values(refusal{"FullDevice", outputto::fulldevice,
                              "\nsorttrace: output device error: No space left on device\n"},
                      refusal{"ClosedOutput", outputto::nowhere,
                              "\nsorttrace: output device error: Bad file descriptor\n"}),
    [](const ::testing::TestParamInfo<refusal>& param) { return std::string(param.param.name); });

TEST(Program, EndsQuietlyBySigpipeWhenTheReaderHasGone) {
    const outcome run = runprogram(program, {}, outputto::gonereader);
    // The signal must end the program; catching or ignoring it and then exiting with a status
    // would fail here.
    EXPECT_EQ(run.signal, SIGPIPE);
    EXPECT_EQ(run.err, "");
}

}  // namespace
}  // namespace sorttrace::testsupport
