/*
 * Decides whether an input is the quick sort's own run by taking the array from the input's second
 * line, running the sort on it through observe and comparing the two texts byte for byte. Tests
 * that the input is a run at all come first, from the cheapest on, and each leaves with a message.
 * After a difference, one offset drives the rest: it is valid in both texts because the bytes
 * before it agree, so places and line starts found in the run's text also index the input. The
 * message names the place and what was found there. The note then tries specific causes in turn,
 * and stays empty when none fits the evidence.
 */
#include "runcheck.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "arrayinput.h"
#include "console.h"
#include "tracewords.h"

namespace sorttrace {
namespace {

// Both istitleline, which steps over the mark, and note, which names it as the cause, use this.
constexpr std::string_view byteordermark = "\xEF\xBB\xBF";
using tracewords::title;
constexpr auto arrayfieldwidth = static_cast<std::size_t>(tracewords::arrayfieldwidth);
constexpr auto tracefieldwidth = static_cast<std::size_t>(defaultwidth);
// 15 fields of 5 characters, 75 in all; readarrayline cuts a line by width only when it has
// exactly this length.
constexpr std::size_t arraylinelength = arrayfieldwidth * elementarray::size;

// The input with every CR that stands just before an LF removed: a run saved
// on Windows reads like one saved here. Columns do not move, since such a CR
// stands where the line ends.
std::string withoutcarriagereturns(std::string_view input) {
    std::string text;
    text.reserve(input.size());
    for (std::size_t i = 0; i < input.size(); ++i) {
        // The test for the last byte comes before input[i + 1] is read. A CR that stands alone is
        // kept, and so shows up as a difference; of CR CR LF only the second CR goes.
        if (input[i] != '\r' || i + 1 == input.size() || input[i + 1] != '\n') {
            text.push_back(input[i]);
        }
    }
    return text;
}

// The start of the line that holds offset. A line end belongs to the line it closes: in "ab\ncd"
// offset 2 gives 0 and offset 3 gives 3.
std::size_t linestart(std::string_view text, std::size_t offset) {
    // Offset 0 is set apart because offset - 1 would wrap round to the largest size and the search
    // would then cover the whole text.
    const auto lineend =
        offset == 0 ? std::string_view::npos : text.rfind('\n', offset - 1);  // of the line before
    return lineend == std::string_view::npos ? 0 : lineend + 1;
}

std::string whereis(std::string_view text, std::size_t offset) {
    const auto line = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n') + 1;
    return "line " + std::to_string(line) + ", column " +
           std::to_string(offset - linestart(text, offset) + 1);
}

// The rest of the line that starts at offset, without its line end.
std::string_view restofline(std::string_view text, std::size_t offset) {
    // An offset equal to the size gives an empty line; a larger one would make substr throw.
    const std::string_view rest = text.substr(offset);
    return rest.substr(0, rest.find('\n'));
}

// Bytes from 0x80 up fail whether char is signed or not: they are negative in the one case and
// above 0x7F in the other.
bool isprintable(char c) {
    return c >= ' ' && c < '\x7f';
}

// Takes ASCII digits whatever the locale, and accepts negative char values, for which the C
// library's function of this name is undefined.
bool isdigit(char c) {
    return c >= '0' && c <= '9';
}

std::string hexbyte(unsigned char byte) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    return std::string("0x") + digits[byte >> 4U] + digits[byte & 0xFU];
}

// The length of the UTF-8 sequence of one character above U+007F at the
// start of text and that character, or a length of 0 when there is none.
std::pair<std::size_t, std::uint32_t> utf8character(std::string_view text) {
    // Reads the first byte unchecked, so text must not be empty.
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    std::uint32_t character = 0;
    std::uint32_t lowest = 0;
    // Lead bytes outside the three ranges leave length at 0: 0x80 to 0xBF only continue a
    // sequence, 0xC0 and 0xC1 could only start overlong forms, and those from 0xF5 up would pass
    // U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, character = lead & 0x1FU, lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, character = lead & 0x0FU, lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, character = lead & 0x07U, lowest = 0x10000;
    }
    // A sequence cut off by the end of the text is refused here, which also keeps the loop below
    // within bounds.
    if (length == 0 || text.size() < length) {
        return {0, 0};
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0U) != 0x80U) {
            return {0, 0};
        }
        // Each further byte adds six bits. For C2 A0 the lead gives 2, and 2 shifted by six with
        // 0x20 added makes 0xA0.
        character = (character << 6U) | (next & 0x3FU);
    }
    // lowest turns away overlong forms: E0 80 80 decodes to 0, below 0x800. Surrogates and values
    // past U+10FFFF are not characters either.
    if (character < lowest || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF)) {
        return {0, 0};
    }
    return {length, character};
}

