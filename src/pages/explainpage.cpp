#include "explainpage.h"

#include <algorithm>

#include "checkwords.h"
#include "console.h"
#include "html.h"
#include "inputtext.h"
#include "lessonrows.h"
#include "lessonwords.h"
#include "text.h"

namespace sorttrace {
namespace {

// Stretches of a text's shown units: its bytes, each line end among them,
// and text.size() standing for the end of the text, shown as "(end)".
struct stretch {
    std::size_t begin = 0;
    std::size_t end = 0;

    [[nodiscard]] bool holds(std::size_t at) const { return at >= begin && at < end; }
};

struct differencemarks {
    stretch input;
    stretch expected;
};

// Where the line holding at ends: its line end, or the end of the text.
std::size_t endofline(std::string_view text, std::size_t at) {
    return std::min(text.find('\n', at), text.size());
}

bool endsline(std::string_view text, std::size_t at) {
    return at >= text.size() || text[at] == '\n';
}

// The character at at: a UTF-8 sequence whole, else one byte, a line end or
// the end of the text.
stretch characterat(std::string_view text, std::size_t at) {
    if (at >= text.size()) {
        return {text.size(), text.size() + 1};
    }
    return {at, at + std::max<std::size_t>(utf8character(text.substr(at)).length, 1)};
}

// What stands in the input where a number field of the run starts: its
// spaces and digits, and at least the character at offset, which differs.
stretch numberat(std::string_view input, std::size_t start, std::size_t offset) {
    std::size_t end = std::min(input.find_first_not_of(' ', start), input.size());
    end = std::min(input.find_first_not_of("0123456789", end), input.size());
    return {start, std::max(end, characterat(input, offset).end)};
}

differencemarks marksat(std::string_view input, std::string_view expected, std::size_t offset,
                        const place* field) {
    if (field != nullptr && field->isnumber()) {
        return {numberat(input, field->offset, offset), {field->offset, field->offset + field->length}};
    }
    const bool inputends = endsline(input, offset);
    const bool expectedends = endsline(expected, offset);
    if (expectedends && !inputends) {
        return {{offset, endofline(input, offset)}, characterat(expected, offset)};
    }
    if (inputends && !expectedends) {
        return {characterat(input, offset), {offset, endofline(expected, offset)}};
    }
    return {characterat(input, offset), characterat(expected, offset)};
}

std::string leftout(std::size_t bytes) {
    return "<span class=\"cut\">" + escape("\u2026" + std::to_string(bytes) + " bytes left out\u2026") +
           "</span>";
}

// Lines first to last (0-based) of text, one per line: its number, its bytes
// up to shownreach from offset's column on (and from shownreach before that
// column when it stands more than twice that far in) made visible, each
// stretch left out shown as such, "↵" for its line end and "(end)" where the text
// stops. The line holding offset gets "▶"; the units of mark are marked.
std::string lines(std::string_view text, std::size_t first, std::size_t last, std::size_t offset,
                  stretch mark) {
    const std::size_t markedline = linesbefore(text, offset);
    const std::size_t column = offset - startoflineholding(text, offset);
    // Lines of an ordinary run show whole; a cut start helps only far in.
    const std::size_t from = column > 2 * shownreach ? column - shownreach : 0;
    const std::size_t to = column + shownreach;
    std::string html;
    std::size_t start = startoflinenumber(text, first);
    for (std::size_t line = first; line <= last && start <= text.size(); ++line) {
        const std::size_t end = endofline(text, start);
        const std::size_t shownfrom = std::min(start + from, end);
        const std::size_t shownto = std::min(start + to, end);
        std::string shown;
        bool marking = false;
        const auto put = [&](std::size_t at, const std::string& unit) {
            if (mark.holds(at) != marking) {
                marking = !marking;
                shown += marking ? "<mark>" : "</mark>";  // inline: no line end inside the pre
            }
            shown += unit;
        };
        const auto endmark = [&] {
            if (marking) {
                shown += "</mark>";
                marking = false;
            }
        };
        if (shownfrom > start) {
            shown += leftout(shownfrom - start);
        }
        for (std::size_t at = shownfrom; at < shownto; ++at) {
            put(at, escape(visiblebyte(text[at])));
        }
        if (shownto < end) {
            endmark();
            shown += leftout(end - shownto);
        }
        put(end, end < text.size() ? "\u21b5" : "(end)");
        endmark();
        start = end + 1;  // past the line end, or past the end of the text
        const bool here = line == markedline;
        // Marked by a symbol as well as by its colour.
        // One block a line, with no line end between them inside the pre.
        html += "<span " + attribute("class", here ? "line differs" : "line") + ">" +
                escape((here ? "\u25b6 " : "  ") + std::to_string(line + 1) + " ") + shown + "</span>";
    }
    return html;
}

// The section; after, HTML already, ends it.
std::string section(std::string_view input, std::string_view expected, std::size_t offset,
                    std::string_view message, std::string_view note, const place* field,
                    std::string_view after) {
    const std::size_t line = linesbefore(input, offset);
    const std::size_t first = line > contextlines ? line - contextlines : 0;
    const std::size_t last = line + contextlines;
    const differencemarks marks = marksat(input, expected, offset, field);

    std::string html = tag("h2", "", "Where the trace departs");
    html += tag("p", attribute("class", "message"), escape(message));
    if (!note.empty()) {
        html += tag("p", attribute("class", "note"), escape("Note: " + std::string(note)));
    }
    html += tag(
        "p", "",
        escape(
            "Below, the lines around the first difference: the input's as it holds them and the quick "
            "sort's own run. \u25b6 marks the line where they first differ, and a highlight the place: the "
            "whole number where it is a number, else the first character that differs, or the rest of "
            "the line where one text's line goes on and the other's ends there. A space shows as \u00b7, "
            "a tab as \u21e5, a line end as \u21b5, a carriage return as <CR>, a NUL byte as <NUL>, an "
            "escape as <ESC>, any other control character or byte outside ASCII as its hex value, such "
            "as <0xEF>. Of a long line only " +
            std::to_string(shownreach) + " bytes from the difference's column on show, and " +
            std::to_string(shownreach) + " before it when it stands more than " +
            std::to_string(2 * shownreach) +
            " columns in; \u2026 stands for the bytes left out, with their number."));
    // The one place where the input's own bytes reach a page: only these few
    // lines, every byte made visible and then escaped.
    html += tag(
        "div", attribute("class", "differences"),
        tag("figure", "",
            tag("figcaption", "", "The input") + tag("pre", attribute("class", "input") + " tabindex=\"0\"",
                                                     lines(input, first, last, offset, marks.input))) +
            tag("figure", "",
                tag("figcaption", "", "The quick sort's run") +
                    tag("pre", attribute("class", "expected") + " tabindex=\"0\"",
                        lines(expected, first, last, offset, marks.expected))));
    html += after;
    return tag("section",
               attribute("class", "explain") + " " + attribute("aria-label", "Where the trace departs"),
               html);
}

}  // namespace

std::string explainsection(std::string_view input, std::string_view expected, std::size_t offset,
                           std::string_view message, std::string_view note, const place* field) {
    return section(input, expected, offset, message, note, field, {});
}

std::string explainsection(const checkresult& result) {
    const lessonrow row = rowshowing(result.run, result.offset);
    // The link is the address that selects the step: the step mode moves
    // there, and without it the row's own id is the target.
    const std::string step = "step=" + std::to_string(row.step);
    const std::string link = "<a " + attribute("href", "#" + step) + ">" + escape(stepname(row)) + "</a>";
    const std::string after =
        tag("p", attribute("class", "departsat"),
            escape("In the quick sort's run, step by step, the first difference falls in ") + link +
                escape(", whose row is marked \u2717; the steps open there."));
    const place* field = result.offset < result.run.text.size() ? &result.where : nullptr;
    return section(result.compared, result.run.text, result.offset, checkmessage(result), checknote(result),
                   field, after);
}

}  // namespace sorttrace
