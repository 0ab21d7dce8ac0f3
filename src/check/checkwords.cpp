/*
 * Puts a finished check result into English: a sentence for what kept the input from being
 * compared or where it first departs, a note on the proven cause, and the cause's short id.
 * checkmessage goes by the fault first and the outcome second, and hands a departure to
 * difference, which joins the position, the place's name, the expected text and the found text.
 * checknote and checkmistake read the same diagnosis under the same guard. Nothing here changes
 * the result or keeps state, so the three can be called in any order.
 */
#include "checkwords.h"

#include <cstddef>

#include "arrayinput.h"
#include "inputtext.h"
#include "lessonwords.h"
#include "mistakewords.h"
#include "text.h"
#include "tracewords.h"

namespace sorttrace {
namespace {

constexpr auto arraylinelength = static_cast<std::size_t>(tracewords::arrayfieldwidth) * elementarray::size;

// Why line 2 is not an array line.
std::string arraylinefault(std::string_view line) {
    // The length is tested first, in bytes, so the reading by fields below gets a line of exactly
    // arraylinelength bytes. The 15, 5 and 75 in the sentence are literals and have to follow the
    // constants behind that length.
    if (line.size() != arraylinelength) {
        return "line 2 is not an array line: it has " + std::to_string(charactercount(line)) +
               " characters, where 15 fields of 5 make 75";
    }
    // The fault's text is copied into a std::string while this local buffer still exists, so the
    // returned sentence does not depend on it.
    arrayinput::faultbuffer buffer{};
    return "line 2 is not an array line: " + std::string(infields(line).fault(buffer));
}

// The place in words: "the left field of pass 2 of split of 1..15".
std::string placename(const place& where, const observedrun& run) {
    const auto position = std::to_string(where.position);
    std::string of;
    // The range test relies on the order in which part declares its members; a line outside the
    // range leaves the suffix empty. A pass of 0 marks a split's result, so pass 2 gives " of pass
    // 2 of " and the split's name, and pass 0 gives " of the result of " and that name.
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
        // Lines of numbers leave this switch without a name, because there the field tells the
        // place; the next switch goes by it.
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
    // A search that finds nothing gives npos, which std::min turns into the line's length, so the
    // indices stay valid for substr. The number is read to its own end, not cut at the field's
    // width: in a field of 5, "   12" gives 12 alone, while "  12 " gives the four characters "
    // 12" and their count.
    const std::size_t digits = std::min(line.find_first_not_of(' '), line.size());
    const std::size_t sign = digits < line.size() && line[digits] == '-' ? 1 : 0;
    const std::size_t end = std::min(line.find_first_not_of("0123456789", digits + sign), line.size());
    // At least one digit is needed, then a space or the line's end: -7 is a number, but 12x and a
    // lone minus sign go on to the description below.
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
    // The field holds something other than spaces by now, so digits lies inside it and substr
    // cannot throw.
    return described(field.substr(digits));
}

// Names the first difference, which stands at offset and there: the place,
// what the quick sort writes there and what the input holds.
std::string difference(std::string_view text, const observedrun& run, std::size_t offset,
                       textposition there) {
    const std::string at = lineandcolumn(there) + ": ";
    // Tested before the run is read at offset, as the run has no byte there. The input agreed up
    // to here and goes on, so text does have one.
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
        // A place of one byte is a line end alone, which should "be here"; a longer one has
        // matched up to its line end and should "end here".
        should = expected.size() == 1 ? "be here" : "end here";
    } else {
        should = "be " + quoted(expected.substr(0, expected.size() - 1));
    }
    std::string found;
    // Has to come before the reads of text[offset] below, which would lie past the end of an input
    // cut short.
    if (offset == text.size()) {
        found = "the end of the input";
    } else if (where.isnumber()) {
        // Reads from the field's start, not from the differing byte: where the run has "   12" and
        // the input "   13", offset is at the last digit, yet the message says 13 and not 3.
        found = foundfield(text, where);
    } else if (text[offset] == '\n') {
        found = offset == startoflineholding(text, offset) ? "an empty line" : "a line end";
    } else {
        // Where the run ends its line, only the surplus from offset on is shown; elsewhere the
        // text from the place's start, to set beside the quoted one.
        found = described(restofline(text, lineend ? offset : where.offset));
    }
    return at + placename(where, run) + " should " + should + ", found " + found;
}

}  // namespace

std::string checkmessage(const checkresult& result) {
    switch (result.fault) {
        case notrunfault::none:
            break;
        case notrunfault::toolarge:
            return "the input holds more than " + std::to_string(runsizelimit) + " bytes";
        case notrunfault::empty:
            return "the input is empty";
        case notrunfault::utf16:
            return "the input is UTF-16 text: save the run as UTF-8 or plain ASCII";
        case notrunfault::binary:
            return "the input is binary data: a NUL byte at " + lineandcolumn({result.line, result.column});
        case notrunfault::titlemissing:
            return "line 1 is not the title line \"" + std::string(tracewords::title) + "\"";
        case notrunfault::endsbeforearray:
            return "the input ends before the array line, line 2";
        case notrunfault::arrayline:
            return arraylinefault(result.arrayline);
        case notrunfault::unreadable:
            return (result.standardinput ? "cannot read standard input: " : "cannot read the file: ") +
                   result.reason;
    }
    if (result.outcome != verdict::departs) {
        return {};
    }
    // The offset is an index into compared, so the two belong together.
    return difference(result.compared, result.run, result.offset, {result.line, result.column});
}

std::string checknote(const checkresult& result) {
    if (result.outcome == verdict::same) {
        return result.tookchoice ? std::string(openfieldnote) : std::string();
    }
    const diagnosis& cause = result.cause;
    // Keeps model and rule from being read where no cause is proven; past this point a missing
    // model means that rule is set.
    if (result.outcome != verdict::departs || !cause.proven()) {
        return {};
    }
    if (cause.model) {
        const std::string note = explanationnote(*cause.model);
        // With layoutfirst the message points at a difference of layout while the note is about
        // the numbers, and the prefix keeps the two from seeming to disagree.
        return cause.layoutfirst ? "apart from the layout, " + note : note;
    }
    return std::string(cause.othernote ? cause.rule->othernote : cause.rule->note);
}

// Tests the same conditions as checknote, so a departure has an id exactly when its cause is
// proven. A matching run has none, even where checknote returns openfieldnote.
std::string checkmistake(const checkresult& result) {
    const diagnosis& cause = result.cause;
    if (result.outcome != verdict::departs || !cause.proven()) {
        return {};
    }
    return cause.model ? explanationid(*cause.model) : std::string(cause.rule->id);
}

}  // namespace sorttrace
