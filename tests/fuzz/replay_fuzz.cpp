// Fuzz target for the replay's value reader. The first byte chooses the form
// of the input: odd, arguments separated by NUL bytes; even, the text of
// standard input. Either the reader takes exactly 15 values, each a plain
// whole number from 1 to 250 equal to what it holds, or it reports one
// fault on one line a terminal shows as it is.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "arrayinput.h"
#include "console.h"
#include "text.h"

namespace {

using namespace sorttrace;

// A value as a person reads it: digits only, then its number (capped, so
// that any length of digits fits).
int plainvalue(std::string_view text) {
    if (text.empty()) {
        return -1;
    }
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return -1;
        }
        value = std::min(value * 10 + (c - '0'), 1000);
    }
    return value;
}

std::vector<std::string_view> pieces(std::string_view text, std::string_view separators, bool keepempty) {
    std::vector<std::string_view> all;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (keepempty || end > start) {
            all.push_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return all;
}

void require(bool holds) {
    if (!holds) {
        std::abort();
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const bool asarguments = (data[0] & 1U) != 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);  // NOLINT: bytes as text

    arrayinput input;
    std::vector<std::string_view> values;
    if (asarguments) {
        values = pieces(text, std::string_view("\0", 1), true);
        for (const std::string_view value : values) {
            input.take(value);
        }
    } else {
        values = pieces(text, " \t\r\n\v\f", false);
        input.takeall(text);
    }

    bool plain = values.size() == elementarray::size;
    for (const std::string_view value : values) {
        plain = plain && element::valid(plainvalue(value));
    }
    elementarray a;
    require(input.complete(a) == plain);
    if (plain) {
        for (int position = elementarray::first; position <= elementarray::last; ++position) {
            require(a[position].value() == plainvalue(values[static_cast<std::size_t>(position - 1)]));
        }
        return 0;
    }
    arrayinput::faultbuffer buffer{};
    const std::string_view fault = input.fault(buffer);
    require(!fault.empty());
    requirevisible(fault);
    require(fault.starts_with("value ") ||
            (fault.starts_with("the ") && fault.ends_with(", is not a whole number from 1 to 250")) ||
            fault.starts_with("expected 15 values, got ") || fault == "no values given: expected 15");
    return 0;
}
