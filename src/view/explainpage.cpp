#include "explainpage.h"

#include "html.h"
#include "inputtext.h"

namespace sorttrace {
namespace {

// How many lines stand before and after the line of the first difference.
constexpr std::size_t context = 3;

std::string marked(std::string_view html) {
    return "<mark>" + std::string(html) + "</mark>";  // inline: no line end inside the pre
}

// Lines first to last (0-based) of text, one per line: its number, its bytes
// made visible, "↵" for its line end, and "(end)" where the text
// stops; the line holding offset gets "▶" and the byte at offset is marked.
std::string lines(std::string_view text, std::size_t first, std::size_t last, std::size_t offset) {
    const std::size_t markedline = linesbefore(text, offset);
    std::string html;
    std::size_t at = startoflinenumber(text, first);
    for (std::size_t line = first; line <= last && at <= text.size(); ++line) {
        std::string shown;
        for (; at < text.size() && text[at] != '\n'; ++at) {
            const std::string byte = escape(visiblebyte(text[at]));
            shown += at == offset ? marked(byte) : byte;
        }
        const std::string end = at < text.size() ? "\u21b5" : "(end)";
        shown += at == offset ? marked(end) : end;
        ++at;  // past the line end, or past the end of the text
        const bool here = line == markedline;
        // Marked by a symbol as well as by its colour.
        // One block a line, with no line end between them inside the pre.
        html += "<span " + attribute("class", here ? "line differs" : "line") + ">" +
                escape((here ? "\u25b6 " : "  ") + std::to_string(line + 1) + " ") + shown + "</span>";
    }
    return html;
}

}  // namespace

std::string explanation(std::string_view input, std::string_view expected, std::size_t offset,
                        std::string_view message, std::string_view note) {
    const std::size_t line = linesbefore(input, offset);
    const std::size_t first = line > context ? line - context : 0;
    const std::size_t last = line + context;

    std::string html = tag("h2", "", "Where the trace departs");
    html += tag("p", attribute("class", "message"), escape(message));
    if (!note.empty()) {
        html += tag("p", attribute("class", "note"), escape("Note: " + std::string(note)));
    }
    html +=
        tag("p", "",
            escape("Below, the lines around the first difference: the input's as it holds them and the quick "
                   "sort's own run, with the place where they first differ marked (\u25b6 the line, a "
                   "highlight the place). A space shows as \u00b7, a tab as \u21e5, a line end as \u21b5, "
                   "a carriage return as <CR>, a NUL byte as <NUL>, an escape as <ESC>, any other control "
                   "character or byte outside ASCII as its hex value, such as <0xEF>."));
    // The one place where the input's own bytes reach a page: only these few
    // lines, every byte made visible and then escaped.
    html += tag(
        "div", attribute("class", "differences"),
        tag("figure", "",
            tag("figcaption", "", "The input") + tag("pre", attribute("class", "input") + " tabindex=\"0\"",
                                                     lines(input, first, last, offset))) +
            tag("figure", "",
                tag("figcaption", "", "The quick sort's run") +
                    tag("pre", attribute("class", "expected") + " tabindex=\"0\"",
                        lines(expected, first, last, offset))));
    return tag("section",
               attribute("class", "explain") + " " + attribute("aria-label", "Where the trace departs"),
               html);
}

}  // namespace sorttrace
