#include "arrayinput.h"

#include "console.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <system_error>

namespace sorttrace {
namespace {

constexpr std::string_view blanks = " \t\r\n\v\f";

}  // namespace

void arrayinput::take(std::string_view text) {
    ++count_;
    if (problem_ != problem::none) {
        return;
    }
    int value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, status] = std::from_chars(text.data(), end, value);
    // A whole number too large for an int is still a whole number, just out of range.
    const bool whole = stop == end && (status == std::errc() || status == std::errc::result_out_of_range);
    if (whole && status == std::errc() && element::valid(value)) {
        if (count_ <= elementarray::size) {
            values_[static_cast<std::size_t>(count_ - 1)] = value;
        }
        return;
    }
    problem_ = whole ? problem::outofrange : problem::notwhole;
    where_ = count_;
    faulty_ = text;
}

void arrayinput::takeall(std::string_view text) {
    for (auto start = text.find_first_not_of(blanks); start != std::string_view::npos;
         start = text.find_first_not_of(blanks, start)) {
        const auto end = std::min(text.find_first_of(blanks, start), text.size());
        take(text.substr(start, end - start));
        start = end;
    }
}

bool arrayinput::complete(elementarray& a) const {
    if (problem_ != problem::none || count_ != elementarray::size) {
        return false;
    }
    a = elementarray(values_);
    return true;
}

std::string_view arrayinput::fault(std::array<char, 128>& buffer) const {
    std::array<char, 23> text{};  // 20 characters and "..."
    const std::string_view value = visibletext(faulty_, text);
    const int length = static_cast<int>(value.size());
    int written = 0;
    switch (problem_) {
        case problem::notwhole:
            written = std::snprintf(buffer.data(), buffer.size(), "value %d is not a whole number: \"%.*s\"",
                                    where_, length, value.data());
            break;
        case problem::outofrange:
            written = std::snprintf(buffer.data(), buffer.size(), "value %d is outside 1 to 250: %.*s",
                                    where_, length, value.data());
            break;
        case problem::none:
            written = count_ == 0
                          ? std::snprintf(buffer.data(), buffer.size(), "no values given: expected 15")
                          : std::snprintf(buffer.data(), buffer.size(), "expected 15 values, got %d", count_);
            break;
    }
    return {buffer.data(),
            static_cast<std::size_t>(std::clamp(written, 0, static_cast<int>(buffer.size()) - 1))};
}

}  // namespace sorttrace
