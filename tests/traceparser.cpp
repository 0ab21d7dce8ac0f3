/*
 * Turns trace text and array lines back into numbers by eating the text from the front. A reader
 * holds what is left, and its literal and field take their part off only when it matches, so the
 * parsers chain them with || and give up with nullopt at the first mismatch. parsetrace collects
 * passes for as long as a pass heading comes next, and then requires the partition result.
 */
#include "traceparser.h"

#include <charconv>
#include <cstddef>

namespace sorttrace::testsupport {
namespace {

class reader {
public:
    explicit reader(std::string_view text) : rest_(text) {}

    [[nodiscard]] bool done() const { return rest_.empty() || rest_ == "\n"; }

    bool literal(std::string_view text) {
        if (rest_.substr(0, text.size()) != text) {
            return false;
        }
        rest_.remove_prefix(text.size());
        return true;
    }

    // A right-aligned field: spaces, then the digits of a non-negative value.
    bool field(int& value, std::size_t width = 11) {
        if (rest_.size() < width) {
            return false;
        }
        std::string_view text = rest_.substr(0, width);
        // At least one space must lead, so a number that fills the whole width is refused, as is a
        // blank field.
        const auto digits = text.find_first_not_of(' ');
        if (digits == 0 || digits == std::string_view::npos) {
            return false;
        }
        text.remove_prefix(digits);
        const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The digits must reach the field's end and fit an int: "   1 4" stops early and fails.
        if (status != std::errc() || end != text.data() + text.size()) {
            return false;
        }
        rest_.remove_prefix(width);
        return true;
    }

private:
    std::string_view rest_;
};

}  // namespace

std::optional<std::vector<splitcall>> parsetrace(std::string_view text) {
    reader in(text);
    std::vector<splitcall> calls;
    while (!in.done()) {
        splitcall call;
        while (in.literal(" diagnostic output from split\n")) {
            pass p{};
            if (!in.literal(" left   a(left)   right   a(right) a(a'first)\n") || !in.field(p.left) ||
                !in.field(p.aleft) || !in.field(p.right) || !in.field(p.aright) || !in.field(p.pivot) ||
                !in.literal("\n")) {
                return std::nullopt;
            }
            call.passes.push_back(p);
        }
        // A result needs a pass before it. Nothing is read after its value, so the next call's
        // heading must follow on the same line.
        if (call.passes.empty() || !in.literal("\n diagnostic output from quicksort \n") ||
            !in.literal("  splitIndex        a(splitIndex) \n") || !in.field(call.splitIndex) ||
            !in.field(call.value)) {
            return std::nullopt;
        }
        calls.push_back(call);
    }
    return calls;
}

std::optional<std::array<int, 15>> parsearrayline(std::string_view line) {
    // Fifteen fields of five characters, with no line end.
    if (line.size() != 75) {
        return std::nullopt;
    }
    reader in(line);
    std::array<int, 15> values{};
    for (int& value : values) {
        if (!in.field(value, 5)) {
            return std::nullopt;
        }
    }
    return values;
}

}  // namespace sorttrace::testsupport
