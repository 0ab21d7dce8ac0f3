// Reads the program's output back into numbers, checking every byte of its
// fixed texts on the way.
#ifndef SORTTRACE_TESTS_TRACEPARSER_H
#define SORTTRACE_TESTS_TRACEPARSER_H

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace sorttrace::testsupport {

// One pass trace of a split call.
struct pass {
    int left, aleft, right, aright, pivot;
};

// A split call: its pass traces and the partition result that follows them.
struct splitcall {
    std::vector<pass> passes;
    int splitIndex = 0;
    int value = 0;
};

// The split calls of a quick sort trace; nullopt if any byte is out of place.
// A trailing line end after the last partition result is allowed.
std::optional<std::vector<splitcall>> parsetrace(std::string_view text);

// The 15 values of a 75-character array line; nullopt if it is not one.
std::optional<std::array<int, 15>> parsearrayline(std::string_view line);

}  // namespace sorttrace::testsupport

#endif
