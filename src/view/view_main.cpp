// sorttrace-view: checks a saved run against the project's own quick sort
// and writes a page that shows the array moving, pass by pass.
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "console.h"
#include "explainpage.h"
#include "html.h"
#include "htmlpage.h"
#include "lessonrows.h"
#include "runcheck.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

const std::string_view sorttrace::programname = "sorttrace-view";

namespace {

using namespace sorttrace;

constexpr int trouble = static_cast<int>(verdict::notarun);

constexpr std::string_view usage =
    "usage: sorttrace-view [--check | --explain] [FILE]\n"
    "Reads the whole output of one run of sorttrace or sorttrace-replay from FILE, or from\n"
    "standard input when FILE is absent or -, and checks that it is byte for byte what the\n"
    "quick sort writes for the run's array (CR LF line ends are taken as LF). When it is,\n"
    "writes an HTML page that shows the array at every pass and every partition result.\n"
    "  --check    check only, write no page\n"
    "  --explain  for a run that departs, also write a page that shows the input's lines\n"
    "             beside the run's, the first difference marked, and the run expected\n"
    "  --help     show this text\n"
    "  --version  show the version\n"
    "Exit status: 0 the run is the quick sort's own; 1 it departs from it, and standard\n"
    "error names the first difference, and a second line may note its likely cause; 2 the\n"
    "input is not a run or cannot be read, or the page cannot be written.\n";

int refuse(std::string_view why, std::string_view detail = {}) {
    reportline(why, detail);
    return trouble;
}

// Writes text to standard output in one write. Any refused write is trouble
// here, status 1 being the verdict on a run that departs.
int writeout(std::string_view text, int status) {
    if (const int error = standardoutput().write(text); error != 0) {
        return refuse("output device error: ", std::strerror(error));
    }
    return status;
}

// Reads the whole stream, up to one byte past the limit so that a longer
// input is seen as too long. Returns 0 or the error number of a failed read.
int readall(std::FILE* stream, std::string& text) {
    std::string chunk(1 << 16, '\0');
    while (text.size() <= runsizelimit) {
        const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), stream);
        text.append(chunk, 0, got);
        if (got < chunk.size()) {
            return std::ferror(stream) != 0 ? (errno != 0 ? errno : EIO) : 0;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::span<char*> arguments(argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0));
    bool checkonly = false;
    bool explain = false;
    const char* path = nullptr;
    for (const std::string_view argument : arguments) {
        if (argument == "--help" || argument == "-h") {
            return writeout(usage, 0);
        }
        if (argument == "--version") {
            return writeout("sorttrace-view " SORTTRACE_VERSION "\n", 0);
        }
        if (argument == "--check") {
            checkonly = true;
        } else if (argument == "--explain") {
            explain = true;
        } else if (argument.size() > 1 && argument[0] == '-') {
            std::array<char, 40> shown{};
            return refuse("unknown option: ", visibletext(argument, shown));
        } else if (path != nullptr) {
            return refuse("more than one file named; usage: sorttrace-view [--check | --explain] [FILE]");
        } else {
            path = argument.data();
        }
    }
    if (checkonly && explain) {
        return refuse("--check and --explain do not go together: --check writes no page");
    }

    std::string input;
    errno = 0;
    if (path == nullptr || std::string_view(path) == "-") {
#ifdef _WIN32
        (void)_setmode(_fileno(stdin), _O_BINARY);
#endif
        if (const int error = readall(stdin, input); error != 0) {
            return refuse("cannot read standard input: ", std::strerror(error));
        }
    } else {
        std::array<char, 64> shown{};
        const std::string name = std::string(visibletext(path, shown)) + ": ";
        const std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(path, "rb"), &std::fclose);
        if (!file) {
            return refuse("cannot read " + name, std::strerror(errno));
        }
        if (const int error = readall(file.get(), input); error != 0) {
            return refuse("cannot read " + name, std::strerror(error));
        }
    }

    const checkresult result = checkrun(input);
    if (result.outcome != verdict::same) {
        reportline(result.message);
        if (!result.note.empty()) {
            reportline("note: ", result.note);
        }
        if (result.outcome == verdict::notarun || !explain) {
            return static_cast<int>(result.outcome);
        }
    }
    if (checkonly) {
        return 0;
    }
    // A run that departs opens its steps at the one that shows where.
    const std::string page =
        result.outcome == verdict::same
            ? htmlpage(result.run)
            : htmlpage(result.run, explanation(result) + tag("h2", "", "The quick sort's run, step by step"),
                       rowshowing(result.run, result.offset).step);
    return writeout(page, static_cast<int>(result.outcome));
}
