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
#include "lessonwords.h"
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

checkresult notarun(std::string message, textposition at = {}) {
    checkresult result;
    result.message = std::move(message);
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

// The values of a line of 15 fields of 5 characters.
arrayinput infields(std::string_view line) {
    arrayinput values;
    for (std::size_t start = 0; start < line.size(); start += arrayfieldwidth) {
        const std::string_view field = line.substr(start, arrayfieldwidth);
        values.take(field.substr(std::min(field.find_first_not_of(' '), field.size())));
    }
    return values;
}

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

// Why line 2 is not an array line.
std::string arraylinefault(std::string_view line) {
    if (line.size() != arraylinelength) {
        return "line 2 is not an array line: it has " + std::to_string(charactercount(line)) +
               " characters, where 15 fields of 5 make 75";
    }
    arrayinput::faultbuffer buffer{};
    return "line 2 is not an array line: " + std::string(infields(line).fault(buffer));
}

// The place in words: "the left field of pass 2 of split of 1..15".
std::string placename(const place& where, const observedrun& run) {
    const auto position = std::to_string(where.position);
    std::string of;
    if (where.line >= part::passheading && where.line <= part::resultline) {
        const splitstep& split = run.splits[where.split];
        of = where.pass > 0
                 ? " of pass " + std::to_string(where.pass) + " of " + splitname(split.first, split.last)
                 : " of the result of " + splitname(split.first, split.last);
    }
    switch (where.line) {
        case part::title:
            return "the title line";
        case part::initialarray:
            return where.isnumber() ? "element " + position + " of the initial array line"
                                    : "the line end of the initial array line";
        case part::passheading:
        case part::resultheading:
            return "the first heading" + of;
        case part::passcolumns:
        case part::resultcolumns:
            return "the column headings" + of;
        case part::resultblank:
            return "the empty line before the result of " +
                   splitname(run.splits[where.split].first, run.splits[where.split].last);
        case part::passline:
        case part::resultline:
            break;
        case part::sortedarray:
            return where.isnumber() ? "element " + position + " of the sorted array line"
                                    : "the line end after the sorted array";
    }
    switch (where.number) {
        case field::left:
            return "the left field" + of;
        case field::aleft:
            return "the a(left) field" + of;
        case field::right:
            return "the right field" + of;
        case field::aright:
            return "the a(right) field" + of;
        case field::pivot:
            return "the a(a'first) field" + of;
        case field::splitIndex:
            return "the splitIndex field" + of;
        case field::asplitIndex:
            return "the a(splitIndex) field" + of;
        case field::none:
        case field::element:
            break;
    }
    return "the line end" + of;
}

// What the input holds where a field of the quick sort's run stands: the
// number alone when it fills the field, with its width when it does not.
std::string foundfield(std::string_view text, const place& where) {
    const std::string_view line = restofline(text, where.offset);
    if (line.empty()) {
        return "a line end";
    }
    const std::size_t digits = std::min(line.find_first_not_of(' '), line.size());
    const std::size_t sign = digits < line.size() && line[digits] == '-' ? 1 : 0;
    const std::size_t end = std::min(line.find_first_not_of("0123456789", digits + sign), line.size());
    if (end > digits + sign && (end == line.size() || line[end] == ' ')) {
        const std::string_view number = line.substr(0, end);
        if (number.size() == where.length) {
            return std::string(number.substr(digits));
        }
        return quoted(number) + ", " + std::to_string(number.size()) + " characters where fields are " +
               std::to_string(where.length) + " wide";
    }
    const std::string_view field = line.substr(0, where.length);
    if (field.find_first_not_of(' ') == std::string_view::npos) {
        return spaces(field.size()) + (line.size() < where.length ? " then a line end" : "");
    }
    return described(field.substr(digits));
}

// Names the first difference, which stands at offset and there: the place,
// what the quick sort writes there and what the input holds.
std::string difference(std::string_view text, const observedrun& run, std::size_t offset,
                       textposition there) {
    const std::string at = lineandcolumn(there) + ": ";
    if (offset == run.text.size()) {
        const std::string found = text[offset] == '\n' ? "a line end" : described(restofline(text, offset));
        return at + "nothing should follow the end of the run, found " + found;
    }
    const place& where = placeat(run, offset);
    const std::string_view expected = std::string_view(run.text).substr(where.offset, where.length);
    const bool lineend = run.text[offset] == '\n';
    std::string should;
    if (where.isnumber()) {
        should = "be " + std::string(expected.substr(expected.find_first_not_of(' ')));
    } else if (lineend) {
        should = expected.size() == 1 ? "be here" : "end here";
    } else {
        should = "be " + quoted(expected.substr(0, expected.size() - 1));
    }
    std::string found;
    if (offset == text.size()) {
        found = "the end of the input";
    } else if (where.isnumber()) {
        found = foundfield(text, where);
    } else if (text[offset] == '\n') {
        found = offset == startoflineholding(text, offset) ? "an empty line" : "a line end";
    } else {
        found = described(restofline(text, lineend ? offset : where.offset));
    }
    return at + placename(where, run) + " should " + should + ", found " + found;
}

}  // namespace

checkresult checkrun(std::string_view input) {
    if (input.size() > runsizelimit) {
        return notarun("the input holds more than " + std::to_string(runsizelimit) + " bytes");
    }
    if (input.empty()) {
        return notarun("the input is empty");
    }
    if (isutf16(input)) {
        return notarun("the input is UTF-16 text: save the run as UTF-8 or plain ASCII");
    }
    const std::string text = withoutcarriagereturns(input);
    if (const auto nul = text.find('\0'); nul != std::string::npos) {
        const textposition at = positionof(text, nul);
        return notarun("the input is binary data: a NUL byte at " + lineandcolumn(at), at);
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
            return notarun("line 1 is not the title line \"" + std::string(title) + "\"", {1, 0});
        }
    } else {
        std::size_t arraystart = text.find_first_not_of('\r', titleend);
        if (arraystart != std::string::npos && text[arraystart] == '\n') {
            ++arraystart;
        }
        if (arraystart >= text.size()) {
            return notarun("the input ends before the array line, line 2");
        }
        const std::string_view arrayline = restofline(text, arraystart);
        if (!readarrayline(arrayline, initial)) {
            const bool carriagereturnsend = titleend < text.size() && text[titleend] == '\r';
            return notarun(
                arraylinefault(carriagereturnsend ? arrayline.substr(0, arrayline.find('\r')) : arrayline),
                {2, 0});
        }
    }

    checkresult result;
    result.run = observe(initial);
    const std::string& expected = result.run.text;
    bool tookchoice = false;
    const std::size_t offset = firstdifference(text, result.run, &tookchoice);
    if (offset == text.size() && text.size() == expected.size()) {
        result.outcome = verdict::same;
        if (tookchoice) {
            result.note = std::string(openfieldnote);
        }
        return result;
    }
    result.outcome = verdict::departs;
    const textposition there = positionof(text, offset);
    result.message = difference(text, result.run, offset, there);
    result.line = there.line;
    result.column = there.column;
    diagnosis told = diagnose({text, result.run, offset});
    result.note = std::move(told.note);
    result.mistake = told.mistake;
    if (offset < expected.size()) {
        result.where = placeat(result.run, offset);
    }
    result.compared = text;
    result.offset = offset;
    return result;
}

}  // namespace sorttrace
