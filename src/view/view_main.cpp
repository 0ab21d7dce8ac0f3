// sorttrace-view: checks a saved run against the project's own quick sort
// and writes a page that shows the array moving, pass by pass.
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "checkwords.h"
#include "classcsv.h"
#include "classnames.h"
#include "classreport.h"
#include "console.h"
#include "explainpage.h"
#include "html.h"
#include "htmlpage.h"
#include "lessonrows.h"
#include "reportjson.h"
#include "reportpage.h"
#include "runcheck.h"
#include "simplepage.h"
#include "sortkinds.h"
#include "text.h"
#include "verdicts.h"

#include <fcntl.h>
#ifdef _WIN32
#include <io.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

const std::string_view sorttrace::programname = "sorttrace-view";

namespace {

using namespace sorttrace;

constexpr int trouble = static_cast<int>(verdict::notarun);

constexpr std::string_view formatoption = "--format=";
constexpr std::string_view namesoption = "--names";
constexpr std::string_view sortoption = "--sort=";

// How the verdicts of --check, or the report of --report, are written.
enum class format { lines, json, csv };

constexpr std::string_view usage =
    "usage: sorttrace-view [--check | --explain] [--] [FILE]\n"
    "       sorttrace-view [--explain] --sort=NAME [--] [FILE]\n"
    "       sorttrace-view --check [--format=json] [--] [FILE...]\n"
    "       sorttrace-view --check --format=csv [--names NAMES] [--] [FILE...]\n"
    "       sorttrace-view --report [--format=json] [--names NAMES] [--] [FILE...]\n"
    "Reads the whole output of one run of sorttrace or sorttrace-replay from FILE, or from\n"
    "standard input when FILE is absent or -, and checks that it is byte for byte what the\n"
    "quick sort writes for the run's array (CR LF line ends are taken as LF). When it is,\n"
    "writes an HTML page that shows the array at every pass and every partition result.\n"
    "  --check        check only, write no page\n"
    "  --sort=NAME    write the page of the run's array under the sort NAME: quick (the\n"
    "                 lesson page, the default), exchange (or bubble), insertion or selection;\n"
    "                 the run is read and checked as ever (not with --check or --report)\n"
    "  --explain      for a run that departs, also write a page that shows the input's lines\n"
    "                 beside the run's, the first difference marked, and the run expected\n"
    "  --format=json  with --check, write each file's verdict as a JSON object on a line of\n"
    "                 its own: file, status, line, column, message, note and mistake;\n"
    "                 with --report, one JSON document: the class's summary, then the files\n"
    "  --format=csv   with --check, write a CSV header and a record per file (RFC 4180):\n"
    "                 file, name, status, line, column, mistake, message and note\n"
    "  --report       check every file and write one HTML page for the class: its summary,\n"
    "                 the mistakes by kind and an entry per file\n"
    "  --names NAMES  the learners' names, from the file NAMES: a line per file, the file's\n"
    "                 name as given, a tab and the learner's name (for --report and CSV)\n"
    "  --help         show this text\n"
    "  --version      show the version\n"
    "  --             end the options: every argument after it is a file, whatever its name,\n"
    "                 so that --check -- * checks a folder that holds a file named --help\n"
    "With --check and two or more files (- standing once for standard input), standard\n"
    "output has one verdict per file, in the order given: \"FILE: exact\", or \"FILE: \", the\n"
    "first difference and the mistake's name in brackets, and \"  note: \" and its cause on\n"
    "a line below. A name that is empty, starts with a double quote, or holds \": \", a\n"
    "control character, a bidirectional control or bytes that are not UTF-8 is shown in\n"
    "double quotes, escaped.\n"
    "Exit status: 0 the run is the quick sort's own; 1 it departs from it, and standard\n"
    "error names the first difference, and a second line may note its likely cause; 2 the\n"
    "input is not a run or cannot be read, or the output cannot be written. Of many files,\n"
    "the worst of their statuses.\n";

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

#ifndef _WIN32
// Why a file of the mode is not read, in the words strerror uses, or nullptr
// for a regular file or a FIFO, which are read.
const char* notreadable(mode_t mode) {
    if (S_ISREG(mode) || S_ISFIFO(mode)) {
        return nullptr;
    }
    if (S_ISDIR(mode)) {
        return "Is a directory";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "Is a device";
    }
    return S_ISSOCK(mode) ? "Is a socket" : "Is not a regular file";
}
#endif

// Reads the whole of the named file, or of standard input for "-". Returns
// nullptr, or why the file could not be opened or read. On POSIX a
// directory, a device or a socket is refused unopened, and a FIFO is opened
// without waiting for a writer, so that one that no process writes reads as
// empty rather than stopping a batch for ever; it is then read as usual.
const char* readinput(const char* path, std::string& input) {
    const auto why = [](int error) { return std::strerror(error != 0 ? error : EIO); };
    errno = 0;
    if (std::string_view(path) == "-") {
#ifdef _WIN32
        (void)_setmode(_fileno(stdin), _O_BINARY);
#endif
        const int error = readall(stdin, input);
        return error != 0 ? why(error) : nullptr;
    }
#ifdef _WIN32
    std::FILE* const opened = std::fopen(path, "rb");
#else
    struct stat status {};
    if (::stat(path, &status) != 0) {
        return why(errno);
    }
    if (const char* refused = notreadable(status.st_mode)) {
        return refused;
    }
    const int descriptor = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);  // NOLINT: open's variadic call
    if (descriptor < 0) {
        return why(errno);
    }
    // The name may have changed hands since it was looked at.
    const char* refused = ::fstat(descriptor, &status) != 0 ? why(errno) : notreadable(status.st_mode);
    if (refused == nullptr && ::fcntl(descriptor, F_SETFL, 0) != 0) {  // NOLINT: fcntl's variadic call
        refused = why(errno);
    }
    std::FILE* const opened = refused == nullptr ? ::fdopen(descriptor, "rb") : nullptr;
    if (opened == nullptr) {
        refused = refused != nullptr ? refused : why(errno);
        (void)::close(descriptor);
        return refused;
    }
#endif
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> file(opened, &std::fclose);
    if (!file) {
        return why(errno);
    }
    const int error = readall(file.get(), input);
    return error != 0 ? why(error) : nullptr;
}

