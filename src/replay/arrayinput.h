// Reads the 15 values of an array as a user gives them: whole numbers from 1
// to 250, as separate arguments or separated by blanks in one text.
#ifndef SORTTRACE_ARRAYINPUT_H
#define SORTTRACE_ARRAYINPUT_H

#include <array>
#include <cstddef>
#include <string_view>

#include "sorting.h"

namespace sorttrace {

class arrayinput {
public:
    // Takes the text of the next value.
    void take(std::string_view text);
    // Takes every value of a text in which blanks and line ends separate them.
    void takeall(std::string_view text);

    // True once exactly 15 values were taken and each was valid; then a
    // holds them. Otherwise a is left as it was.
    bool complete(elementarray& a) const;

    // Room for the longest fault: a value's number of 10 digits, its text cut
    // to 23 bytes and the code points of up to 11 characters in it.
    using faultbuffer = std::array<char, 160>;

    // The first fault of the input as one line of text, written into buffer.
    // A value that is not a whole number is shown in double quotes as
    // visibletext shows it, followed by the code points of the characters
    // beyond ASCII shown there, in order: "１" (U+FF11).
    std::string_view fault(faultbuffer& buffer) const;

private:
    enum class problem { none, notwhole, outofrange };

    std::array<int, elementarray::size> values_{};
    int count_ = 0;
    problem problem_ = problem::none;
    int where_ = 0;            // the 1-based number of the faulty value
    std::string_view faulty_;  // its text, pointing into the input
};

}  // namespace sorttrace

#endif
