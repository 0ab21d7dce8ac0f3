// Fuzz target for the view's run reader and checker. Any input is either
// accepted, and is then exactly the quick sort's own run, or gets one
// reported difference or fault on one line a terminal shows as it is (a
// value of the array line may hold UTF-8 characters), a difference perhaps
// with a note on its cause on a second, printable ASCII line, and an
// explanation that stays under 16 KiB whatever the input's lines. The first 15 bytes
// also make an array whose real run must be accepted, with LF or CR LF line
// ends, must be a departing run after a byte-order mark or with its title's
// trailing space missing, and must no longer be accepted once one of its
// bytes is changed, unless the change writes in an open field the element
// just past its range. A departing run names its place as a line and column.
// The input taken as a file name is shown, and made a JSON string, as UTF-8
// text without a control character.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "checkwords.h"
#include "console.h"
#include "explainpage.h"
#include "htmlpage.h"
#include "inputtext.h"
#include "runcheck.h"
#include "text.h"
#include "verdicts.h"

namespace {

using namespace sorttrace;

void require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

std::string withoutcrbeforelf(std::string_view input) {
    std::string text;
    for (std::size_t i = 0; i < input.size(); ++i) {
        if (!(input[i] == '\r' && i + 1 < input.size() && input[i + 1] == '\n')) {
            text += input[i];
        }
    }
    return text;
}

void requireprintable(const std::string& line) {
    for (const char c : line) {
        require(c >= ' ' && c < '\x7f');
    }
}

// A line a terminal shows as it is: printable ASCII and UTF-8 characters, none
// of them a control character (C0, DEL, C1 or a bidirectional control).
void requirevisible(std::string_view line) {
    while (!line.empty()) {
        const auto byte = static_cast<unsigned char>(line[0]);
        const utf8sequence sequence = utf8character(line);
        if (byte < 0x80) {
            require(byte >= 0x20 && byte != 0x7F);
        } else {
            const std::uint32_t c = sequence.character;
            require(sequence.length > 0);
            require(c > 0x9F && c != 0x61C && c != 0x200E && c != 0x200F && (c < 0x202A || c > 0x202E) &&
                    (c < 0x2066 || c > 0x2069));
        }
        line.remove_prefix(std::max<std::size_t>(sequence.length, 1));
    }
}

void requireoneline(const std::string& message) {
    require(!message.empty());
    requirevisible(message);
}

// UTF-8 text without a C0 control character or DEL.
void requireutf8withoutcontrols(std::string_view text) {
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.front());
        const std::size_t length = byte < 0x80 ? 1 : utf8character(text).length;
        require(length > 0 && byte >= 0x20 && byte != 0x7f);
        text.remove_prefix(length);
    }
}

void judge(std::string_view input) {
    const checkresult result = checkrun(input);
    const std::string message = checkmessage(result);
    const std::string note = checknote(result);
    switch (result.outcome) {
        case verdict::same:
            require(message.empty());
            // Exact, or but for an open field holding the element just past its range.
            require(note.empty()
                        ? withoutcrbeforelf(input) == result.run.text
                        : note == openfieldnote && withoutcrbeforelf(input).size() == result.run.text.size());
            require(result.line == 0 && result.column == 0);
            require(htmlpage(result.run).starts_with("<!DOCTYPE html>\n"));
            break;
        case verdict::departs:
            requireoneline(message);
            requireprintable(note);
            require(message.starts_with("line "));
            require(result.line > 0 && result.column > 0);
            require(withoutcrbeforelf(input) != result.run.text);
            require(explainsection(result).size() < std::size_t{16} * 1024);
            break;
        case verdict::notarun:
            requireoneline(message);
            require(note.empty());
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);  // NOLINT: bytes as text
    judge(input);
    requireutf8withoutcontrols(shownname(input));
    requireutf8withoutcontrols(jsonstring(input));

    if (size < elementarray::size + 2) {
        return 0;
    }
    elementarray a;
    for (int position = elementarray::first; position <= elementarray::last; ++position) {
        a[position] = element(1 + data[position - 1] % element::highest);
    }
    const std::string run = observe(a).text;
    require(checkrun(run).outcome == verdict::same);
    std::string crlf;
    for (const char c : run) {
        crlf += c == '\n' ? "\r\n" : std::string(1, c);
    }
    require(checkrun(crlf).outcome == verdict::same);
    // A flaw at the very start leaves a run a run.
    require(checkrun("\xEF\xBB\xBF" + run).outcome == verdict::departs);
    require(checkrun(" testing quick sort" + run.substr(run.find('\n'))).outcome == verdict::departs);

    std::string changed = run;
    const std::size_t where = (data[15] * 256U + data[16]) % changed.size();
    const char to = static_cast<char>(size > 17 ? data[17] : 'x');
    if (changed[where] != to) {
        changed[where] = to;
        const checkresult result = checkrun(changed);
        const std::string note = checknote(result);
        require(result.outcome != verdict::same || note == openfieldnote);
        requireoneline(checkmessage(result));
        requireprintable(note);
    }
    return 0;
}