// Reads and checks the named file, or standard input for "-": a file that
// cannot be read is input that is not a run, with the system's reason.
checkresult checkpath(const char* path) {
    std::string input;
    checkresult result;
    if (const char* why = readinput(path, input); why != nullptr) {
        result.fault = notrunfault::unreadable;
        result.standardinput = std::string_view(path) == "-";
        result.reason = why;
    } else {
        result = checkrun(input);
    }
    return result;
}

// Checks each file in turn and writes its verdict, as lines, JSON or CSV, as
// soon as it is made: one write a file (the CSV's header goes with the first),
// so that a long class shows progress. Returns the worst status of all, or
// trouble at once when a write is refused.
int checkeach(std::span<const char* const> paths, format as, const classnames& names) {
    int worst = 0;
    bool first = true;
    for (const char* path : paths) {
        const classentry entry{path, std::string(names.learnerof(path)), checkpath(path)};
        const checkresult& result = entry.result;
        std::string verdict;
        if (as == format::csv) {
            verdict = first ? std::string(csvheader) : std::string();
            verdict += verdictcsv(entry.file, learnername(entry), result);
        } else {
            verdict = as == format::json ? verdictjson(path, result) : verdictlines(path, result);
        }
        first = false;
        if (const int error = standardoutput().write(verdict); error != 0) {
            return refuse("output device error: ", std::strerror(error));
        }
        worst = std::max(worst, static_cast<int>(result.outcome));
    }
    return worst;
}

// Checks every file, then writes the class's report, its page or its JSON,
// in one write. Returns the worst status of all.
int reporton(std::span<const char* const> paths, format as, const classnames& names) {
    std::vector<classentry> entries;
    entries.reserve(paths.size());
    int worst = 0;
    for (const char* path : paths) {
        entries.push_back({path, std::string(names.learnerof(path)), checkpath(path)});
        worst = std::max(worst, static_cast<int>(entries.back().result.outcome));
    }
    return writeout(as == format::json ? reportjson(entries) : reportpage(entries), worst);
}

