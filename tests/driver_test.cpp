#include "driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "capture.h"

namespace sorttrace {
namespace {

using testsupport::capturestdout;

TEST(Print, WritesFifteenFieldsOfFiveOnTheCurrentLine) {
    const elementarray a({250, 1, 17, 99, 100, 5, 250, 42, 3, 128, 64, 7, 200, 11, 1});
    EXPECT_EQ(capturestdout([&] { print(a); }),
              "  250    1   17   99  100    5  250   42    3  128   64    7  200   11    1\n");
}

TEST(RandomArray, ReseedsFromTheClockAtEachCall) {
    // 20 arrays 20 ms apart (more than a Windows clock tick): all different, and their 300 draws
    // reach both ends of 1..250 (a miss has odds below one in 10^10).
    std::vector<elementarray> arrays(20);
    for (elementarray& a : arrays) {
        randomarray(a);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    int lowest = element::highest;
    int highest = element::lowest;
    for (std::size_t i = 0; i < arrays.size(); ++i) {
        for (std::size_t j = i + 1; j < arrays.size(); ++j) {
            EXPECT_NE(arrays[i], arrays[j]) << "arrays " << i << " and " << j;
        }
        for (const element value : arrays[i]) {
            lowest = std::min(lowest, value.value());
            highest = std::max(highest, value.value());
        }
    }
    EXPECT_LE(lowest, 20);
    EXPECT_GE(highest, 230);
}

}  // namespace
}  // namespace sorttrace
