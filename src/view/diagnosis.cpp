#include "diagnosis.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "console.h"
#include "inputtext.h"
#include "lessonwords.h"
#include "tracewords.h"

namespace sorttrace {
namespace {

constexpr std::string_view byteordermark = "\xEF\xBB\xBF";

bool isdigit(char c) {
    return c >= '0' && c <= '9';
}

std::string passname(std::size_t pass) {
    return "pass " + std::to_string(pass + 1);
}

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

// The line of numbers of a pass where the input departs, and the input's
// five numbers there, however spaced.
struct passline {
    const splitstep* split = nullptr;
    std::size_t pass = 0;  // 0-based
    std::array<int, 5> found{};
};

std::optional<std::array<int, 5>> passnumbers(std::string_view line) {
    std::array<int, 5> numbers{};
    std::size_t count = 0;
    const auto words = wordsbyline(line);
    for (const std::string_view word : words.front()) {
        if (count == numbers.size() || word.size() > 4 || !std::all_of(word.begin(), word.end(), isdigit)) {
            return std::nullopt;
        }
        int value = 0;
        for (const char c : word) {
            value = value * 10 + (c - '0');
        }
        numbers.at(count++) = value;
    }
    if (count != numbers.size()) {
        return std::nullopt;
    }
    return numbers;
}

std::optional<passline> departingpass(const evidence& seen) {
    if (!inside(seen)) {
        return std::nullopt;
    }
    const place& where = placeat(seen.run, seen.offset);
    if (where.line != part::passline) {
        return std::nullopt;
    }
    // The texts agree before the offset, so the line starts at the same place in both.
    const std::size_t start = startoflineholding(seen.run.text, seen.offset);
    const std::optional<std::array<int, 5>> found = passnumbers(restofline(seen.input, start));
    if (!found) {
        return std::nullopt;
    }
    return passline{&seen.run.splits[where.split], static_cast<std::size_t>(where.pass - 1), *found};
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

// The input's pass is the first pass of a split the quick sort makes later.
std::string rightpartfirst(const evidence& seen) {
    const std::optional<passline> at = departingpass(seen);
    if (!at || at->pass != 0) {
        return {};
    }
    const splitstep& expected = *at->split;
    for (const splitstep& split : seen.run.splits) {
        const passstep& first = split.passes.front();
        if (split.first > expected.last &&
            at->found ==
                std::array<int, 5>{first.left, first.aleft, first.right, first.aright, first.pivot}) {
            return "the quick sort sorts a left part completely before the right part: these are the numbers "
                   "of "
                   "the first pass of the " +
                   splitname(split.first, split.last) + ", which comes after the " +
                   splitname(expected.first, expected.last);
        }
    }
    return {};
}

// The pass before left its right on the place it exchanged, instead of
// one below it.
std::string nostepafterexchange(const evidence& seen) {
    const std::optional<passline> at = departingpass(seen);
    if (!at || at->pass == 0) {
        return {};
    }
    const passstep& pass = at->split->passes[at->pass];
    const passstep& before = at->split->passes[at->pass - 1];
    const int stopped = pass.right + 1;  // where the exchange in the pass before was made
    const std::array<int, 5>& found = at->found;
    if (found[0] != pass.left || found[1] != pass.aleft || found[2] != stopped ||
        stopped > elementarray::last || found[3] != pass.state[stopped].value()) {
        return {};
    }
    return "after an exchange left moves up one and right down one: " + passname(at->pass - 1) +
           " exchanges positions " + std::to_string(before.left) + " and " + std::to_string(stopped) +
           ", so " + passname(at->pass) + " starts with right at " + std::to_string(pass.right);
}

// The input's left scan went on past elements equal to the pivot.
std::string leftscanpassesequal(const evidence& seen) {
    const std::optional<passline> at = departingpass(seen);
    if (!at) {
        return {};
    }
    const passstep& pass = at->split->passes[at->pass];
    const std::array<int, 5>& found = at->found;
    const int went = found[0];
    if (pass.aleft != pass.pivot || went <= pass.left || went > pass.right + 1 || found[2] != pass.right) {
        return {};
    }
    for (int position = pass.left; position < went; ++position) {
        if (pass.state[position].value() > pass.pivot) {
            return {};
        }
    }
    const int there = went <= at->split->last ? pass.state[went].value() : 0;
    if (found[1] != there) {
        return {};
    }
    return "the left scan stops at an element equal to the pivot, since it moves on only past smaller ones "
           "(<, "
           "not <=): in " +
           passname(at->pass) + " it stops at position " + std::to_string(pass.left) + ", whose " +
           std::to_string(pass.aleft) + " equals the pivot";
}

// The input's right scan in the pass before stopped at an element equal to
// the pivot.
std::string rightscanstopsatequal(const evidence& seen) {
    const std::optional<passline> at = departingpass(seen);
    if (!at || at->pass == 0) {
        return {};
    }
    const passstep& pass = at->split->passes[at->pass];
    const passstep& before = at->split->passes[at->pass - 1];
    const std::array<int, 5>& found = at->found;
    const int stopped = found[2] + 1;
    if (found[0] != pass.left || found[1] != pass.aleft || stopped <= before.rightstop ||
        stopped > before.right || before.state[stopped].value() != before.pivot) {
        return {};
    }
    for (int position = stopped + 1; position <= before.right; ++position) {
        if (before.state[position].value() < before.pivot) {
            return {};
        }
    }
    return "the right scan moves on past elements equal to the pivot and stops only at a smaller one (>=, "
           "not "
           ">): in " +
           passname(at->pass - 1) + " it passes position " + std::to_string(stopped) + ", whose " +
           std::to_string(before.pivot) + " equals the pivot, and stops at " +
           std::to_string(before.rightstop);
}

// One mistake: its stable name and how it is told, an empty note where the
// evidence does not show it.
struct rule {
    std::string_view mistake;
    std::string (*tell)(const evidence&);
};

// In the order they are asked: the layout first, whose evidence is the
// plainest, then the mistakes of the sort itself.
constexpr std::array rules{
    rule{"byte-order-mark", byteordermarkfirst},
    rule{"tabs", tabs},
    rule{"result-line-ended", resultlineended},
    rule{"trailing-space-missing", trailingspacemissing},
    rule{"trailing-space-added", trailingspaceadded},
    rule{"spacing", spacing},
    rule{"right-part-first", rightpartfirst},
    rule{"no-step-after-exchange", nostepafterexchange},
    rule{"left-scan-passes-equal", leftscanpassesequal},
    rule{"right-scan-stops-at-equal", rightscanstopsatequal},
};

}  // namespace

diagnosis diagnose(const evidence& seen) {
    for (const rule& r : rules) {
        if (std::string note = r.tell(seen); !note.empty()) {
            return {r.mistake, std::move(note)};
        }
    }
    return {};
}

}  // namespace sorttrace