// The name of the character that starts text and is not a printable ASCII
// character or a space.
std::string unprintablename(std::string_view text) {
    // The text must hold at least one byte; described calls this only when it has found an
    // unprintable one.
    switch (text[0]) {
        case '\t':
            return "a tab";
        case '\r':
            return "a carriage return";
        case '\n':
            return "a line end";
        case '\0':
            return "a NUL byte";
        case '\x1b':
            return "an escape character";
        case '\f':
            return "a form feed";
        case '\v':
            return "a vertical tab";
        case '\b':
            return "a backspace";
        case '\x7f':
            return "a delete character";
        default:
            break;
    }
    const auto byte = static_cast<unsigned char>(text[0]);
    if (byte < 0x20) {
        return "the control character " + hexbyte(byte);
    }
    // Given the callers' promise of an unprintable first byte, what gets this far is 0x80 or
    // above, the range that utf8character decodes.
    const auto [length, character] = utf8character(text);
    if (length == 0) {
        return "the byte " + hexbyte(byte) + ", which is not UTF-8 text";
    }
    if (character == 0xFEFF) {
        return "a UTF-8 byte-order mark";
    }
    if (character == 0xA0) {
        return "a no-break space";
    }
    std::string code;
    // Four hexadecimal digits up to U+FFFF and six beyond, highest first: 0xE9 is written 00E9 and
    // 0x1F600 is written 01F600.
    for (int shift = character > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4) {
        code += "0123456789ABCDEF"[(character >> static_cast<unsigned>(shift)) & 0xFU];
    }
    return "the character U+" + code;
}

std::string spaces(std::size_t count) {
    return count == 1 ? "a space" : std::to_string(count) + " spaces";
}

std::string quoted(std::string_view text) {
    // The buffer is handed to visibletext and stays alive until the result has been copied into
    // shown.
    std::array<char, 48> buffer{};
    std::string shown = "\"";
    shown.append(visibletext(text, buffer)).append("\"");
    return shown;
}

// What the input holds, in words: the text up to its first character that
// is not printable, which is named.
std::string described(std::string_view text) {
    const auto* const odd = std::find_if_not(text.begin(), text.end(), isprintable);
    const std::string_view shown = text.substr(0, static_cast<std::size_t>(odd - text.begin()));
    std::string words;
    // A stretch of nothing but spaces is counted, since quoted spaces are hard to tell apart. Two
    // spaces and a tab become "2 spaces then a tab"; ab and a tab become "ab" in quotes, then a
    // tab. Empty text gives empty words.
    if (!shown.empty() && shown.find_first_not_of(' ') == std::string_view::npos) {
        words = spaces(shown.size());
    } else if (!shown.empty()) {
        words = quoted(shown);
    }
    if (odd != text.end()) {
        words.append(words.empty() ? "" : " then ").append(unprintablename(text.substr(shown.size())));
    }
    return words;
}

// Sets the message alone; outcome, run and offset keep the defaults of checkresult.
checkresult notarun(std::string message) {
    checkresult result;
    result.message = std::move(message);
    return result;
}

// UTF-16 text, told by its byte-order mark or by its NUL bytes: in text of
// ASCII characters every other byte is 0.
bool isutf16(std::string_view input) {
    if (input.starts_with("\xFF\xFE") || input.starts_with("\xFE\xFF")) {
        return true;
    }
    // At most 64 bytes are sampled, rounded down to an even count so that they form whole pairs.
    // Under four bytes the pattern proves too little.
    const std::size_t sample = std::min<std::size_t>(input.size() & ~std::size_t{1}, 64);
    if (sample < 4) {
        return false;
    }
    // zero is the parity of the positions that must hold NUL: 0 for the high byte first, 1 for the
    // low byte first. The other positions must not be NUL, so a block of zero bytes is not taken
    // for UTF-16.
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
    // Leading blanks are dropped and each run of spaces and tabs becomes one space, so a line that
    // ends in blanks keeps one space at its end.
    std::string words;
    for (const char c : line) {
        if (c != ' ' && c != '\t') {
            words += c;
        } else if (!words.empty() && words.back() != ' ') {
            words += ' ';
        }
    }
    // The title's first and last characters are left out to match the collapsed words; the second
    // comparison allows for the one space that trailing blanks leave.
    const std::string_view titlewords = title.substr(1, title.size() - 2);
    return words == titlewords || (words.size() == titlewords.size() + 1 && words.starts_with(titlewords));
}

