#include "runcheck.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "arrayinput.h"
#include "console.h"

namespace sorttrace {
namespace {

constexpr std::string_view title = " testing quick sort ";
constexpr std::size_t arrayfieldwidth = 5;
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

std::string whereis(std::string_view text, std::size_t offset) {
    const auto line = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n') + 1;
    const auto lineend =
        offset == 0 ? std::string_view::npos : text.rfind('\n', offset - 1);  // of the line before
    const std::size_t column = lineend == std::string_view::npos ? offset + 1 : offset - lineend;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

std::string quoted(std::string_view text) {
    std::array<char, 48> buffer{};
    std::string shown = "\"";
    shown.append(visibletext(text, buffer)).append("\"");
    return shown;
}

// The rest of the line that starts at offset, without its line end.
std::string_view restofline(std::string_view text, std::size_t offset) {
    const std::string_view rest = text.substr(offset);
    return rest.substr(0, rest.find('\n'));
}

checkresult notarun(std::string message) {
    checkresult result;
    result.message = std::move(message);
    return result;
}

// The 15 values of the array line, each in a field of 5; or the fault.
bool readarrayline(std::string_view line, elementarray& a, std::string& fault) {
    if (line.size() != arraylinelength) {
        fault = "line 2 is not an array line: it has " + std::to_string(line.size()) +
                " characters, where 15 fields of 5 make 75";
        return false;
    }
    arrayinput values;
    for (std::size_t start = 0; start < line.size(); start += arrayfieldwidth) {
        const std::string_view field = line.substr(start, arrayfieldwidth);
        values.take(field.substr(std::min(field.find_first_not_of(' '), field.size())));
    }
    if (!values.complete(a)) {
        std::array<char, 128> buffer{};
        fault = "line 2 is not an array line: " + std::string(values.fault(buffer));
        return false;
    }
    return true;
}

// What the input holds where a field of the quick sort's run stands.
std::string foundfield(std::string_view text, const place& where) {
    const std::string_view field = restofline(text, where.offset).substr(0, where.length);
    if (field.empty()) {
        return "a line end";
    }
    std::string_view found = field.substr(std::min(field.find_first_not_of(' '), field.size()));
    if (found.empty()) {
        return quoted(field);
    }
    const bool digits = std::all_of(found.begin(), found.end(), [](char c) { return c >= '0' && c <= '9'; });
    return digits ? std::string(found) : quoted(found);
}

// Names the first difference: the place, what the quick sort writes there
// and what the input holds.
std::string difference(std::string_view text, const observedrun& run, std::size_t offset) {
    const std::string at = whereis(text, offset) + ": ";
    if (offset == run.text.size()) {
        const std::string found = text[offset] == '\n' ? "a line end" : quoted(restofline(text, offset));
        return at + "nothing should follow the end of the run, found " + found;
    }
    const auto where =
        std::prev(std::upper_bound(run.places.begin(), run.places.end(), offset,
                                   [](std::size_t o, const place& p) { return o < p.offset; }));
    const std::string_view expected = std::string_view(run.text).substr(where->offset, where->length);
    const bool lineend = run.text[offset] == '\n';
    std::string should;
    if (where->number) {
        should = "be " + std::string(expected.substr(expected.find_first_not_of(' ')));
    } else if (lineend) {
        should = expected.size() == 1 ? "be here" : "end here";
    } else {
        should = "be " + quoted(expected.substr(0, expected.size() - 1));
    }
    std::string found;
    if (offset == text.size()) {
        found = "the end of the input";
    } else if (where->number) {
        found = foundfield(text, *where);
    } else {
        found = quoted(restofline(text, lineend ? offset : where->offset));
    }
    return at + where->what + " should " + should + ", found " + found;
}

}  // namespace

checkresult checkrun(std::string_view input) {
    if (input.size() > inputlimit) {
        return notarun("the input holds more than " + std::to_string(inputlimit) + " bytes");
    }
    if (input.empty()) {
        return notarun("the input is empty");
    }
    const std::string text = withoutcarriagereturns(input);
    if (const auto nul = text.find('\0'); nul != std::string::npos) {
        return notarun("the input is binary data: a NUL byte at " + whereis(text, nul));
    }
    const std::size_t titleend = text.find('\n');
    if (text.substr(0, titleend) != title) {
        return notarun("line 1 is not the title line \" testing quick sort \"");
    }
    if (titleend == std::string::npos || titleend + 1 == text.size()) {
        return notarun("the input ends before the array line, line 2");
    }
    elementarray initial;
    std::string fault;
    if (!readarrayline(restofline(text, titleend + 1), initial, fault)) {
        return notarun(fault);
    }

    checkresult result;
    result.run = observe(initial);
    const std::string& expected = result.run.text;
    const auto [differs, unused] = std::mismatch(text.begin(), text.end(), expected.begin(), expected.end());
    if (differs == text.end() && text.size() == expected.size()) {
        result.outcome = verdict::same;
        return result;
    }
    result.outcome = verdict::departs;
    result.message = difference(text, result.run, static_cast<std::size_t>(differs - text.begin()));
    return result;
}

}  // namespace sorttrace
