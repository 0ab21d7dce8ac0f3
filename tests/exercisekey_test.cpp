// The exercise's answer key and the comparisons a pass is walked through:
// the key against the golden traces themselves, read back by the tests'
// own parser, and the words on wrong answers and on each comparison in
// whole texts.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "exercisekey.h"
#include "goldenruns.h"
#include "lessonrows.h"
#include "lessonwords.h"
#include "mistakes.h"
#include "mistakewords.h"
#include "observedrun.h"
#include "traceparser.h"

namespace sorttrace {
namespace {

using testsupport::goldenfile;
using testsupport::goldenruns;

elementarray arrayof(const std::array<int, 15>& values) {
    elementarray a;
    for (int position = elementarray::first; position <= elementarray::last; ++position) {
        a[position] = element(values.at(static_cast<std::size_t>(position - 1)));
    }
    return a;
}

// The answers read from the trace alone: left is the pass's own; a pass
// followed by another of its split exchanged, and right stopped one above
// where the next pass's right starts; the last pass did not exchange, and
// its right scan, when it ran, stopped where the pivot lands.
struct answers {
    int left = 0;
    int right = 0;  // -1: the right scan does not run
    bool exchanges = false;
    bool operator==(const answers&) const = default;
};

std::vector<answers> fromtrace(const std::vector<testsupport::splitcall>& calls) {
    std::vector<answers> found;
    for (const testsupport::splitcall& call : calls) {
        for (std::size_t at = 0; at < call.passes.size(); ++at) {
            const testsupport::pass& p = call.passes[at];
            if (at + 1 < call.passes.size()) {
                found.push_back({p.left, call.passes[at + 1].right + 1, true});
            } else {
                found.push_back({p.left, p.left > p.right ? -1 : call.splitIndex, false});
            }
        }
    }
    return found;
}

TEST(ExerciseKey, AnswersEveryPassOfEveryGoldenRunAsItsTraceDoes) {
    for (const testsupport::goldenrun& golden : goldenruns()) {
        SCOPED_TRACE(golden.name);
        // The title and the initial array before the trace, the sorted array after it.
        const std::string out = goldenfile(golden.name + ".txt");
        const std::size_t head = 21 + 76;
        const std::size_t tail = 76;
        ASSERT_GT(out.size(), head + tail);
        const auto calls = testsupport::parsetrace(out.substr(head, out.size() - head - tail));
        ASSERT_TRUE(calls.has_value());
        const observedrun run = observe(arrayof(golden.values));
        std::vector<answers> keyed;
        for (const splitstep& split : run.splits) {
            int number = 0;
            for (const passstep& pass : split.passes) {
                const passexercise key = exercisefor(split, pass, ++number);
                keyed.push_back({key.leftstop, key.rightruns ? key.rightstop : -1, key.exchanges});
            }
        }
        EXPECT_EQ(keyed, fromtrace(*calls));
    }
}

struct named {
    int answer = 0;
    std::string kind;
    std::string note;
    bool operator==(const named&) const = default;
    friend void PrintTo(const named& n, std::ostream* os) {
        *os << n.answer << " " << n.kind << ": " << n.note;
    }
};

std::vector<named> namedof(const std::vector<mistakenanswer>& found, const passstep& pass) {
    std::vector<named> out;
    out.reserve(found.size());
    for (const mistakenanswer& wrong : found) {
        out.push_back({wrong.answer, std::string(mistakeof(wrong.mistake).id), answernote(wrong, pass)});
    }
    return out;
}

// One row per scan mistake of the catalogue that changes an answer: the
// wrong answers it gives in a pass of the split of 1..15, each named.
TEST(ExerciseKey, NamesTheMistakeBehindEachWrongAnswer) {
    struct row {
        const char* name;
        std::array<int, 15> values;
        int pass;
        std::vector<named> left;
        std::vector<named> right;
    };
    const std::vector<row> rows{
        {"an element equal to the pivot on the left scan's way; a learner starting on the pivot",
         {50, 10, 50, 70, 20, 30, 50, 60, 40, 90, 50, 80, 95, 99, 45},
         1,
         {{4, "left-scan-passes-equal", "you went on past 3, whose 50 equals the pivot 50"},
          {1, "left-scan-starts-at-first",
           "you started at 1, on the pivot itself, which is not below itself"}},
         {}},
        {"an element equal to the pivot on the right scan's way",
         {50, 60, 20, 30, 40, 10, 50, 70, 80, 50, 55, 65, 75, 85, 95},
         1,
         {{1, "left-scan-starts-at-first",
           "you started at 1, on the pivot itself, which is not below itself"}},
         {{10, "right-scan-stops-at-equal", "you stopped at 10, whose 50 equals the pivot 50"}}},
        {"every other element above the pivot: an unbounded right scan passes the pivot",
         {50, 60, 70, 80, 90, 95, 99, 55, 65, 75, 85, 88, 66, 77, 58},
         1,
         {{1, "left-scan-starts-at-first",
           "you started at 1, on the pivot itself, which is not below itself"}},
         {{0, "right-scan-unbounded", "you went on past 1, which is past left, at 2"}}},
        {"every other element below the pivot: the left scan passes right, the right scan does not run",
         {50, 10, 20, 30, 40, 45, 5, 15, 25, 35, 1, 2, 3, 4, 6},
         1,
         {{15, "left-scan-stops-at-right", "you stopped at right, 15, whose 6 is below the pivot 50"},
          {1, "left-scan-starts-at-first",
           "you started at 1, on the pivot itself, which is not below itself"}},
         // 15 is where right stays, since the right scan does not run: a right
         // answer, not a scan without its bound.
         {}},
        {"a later pass: no learner starts its left scan on the pivot there",
         {50, 60, 50, 70, 20, 30, 40, 60, 80, 90, 55, 65, 75, 10, 95},
         2,
         {{4, "left-scan-passes-equal", "you went on past 3, whose 50 equals the pivot 50"}},
         {}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        const observedrun run = observe(arrayof(r.values));
        const splitstep& split = run.splits.front();
        ASSERT_GE(split.passes.size(), static_cast<std::size_t>(r.pass));
        const passstep& pass = split.passes.at(static_cast<std::size_t>(r.pass - 1));
        const passexercise key = exercisefor(split, pass, r.pass);
        EXPECT_EQ(namedof(key.leftmistakes, pass), r.left);
        EXPECT_EQ(namedof(key.rightmistakes, pass), r.right);
    }
}

// The tests' own scans, each written as a learner with that one mistake
// would write it: where it stops from the pass's state (0 before the array,
// 16 past it).
int valueat(const elementarray& state, int position) {
    return position >= elementarray::first && position <= elementarray::last ? state[position].value() : 0;
}

int learnersleftstop(slip mistake, const elementarray& state, int start, int right, int pivot) {
    int left = start;
    const auto goeson = [&] {
        if (left > elementarray::last) {
            return false;
        }
        switch (mistake) {
            case slip::leftscanpassesequal:
                return left <= right && valueat(state, left) <= pivot;
            case slip::leftscanstopsatright:
                return left < right && valueat(state, left) < pivot;
            default:
                return left <= right && valueat(state, left) < pivot;
        }
    };
    while (goeson()) {
        ++left;
    }
    return left;
}

int learnersrightstop(slip mistake, const elementarray& state, int left, int right, int pivot) {
    int at = right;
    const auto goeson = [&] {
        switch (mistake) {
            case slip::rightscanstopsatequal:
                return at >= left && valueat(state, at) > pivot;
            case slip::rightscanunbounded:
                return at >= elementarray::first && valueat(state, at) >= pivot;
            default:
                return at >= left && valueat(state, at) >= pivot;
        }
    };
    while (goeson()) {
        --at;
    }
    return at;
}

// Every wrong answer the key names, on every pass of every golden run, is
// where that mistake's scan stops, as the tests' own scan with the mistake
// finds it; none is the right answer; and where the scans have crossed,
// right's own place, which counts right, is named by no mistake.
TEST(ExerciseKey, EveryWrongAnswerIsWhereItsMistakesScanStops) {
    std::size_t named = 0;
    for (const testsupport::goldenrun& golden : goldenruns()) {
        SCOPED_TRACE(golden.name);
        const observedrun run = observe(arrayof(golden.values));
        for (const splitstep& split : run.splits) {
            int number = 0;
            for (const passstep& pass : split.passes) {
                const passexercise key = exercisefor(split, pass, ++number);
                SCOPED_TRACE("split " + std::to_string(split.first) + ", pass " + std::to_string(number));
                for (const mistakenanswer& wrong : key.leftmistakes) {
                    const int start =
                        wrong.mistake == slip::leftscanstartsatfirst ? split.first : pass.leftstart;
                    EXPECT_EQ(wrong.answer,
                              learnersleftstop(wrong.mistake, pass.state, start, pass.right, split.pivot))
                        << mistakeof(wrong.mistake).id;
                    EXPECT_NE(wrong.answer, key.leftstop);
                    ++named;
                }
                for (const mistakenanswer& wrong : key.rightmistakes) {
                    EXPECT_EQ(wrong.answer, learnersrightstop(wrong.mistake, pass.state, pass.left,
                                                              pass.right, split.pivot))
                        << mistakeof(wrong.mistake).id;
                    if (key.rightruns) {
                        EXPECT_NE(wrong.answer, key.rightstop);
                    } else {
                        EXPECT_NE(wrong.answer, pass.right) << "right's own place counts right";
                    }
                    ++named;
                }
            }
        }
    }
    EXPECT_GT(named, 0U);
}

// A pass walked one comparison at a time, in the run's own numbers.
TEST(ExerciseKey, WalksAPassOneComparisonAtATime) {
    const observedrun run = observe(arrayof({50, 60, 20, 30, 40, 10, 50, 70, 80, 50, 55, 65, 75, 85, 95}));
    const splitstep& split = run.splits.front();
    std::vector<std::string> said;
    std::string parts;
    for (const substep& step : substeps(split.passes.front())) {
        said.push_back(substepsentence(split, split.passes.front(), step));
        parts += std::to_string(step.outlinepart);
    }
    EXPECT_EQ(
        said,
        (std::vector<std::string>{
            "a(2) = 60 is not below the pivot 50: the left scan stops at 2",
            "the pass's numbers are written: 2 60 15 95 50",
            "a(15) = 95 is not below the pivot 50: right moves down to 14",
            "a(14) = 85 is not below the pivot 50: right moves down to 13",
            "a(13) = 75 is not below the pivot 50: right moves down to 12",
            "a(12) = 65 is not below the pivot 50: right moves down to 11",
            "a(11) = 55 is not below the pivot 50: right moves down to 10",
            "a(10) = 50 is not below the pivot 50: right moves down to 9",
            "a(9) = 80 is not below the pivot 50: right moves down to 8",
            "a(8) = 70 is not below the pivot 50: right moves down to 7",
            "a(7) = 50 is not below the pivot 50: right moves down to 6",
            "a(6) = 10 is below the pivot 50: the right scan stops at 6",
            std::string("left, at 2, is not past right, at 6: a(2) = 60 and a(6) = 10 are exchanged; ") +
                "left moves on to 3 and right to 5",
        }));
    EXPECT_EQ(parts, "2344444444446");

    // The scans cross in the left scan: the right scan does not run, and the
    // pass ends with the pivot going to right.
    const observedrun crossing = observe(arrayof({50, 10, 20, 30, 40, 45, 5, 15, 25, 35, 1, 2, 3, 4, 6}));
    const splitstep& whole = crossing.splits.front();
    said.clear();
    for (const substep& step : substeps(whole.passes.front())) {
        said.push_back(substepsentence(whole, whole.passes.front(), step));
    }
    ASSERT_EQ(said.size(), 18U);
    EXPECT_EQ(said.at(13), "a(15) = 6 is below the pivot 50: left moves on to 16");
    EXPECT_EQ(said.at(14), "left, at 16, is past right, at 15: the left scan stops there without comparing");
    EXPECT_EQ(said.at(15), "the pass's numbers are written: 16 0 15 6 50");
    EXPECT_EQ(said.at(16),
              "left, at 16, is past right, at 15: the scans have crossed, so the right scan does not run");
    EXPECT_EQ(
        said.at(17),
        "left, at 16, is past right, at 15: the scans have crossed, so the pass ends; next the pivot 50 at "
        "1 is exchanged with a(15) = 6, the element at right");
}

}  // namespace
}  // namespace sorttrace
