// The golden runs, as listed once in tests/golden/runs.txt.
#ifndef SORTTRACE_TESTS_GOLDENRUNS_H
#define SORTTRACE_TESTS_GOLDENRUNS_H

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace sorttrace::testsupport {

struct goldenrun {
    std::string name;            // NAME.txt and view/NAME.rows in the golden folder
    std::array<int, 15> values;  // the array the run sorts
    friend void PrintTo(const goldenrun& run, std::ostream* os) { *os << run.name; }
};

// The runs in the list's order. A list that cannot be read or has a malformed
// line ends the test program with a message: a suite that silently walks no
// runs would pass for nothing.
const std::vector<goldenrun>& goldenruns();

// Their names, for tests parameterized by name.
std::vector<std::string> goldenrunnames();

// The whole content of a file in the golden folder, e.g. "pivotlargest.txt".
std::string goldenfile(const std::string& name);

}  // namespace sorttrace::testsupport

#endif