// The 15 values of the array line: in fields of 5, or else as 15 values
// separated by blanks, whose line is then a difference; or the fault.
bool readarrayline(std::string_view line, elementarray& a, std::string& fault) {
    arrayinput values;
    // A line of another length skips the loop, so values stays without input and the reading by
    // blanks below gets its turn. Cutting by width also reads values that touch because they fill
    // their fields.
    for (std::size_t start = 0; line.size() == arraylinelength && start < line.size();
         start += arrayfieldwidth) {
        const std::string_view field = line.substr(start, arrayfieldwidth);
        // A blank field makes the search return npos; min turns that into the field's size, so
        // substr yields an empty value instead of throwing.
        values.take(field.substr(std::min(field.find_first_not_of(' '), field.size())));
    }
    if (values.complete(a)) {
        return true;
    }
    // A fresh reader, because the first may already hold values from the cut by width.
    arrayinput separated;
    separated.takeall(line);
    if (separated.complete(a)) {
        return true;
    }
    // A wrong length is reported ahead of a fault in the values; only a line of the right length
    // has its values' fault named.
    if (line.size() != arraylinelength) {
        fault = "line 2 is not an array line: it has " + std::to_string(line.size()) +
                " characters, where 15 fields of 5 make 75";
        return false;
    }
    std::array<char, 128> buffer{};
    fault = "line 2 is not an array line: " + std::string(values.fault(buffer));
    return false;
}

