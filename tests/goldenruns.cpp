/*
 * Parses the golden run list on first use into one shared vector, from which the names are also
 * taken; a malformed or empty list exits with status 2.
 */
#include "goldenruns.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "capture.h"

namespace sorttrace::testsupport {
namespace {

[[noreturn]] void unreadable(const std::string& why) {
    (void)std::fprintf(stderr, "tests/golden/runs.txt: %s\n", why.c_str());
    std::exit(2);
}

std::vector<goldenrun> readlist() {
    std::istringstream list(goldenfile("runs.txt"));
    std::vector<goldenrun> runs;
    std::string line;
    while (std::getline(list, line)) {
        // Only a '#' in the first column marks a comment; an indented one is parsed as a run.
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::istringstream fields(line);
        goldenrun run{};
        fields >> run.name;
        for (int& value : run.values) {
            fields >> value;
        }
        std::string extra;
        // With 14 values the last read fails; with 16 all reads succeed, and the leftover word
        // gives the line away.
        if (fields.fail() || fields >> extra) {
            unreadable("not a name and 15 values: " + line);
        }
        runs.push_back(run);
    }
    if (runs.empty()) {
        unreadable("no runs listed");
    }
    return runs;
}

}  // namespace

const std::vector<goldenrun>& goldenruns() {
    // Initialized once and kept until exit, so returned references stay valid.
    static const std::vector<goldenrun> runs = readlist();
    return runs;
}

std::vector<std::string> goldenrunnames() {
    std::vector<std::string> names;
    for (const goldenrun& run : goldenruns()) {
        names.push_back(run.name);
    }
    return names;
}

std::string goldenfile(const std::string& name) {
    return readfile(std::string(SORTTRACE_GOLDEN_DIR "/") + name);
}

}  // namespace sorttrace::testsupport
