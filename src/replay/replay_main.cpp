// sorttrace-replay: the traced quick sort test for an array the user gives,
// as 15 arguments, or as a line in one argument or on standard input.
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <span>
#include <string_view>

#include "arrayinput.h"
#include "console.h"
#include "driver.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

const std::string_view sorttrace::programname = "sorttrace-replay";

namespace {

using namespace sorttrace;

constexpr int badinput = 2;

// The most bytes standard input may hold: far more than an array line needs;
// a longer input is refused, not cut.
constexpr std::size_t standardinputlimit = 4096;

void usage() {
    textline("usage: sorttrace-replay V1 V2 ... V15");
    textline("       sorttrace-replay \"V1 V2 ... V15\"");
    textline("       sorttrace-replay < LINE");
    textline("       sorttrace-replay --help | --version");
    textline("Writes what sorttrace writes for the given array: the title, the array, the quick");
    textline("sort's trace and the sorted array. The 15 values are whole numbers from 1 to 250,");
    textline("given as 15 arguments, as one argument or on standard input separated by blanks,");
    textline("such as an array line of an earlier run:");
    textline("  sorttrace | head -2 | tail -1 | sorttrace-replay");
    textline("A first argument -- ends the options: every argument after it is a value.");
}

// Reads standard input to its end. Returns 0, or the error number of a
// failed read; length past standardinputlimit means the input is too long.
int readinput(std::array<char, standardinputlimit + 1>& buffer, std::size_t& length) {
    length = 0;
    while (length < buffer.size()) {
#ifdef _WIN32
        const int got = _read(0, buffer.data() + length, static_cast<unsigned>(buffer.size() - length));
#else
        const auto got = ::read(0, buffer.data() + length, buffer.size() - length);
#endif
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return errno;
        }
        if (got == 0) {
            break;
        }
        length += static_cast<std::size_t>(got);
    }
    return 0;
}

int refuse(std::string_view why, std::string_view detail = {}) {
    reportline(why, detail);
    return badinput;
}

}  // namespace

int main(int argc, char** argv) {
    std::span<char*> arguments(argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0));
    // As with getopt, a first "--" ends the options: what follows are values,
    // even "--help" or "-5".
    if (!arguments.empty() && std::string_view(arguments[0]) == "--") {
        arguments = arguments.subspan(1);
    } else if (arguments.size() == 1 &&
               (std::string_view(arguments[0]) == "--help" || std::string_view(arguments[0]) == "-h")) {
        usage();
        return 0;
    } else if (arguments.size() == 1 && std::string_view(arguments[0]) == "--version") {
        textline("sorttrace-replay " SORTTRACE_VERSION);
        return 0;
    }

    arrayinput input;
    std::array<char, standardinputlimit + 1> text{};
    if (arguments.size() == 1) {
        // One argument is an array line, read as standard input's text is.
        input.takeall(arguments[0]);
    } else if (!arguments.empty()) {
        for (const char* argument : arguments) {
            input.take(argument);
        }
    } else {
        std::size_t length = 0;
        if (const int error = readinput(text, length); error != 0) {
            return refuse("cannot read standard input: ", std::strerror(error));
        }
        if (length > standardinputlimit) {
            return refuse("standard input holds more than 4096 bytes");
        }
        input.takeall(std::string_view(text.data(), length));
    }

    elementarray values;
    if (!input.complete(values)) {
        arrayinput::faultbuffer why{};
        return refuse(input.fault(why));
    }
    testquicksort(values);
    endofrun();
    return 0;
}
