// What each sort costs, counted from its events, against a count of the
// test's own: each routine rewritten here as sorting/*.cpp has it, counting
// as it goes, over every golden run and thousands of random arrays; whole
// figures for the ready-made shapes; and the figures in words.
//
// Built a second time as its own program with SORTTRACE_COUNTING_SWAP, where
// only the last test is compiled: there swap is this file's, which counts its
// calls, and the counted exchanges must be those calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console.h"
#include "sortcosts.h"
#include "sorting.h"

#ifndef SORTTRACE_COUNTING_SWAP
#include "costwords.h"
#include "goldenruns.h"
#include "observedrun.h"
#endif

#ifdef SORTTRACE_COUNTING_SWAP
namespace {

int swaps = 0;
int selfswaps = 0;

}  // namespace

// Taken by the linker in place of the library's own.
void sorttrace::swap(element& a, element& b) noexcept {
    ++swaps;
    if (&a == &b) {
        ++selfswaps;
    }
    const element held = a;
    a = b;
    b = held;
}
#endif

namespace sorttrace {
namespace {

using values = std::array<int, 15>;

values valuesof(const elementarray& a) {
    values v{};
    std::transform(a.begin(), a.end(), v.begin(), [](element e) { return e.value(); });
    return v;
}

// Draws arrays for a seed given by the test's parameter: every other array
// from only three values, so that equal elements meet every rule about them.
class randomarrays {
public:
    explicit randomarrays(unsigned seed) : generator_(seed) {}

