// The recursion as the watched run keeps it: for every split, the ranges
// still waiting, the split that made it and how deep it nests, and the
// questions on it (which range is split next, how deep the splits went),
// checked against a model of its own that knows only the trace's splitIndex
// values: an explicit stack of ranges, the left part on top of the right.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "goldenruns.h"
#include "observedrun.h"
#include "recursionkey.h"
#include "traceparser.h"

namespace sorttrace {
namespace {

struct modelsplit {
    int first = 0;
    int last = 0;
    std::vector<std::pair<int, int>> waiting;  // the top last
    int parent = -1;
    int depth = 0;
};

// The splits the trace's results make, in the order the quick sort takes them.
std::vector<modelsplit> model(const std::vector<testsupport::splitcall>& calls) {
    struct range {
        int first, last, parent, depth;
    };
    std::vector<range> stack{{1, 15, -1, 1}};
    std::vector<modelsplit> splits;
    while (!stack.empty()) {
        const range top = stack.back();
        if (top.last - top.first < 1) {
            stack.pop_back();  // a part of one position or none is sorted as it stands
            continue;
        }
        modelsplit split{top.first, top.last, {}, top.parent, top.depth};
        for (const range& r : stack) {
            if (r.last - r.first >= 1) {
                split.waiting.emplace_back(r.first, r.last);
            }
        }
        stack.pop_back();
        const int self = static_cast<int>(splits.size());
        if (splits.size() >= calls.size()) {
            ADD_FAILURE() << "the trace has fewer results than the ranges it leaves";
            break;
        }
        const int at = calls[splits.size()].splitIndex;
        splits.push_back(split);
        stack.push_back({at + 1, top.last, self, top.depth + 1});
        stack.push_back({top.first, at - 1, self, top.depth + 1});
    }
    return splits;
}

// The questions on the recursion, from the model: after split k, the
// ranges offered are those waiting as split k + 1 begins and split k's parts
// of one element, by first position, asked only where there are two or
// more; the answer is split k + 1's range; a part of one element is that
// mistake, and the right part of split k while its left part is split next
// is the right part sorted first. The depth is the deepest split's, shown
// by a chain of splits each the parent of the next.
void expectquestions(const observedrun& run, const std::vector<testsupport::splitcall>& calls,
                     const std::vector<modelsplit>& splits) {
    for (std::size_t index = 0; index < splits.size(); ++index) {
        SCOPED_TRACE("after split " + std::to_string(index));
        const std::optional<nextsplitkey> key = nextsplitfor(run, index);
        if (index + 1 == splits.size()) {
            EXPECT_FALSE(key.has_value());
            continue;
        }
        const modelsplit& split = splits[index];
        const modelsplit& next = splits[index + 1];
        const int at = calls[index].splitIndex;
        struct offered {
            int first, last;
            std::string_view mistake;
            bool operator==(const offered&) const = default;
        };
        std::vector<offered> want;
        for (const auto& [first, last] : next.waiting) {
            const bool rightfirst =
                first == at + 1 && last == split.last && next.first == split.first && next.last == at - 1;
            want.push_back({first, last, rightfirst ? "right-part-first" : ""});
        }
        for (const int part : {at - 1, at + 1}) {
            if (part >= split.first && part <= split.last &&
                (part < at ? part - split.first == 0 : split.last - part == 0)) {
                want.push_back({part, part, "one-element-split"});
            }
        }
        std::sort(want.begin(), want.end(),
                  [](const offered& a, const offered& b) { return a.first < b.first; });
        if (want.size() < 2) {
            EXPECT_FALSE(key.has_value());
            continue;
        }
        ASSERT_TRUE(key.has_value());
        std::vector<offered> got;
        for (const rangechoice& choice : key->choices) {
            got.push_back({choice.first, choice.last, choice.mistaken != nullptr ? choice.mistaken->id : ""});
        }
        EXPECT_EQ(got.size(), want.size());
        for (std::size_t c = 0; c < std::min(got.size(), want.size()); ++c) {
            EXPECT_TRUE(got[c] == want[c]) << "choice " << c << ": " << got[c].first << ".." << got[c].last
                                           << " [" << got[c].mistake << "], the model's " << want[c].first
                                           << ".." << want[c].last << " [" << want[c].mistake << "]";
        }
        ASSERT_LT(key->answer, key->choices.size());
        EXPECT_EQ(std::make_pair(key->choices[key->answer].first, key->choices[key->answer].last),
                  std::make_pair(next.first, next.last));
    }
    const depthkey depth = depthfor(run);
    int deepest = 0;
    for (const modelsplit& split : splits) {
        deepest = std::max(deepest, split.depth);
    }
    EXPECT_EQ(depth.depth, deepest);
    EXPECT_EQ(depth.splits, static_cast<int>(splits.size()));
    ASSERT_EQ(depth.chain.size(), static_cast<std::size_t>(deepest));
    EXPECT_EQ(depth.chain.front(), 0U);
    for (std::size_t link = 1; link < depth.chain.size(); ++link) {
        EXPECT_EQ(splits[depth.chain[link]].parent, static_cast<int>(depth.chain[link - 1]));
    }
}

void expectmodel(const std::array<int, 15>& values) {
    const observedrun run = observe(elementarray(values));
    // The title and the initial array before the trace, the sorted array after it.
    const std::size_t head = 21 + 76;
    const std::size_t tail = 76;
    ASSERT_GT(run.text.size(), head + tail);
    const auto calls =
        testsupport::parsetrace(std::string_view(run.text).substr(head, run.text.size() - head - tail));
    ASSERT_TRUE(calls.has_value()) << "the run's splits could not be read back";
    const std::vector<modelsplit> expected = model(*calls);
    ASSERT_EQ(run.splits.size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index) {
        const splitstep& split = run.splits[index];
        const modelsplit& want = expected[index];
        EXPECT_EQ(std::make_pair(split.first, split.last), std::make_pair(want.first, want.last)) << index;
        EXPECT_EQ(split.waiting, want.waiting) << "split " << index;
        EXPECT_EQ(split.parent, want.parent) << "split " << index;
        EXPECT_EQ(split.depth, want.depth) << "split " << index;
    }
    expectquestions(run, *calls, expected);
}

TEST(Recursion, EveryGoldenRunsStackParentsAndDepthsAreTheModels) {
    for (const testsupport::goldenrun& golden : testsupport::goldenruns()) {
        SCOPED_TRACE(golden.name);
        expectmodel(golden.values);
    }
}

// The array that seed draws, its values from 1 to highest.
std::array<int, 15> drawn(unsigned seed, int highest) {
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> value(1, highest);
    std::array<int, 15> values{};
    for (int& v : values) {
        v = value(generator);
    }
    return values;
}

TEST(Recursion, HundredsOfRandomArraysStacksParentsAndDepthsAreTheModels) {
    for (unsigned seed = 1; seed <= 400; ++seed) {
        // Every other array of many equal elements.
        const std::array<int, 15> values = drawn(seed, seed % 2 == 0 ? 250 : 4);
        SCOPED_TRACE(testing::PrintToString(values));
        expectmodel(values);
    }
}

// The nesting of splits, by hand: sorted and equal input nest 14 deep, one
// level per split; a mixed array far less.
TEST(Recursion, SortedAndEqualInputNestFourteenDeep) {
    const auto deepest = [](const std::array<int, 15>& values) {
        const observedrun run = observe(elementarray(values));
        return std::max_element(run.splits.begin(), run.splits.end(),
                                [](const splitstep& a, const splitstep& b) { return a.depth < b.depth; })
            ->depth;
    };
    EXPECT_EQ(deepest({{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}}), 14);
    EXPECT_EQ(deepest({{150, 140, 130, 120, 110, 100, 90, 80, 70, 60, 50, 40, 30, 20, 10}}), 14);
    EXPECT_EQ(deepest({{42, 42, 42, 42, 42, 42, 42, 42, 42, 42, 42, 42, 42, 42, 42}}), 14);
    // 1..15, 1..13, 2..13, 5..13, 8..13, 8..11, 10..11.
    EXPECT_EQ(deepest({{200, 17, 93, 5, 250, 61, 17, 140, 8, 199, 33, 76, 120, 2, 45}}), 7);
}

}  // namespace
}  // namespace sorttrace
