#include "console.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace sorttrace {
namespace {

constexpr int standardoutputdescriptor = 1;
constexpr int standarderrordescriptor = 2;

// Whether the current line of standard output already holds text.
bool linehastext = false;

// One call of the platform's own write. On Windows descriptor 1 is in text
// mode, so the C runtime turns each line feed into carriage return and line feed.
long writeonce(int descriptor, std::string_view bytes) {
#ifdef _WIN32
    return _write(descriptor, bytes.data(), static_cast<unsigned>(bytes.size()));
#else
    return static_cast<long>(::write(descriptor, bytes.data(), bytes.size()));
#endif
}

// Hands every byte to the system: a short or interrupted write is continued
// where it stopped. Returns 0, or the error number of a refused write.
int writeall(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const long written = writeonce(descriptor, bytes);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (written == 0) {
            // No progress and no error: give up rather than spin.
            return EIO;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

class descriptorsink final : public outputsink {
public:
    constexpr explicit descriptorsink(int descriptor) : descriptor_(descriptor) {}
    int write(std::string_view bytes) override { return writeall(descriptor_, bytes); }

private:
    int descriptor_;
};

// Constant-initialised, so that it is ready before any other initialisation runs.
constinit descriptorsink standardoutputsink(standardoutputdescriptor);

// Where the operations' bytes go now.
outputsink* destination = &standardoutputsink;

void put(std::string_view bytes) {
    if (const int error = destination->write(bytes); error != 0) {
        refusedwrite(error);
    }
}

// Text lines up to this length go out together with their line end in one write.
constexpr std::size_t linebuffersize = 512;

// The widest field that goes out in one write; wider fields are narrowed to it.
constexpr int maxwidth = 64;

// The longest line report writes: room for the longest note the checker
// makes, two mistakes told together.
constexpr std::size_t reportlinesize = 1024;

// Writes before, the program's name, ": ", the text and its detail and a
// line end to standard error in one write, cutting the text to fit.
void report(std::string_view before, std::string_view text, std::string_view detail) {
    std::array<char, reportlinesize> line{};
    auto* out = line.begin();
    const auto append = [&](std::string_view part) {
        const auto room = static_cast<std::size_t>(line.end() - out) - 1;  // keep the line end
        out = std::copy_n(part.begin(), std::min(part.size(), room), out);
    };
    append(before);
    append(programname);
    append(": ");
    append(text);
    append(detail);
    *out++ = '\n';
    (void)writeall(standarderrordescriptor,
                   std::string_view(line.data(), static_cast<std::size_t>(out - line.begin())));
}

}  // namespace

outputsink& standardoutput() {
    return standardoutputsink;
}

scopedoutput::scopedoutput(outputsink& sink) noexcept
    : previous_(destination), previouslinehastext_(linehastext) {
    destination = &sink;
    linehastext = false;
}

scopedoutput::~scopedoutput() {
    destination = previous_;
    linehastext = previouslinehastext_;
}

void textline(std::string_view text) {
    std::array<char, linebuffersize> line{};
    if (text.size() < line.size()) {
        std::copy(text.begin(), text.end(), line.begin());
        line[text.size()] = '\n';
        put(std::string_view(line.data(), text.size() + 1));
    } else {
        put(text);
        put("\n");
    }
    linehastext = false;
}

void lineend() {
    put("\n");
    linehastext = false;
}

void integerfield(int value, int width) {
    assert(width >= 0 && width <= maxwidth);
    width = std::clamp(width, 0, maxwidth);

    // The padding first, then the digits, so that the field goes out in one write.
    std::array<char, maxwidth + 16> field{};
    std::array<char, 16> digits{};
    const auto [end, status] = std::to_chars(digits.begin(), digits.end(), value);
    assert(status == std::errc());
    const auto length = static_cast<std::size_t>(end - digits.begin());
    const std::size_t padding =
        length < static_cast<std::size_t>(width) ? static_cast<std::size_t>(width) - length : 0;
    std::fill_n(field.begin(), padding, ' ');
    std::copy(digits.begin(), end, field.begin() + static_cast<std::ptrdiff_t>(padding));
    put(std::string_view(field.data(), padding + length));
    linehastext = true;
}

void endofrun() {
    if (linehastext) {
        lineend();
    }
}

void reportline(std::string_view text, std::string_view detail) {
    report("", text, detail);
}

void refusedwrite(int error) {
    // The end-of-run line end is still tried; a second refusal changes nothing.
    if (linehastext) {
        linehastext = false;
        (void)destination->write("\n");
    }
    report("\n", "output device error: ", std::strerror(error));
    std::exit(1);
}

}  // namespace sorttrace