    values next() {
        many_ = !many_;
        std::uniform_int_distribution<int> draw(element::lowest, element::highest);
        values v{};
        if (many_) {
            const std::array<int, 3> three{draw(generator_), draw(generator_), draw(generator_)};
            std::uniform_int_distribution<std::size_t> pick(0, three.size() - 1);
            std::generate(v.begin(), v.end(), [&] { return three.at(pick(generator_)); });
        } else {
            std::generate(v.begin(), v.end(), [&] { return draw(generator_); });
        }
        return v;
    }

private:
    std::mt19937 generator_;
    bool many_ = false;
};

// Takes the quick sort's trace where a test has no use for it.
class discard final : public outputsink {
public:
    int write(std::string_view /*bytes*/) override { return 0; }
};

#ifndef SORTTRACE_COUNTING_SWAP

// The figures the test expects of one sort, in sortcost's order.
struct figures {
    int comparisons = 0;
    int exchanges = 0;
    int selfexchanges = 0;
    int moves = 0;
    int depth = 0;
    friend bool operator==(const figures&, const figures&) = default;
    friend void PrintTo(const figures& f, std::ostream* os) {
        *os << "{" << f.comparisons << ", " << f.exchanges << ", " << f.selfexchanges << ", " << f.moves
            << ", " << f.depth << "}";
    }
};

figures figuresof(const sortcost& cost) {
    return {cost.comparisons, cost.exchanges, cost.selfexchanges, cost.moves, cost.depth};
}

// The independent count: each sort as its routine is written, over a plain
// array with positions 1..15 (index 0 unused), counting as it goes.
struct modelrun {
    figures counted;
    values sorted{};
};

using plain = std::array<int, 16>;

plain plainof(const values& v) {
    plain a{};
    std::copy(v.begin(), v.end(), a.begin() + 1);
    return a;
}

values valuesof(const plain& a) {
    values v{};
    std::copy(a.begin() + 1, a.end(), v.begin());
    return v;
}

void modelexchange(plain& a, int i, int j, figures& f) {
    std::swap(a.at(static_cast<std::size_t>(i)), a.at(static_cast<std::size_t>(j)));
    ++f.exchanges;
    if (i == j) {
        ++f.selfexchanges;
    }
}

// The pivot is a(first); the left scan passes elements below it, the right
// scan elements not below it, each only while left has not passed right.
void modelquick(plain& a, int first, int last, int depth, figures& f) {
    if (last - first < 1) {
        return;
    }
    f.depth = std::max(f.depth, depth);
    const int pivot = a.at(static_cast<std::size_t>(first));
    const auto below = [&](int position) {
        ++f.comparisons;
        return a.at(static_cast<std::size_t>(position)) < pivot;
    };
    int left = first + 1;
    int right = last;
    for (;;) {
        while (left <= right && below(left)) {
            ++left;
        }
        while (left <= right && !below(right)) {
            --right;
        }
        if (left > right) {
            break;
        }
        modelexchange(a, left, right, f);
        ++left;
        --right;
    }
    modelexchange(a, first, right, f);
    modelquick(a, first, right - 1, depth + 1, f);
    modelquick(a, right + 1, last, depth + 1, f);
}

modelrun modelquicksort(const values& v) {
    plain a = plainof(v);
    modelrun run;
    modelquick(a, 1, 15, 1, run.counted);
    run.sorted = valuesof(a);
    return run;
}

// Sweeps all 14 neighbouring pairs until a sweep exchanges none.
modelrun modelexchangesort(const values& v) {
    plain a = plainof(v);
    modelrun run;
    bool sorted = false;
    while (!sorted) {
        sorted = true;
        for (int i = 1; i < 15; ++i) {
            ++run.counted.comparisons;
            if (a.at(static_cast<std::size_t>(i)) > a.at(static_cast<std::size_t>(i) + 1)) {
                modelexchange(a, i, i + 1, run.counted);
                sorted = false;
            }
        }
    }
    run.sorted = valuesof(a);
    return run;
}

// Each element goes before every earlier element not below it: the scan
// compares down to the first smaller one, then each passed element shifts up.
modelrun modelinsertionsort(const values& v) {
    plain a = plainof(v);
    modelrun run;
    for (int i = 2; i <= 15; ++i) {
        const int held = a.at(static_cast<std::size_t>(i));
        int j = i - 1;
        while (j >= 1) {
            ++run.counted.comparisons;
            if (a.at(static_cast<std::size_t>(j)) < held) {
                break;
            }
            --j;
        }
        for (int k = i - 1; k > j; --k) {
            a.at(static_cast<std::size_t>(k) + 1) = a.at(static_cast<std::size_t>(k));
            ++run.counted.moves;
        }
        a.at(static_cast<std::size_t>(j) + 1) = held;
    }
    run.sorted = valuesof(a);
    return run;
}

// The first smallest of i..15 is exchanged into i, also when it stands there.
modelrun modelselectionsort(const values& v) {
    plain a = plainof(v);
    modelrun run;
    for (int i = 1; i < 15; ++i) {
        int smallest = i;
        for (int j = i + 1; j <= 15; ++j) {
            ++run.counted.comparisons;
            if (a.at(static_cast<std::size_t>(j)) < a.at(static_cast<std::size_t>(smallest))) {
                smallest = j;
            }
        }
        modelexchange(a, i, smallest, run.counted);
    }
    run.sorted = valuesof(a);
    return run;
}

// The counts from the events equal the model's, each sort leaves the array
// sorted and as its plain routine leaves it, and the quick sort's depth is
// that of the watched run's deepest split.
void expectcountedright(const values& input) {
    SCOPED_TRACE(::testing::PrintToString(input));
    const elementarray initial(input);
    const std::array<sortcost, 4> costs = costsof(initial);

    const std::array<modelrun, 4> models{modelquicksort(input), modelexchangesort(input),
                                         modelinsertionsort(input), modelselectionsort(input)};
    std::array<elementarray, 4> plainsorted{initial, initial, initial, initial};
    {
        discard sink;
        const scopedoutput quiet(sink);
        quicksort(plainsorted[0], elementarray::first, elementarray::last);
    }
    bubblesort(plainsorted[1]);
    insertionsort(plainsorted[2]);
    selectionsort(plainsorted[3]);
    values ascending = input;
    std::sort(ascending.begin(), ascending.end());

    for (std::size_t index = 0; index < costs.size(); ++index) {
        const sortcost& cost = costs.at(index);
        SCOPED_TRACE(std::string(cost.id));
        EXPECT_EQ(figuresof(cost), models.at(index).counted);
        EXPECT_EQ(valuesof(cost.sorted), ascending);
        EXPECT_EQ(models.at(index).sorted, ascending);
        EXPECT_EQ(cost.sorted, plainsorted.at(index));
    }

    const observedrun run = observe(initial);
    int deepest = 0;
    for (const splitstep& split : run.splits) {
        deepest = std::max(deepest, split.depth);
    }
    EXPECT_EQ(costs[0].depth, deepest);
}

TEST(SortCosts, AreTheSortsInTheirFixedOrderEachWithItsName) {
    const std::array<sortcost, 4> costs =
        costsof(elementarray({9, 3, 7, 1, 5, 2, 8, 4, 6, 10, 15, 11, 14, 12, 13}));
    const std::array<std::pair<sortkind, std::string_view>, 4> expected{{
        {sortkind::quick, "quick"},
        {sortkind::exchange, "exchange"},
        {sortkind::insertion, "insertion"},
        {sortkind::selection, "selection"},
    }};
    const std::array<std::string_view, 4> labels{"quick sort", "exchange sort", "insertion sort",
                                                 "selection sort"};
    for (std::size_t index = 0; index < costs.size(); ++index) {
        EXPECT_EQ(costs.at(index).sort, expected.at(index).first);
        EXPECT_EQ(costs.at(index).id, expected.at(index).second);
        EXPECT_EQ(costs.at(index).label, labels.at(index));
    }
}

TEST(SortCosts, EqualAnIndependentCountOnEveryGoldenRun) {
    for (const testsupport::goldenrun& golden : testsupport::goldenruns()) {
        SCOPED_TRACE(golden.name);
        expectcountedright(golden.values);
    }
}

class RandomSortCosts : public ::testing::TestWithParam<unsigned> {};

TEST_P(RandomSortCosts, EqualAnIndependentCount) {
    randomarrays arrays(GetParam());
    for (int count = 0; count < 500; ++count) {
        expectcountedright(arrays.next());
        if (HasFailure()) {
            return;  // one array's failures say enough
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomSortCosts, ::testing::Range(1U, 9U));

// The quick sort writes its trace while it is counted; none of it reaches
// the current sink.
TEST(SortCosts, WriteNothing) {
    class keeper final : public outputsink {
    public:
        int write(std::string_view bytes) override {
            kept.append(bytes);
            return 0;
        }
        std::string kept;
    };
    keeper sink;
    {
        const scopedoutput watched(sink);
        (void)costsof(elementarray({5, 4, 3, 2, 1, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
        (void)costsofshapes();
    }
    EXPECT_EQ(sink.kept, "");
}

// Whole figures, each sort in the order quick, exchange, insertion, selection,
// worked out apart from this code by a short Python script: the arrays from
// tests/seedtable.py's generator and the shapes' rules in driver.cpp, the
// figures from each sort rewritten in Python from its routine, counting as it goes.
struct shapecase {
    const char* id = nullptr;
    values array{};
    std::array<figures, 4> sorts;
};

const std::array<shapecase, 7> shapecases{{
    // The first-element pivot at its worst: every split leaves one part empty
    // and nests one deeper. The exchange sort needs one sweep; the insertion
    // sort one comparison per element, but two at the second 181, which goes
    // before its equal, one move.
    {"ascending",
     {27, 28, 29, 58, 64, 99, 129, 135, 160, 166, 175, 181, 181, 213, 247},
     {{{119, 14, 14, 0, 14}, {14, 0, 0, 0, 0}, {15, 0, 0, 1, 0}, {105, 14, 14, 0, 0}}}},
    // Every pivot lands at an end of its range but two: 181 lands at 12, its
    // equal alone past it, and 58 at 4, with 3..3 alone before it: 12 deep, not 14.
    {"descending",
     {247, 213, 181, 181, 175, 166, 160, 135, 129, 99, 64, 58, 29, 28, 27},
     {{{95, 13, 5, 0, 12}, {210, 104, 0, 0, 0}, {105, 0, 0, 105, 0}, {105, 14, 7, 0, 0}}}},
    // Every element goes before all its equals: the insertion sort at its worst.
    {"all-equal",
     {29, 29, 29, 29, 29, 29, 29, 29, 29, 29, 29, 29, 29, 29, 29},
     {{{119, 14, 14, 0, 14}, {14, 0, 0, 0, 0}, {105, 0, 0, 105, 0}, {105, 14, 14, 0, 0}}}},
    {"alternating",
     {29, 213, 29, 213, 29, 213, 29, 213, 29, 213, 29, 213, 29, 213, 29},
     {{{76, 16, 12, 0, 8}, {112, 28, 0, 0, 0}, {84, 0, 0, 77, 0}, {105, 14, 7, 0, 0}}}},
    {"few-distinct",
     {181, 29, 213, 29, 213, 181, 29, 213, 29, 213, 29, 213, 213, 213, 213},
     {{{72, 16, 12, 0, 9}, {98, 20, 0, 0, 0}, {68, 0, 0, 59, 0}, {105, 14, 8, 0, 0}}}},
    {"first-largest",
     {247, 213, 181, 29, 135, 160, 129, 166, 99, 175, 27, 64, 28, 58, 181},
     {{{59, 15, 4, 0, 6}, {168, 72, 0, 0, 0}, {83, 0, 0, 73, 0}, {105, 14, 2, 0, 0}}}},
    {"first-smallest",
     {27, 213, 181, 247, 135, 160, 129, 166, 99, 175, 29, 64, 28, 58, 181},
     {{{60, 14, 1, 0, 6}, {168, 66, 0, 0, 0}, {81, 0, 0, 67, 0}, {105, 14, 4, 0, 0}}}},
}};

TEST(ShapeCosts, AreTheWholeFiguresOfEachShapeFromSeedOne) {
    const auto shapes = costsofshapes();
    ASSERT_EQ(shapes.size(), shapecases.size());
    for (std::size_t index = 0; index < shapes.size(); ++index) {
        const shapecosts& shape = shapes.at(index);
        const shapecase& expected = shapecases.at(index);
        SCOPED_TRACE(expected.id);
        EXPECT_EQ(shape.id, expected.id);
        EXPECT_EQ(shape.shape, arrayshapes.at(index).shape);
        EXPECT_EQ(valuesof(shape.array), expected.array);
        for (std::size_t sort = 0; sort < expected.sorts.size(); ++sort) {
            EXPECT_EQ(figuresof(shape.costs.at(sort)), expected.sorts.at(sort)) << sortnames.at(sort).id;
        }
    }
}

// The textbook cases of distinct and equal values, as the golden runs hold
// them: sorted input is the quick sort's worst and the insertion sort's best.
TEST(SortCosts, AreWholeFiguresOnTheTextbookCases) {
    struct textbook {
        const char* name = nullptr;
        values array{};
        std::array<figures, 4> sorts;
    };
    const std::array<textbook, 3> cases{{
        {"ascending",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
         {{{119, 14, 14, 0, 14}, {14, 0, 0, 0, 0}, {14, 0, 0, 0, 0}, {105, 14, 14, 0, 0}}}},
        {"descending",
         {150, 140, 130, 120, 110, 100, 90, 80, 70, 60, 50, 40, 30, 20, 10},
         {{{112, 14, 7, 0, 14}, {210, 105, 0, 0, 0}, {105, 0, 0, 105, 0}, {105, 14, 7, 0, 0}}}},
        {"equal",
         {42, 42, 42, 42, 42, 42, 42, 42, 42, 42, 42, 42, 42, 42, 42},
         {{{119, 14, 14, 0, 14}, {14, 0, 0, 0, 0}, {105, 0, 0, 105, 0}, {105, 14, 14, 0, 0}}}},
    }};
    for (const textbook& c : cases) {
        const std::array<sortcost, 4> costs = costsof(elementarray(c.array));
        for (std::size_t sort = 0; sort < costs.size(); ++sort) {
            EXPECT_EQ(figuresof(costs.at(sort)), c.sorts.at(sort)) << c.name << " " << sortnames.at(sort).id;
        }
    }
}

// Events fed by hand: a neighbour shifted up is a move, the held element put
// down (at its own place or lower) is not; only splits give depth, as deep as
// the calls open at their result.
TEST(CostCounter, CountsEachEventAsItsFigure) {
    costcounter counter;
    counter.enter(1, 15);
    counter.compare(2, 1);
    counter.comparepivot(3);
    counter.exchange(4, 4);
    counter.exchange(4, 9);
    counter.move(2, 3);
    counter.move(1, 2);
    counter.move(3, 1);
    counter.move(5, 5);
    counter.leave(1, 15);
    EXPECT_EQ(figuresof(counter.counted()), (figures{2, 2, 1, 2, 0}));

    costcounter nested;
    nested.enter(1, 15);
    nested.result(1, 15, 15);
    nested.enter(1, 14);
    nested.enter(1, 0);
    nested.leave(1, 0);
    nested.enter(2, 14);
    nested.result(2, 14, 2);
    nested.leave(2, 14);
    nested.result(1, 14, 1);
    nested.leave(1, 14);
    nested.leave(1, 15);
    EXPECT_EQ(nested.counted().depth, 3);
}

// The figures in words, each pattern reached: the singular of a count of one,
// the exchanges of an element with itself said apart, or said to be all.
TEST(CostWords, SayEachSortsFiguresInWholeLines) {
    struct wordcase {
        sortkind sort = sortkind::quick;
        figures counted;
        const char* line = nullptr;
    };
    const std::array<wordcase, 8> cases{{
        {sortkind::quick,
         {119, 14, 14, 0, 14},
         "119 comparisons; 14 exchanges, each of an element with itself; depth 14"},
        {sortkind::quick,
         {62, 14, 3, 0, 7},
         "62 comparisons; 14 exchanges, 3 of them of an element with itself; depth 7"},
        {sortkind::exchange, {14, 0, 0, 0, 0}, "14 comparisons; 0 exchanges"},
        {sortkind::exchange, {28, 1, 0, 0, 0}, "28 comparisons; 1 exchange"},
        {sortkind::insertion, {105, 0, 0, 105, 0}, "105 comparisons; 105 moves"},
        {sortkind::insertion, {15, 0, 0, 1, 0}, "15 comparisons; 1 move"},
        {sortkind::selection,
         {105, 14, 1, 0, 0},
         "105 comparisons; 14 exchanges, 1 of them of an element with itself"},
        {sortkind::selection, {1, 1, 1, 0, 0}, "1 comparison; 1 exchange, of an element with itself"},
    }};
    for (const wordcase& c : cases) {
        sortcost cost;
        cost.sort = c.sort;
        cost.comparisons = c.counted.comparisons;
        cost.exchanges = c.counted.exchanges;
        cost.selfexchanges = c.counted.selfexchanges;
        cost.moves = c.counted.moves;
        cost.depth = c.counted.depth;
        EXPECT_EQ(costline(cost), c.line);
    }
}

// A figure stays data until it is said: its pattern's key and its numbers.
TEST(CostWords, KeepEachFigureAsAKeyAndItsNumbers) {
    sortcost cost;
    cost.comparisons = 105;
    cost.exchanges = 14;
    cost.selfexchanges = 3;
    cost.moves = 27;
    cost.depth = 14;
    const costwording exchanges = exchangewords(cost);
    EXPECT_EQ(exchanges.key, "xs");
    EXPECT_EQ(exchanges.values, (std::vector<int>{14, 3}));
    EXPECT_EQ(costsentence(exchanges), "14 exchanges, 3 of them of an element with itself");
    EXPECT_EQ(costsentence(comparisonwords(cost)), "105 comparisons");
    EXPECT_EQ(costsentence(movewords(cost)), "27 moves");
    EXPECT_EQ(costsentence(depthwords(cost)), "depth 14");
}

// The shapes' figures as a page would say them, for the sorted input.
TEST(CostWords, SayTheAscendingShapesFigures) {
    const shapecosts ascending = costsofshapes().front();
    const std::array<std::string_view, 4> lines{
        "119 comparisons; 14 exchanges, each of an element with itself; depth 14",
        "14 comparisons; 0 exchanges",
        "15 comparisons; 1 move",
        "105 comparisons; 14 exchanges, each of an element with itself",
    };
    for (std::size_t sort = 0; sort < lines.size(); ++sort) {
        EXPECT_EQ(costline(ascending.costs.at(sort)), lines.at(sort));
    }
}

#else

// Every exchange the counter hears is one call of swap, and an exchange of a
// position with itself one call with the same element twice, sort by sort.
class CountedSwaps : public ::testing::TestWithParam<unsigned> {};

TEST_P(CountedSwaps, AreTheCallsOfSwap) {
    using watchedsort = void (*)(elementarray&, sortobserver&);
    const std::array<watchedsort, 4> sorts{
        [](elementarray& a, sortobserver& o) { quicksort(a, elementarray::first, elementarray::last, o); },
        [](elementarray& a, sortobserver& o) { bubblesort(a, o); },
        [](elementarray& a, sortobserver& o) { insertionsort(a, o); },
        [](elementarray& a, sortobserver& o) { selectionsort(a, o); },
    };
    discard sink;
    const scopedoutput quiet(sink);
    randomarrays arrays(GetParam());
    for (int count = 0; count < 500; ++count) {
        const elementarray initial(arrays.next());
        for (std::size_t sort = 0; sort < sorts.size(); ++sort) {
            swaps = 0;
            selfswaps = 0;
            costcounter counter;
            elementarray a = initial;
            sorts.at(sort)(a, counter);
            ASSERT_EQ(counter.counted().exchanges, swaps)
                << sortnames.at(sort).id << " " << ::testing::PrintToString(valuesof(initial));
            ASSERT_EQ(counter.counted().selfexchanges, selfswaps)
                << sortnames.at(sort).id << " " << ::testing::PrintToString(valuesof(initial));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, CountedSwaps, ::testing::Range(1U, 5U));

#endif

}  // namespace
}  // namespace sorttrace
