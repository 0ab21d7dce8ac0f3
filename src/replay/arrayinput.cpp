#include "arrayinput.h"

#include "text.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <span>
#include <system_error>

namespace sorttrace {
namespace {

constexpr std::string_view blanks = " \t\r\n\v\f";

// Appends to the line of length bytes in buffer the code points of the
// characters beyond ASCII in shown, as " (U+FF11, U+0661)", or nothing when
// it has none. Returns the line's new length; what does not fit is left out.
std::size_t appendcodepoints(std::string_view shown, std::span<char> buffer, std::size_t length) {
    // Each part is cut where the line would leave no room for its final NUL.
    const auto append = [&](std::string_view part) {
        const std::size_t room = buffer.size() - 1 - std::min(length, buffer.size() - 1);
        const std::size_t taken = std::min(part.size(), room);
        std::copy_n(part.begin(), taken, buffer.begin() + static_cast<std::ptrdiff_t>(length));
        length += taken;
    };
    bool listed = false;
    eachcharacter(shown, [&](const character& c) {
        if (c.code >= 0x80 && c.utf8 && length + 1 < buffer.size()) {
            append(listed ? ", U+" : " (U+");
            append(codepointdigits(c.code).view());
            listed = true;
        }
    });
    if (listed && length + 1 < buffer.size()) {
        buffer[length++] = ')';
    }
    return length;
}

// The English ordinal ending of number: "st" for 1st and 21st, "th" for 11th.
const char* ordinalending(int number) {
    const int lasttwo = number % 100;
    if (lasttwo >= 11 && lasttwo <= 13) {
        return "th";
    }
    switch (number % 10) {
        case 1:
            return "st";
        case 2:
            return "nd";
        case 3:
            return "rd";
        default:
            return "th";
    }
}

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

std::string_view arrayinput::fault(faultbuffer& buffer) const {
    std::array<char, 23> text{};  // a longer value's first 20 bytes and "..."
    const std::string_view value = visibletext(faulty_, text);
    const int shown = static_cast<int>(value.size());
    int written = 0;
    switch (problem_) {
        case problem::notwhole:
            written = std::snprintf(buffer.data(), buffer.size(), "value %d is not a whole number: \"%.*s\"",
                                    where_, shown, value.data());
            break;
        case problem::outofrange:
            written = std::snprintf(buffer.data(), buffer.size(),
                                    "the %d%s value, %.*s, is not a whole number from 1 to 250", where_,
                                    ordinalending(where_), shown, value.data());
            break;
        case problem::none:
            written = count_ == 0
                          ? std::snprintf(buffer.data(), buffer.size(), "no values given: expected 15")
                          : std::snprintf(buffer.data(), buffer.size(), "expected 15 values, got %d", count_);
            break;
    }
    const auto length = static_cast<std::size_t>(std::clamp(written, 0, static_cast<int>(buffer.size()) - 1));
    return {buffer.data(), problem_ == problem::notwhole ? appendcodepoints(value, buffer, length) : length};
}

}  // namespace sorttrace
