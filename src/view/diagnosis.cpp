/*
 * Puts a name and a one-line note on the first difference between an input and the run. diagnose
 * asks the catalogue's models first and turns to the layout rules when none of them explains the
 * input. Each rule is a function that returns a note, or an empty string when its evidence is
 * missing, and the first note in table order wins. Rules that read the byte at the offset call
 * inside before they do, because the offset may be the size of either text.
 */
#include "diagnosis.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "catalogue.h"
#include "console.h"
#include "inputtext.h"
#include "learnersort.h"
#include "lessonwords.h"
#include "mistakewords.h"
#include "tracetokens.h"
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
    // The loop goes one step past the last byte so that a word ending with the text is stored too.
    // An empty stretch between two separators is dropped, so "a  b" gives two words, while an
    // empty line stays as an empty list and still counts when lines are compared.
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
    // The run must have just written two fields of the line under the result's column headings
    // when the input breaks the line. Testing start against headings first keeps start - headings
    // from wrapping below zero, as both are unsigned.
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
    // An empty rest is refused by itself, since find_first_not_of finds nothing in it either and
    // it would pass for a line of spaces.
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
    // The byte before the offset is the same in both texts, so it tells whether the run's line had
    // already ended in its one space when the input added more.
    if (seen.offset > 0 && seen.run.text[seen.offset - 1] == ' ') {
        return "this line has more spaces at its end than the run's: the title and the two headings of a "
               "partition result end with one space, the other lines with none";
    }
    return "this line of the run ends without a space: only the title and the two headings of a partition "
           "result end with one";
}

bool atlinestart(std::string_view text, std::size_t offset) {
    return offset == 0 || text[offset - 1] == '\n';
}

std::string blanklineadded(const evidence& seen) {
    // Without the line-start test, a line cut short would pass for an empty one.
    if (!inside(seen) || seen.input[seen.offset] != '\n' || !atlinestart(seen.input, seen.offset)) {
        return {};
    }
    return "this line is empty where the run goes on: the run's only empty lines are the ones before each "
           "partition result's headings";
}

std::string blanklinemissing(const evidence& seen) {
    if (!inside(seen) || seen.run.text[seen.offset] != '\n' || !atlinestart(seen.run.text, seen.offset)) {
        return {};
    }
    return "the run has an empty line here: each partition result's two headings come after an empty line";
}

// The compared input has lost the CR of each CR LF, so a CR left where the
// run ends a line is a CR alone, or the first of CR CR LF.
std::string carriagereturns(const evidence& seen) {
    if (!inside(seen) || seen.input[seen.offset] != '\r' || seen.run.text[seen.offset] != '\n') {
        return {};
    }
    if (seen.offset + 1 < seen.input.size() && seen.input[seen.offset + 1] == '\n') {
        return "this line ends in CR CR LF, as when a program writes \"\\r\\n\" through a text-mode stream "
               "on Windows, which turns each \"\\n\" into CR LF itself: write \"\\n\" alone";
    }
    return "this line ends in a carriage return alone (CR): the run's lines end in a line feed (LF), or CR "
           "LF";
}

std::string headingsleftout(const evidence& seen) {
    // The offset is not used here: the numbers of the whole input and the whole run are compared
    // by value, up to the token limit each is read to. One number missing, added or changed leaves
    // the difference to the later rules.
    const std::vector<tracetoken> found = readtracetokens(seen.input, tokenlimit);
    if (hasheadings(found)) {
        return {};
    }
    const std::vector<tracetoken> foundnumbers = numbersonly(found);
    const std::vector<tracetoken> runnumbers = numbersonly(readtracetokens(seen.run.text, tokenlimit));
    if (!std::equal(foundnumbers.begin(), foundnumbers.end(), runnumbers.begin(), runnumbers.end(),
                    [](const tracetoken& a, const tracetoken& b) { return a.value == b.value; })) {
        return {};
    }
    return "the numbers are the run's but the headings are left out: each pass's numbers come after \" "
           "diagnostic output from split\" and the column headings, each partition result's after an empty "
           "line, "
           "\" diagnostic output from quicksort \" and its column headings";
}

std::string spacing(const evidence& seen) {
    // Stands last in the table because a trailing space missing or added also leaves the words of
    // each line equal, and this broader note would hide the exact one.
    if (!inside(seen) || wordsbyline(seen.input) != wordsbyline(seen.run.text)) {
        return {};
    }
    return "only the spacing differs: the trace's fields are right-aligned in 11 characters and the array "
           "lines' in 5; the title and the two headings of a partition result end with a space, the two "
           "headings of a pass do not";
}

// Whether the input's layout departs from the run's before the end of the
// line where its numbers depart: the input against its own numbers and line
// kinds written in the run's layout.
bool layoutdeparts(std::string_view input, std::size_t numbersdepart) {
    // Writing the input's own tokens back in the run's layout leaves layout as the one thing that
    // can differ, so wrong numbers do not count here.
    const std::string standard = tracetext(readtracetokens(input, tokenlimit));
    // Without a line end after the place where the numbers depart, find returns npos, the largest
    // size, and min turns it into the input's end.
    const std::size_t lineend = std::min(input.find('\n', numbersdepart), input.size());
    const auto differs = std::mismatch(input.begin(), input.end(), standard.begin(), standard.end());
    const auto at = static_cast<std::size_t>(differs.first - input.begin());
    // Numbers that depart at byte 40 on a line ending at 55 give true for a layout difference at
    // 30 or 55 and false for one at 80. Two equal texts give false, whatever the line.
    return differs.first != input.end() || differs.second != standard.end() ? at <= lineend : false;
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
    rule{"byte-order-mark", byteordermarkfirst},
    rule{"carriage-returns", carriagereturns},
    rule{"tabs", tabs},
    rule{"headings-left-out", headingsleftout},
    rule{"result-line-ended", resultlineended},
    rule{"blank-line-added", blanklineadded},
    rule{"blank-line-missing", blanklinemissing},
    rule{"trailing-space-missing", trailingspacemissing},
    rule{"trailing-space-added", trailingspaceadded},
    rule{"spacing", spacing},
};

}  // namespace

diagnosis diagnose(const evidence& seen) {
    // Models come before layout rules, so wrong numbers are named even where the layout differs
    // earlier in the text.
    if (const std::optional<explanation> found = explaindeparture(seen.input, seen.run.initial)) {
        std::string note = explanationnote(*found);
        // The first line names the first differing byte; where that is the
        // layout's, the note says the numbers depart apart from it.
        if (layoutdeparts(seen.input, found->departsoffset)) {
            note = "apart from the layout, " + note;
        }
        return {explanationid(*found), std::move(note)};
    }
    for (const rule& r : rules) {
        if (std::string note = r.tell(seen); !note.empty()) {
            return {std::string(r.mistake), std::move(note)};
        }
    }
    // Neither a model nor a rule applied: both strings are empty, which the caller has to expect.
    return {};
}

}  // namespace sorttrace
