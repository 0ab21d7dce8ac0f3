#include "runcheck.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <utility>

#include "arrayinput.h"
#include "console.h"
#include "diagnosis.h"
#include "inputtext.h"
#include "text.h"
#include "tracewords.h"

namespace sorttrace {
namespace {

constexpr std::string_view byteordermark = "\xEF\xBB\xBF";
using tracewords::title;
constexpr auto arrayfieldwidth = static_cast<std::size_t>(tracewords::arrayfieldwidth);
constexpr std::size_t arraylinelength = arrayfieldwidth * elementarray::size;

// The input with every CR that stands just before an LF removed: a run saved
// on Windows reads like one saved here. Columns do not move, since such a CR
// stands where the line ends.
std::string withoutcarriagereturns(std::string_view input) {
    std::string text;
    text.reserve(input.size());
    for (std::size_t i = 0; i < input.size(); ++i) {
        if (input[i] != '\r' || i + 1 == input.size() || input[i + 1] != '\n') {
            text.push_back(input[i]);
        }
    }
    return text;
}

checkresult notarun(notrunfault fault, textposition at = {}) {
    checkresult result;
    result.fault = fault;
    result.line = at.line;
    result.column = at.column;
    return result;
}

// UTF-16 text, told by its byte-order mark or by its NUL bytes: in text of
// ASCII characters every other byte is 0.
bool isutf16(std::string_view input) {
    if (input.starts_with("\xFF\xFE") || input.starts_with("\xFE\xFF")) {
        return true;
    }
    const std::size_t sample = std::min<std::size_t>(input.size() & ~std::size_t{1}, 64);
    if (sample < 4) {
        return false;
    }
    for (const std::size_t zero : {std::size_t{0}, std::size_t{1}}) {
        bool everyother = true;
        for (std::size_t i = 0; i < sample && everyother; ++i) {
            everyother = (input[i] == '\0') == (i % 2 == zero);
        }
        if (everyother) {
            return true;
        }
    }
    return false;
}

// Whether line 1 is the title, perhaps spaced otherwise or after a byte-order
// mark: a run whose first difference is there.
bool istitleline(std::string_view line) {
    if (line.starts_with(byteordermark)) {
        line.remove_prefix(byteordermark.size());
    }
    std::string words;
    for (const char c : line) {
        if (c != ' ' && c != '\t') {
            words += c;
        } else if (!words.empty() && words.back() != ' ') {
            words += ' ';
        }
    }
    const std::string_view titlewords = title.substr(1, title.size() - 2);
    return words == titlewords || (words.size() == titlewords.size() + 1 && words.starts_with(titlewords));
}

}  // namespace

arrayinput infields(std::string_view line) {
    arrayinput values;
    for (std::size_t start = 0; start < line.size(); start += arrayfieldwidth) {
        const std::string_view field = line.substr(start, arrayfieldwidth);
        values.take(field.substr(std::min(field.find_first_not_of(' '), field.size())));
    }
    return values;
}

namespace {

// The 15 values of a line that a signed 8-bit element wrote: each value
// above 127 shown as itself less 256 (-56 for 200), the others as they are,
// at least one of them negative.
bool readsigned8(std::string_view line, elementarray& a) {
    std::array<int, elementarray::size> values{};
    std::size_t count = 0;
    bool wrapped = false;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        const std::size_t start = i;
        i += line[i] == '-' ? std::size_t{1} : std::size_t{0};
        const std::size_t digits = i;
        while (i < line.size() && i - digits < 4 && line[i] >= '0' && line[i] <= '9') {
            ++i;
        }
        if (i == digits || (i < line.size() && line[i] != ' ' && line[i] != '\t') || count == values.size()) {
            return false;
        }
        int value = 0;
        std::from_chars(line.data() + start, line.data() + i, value);
        wrapped = wrapped || value < 0;
        values.at(count++) = value < 0 ? value + 256 : value;
        if (value < 0 ? !element::valid(value + 256) || value + 256 < 128 : value < 1 || value > 127) {
            return false;
        }
    }
    if (count != values.size() || !wrapped) {
        return false;
    }
    for (int position = elementarray::first; position <= elementarray::last; ++position) {
        a[position] = element(values.at(static_cast<std::size_t>(position - elementarray::first)));
    }
    return true;
}

// The 15 values of the array line: in fields of 5, or else as 15 values
// separated by blanks, whose line is then a difference; as a signed 8-bit
// element shows them; or in the first 75 characters of a line that goes on
// with the trace, its line end left out. A carriage return ends the line where the whole line
// does not read.
bool readarrayline(std::string_view line, elementarray& a) {
    if (line.size() == arraylinelength && infields(line).complete(a)) {
        return true;
    }
    arrayinput separated;
    separated.takeall(line);
    if (separated.complete(a) || readsigned8(line, a)) {
        return true;
    }
    // Not ended, the line goes on with the trace, not with a 16th value.
    const std::string_view after = line.substr(std::min(line.size(), arraylinelength));
    const std::size_t next = std::min(after.find_first_not_of(' '), after.size());
    if (!after.empty() && (next == after.size() || after[next] < '0' || after[next] > '9') &&
        infields(line.substr(0, arraylinelength)).complete(a)) {
        return true;
    }
    const std::size_t carriagereturn = line.find('\r');
    return carriagereturn != std::string_view::npos && readarrayline(line.substr(0, carriagereturn), a);
}

}  // namespace

