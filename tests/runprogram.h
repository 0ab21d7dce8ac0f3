// Runs a built program as a child process with chosen standard streams.
#ifndef SORTTRACE_TESTS_RUNPROGRAM_H
#define SORTTRACE_TESTS_RUNPROGRAM_H

#include <string>
#include <vector>

namespace sorttrace::testsupport {

// Where the child's standard output goes.
enum class outputto {
    file,        // captured
    fulldevice,  // /dev/full: every write is refused
    nowhere,     // descriptor 1 closed
    gonereader,  // a pipe whose reader has already gone
};

struct outcome {
    int exitstatus = -1;  // -1 when a signal ended the child
    int signal = 0;       // the signal that ended it, or 0
    std::string out;
    std::string err;
};

// Runs the program with the arguments and the given standard input (or, when
// inputpath is given, that file opened for reading), with SIGPIPE at its
// default action as in a shell.
outcome runprogram(const std::string& path, const std::vector<std::string>& arguments,
                   outputto output = outputto::file, const std::string& input = "",
                   const char* inputpath = nullptr);

// Where and for how long the child runs: in the folder, when one is named,
// and for at most the seconds given (0 for no limit), after which SIGALRM
// ends it, so that a program that would wait for ever fails its test rather
// than stopping the suite.
struct surroundings {
    std::string folder;
    unsigned seconds = 0;
};

// As above, with standard output captured, in those surroundings.
outcome runprogram(const std::string& path, const std::vector<std::string>& arguments,
                   const surroundings& around, const std::string& input = "");

}  // namespace sorttrace::testsupport

#endif
