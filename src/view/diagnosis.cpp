#include "diagnosis.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "catalogue.h"
#include "console.h"
#include "inputtext.h"
#include "lessonwords.h"
#include "mistakewords.h"
#include "tracewords.h"

namespace sorttrace {
namespace {

constexpr std::string_view byteordermark = "\xEF\xBB\xBF";

// Whether the difference stands inside both texts, not at the end of either.
bool inside(const evidence& seen) {
    return seen.offset < seen.input.size() && seen.offset < seen.run.text.size();
}

// The words of each line, runs of spaces ignored.
std::vector<std::vector<std::string_view>> wordsbyline(std::string_view text) {
    std::vector<std::vector<std::string_view>> lines(1);
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == ' ' || text[i] == '\n') {
            if (i > start) {
                lines.back().push_back(text.substr(start, i - start));
            }
            if (i < text.size() && text[i] == '\n') {
                lines.emplace_back();
            }
            start = i + 1;
        }
    }
    return lines;
}

std::string byteordermarkfirst(const evidence& seen) {
    if (!seen.input.starts_with(byteordermark)) {
        return {};
    }
    return "the input starts with a UTF-8 byte-order mark, which some editors add: save the run without it, "
           "as "
           "UTF-8 without a mark or as plain ASCII";
}

std::string tabs(const evidence& seen) {
    if (!inside(seen) || restofline(seen.input, startoflineholding(seen.input, seen.offset)).find('\t') ==
                             std::string_view::npos) {
        return {};
    }
    return "this line has a tab where the run has spaces: every field is right-aligned with spaces, in 11 "
           "characters in the trace and 5 on the array lines";
}

std::string resultlineended(const evidence& seen) {
    const std::string_view expected = seen.run.text;
    const std::size_t start = startoflineholding(expected, seen.offset);
    const std::size_t headings = tracewords::resultcolumns.size() + 1;  // with its line end
    if (!inside(seen) || seen.input[seen.offset] != '\n' || start < headings ||
        expected.substr(start - headings, headings - 1) != tracewords::resultcolumns ||
        seen.offset - start != 2 * static_cast<std::size_t>(defaultwidth)) {
        return {};
    }
    return "a partition result leaves its line open: the next pass's first heading, or the sorted array at "
           "the "
           "end, continues the line of splitIndex and a(splitIndex)";
}

std::string trailingspacemissing(const evidence& seen) {
    if (!inside(seen) || seen.input[seen.offset] != '\n') {
        return {};
    }
    const std::string_view expectedrest = restofline(seen.run.text, seen.offset);
    if (expectedrest.empty() || expectedrest.find_first_not_of(' ') != std::string_view::npos) {
        return {};
    }
    return "this line of the run ends with a space: the title and the two headings of a partition result end "
           "with one, the two headings of a pass do not";
}

std::string trailingspaceadded(const evidence& seen) {
    if (!inside(seen) || seen.run.text[seen.offset] != '\n') {
        return {};
    }
    const std::string_view foundrest = restofline(seen.input, seen.offset);
    if (foundrest.empty() || foundrest.find_first_not_of(' ') != std::string_view::npos) {
        return {};
    }
    return "this line of the run ends without a space: only the title and the two headings of a partition "
           "result end with one";
}

std::string spacing(const evidence& seen) {
    if (!inside(seen) || wordsbyline(seen.input) != wordsbyline(seen.run.text)) {
        return {};
    }
    return "only the spacing differs: the trace's fields are right-aligned in 11 characters and the array "
           "lines' in 5; the title and the two headings of a partition result end with a space, the two "
           "headings of a pass do not";
}

// One mistake: its stable name and how it is told, an empty note where the
// evidence does not show it.
struct rule {
    std::string_view mistake;
    std::string (*tell)(const evidence&);
};

// The mistakes of layout, in the order they are asked. The mistakes of the
// sort itself are the catalogue's.
constexpr std::array rules{
    rule{"byte-order-mark", byteordermarkfirst},      rule{"tabs", tabs},
    rule{"result-line-ended", resultlineended},       rule{"trailing-space-missing", trailingspacemissing},
    rule{"trailing-space-added", trailingspaceadded}, rule{"spacing", spacing},
};

}  // namespace

diagnosis diagnose(const evidence& seen) {
    if (const std::optional<explanation> found = explaindeparture(seen.input, seen.run.initial)) {
        std::string note = explanationnote(*found);
        // The first differing byte comes before the first differing number:
        // the layout departs too, and the first line names where.
        if (seen.offset < found->departsoffset) {
            note = "apart from the layout, " + note;
        }
        return {explanationid(*found), std::move(note)};
    }
    for (const rule& r : rules) {
        if (std::string note = r.tell(seen); !note.empty()) {
            return {std::string(r.mistake), std::move(note)};
        }
    }
    return {};
}

}  // namespace sorttrace