// Reads the names file into names, and warns of each of its lines that names
// none of the files given: a class list that holds a learner who sent no
// file is no fault. Returns false, having said why, when it is refused.
bool readnamesfile(const char* path, std::span<const char* const> paths, classnames& names) {
    std::array<char, 64> shown{};
    const std::string namesfile = "names file " + std::string(visibletext(path, shown)) + ": ";
    std::string text;
    if (const char* why = readinput(path, text); why != nullptr) {
        reportline("cannot read the " + namesfile, why);
        return false;
    }
    if (text.size() > runsizelimit) {
        reportline(namesfile, "it is over 1 MiB");
        return false;
    }
    names = readnames(text);
    if (!names.fault.empty()) {
        reportline(namesfile, names.fault);
        return false;
    }
    for (const namedfile& named : names.names) {
        if (std::none_of(paths.begin(), paths.end(),
                         [&named](const char* given) { return named.file == given; })) {
            std::array<char, 64> file{};
            reportline(namesfile, "line " + std::to_string(named.line) + " names " +
                                      std::string(visibletext(named.file, file)) +
                                      ", which is not among the files; its name is not used");
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::span<char*> arguments(argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0));
    bool checkonly = false;
    bool explain = false;
    bool report = false;
    format as = format::lines;
    const char* namespath = nullptr;
    std::optional<sortkind> sort;  // none: --sort not given
    std::vector<const char*> paths;
    // As with getopt, a first "--" ends the options: every argument after it
    // is a file, so that "--check -- *" checks a folder whatever its files'
    // names. Before it, options may stand after files too.
    bool optionsended = false;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string_view argument = arguments[index];
        if (optionsended || argument == "-" || !argument.starts_with('-')) {
            paths.push_back(argument.data());
            continue;
        }
        if (argument == "--help" || argument == "-h") {
            return writeout(usage, 0);
        }
        if (argument == "--version") {
            return writeout("sorttrace-view " SORTTRACE_VERSION "\n", 0);
        }
        if (argument == "--") {
            optionsended = true;
        } else if (argument == "--check") {
            checkonly = true;
        } else if (argument == "--explain") {
            explain = true;
        } else if (argument == "--report") {
            report = true;
        } else if (argument == namesoption || argument.starts_with("--names=")) {
            if (namespath != nullptr) {
                return refuse("--names given more than once: one file holds the learners' names");
            }
            // The file is the next argument, whatever it looks like, or follows '='.
            if (argument != namesoption) {
                namespath = argument.substr(namesoption.size() + 1).data();
            } else if (index + 1 < arguments.size()) {
                namespath = arguments[++index];
            } else {
                return refuse("--names needs a file: --names NAMES");
            }
        } else if (argument.starts_with(sortoption)) {
            const std::string_view name = argument.substr(sortoption.size());
            sort = sortnamed(name);
            if (!sort) {
                std::array<char, 40> shown{};
                std::string why = "unknown sort: ";
                why.append(visibletext(name, shown))
                    .append("; the sorts are quick, exchange (or bubble), insertion and selection");
                return refuse(why);
            }
        } else if (argument.starts_with(formatoption)) {
            const std::string_view name = argument.substr(formatoption.size());
            if (name != "json" && name != "csv") {
                std::array<char, 40> shown{};
                std::string why = "unknown format: ";
                why.append(visibletext(name, shown)).append("; the formats are json and csv");
                return refuse(why);
            }
            as = name == "json" ? format::json : format::csv;
        } else {
            std::array<char, 40> shown{};
            return refuse("unknown option: ", visibletext(argument, shown));
        }
    }
    if (checkonly && explain) {
        return refuse("--check and --explain do not go together: --check writes no page");
    }
    if (report && (checkonly || explain)) {
        return refuse(checkonly
                          ? "--report and --check do not go together: --report checks every file itself"
                          : "--report and --explain do not go together: --report writes the class's page");
    }
    if (sort && (checkonly || report)) {
        return refuse(checkonly ? "--sort and --check do not go together: --check writes no page"
                                : "--sort and --report do not go together: --report writes the class's page");
    }
    if (as == format::json && !checkonly && !report) {
        return refuse("--format=json goes only with --check or --report: it writes verdicts, not a page");
    }
    if (as == format::csv && !checkonly) {
        return refuse("--format=csv goes only with --check: it writes a verdict per file");
    }
    if (namespath != nullptr && !report && as != format::csv) {
        return refuse(
            "--names goes only with --report or --check --format=csv: the verdict lines and the JSON "
            "verdicts name the files alone");
    }
    if (paths.size() > 1 && !checkonly && !report) {
        return refuse("more than one file named: only --check and --report take several");
    }
    const auto isstandardinput = [](const char* path) { return std::string_view(path) == "-"; };
    if (std::count_if(paths.begin(), paths.end(), isstandardinput) > 1) {
        return refuse("- named more than once: standard input can be read only once");
    }
    if (paths.empty()) {
        paths.push_back("-");
    }
    if (namespath != nullptr && isstandardinput(namespath) &&
        std::any_of(paths.begin(), paths.end(), isstandardinput)) {
        return refuse("--names - and the file -: standard input can be read only once");
    }
    classnames names;
    if (namespath != nullptr && !readnamesfile(namespath, paths, names)) {
        return trouble;
    }
    if (report) {
        return reporton(paths, as, names);
    }
    if (as != format::lines || paths.size() > 1) {
        return checkeach(paths, as, names);
    }

    const char* const path = paths.front();
    std::string input;
    if (const char* why = readinput(path, input); why != nullptr) {
        if (std::string_view(path) == "-") {
            return refuse("cannot read standard input: ", why);
        }
        std::array<char, 64> shown{};
        return refuse("cannot read " + std::string(visibletext(path, shown)) + ": ", why);
    }

    const checkresult result = checkrun(input);
    const std::string note = checknote(result);
    if (result.outcome == verdict::same && !note.empty()) {
        reportline("note: ", note);
    }
    if (result.outcome != verdict::same) {
        reportline(checkmessage(result));
        if (!note.empty()) {
            reportline("note: ", note);
        }
        if (result.outcome == verdict::notarun || !explain) {
            return static_cast<int>(result.outcome);
        }
    }
    if (checkonly) {
        return 0;
    }
    // A run that departs opens its steps at the one that shows where. A
    // simple sort's page is of an exact run's array; one that departs is
    // explained as the quick sort's run it is checked against.
    if (result.outcome == verdict::same && sort && *sort != sortkind::quick) {
        return writeout(simplepage(*sort, result.run.initial), 0);
    }
    const std::string page =
        result.outcome == verdict::same
            ? htmlpage(result.run)
            : htmlpage(result.run,
                       explainsection(result) + tag("h2", "", "The quick sort's run, step by step"),
                       rowshowing(result.run, result.offset).step);
    return writeout(page, static_cast<int>(result.outcome));
}
