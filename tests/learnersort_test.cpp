// The learner's quick sort: with no mistake switched on it must be the run
// itself, or every model of a mistake would be measured against the wrong
// program.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "driver.h"
#include "goldenruns.h"
#include "learnersort.h"
#include "observedrun.h"

namespace sorttrace {
namespace {

using testsupport::goldenfile;
using testsupport::goldenrun;
using testsupport::goldenruns;

constexpr std::size_t nolimit = 100000;

class LearnerWithNoMistake : public ::testing::TestWithParam<goldenrun> {};

TEST_P(LearnerWithNoMistake, WritesTheGoldenRun) {
    const learnerrun run = learnersort(elementarray(GetParam().values), slipset{}, nolimit);
    EXPECT_FALSE(run.cut);
    EXPECT_EQ(tracetext(run.tokens), goldenfile(GetParam().name + ".txt"));
}

INSTANTIATE_TEST_SUITE_P(Arrays, LearnerWithNoMistake, ::testing::ValuesIn(goldenruns()),
                         [](const ::testing::TestParamInfo<goldenrun>& param) { return param.param.name; });

TEST(LearnerWithNoMistake, WritesWhatTheQuickSortWritesForThousandsOfArrays) {
    for (std::uint64_t seed = 0; seed < 5000; ++seed) {
        elementarray a;
        arrayfromseed(a, seed);
        // Few distinct values make the equal-element paths common.
        if (seed % 2 == 1) {
            for (int position = elementarray::first; position <= elementarray::last; ++position) {
                a[position] = element(a[position].value() % 4 + 1);
            }
        }
        const learnerrun run = learnersort(a, slipset{}, nolimit);
        ASSERT_EQ(tracetext(run.tokens), observe(a).text) << "seed " << seed;
        for (const slipeffect& effect : run.effects) {
            ASSERT_FALSE(effect.happened) << "seed " << seed;
        }
    }
}

TEST(LearnerSort, StopsAtItsLimitWhenAMistakeNeverEnds) {
    // With the pivot kept in the right part, that part's pivot is its
    // smallest element: the same split is made again and again.
    const elementarray descending({150, 140, 130, 120, 110, 100, 90, 80, 70, 60, 50, 40, 30, 20, 10});
    const learnerrun run = learnersort(descending, slips({slip::rightpartkeepspivot}), 500);
    EXPECT_TRUE(run.cut);
    EXPECT_EQ(run.tokens.size(), 500U);
}

}  // namespace
}  // namespace sorttrace
