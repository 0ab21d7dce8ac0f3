#include "arrayinput.h"

#include "text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <span>
#include <system_error>

namespace sorttrace {
namespace {

constexpr std::string_view blanks = " \t\r\n\v\f";

// A line made in a buffer of the caller's, cut where it would leave no room
// for a final NUL, as a C string of that size would be.
class linewriter {
public:
    explicit linewriter(std::span<char> buffer) : buffer_(buffer) {}

    linewriter& operator<<(std::string_view part) {
        const std::size_t taken = std::min(part.size(), room());
        std::copy_n(part.begin(), taken, buffer_.begin() + static_cast<std::ptrdiff_t>(length_));
        length_ += taken;
        return *this;
    }
    linewriter& operator<<(int number) {
        std::array<char, 16> digits{};  // room for any int
        const auto [end, status] = std::to_chars(digits.begin(), digits.end(), number);
        const auto length = status == std::errc() ? static_cast<std::size_t>(end - digits.begin()) : 0;
        return *this << std::string_view(digits.data(), std::min(length, digits.size()));
    }
    [[nodiscard]] std::size_t room() const { return buffer_.size() - 1 - length_; }
    [[nodiscard]] std::string_view text() const { return {buffer_.data(), length_}; }

private:
    std::span<char> buffer_;
    std::size_t length_ = 0;
};

// Appends the code points of the characters beyond ASCII in shown, as
// " (U+FF11, U+0661)", or nothing when it has none; what does not fit is left out.
void appendcodepoints(std::string_view shown, linewriter& line) {
    bool listed = false;
    eachcharacter(shown, [&](const character& c) {
        if (c.code >= 0x80 && c.utf8 && line.room() > 0) {
            line << (listed ? ", U+" : " (U+") << codepointdigits(c.code).view();
            listed = true;
        }
    });
    if (listed) {
        line << ")";
    }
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
    linewriter line(buffer);
    switch (problem_) {
        case problem::notwhole:
            line << "value " << where_ << " is not a whole number: \"" << value << "\"";
            appendcodepoints(value, line);
            break;
        case problem::outofrange:
            line << "the " << where_ << ordinalending(where_) << " value, " << value
                 << ", is not a whole number from 1 to 250";
            break;
        case problem::none:
            if (count_ == 0) {
                line << "no values given: expected 15";
            } else {
                line << "expected 15 values, got " << count_;
            }
            break;
    }
    return line.text();
}

}  // namespace sorttrace
