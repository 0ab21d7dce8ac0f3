/*
 * Turns each "#rrggbb" colour into a relative luminance and divides the lighter by the darker, so
 * swapping the two arguments changes nothing.
 */
#include "contrast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>

namespace sorttrace::testsupport {
namespace {

double luminance(std::string_view hex) {
    const std::array<double, 3> weights{0.2126, 0.7152, 0.0722};
    double sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // The 1 skips the #, so i = 2 reads characters 5 and 6; the digits "ff" give 255 / 255.0 =
        // 1.
        const double channel = std::stoi(std::string(hex.substr(1 + 2 * i, 2)), nullptr, 16) / 255.0;
        sum += weights[i] * (channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4));
    }
    return sum;
}

}  // namespace

double contrast(std::string_view foreground, std::string_view background) {
    const double lighter = std::max(luminance(foreground), luminance(background));
    const double darker = std::min(luminance(foreground), luminance(background));
    return (lighter + 0.05) / (darker + 0.05);
}

}  // namespace sorttrace::testsupport
