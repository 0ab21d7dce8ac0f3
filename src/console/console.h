// Console output: every byte the program writes to standard output goes
// through these operations. Each operation hands its bytes to the system in
// one write, unbuffered, and the layer remembers whether the current line
// already holds text.
#ifndef SORTTRACE_CONSOLE_H
#define SORTTRACE_CONSOLE_H

#include <cstddef>
#include <string_view>

namespace sorttrace {

// The name that starts the refused-write report; each executable defines it.
extern const std::string_view programname;

// Where the output operations' bytes go: standard output unless a program
// that watches a run, or a test, puts another destination in its place.
class outputsink {
public:
    // Takes all the bytes of one operation; returns 0, or the error number of
    // a refused write.
    virtual int write(std::string_view bytes) = 0;

    constexpr outputsink() = default;
    outputsink(const outputsink&) = delete;
    outputsink& operator=(const outputsink&) = delete;
    outputsink(outputsink&&) = delete;
    outputsink& operator=(outputsink&&) = delete;
    virtual ~outputsink() = default;
};

// Standard output, the default sink: each operation is one system write,
// continued where a short or interrupted write stopped.
outputsink& standardoutput();

// While it lives, every operation's bytes go to the sink, starting on a line
// of their own; when it ends, the previous destination and whether its line
// held text come back, on every way out of the scope.
class scopedoutput {
public:
    explicit scopedoutput(outputsink& sink) noexcept;
    ~scopedoutput();
    scopedoutput(const scopedoutput&) = delete;
    scopedoutput& operator=(const scopedoutput&) = delete;
    scopedoutput(scopedoutput&&) = delete;
    scopedoutput& operator=(scopedoutput&&) = delete;

private:
    outputsink* previous_;
    bool previouslinehastext_;
};

// The width of an integer field when the caller gives none.
inline constexpr int defaultwidth = 11;

// Writes the text exactly as given, then a line end, in one write for text
// of up to 511 characters (longer text gets its line end in a second write).
void textline(std::string_view text);

// Ends the current line; at the start of a line this makes an empty line.
void lineend();

// Writes the value in decimal, right-aligned in a field of the given width.
// A value wider than the field is written in full.
void integerfield(int value, int width = defaultwidth);

// Ends the current line if it holds text, so that the output finishes with a
// complete line. Called once, after the run.
void endofrun();

// Writes one line to standard error: the program's name, ": ", the text and
// its detail, in one write. A line longer than 255 characters is cut to fit.
void reportline(std::string_view text, std::string_view detail = {});

// Stops the run after the output refused a write with the given error
// number: tries the end-of-run line end, reports on standard error and
// exits with status 1.
[[noreturn]] void refusedwrite(int error);

}  // namespace sorttrace

#endif
