/*
 * Checks that positions count from 1 to 15 and values from 1 to 250, and that anything outside
 * ends the process with a telling message.
 */
#include <gtest/gtest.h>

#include <array>

#include "sorting.h"

namespace sorttrace {
namespace {

TEST(ElementArray, PositionsRunFromOneToFifteen) {
    const elementarray a({10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150});
    EXPECT_EQ(a[1].value(), 10);
    EXPECT_EQ(a[8].value(), 80);
    EXPECT_EQ(a[15].value(), 150);
    EXPECT_EQ(elementarray()[7].value(), element::lowest);
}

TEST(ElementArray, SwapExchangesTwoValues) {
    element a(3);
    element b(250);
    swap(a, b);
    EXPECT_EQ(a.value(), 250);
    EXPECT_EQ(b.value(), 3);
}

#ifndef NDEBUG
// Built only without NDEBUG, because that macro removes assert and nothing would then end the
// process.
TEST(ElementArrayDeathTest, PositionsOutsideOneToFifteenAreCaught) {
    elementarray a;
    EXPECT_DEATH((void)a[0], "position");
    EXPECT_DEATH((void)a[16], "position");
}

TEST(ElementArrayDeathTest, ValuesOutsideOneTo250AreCaught) {
    EXPECT_DEATH((void)element(0), "valid");
    EXPECT_DEATH((void)element(251), "valid");
    // Fourteen values stay valid, so only the last can trigger the check.
    std::array<int, 15> values{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    values[14] = -1;
    EXPECT_DEATH((void)elementarray(values), "valid");
}
#endif

}  // namespace
}  // namespace sorttrace
