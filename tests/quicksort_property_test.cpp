// Every short sequence over three values, sorted by the quick sort inside the
// array between sentinels, with its trace read back and checked pass by pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "capture.h"
#include "sorting.h"
#include "traceparser.h"

using sorttrace::testsupport::capturestdout;
using sorttrace::testsupport::parsetrace;
using sorttrace::testsupport::pass;
using sorttrace::testsupport::splitcall;

namespace sorttrace {
namespace {

constexpr int leftsentinel = 250;
constexpr int rightsentinel = 1;

// Sorts the values placed at first.. inside the sentinels and checks the
// result and every split call of the trace; returns the first fault found.
std::string checkone(const std::vector<int>& values, int first) {
    const int last = first + static_cast<int>(values.size()) - 1;
    std::array<int, 15> before{};
    for (int p = 1; p <= 15; ++p) {
        before[static_cast<std::size_t>(p - 1)] =
            p < first ? leftsentinel
                      : (p > last ? rightsentinel : values[static_cast<std::size_t>(p - first)]);
    }
    std::array<int, 15> expected = before;
    std::sort(expected.begin() + (first - 1), expected.begin() + last);

    elementarray a(before);
    const std::string trace = capturestdout([&] { quicksort(a, first, last); });
    if (a != elementarray(expected)) {
        return "not sorted, values lost or a sentinel moved";
    }
    const auto calls = parsetrace(trace);
    if (!calls) {
        return "malformed trace:\n" + trace;
    }

    // The ranges in the order the quick sort must visit them: left part first.
    std::vector<std::pair<int, int>> ranges{{first, last}};
    std::size_t next = 0;
    while (!ranges.empty()) {
        const auto [f, l] = ranges.back();
        ranges.pop_back();
        if (l - f < 1) {
            continue;
        }
        if (next == calls->size()) {
            return "a range of two or more positions was not split";
        }
        const splitcall& call = (*calls)[next++];
        const int s = call.splitIndex;
        if (s < f || s > l) {
            return "split position outside its range";
        }
        const int pivot = call.value;
        if (f == first && l == last && pivot != values.front()) {
            return "the pivot is not the range's first value";
        }
        if (pivot != expected[static_cast<std::size_t>(s - 1)]) {
            return "the pivot is not at its final place";
        }
        // Smaller elements end on the left, equal ones on the right.
        const auto* const lowest = std::find(expected.begin() + (f - 1), expected.begin() + l, pivot);
        if (s != static_cast<int>(lowest - expected.begin()) + 1) {
            return "an element equal to the pivot ended on its left";
        }
        for (std::size_t i = 0; i < call.passes.size(); ++i) {
            const pass& p = call.passes[i];
            if (p.pivot != pivot) {
                return "a pass shows another pivot";
            }
            if (p.left < f + 1 || p.left > l + 1 || p.right < f || p.right > l) {
                return "a scanning position outside its range";
            }
            if (i == 0 ? p.right != l
                       : p.left <= call.passes[i - 1].left || p.right >= call.passes[i - 1].right) {
                return "left must only grow and right only shrink";
            }
            if (p.left > l ? p.aleft != 0 : (p.left <= p.right && p.aleft < pivot)) {
                return "the left scan stopped at the wrong element";
            }
        }
        ranges.emplace_back(s + 1, l);
        ranges.emplace_back(f, s - 1);
    }
    if (next != calls->size()) {
        return "more split calls than ranges";
    }
    return {};
}

TEST(QuicksortProperty, EverySequenceOverThreeValuesUpToLengthEight) {
    constexpr std::array<int, 3> choices{50, 100, 150};
    int checked = 0;
    for (std::size_t length = 2; length <= 8; ++length) {
        std::vector<int> values(length, choices[0]);
        std::vector<std::size_t> digits(length, 0);
        for (bool more = true; more;) {
            for (std::size_t i = 0; i < length; ++i) {
                values[i] = choices[digits[i]];
            }
            // Once near the front, once ending at position 15.
            for (const int first : {4, 16 - static_cast<int>(length)}) {
                const std::string fault = checkone(values, first);
                ASSERT_EQ(fault, "") << "at first = " << first << ", values "
                                     << ::testing::PrintToString(values);
                ++checked;
            }
            // The next sequence, counting in base 3.
            more = false;
            for (std::size_t i = 0; i < length && !more; ++i) {
                digits[i] = (digits[i] + 1) % choices.size();
                more = digits[i] != 0;
            }
        }
    }
    EXPECT_EQ(checked, 2 * (9 + 27 + 81 + 243 + 729 + 2187 + 6561));
}

}  // namespace
}  // namespace sorttrace