// What the input holds where a field of the quick sort's run stands: the
// number alone when it fills the field, with its width when it does not.
std::string foundfield(std::string_view text, const place& where) {
    // The place comes from the run's text, but its offset holds in the input too, as the texts
    // agree up to the difference, which lies in or after the place's start.
    const std::string_view line = restofline(text, where.offset);
    if (line.empty()) {
        return "a line end";
    }
    const std::size_t digits = std::min(line.find_first_not_of(' '), line.size());
    const std::size_t end = std::min(line.find_first_not_of("0123456789", digits), line.size());
    // The digits must end at a space or the line's end, so 12x is not read as 12. Where fields are
    // 11 wide, two spaces and 12 are quoted as 4 characters; padded to 11, the answer is just 12.
    if (end > digits && (end == line.size() || line[end] == ' ')) {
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
    // The field holds something other than a space here, so digits lies inside it.
    return described(field.substr(digits));
}

// Finds the first place that starts after offset and steps back one: with places at 0, 5 and 10,
// offset 7 gives the one at 5. The places must be in order and start at 0, and offset must lie
// inside the run's text.
const place& placeat(const observedrun& run, std::size_t offset) {
    return *std::prev(std::upper_bound(run.places.begin(), run.places.end(), offset,
                                       [](std::size_t o, const place& p) { return o < p.offset; }));
}

// Names the first difference: the place, what the quick sort writes there
// and what the input holds.
std::string difference(std::string_view text, const observedrun& run, std::size_t offset) {
    const std::string at = whereis(text, offset) + ": ";
    // The run has ended, so the input must go on: checkrun has already returned when both end
    // together. That makes text[offset] readable.
    if (offset == run.text.size()) {
        const std::string found = text[offset] == '\n' ? "a line end" : described(restofline(text, offset));
        return at + "nothing should follow the end of the run, found " + found;
    }
    const place& where = placeat(run, offset);
    const std::string_view expected = std::string_view(run.text).substr(where.offset, where.length);
    const bool lineend = run.text[offset] == '\n';
    std::string should;
    if (where.number) {
        should = "be " + std::string(expected.substr(expected.find_first_not_of(' ')));
    } else if (lineend) {
        // A place of one character is the line end itself; a longer one is text that the line end
        // closes.
        should = expected.size() == 1 ? "be here" : "end here";
    } else {
        should = "be " + quoted(expected.substr(0, expected.size() - 1));
    }
    std::string found;
    // Has to come first, since the branches after it read text[offset].
    if (offset == text.size()) {
        found = "the end of the input";
    } else if (where.number) {
        found = foundfield(text, where);
    } else if (text[offset] == '\n') {
        found = offset == linestart(text, offset) ? "an empty line" : "a line end";
    } else {
        // Where a line end was due, the surplus from the offset on is shown; otherwise the words
        // start at the place's beginning, so the reader sees the whole of what stands there.
        found = described(restofline(text, lineend ? offset : where.offset));
    }
    return at + where.what + " should " + should + ", found " + found;
}

// Notes: what the first difference shows about its cause, told only from
// the input and the quick sort's own run, where the evidence is plain.

std::string range(int first, int last) {
    return std::to_string(first) + ".." + std::to_string(last);
}

// The words of each line, runs of spaces ignored.
std::vector<std::vector<std::string_view>> wordsbyline(std::string_view text) {
    std::vector<std::vector<std::string_view>> lines(1);
    std::size_t start = 0;
    // The loop goes one past the last character to close a word that ends with the text. The words
    // are views into text, which must outlive them. A tab does not part words.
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

// A pass of the quick sort's run and where its line of numbers stands.
struct passat {
    const splitstep* split = nullptr;
    std::size_t pass = 0;  // 0-based
    // An offset in the run's text, the start of the pass's third line.
    std::size_t numbers = 0;
};

// The pass whose three lines hold offset, found by the headings of the
// passes in the run's text, which come in the order of splits and passes.
std::optional<passat> passholding(const observedrun& run, std::size_t offset) {
    std::size_t heading = 0;
    for (const splitstep& split : run.splits) {
        for (std::size_t pass = 0; pass < split.passes.size(); ++pass) {
            heading = run.text.find(tracewords::splitheading, heading);
            // The search starts beyond the first heading's line end, so it finds the end of the
            // second heading, and one past that is the line of numbers.
            const std::size_t numbers =
                run.text.find('\n', heading + tracewords::splitheading.size() + 1) + 1;
            const std::size_t end = run.text.find('\n', numbers);
            if (offset > end) {
                // Moving on to the end of this pass makes the next search find the following
                // heading rather than the same one again.
                heading = end;
                continue;
            }
            // The offset lies between passes, as in a partition result, and belongs to none of
            // them.
            if (offset < heading) {
                return std::nullopt;
            }
            return passat{&split, pass, numbers};
        }
    }
    return std::nullopt;
}

// The five numbers of a pass line of the input, however spaced.
std::optional<std::array<int, 5>> passnumbers(std::string_view line) {
    std::array<int, 5> numbers{};
    std::size_t count = 0;
    const auto words = wordsbyline(line);
    for (const std::string_view word : words.front()) {
        // A sixth word, a word of over four characters or one with a non-digit refuses the whole
        // line. Four digits keep value at 9999 or less, so it cannot overflow. The order is left,
        // aleft, right, aright, pivot.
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

std::string passname(std::size_t pass) {
    return "pass " + std::to_string(pass + 1);
}

// The input's pass is the first pass of a split the quick sort makes later.
std::string recursionnote(const observedrun& run, const passat& at, const std::array<int, 5>& found) {
    // A split made too early shows itself in its first pass, so a difference in a later pass is no
    // evidence of it.
    if (at.pass != 0) {
        return {};
    }
    const splitstep& expected = *at.split;
    for (const splitstep& split : run.splits) {
        const passstep& first = split.passes.front();
        // Only splits wholly to the right of the expected one count: when 1..7 is due, the first
        // pass of 9..15 would match. Each split must have at least one pass, as front is taken
        // unchecked.
        if (split.first > expected.last &&
            found == std::array<int, 5>{first.left, first.aleft, first.right, first.aright, first.pivot}) {
            return "the quick sort sorts a left part completely before the right part: these are the numbers "
                   "of the first pass of the split of " +
                   range(split.first, split.last) + ", which comes after the split of " +
                   range(expected.first, expected.last);
        }
    }
    return {};
}

// The pass before left its right on the place it exchanged, instead of
// one below it.
std::string stepnote(const passat& at, const std::array<int, 5>& found) {
    const passstep& pass = at.split->passes[at.pass];
    // Needs a pass before this one; note calls this only when pass is above 0.
    const passstep& before = at.split->passes[at.pass - 1];
    const int stopped = pass.right + 1;  // where the exchange in the pass before was made
    // With right due at 11, the input must show 12 and the element there. The bound on stopped is
    // tested before state is indexed with it, as right + 1 may lie past the array.
    if (found[0] != pass.left || found[1] != pass.aleft || found[2] != stopped ||
        stopped > elementarray::last || found[3] != pass.state[stopped].value()) {
        return {};
    }
    return "after an exchange left moves up one and right down one: " + passname(at.pass - 1) +
           " exchanges positions " + std::to_string(before.left) + " and " + std::to_string(stopped) +
           ", so " + passname(at.pass) + " starts with right at " + std::to_string(pass.right);
}

// The input's left scan went on past elements equal to the pivot.
std::string leftscannote(const passat& at, const std::array<int, 5>& found) {
    const passstep& pass = at.split->passes[at.pass];
    const int went = found[0];
    // The run must have stopped at an element equal to the pivot while the input went further,
    // though no more than one past right, and right itself must agree.
    if (pass.aleft != pass.pivot || went <= pass.left || went > pass.right + 1 || found[2] != pass.right) {
        return {};
    }
    // A scan that also passes equal elements would have halted at a larger one. With pivot 5 and
    // 5, 2, 9 from position 3, it reaches position 5, so 3 and 4 are looked at here.
    for (int position = pass.left; position < went; ++position) {
        if (pass.state[position].value() > pass.pivot) {
            return {};
        }
    }
    // Past the end of the split the trace writes 0 for aleft, so the input must show that too.
    const int there = went <= at.split->last ? pass.state[went].value() : 0;
    if (found[1] != there) {
        return {};
    }
    return "the left scan stops at an element equal to the pivot, since it moves on only past smaller ones "
           "(<, not <=): in " +
           passname(at.pass) + " it stops at position " + std::to_string(pass.left) + ", whose " +
           std::to_string(pass.aleft) + " equals the pivot";
}

// The input's right scan in the pass before stopped at an element equal to
// the pivot.
std::string rightscannote(const passat& at, const std::array<int, 5>& found) {
    const passstep& pass = at.split->passes[at.pass];
    const passstep& before = at.split->passes[at.pass - 1];
    // Right goes one below the exchanged position, so the input's right plus one is where its scan
    // stopped. With before.right 15, rightstop 10 and 12 in the input, that is 13, which must hold
    // the pivot's value.
    const int stopped = found[2] + 1;
    if (found[0] != pass.left || found[1] != pass.aleft || stopped <= before.rightstop ||
        stopped > before.right || before.state[stopped].value() != before.pivot) {
        return {};
    }
    // A smaller element higher up would have stopped the scan before it got to this position, so
    // the explanation would not hold.
    for (int position = stopped + 1; position <= before.right; ++position) {
        if (before.state[position].value() < before.pivot) {
            return {};
        }
    }
    return "the right scan moves on past elements equal to the pivot and stops only at a smaller one (>=, "
           "not >): in " +
           passname(at.pass - 1) + " it passes position " + std::to_string(stopped) + ", whose " +
           std::to_string(before.pivot) + " equals the pivot, and stops at " +
           std::to_string(before.rightstop);
}

// Tries causes from the plainest to the most specific to the sort and returns the first that fits.
// Spacing comes before the notes on passes, which compare numbers.
std::string note(std::string_view text, const observedrun& run, std::size_t offset) {
    const std::string_view expected = run.text;
    if (text.starts_with(byteordermark)) {
        return "the input starts with a UTF-8 byte-order mark, which some editors add: save the run without "
               "it, as UTF-8 without a mark or as plain ASCII";
    }
    // One text has run out, so there is nothing to compare; this also makes text[offset] and
    // expected[offset] below valid.
    if (offset == text.size() || offset == expected.size()) {
        return {};
    }
    if (restofline(text, linestart(text, offset)).find('\t') != std::string_view::npos) {
        return "this line has a tab where the run has spaces: every field is right-aligned with spaces, in "
               "11 characters in the trace and 5 on the array lines";
    }
    const std::size_t start = linestart(expected, offset);
    const std::size_t headings = tracewords::resultcolumns.size() + 1;  // with its line end
    // The test on start keeps the subtraction from wrapping. The input broke its line right after
    // two fields, under the headings of a partition result, where the run's line goes on.
    if (text[offset] == '\n' && start >= headings &&
        expected.substr(start - headings, headings - 1) == tracewords::resultcolumns &&
        offset - start == 2 * tracefieldwidth) {
        return "a partition result leaves its line open: the next pass's first heading, or the sorted array "
               "at the end, continues the line of splitIndex and a(splitIndex)";
    }
    const std::string_view expectedrest = restofline(expected, offset);
    const std::string_view foundrest = restofline(text, offset);
    if (text[offset] == '\n' && !expectedrest.empty() &&
        expectedrest.find_first_not_of(' ') == std::string_view::npos) {
        return "this line of the run ends with a space: the title and the two headings of a partition result "
               "end with one, the two headings of a pass do not";
    }
    if (expected[offset] == '\n' && !foundrest.empty() &&
        foundrest.find_first_not_of(' ') == std::string_view::npos) {
        return "this line of the run ends without a space: only the title and the two headings of a "
               "partition result end with one";
    }
    // Compares the whole texts, so a single differing word anywhere rules this note out.
    if (wordsbyline(text) == wordsbyline(expected)) {
        return "only the spacing differs: the trace's fields are right-aligned in 11 characters and the "
               "array lines' in 5; the title and the two headings of a partition result end with a space, "
               "the two headings of a pass do not";
    }
    const std::optional<passat> at = passholding(run, offset);
    // A difference in a pass's headings says nothing about the scans, so the notes below need one
    // on its line of numbers.
    if (!at || offset < at->numbers) {
        return {};
    }
    const std::optional<std::array<int, 5>> found = passnumbers(restofline(text, at->numbers));
    if (!found) {
        return {};
    }
    std::string said = recursionnote(run, *at, *found);
    // stepnote and rightscannote look at the pass before, hence the guard; leftscannote needs this
    // pass alone and may speak of the first.
    if (said.empty() && at->pass > 0) {
        said = stepnote(*at, *found);
    }
    if (said.empty()) {
        said = leftscannote(*at, *found);
    }
    if (said.empty() && at->pass > 0) {
        said = rightscannote(*at, *found);
    }
    return said;
}

}  // namespace

checkresult checkrun(std::string_view input) {
    if (input.size() > inputlimit) {
        return notarun("the input holds more than " + std::to_string(inputlimit) + " bytes");
    }
    if (input.empty()) {
        return notarun("the input is empty");
    }
    // Comes before the search for NUL bytes, which would call UTF-16 text binary data and hide the
    // useful advice.
    if (isutf16(input)) {
        return notarun("the input is UTF-16 text: save the run as UTF-8 or plain ASCII");
    }
    // From here on offsets, lines and columns refer to this copy and not to the raw input.
    const std::string text = withoutcarriagereturns(input);
    if (const auto nul = text.find('\0'); nul != std::string::npos) {
        return notarun("the input is binary data: a NUL byte at " + whereis(text, nul));
    }
    const std::size_t titleend = text.find('\n');
    if (!istitleline(restofline(text, 0))) {
        return notarun("line 1 is not the title line \"" + std::string(title) + "\"");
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
    // Stops at the end of the shorter text. An input that breaks off early therefore reaches
    // text.end() too, which is why the sizes are compared as well.
    const auto [differs, unused] = std::mismatch(text.begin(), text.end(), expected.begin(), expected.end());
    if (differs == text.end() && text.size() == expected.size()) {
        result.outcome = verdict::same;
        return result;
    }
    const auto offset = static_cast<std::size_t>(differs - text.begin());
    result.outcome = verdict::departs;
    result.message = difference(text, result.run, offset);
    result.note = note(text, result.run, offset);
    // The stripped text is kept along with the offset, since the offset does not fit an input that
    // still has its CRs.
    result.compared = text;
    result.offset = offset;
    return result;
}

}  // namespace sorttrace