checkresult checkrun(std::string_view input) {
    if (input.size() > runsizelimit) {
        return notarun(notrunfault::toolarge);
    }
    if (input.empty()) {
        return notarun(notrunfault::empty);
    }
    if (isutf16(input)) {
        return notarun(notrunfault::utf16);
    }
    const std::string text = withoutcarriagereturns(input);
    if (const auto nul = text.find('\0'); nul != std::string::npos) {
        return notarun(notrunfault::binary, positionof(text, nul));
    }
    // Lines 1 and 2 are read as a person would read them, also where a
    // carriage return ends a line (CR-only line ends, or the CR CR LF of a
    // "\r\n" written through a text-mode stream): such a run departs at its
    // first carriage return, which the comparison then names.
    const std::size_t titleend = std::min(text.find_first_of("\r\n"), text.size());
    elementarray initial;
    if (!istitleline(std::string_view(text).substr(0, titleend))) {
        // A trace that came before its title, or a title left out: the array
        // is read from the line after the title, or from line 1.
        const std::size_t later = titlelater(text);
        if ((later == std::string::npos ||
             !readarrayline(restofline(text, text.find('\n', later) + 1), initial)) &&
            !readarrayline(std::string_view(text).substr(0, titleend), initial)) {
            return notarun(notrunfault::titlemissing, {1, 0});
        }
    } else {
        std::size_t arraystart = text.find_first_not_of('\r', titleend);
        if (arraystart != std::string::npos && text[arraystart] == '\n') {
            ++arraystart;
        }
        if (arraystart >= text.size()) {
            return notarun(notrunfault::endsbeforearray);
        }
        const std::string_view arrayline = restofline(text, arraystart);
        if (!readarrayline(arrayline, initial)) {
            const bool carriagereturnsend = titleend < text.size() && text[titleend] == '\r';
            checkresult result = notarun(notrunfault::arrayline, {2, 0});
            result.arrayline = carriagereturnsend ? arrayline.substr(0, arrayline.find('\r')) : arrayline;
            return result;
        }
    }

    checkresult result;
    result.run = observe(initial);
    const std::string& expected = result.run.text;
    bool tookchoice = false;
    const std::size_t offset = firstdifference(text, result.run, &tookchoice);
    if (offset == text.size() && text.size() == expected.size()) {
        result.outcome = verdict::same;
        result.tookchoice = tookchoice;
        return result;
    }
    result.outcome = verdict::departs;
    const textposition there = positionof(text, offset);
    result.line = there.line;
    result.column = there.column;
    result.cause = diagnose({text, result.run, offset});
    if (offset < expected.size()) {
        result.where = placeat(result.run, offset);
    }
    result.compared = text;
    result.offset = offset;
    return result;
}

}  // namespace sorttrace
