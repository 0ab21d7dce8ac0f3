// The exchanges the simple sorts make, counted through a swap defined here in
// place of the library's own: the linker takes this definition first.
#include <gtest/gtest.h>

#include <array>
#include <ostream>

#include "sorting.h"

namespace {

int exchanges = 0;
int selfexchanges = 0;

}  // namespace

void sorttrace::swap(element& a, element& b) noexcept {
    ++exchanges;
    if (&a == &b) {
        ++selfexchanges;
    }
    const element held = a;
    a = b;
    b = held;
}

namespace sorttrace {
namespace {

using values = std::array<int, 15>;

constexpr values ascending{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
constexpr values descending{15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
constexpr values equal{9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};

struct countcase {
    const char* name;
    void (*sort)(elementarray&) noexcept;
    values input;
    int exchanges;
    int selfexchanges;
    friend void PrintTo(const countcase& c, std::ostream* os) { *os << c.name; }
};

class Exchanges : public ::testing::TestWithParam<countcase> {};

TEST_P(Exchanges, AreCountedAsTheAlgorithmPrescribes) {
    const countcase& c = GetParam();
    exchanges = 0;
    selfexchanges = 0;
    elementarray a(c.input);
    c.sort(a);
    EXPECT_EQ(exchanges, c.exchanges);
    EXPECT_EQ(selfexchanges, c.selfexchanges);
    EXPECT_EQ(a, elementarray(c.input == equal ? equal : ascending));
}

INSTANTIATE_TEST_SUITE_P(Sorts, Exchanges,
                         ::testing::Values(
                             // One pass over sorted input and no exchange; every inversion of
                             // descending input is one exchange of neighbours.
                             countcase{"BubbleAscending", bubblesort, ascending, 0, 0},
                             countcase{"BubbleEqual", bubblesort, equal, 0, 0},
                             countcase{"BubbleDescending", bubblesort, descending, 105, 0},
                             // Insertion moves elements itself, never through swap.
                             countcase{"InsertionDescending", insertionsort, descending, 0, 0},
                             // One exchange for each of positions 1 to 14, also of an element with itself.
                             countcase{"SelectionAscending", selectionsort, ascending, 14, 14},
                             countcase{"SelectionEqual", selectionsort, equal, 14, 14},
                             countcase{"SelectionDescending", selectionsort, descending, 14, 7}),
                         [](const ::testing::TestParamInfo<countcase>& param) {
                             return std::string(param.param.name);
                         });

// Every exchange a watched sort tells is one call of swap, and the watched
// sorts make exactly the plain sorts' calls.
class exchangecounter final : public sortobserver {
public:
    void exchange(int /*i*/, int /*j*/) override { ++told; }
    int told = 0;
};

TEST(WatchedExchanges, AreTheSwapsTheSortMakes) {
    struct watchedcase {
        const char* name;
        void (*sort)(elementarray&, sortobserver&);
        int exchanges;
    };
    const std::array<watchedcase, 3> cases{{
        {"bubblesort", [](elementarray& a, sortobserver& o) { bubblesort(a, o); }, 105},
        {"insertionsort", [](elementarray& a, sortobserver& o) { insertionsort(a, o); }, 0},
        {"selectionsort", [](elementarray& a, sortobserver& o) { selectionsort(a, o); }, 14},
    }};
    for (const watchedcase& c : cases) {
        exchanges = 0;
        exchangecounter counter;
        elementarray a(descending);
        c.sort(a, counter);
        EXPECT_EQ(exchanges, c.exchanges) << c.name;
        EXPECT_EQ(counter.told, c.exchanges) << c.name;
        EXPECT_EQ(a, elementarray(ascending)) << c.name;
    }
}

}  // namespace
}  // namespace sorttrace
