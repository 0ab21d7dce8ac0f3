/*
 * Makes the arrays the quick sort test runs on and runs the test's fixed sequence of output. A
 * seed, from the clock or from the caller, feeds one generator routine, and the shaped arrays
 * start from that same draw before being rearranged. The test then prints the array, sorts it
 * while the trace is written, and prints it again, leaving the last line open for the caller to
 * end.
 */
#include "driver.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <limits>
#include <random>

#include "console.h"
#include "tracewords.h"

namespace sorttrace {
std::uint64_t clockseed() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
#ifdef _WIN32
    // The two platforms take their arguments in opposite order: the Windows function has the
    // result first, the POSIX one the time.
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    const auto millisecond =
        static_cast<std::uint64_t>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    const auto date = static_cast<std::uint64_t>(local.tm_year + 1900) * 10000 +
                      static_cast<std::uint64_t>(local.tm_mon + 1) * 100 +
                      static_cast<std::uint64_t>(local.tm_mday);
    // At 01:02:03.004 this is 3723, and msofday becomes 3723004. Multiplying the date by the
    // milliseconds of a day leaves room for msofday below it.
    const int second = (local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec;
    const std::uint64_t msofday = static_cast<std::uint64_t>(second) * 1000 + millisecond;
    constexpr std::uint64_t msperday = 86'400'000;  // a leap second only shares a seed
    return date * msperday + msofday;
}

void arrayfromseed(elementarray& a, std::uint64_t seed) {
    // std::uniform_int_distribution maps a generator's output differently in
    // each standard library; this mapping gives one array per seed everywhere.
    // Outputs at or above the largest multiple of 250 below 2^64 are drawn
    // again, so every remainder is equally likely.
    constexpr std::uint64_t span = element::highest - element::lowest + 1;
    // The largest output to keep. 2^64 is 116 more than a multiple of 250, so limit is 2^64 - 117
    // and the outputs 0 to limit form whole groups of 250. The outer remainder covers a span that
    // divides 2^64, where nothing is drawn again.
    constexpr std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() -
                                    (std::numeric_limits<std::uint64_t>::max() % span + 1) % span;
    std::mt19937_64 myvalues(seed);
    for (int position = elementarray::first; position <= elementarray::last; ++position) {
        std::uint64_t draw = myvalues();
        while (draw > limit) {
            draw = myvalues();
        }
        // Remainders 0 to 249 become the values 1 to 250.
        a[position] = element(element::lowest + static_cast<int>(draw % span));
    }
}

void arrayofshape(elementarray& a, arrayshape shape, std::uint64_t seed) {
    elementarray drawn;
    arrayfromseed(drawn, seed);
    // Only these two shapes need order; the others work on the values as drawn.
    if (shape == arrayshape::ascending || shape == arrayshape::descending) {
        insertionsort(drawn);  // with the project's own sort
    }
    std::array<element, elementarray::size> values{};
    std::copy(drawn.begin(), drawn.end(), values.begin());
    // A value other than the given one, made from it, for shapes that need two.
    const auto other = [](element value) { return element(value.value() % element::highest + 1); };
    switch (shape) {
        case arrayshape::ascending:
            break;
        case arrayshape::descending:
            std::reverse(values.begin(), values.end());
            break;
        case arrayshape::allequal:
            values.fill(values[0]);
            break;
        case arrayshape::alternating: {
            const element one = values[0];
            const element two = values[1] == one ? other(one) : values[1];
            for (std::size_t at = 0; at < values.size(); ++at) {
                values.at(at) = at % 2 == 0 ? one : two;
            }
            break;
        }
        case arrayshape::fewdistinct: {
            // Three values; each position takes one of them by its own draw,
            // and positions 4 to 6 show each of them once.
            std::array<element, 3> three{values[0], values[1], values[2]};
            while (three[1] == three[0]) {
                three[1] = other(three[1]);
            }
            // Checks both earlier values again after each step, as moving off one can land on the
            // other: a draw of 5, 5, 5 becomes 5, 6, then 5 to 6 to 7.
            while (three[2] == three[0] || three[2] == three[1]) {
                three[2] = other(three[2]);
            }
            for (element& value : values) {
                // Picks by the drawn value's remainder: 7 leaves 1 and takes three[1]. The choices
                // are held in a separate array, so overwriting values does not disturb them.
                value = three.at(static_cast<std::size_t>(value.value() % 3));
            }
            // Comes after the loop, which could have missed one of the three values.
            std::copy(three.begin(), three.end(), values.begin() + 3);
            break;
        }
        case arrayshape::firstlargest:
            // A swap keeps the same 15 values: the old first element goes where the largest stood.
            std::iter_swap(values.begin(), std::max_element(values.begin(), values.end()));
            break;
        case arrayshape::firstsmallest:
            std::iter_swap(values.begin(), std::min_element(values.begin(), values.end()));
            break;
    }
    for (int position = elementarray::first; position <= elementarray::last; ++position) {
        a[position] = values.at(static_cast<std::size_t>(position - elementarray::first));
    }
}

void randomarray(elementarray& a) {
    arrayfromseed(a, clockseed());
}

void print(const elementarray& a) {
    for (const element value : a) {
        integerfield(value.value(), tracewords::arrayfieldwidth);
    }
}

void testquicksort(elementarray& a) {
    textline(tracewords::title);
    print(a);
    // print leaves its line open, so without this the trace would start on the array's line.
    lineend();
    quicksort(a, elementarray::first, elementarray::last);
    print(a);
}

void testquicksort(elementarray& a, sortobserver& observer) {
    textline(tracewords::title);
    print(a);
    lineend();
    quicksort(a, elementarray::first, elementarray::last, observer);
    print(a);
}

}  // namespace sorttrace
