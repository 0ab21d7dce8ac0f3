#include "lessontable.h"

#include <cstddef>
#include <string_view>

#include "html.h"
#include "lessonwords.h"
#include "marks.h"
#include "pagestyle.h"
#include "pagetemplates.h"

namespace sorttrace {
namespace {

constexpr int columncount = 1 + elementarray::size + 1 + 2;

std::string number(int value) {
    return std::to_string(value);
}

// A cell of three marks or more is "many": where the cells are narrow, its
// symbols stand one to a line. A value's cell is drawn with a bar of its
// height. The cells of positions are a row's cells but its trace, its say
// cell and a prompt's one wide cell: they carry no class of their own, the
// page's largest part written tight.
std::string cell(std::optional<int> value, const markset& marks, bool past) {
    std::string classes = past ? "pastend" : "";
    if (value) {
        classes.append(classes.empty() ? "" : " ").append(heightclasses(*value, ""));
    }
    std::string symbols;
    int count = 0;
    for (const swatch& s : swatches) {
        if (marks.has(s.kind)) {
            classes.append(" ").append(s.name);
            symbols.append(s.symbol);
            ++count;
        }
    }
    if (count >= 3) {
        classes.append(" many");
    }
    // The page's largest part, written tight: the value as the cell's own
    // text, no marks span where a cell has none, no line ends within.
    std::string content = value ? number(*value) : past && marks.has(mark::left) ? "\u2014" : "";
    if (!symbols.empty()) {
        content += tag("span", attribute("class", "marks"), escape(symbols));
    }
    std::string html = opentag("td", attribute("class", classes), content);
    std::erase(html, '\n');
    return html;
}

std::string_view kindname(rowkind kind) {
    switch (kind) {
        case rowkind::initial:
            return "initial";
        case rowkind::predict:
            return "predict";
        case rowkind::pass:
            return "pass";
        case rowkind::result:
            return "result";
        case rowkind::sorted:
            break;
    }
    return "sorted";
}

// A pass one comparison at a time, for the step mode to walk: the list
// names the outline's part that does each item, in order (data-parts), and
// each item the position it looks at (left in the left scan, part 2; right
// in the right scan, part 4), as data-at where it compares that position's
// element with the pivot, as data-on where it compares nothing. An item's
// words are its pattern's key and numbers (data-w, "rp 15 42 42 14"), the
// patterns standing once in the page's data: the step script words them.
std::string substeplist(const passlesson& pass) {
    std::string items;
    std::string parts;
    for (const substepline& step : pass.substeps) {
        parts.append(parts.empty() ? "" : " ").append(number(step.outlinepart));
        std::string words(step.wording.key);
        for (const int value : step.wording.values) {
            words.append(" ").append(number(value));
        }
        items += opentag("li",
                         attribute(step.compares ? "data-at" : "data-on", number(step.position)) + " " +
                             attribute("data-w", words),
                         "");
    }
    std::erase(items, '\n');
    return tag(
        "details", attribute("class", "substeps"),
        tag("summary", "", escape(substepssummary)) + tag("ol", attribute("data-parts", parts), items));
}

// departs: the checked trace departs in this row's lines.
std::string steprow(const lessonstep& s, bool departs) {
    const lessonrow& r = s.row;
    std::string cells = tag("th", attribute("scope", "row"), escape(s.header));
    for (int position = elementarray::first; position <= elementarray::last; ++position) {
        cells += cell(r.values[position].value(), r.marks[static_cast<std::size_t>(position)], false);
    }
    cells += cell(std::nullopt, r.marks[pastend], true);
    cells += opentag("td", attribute("class", "trace"), escape(s.numbers));
    // The row's sentence, the say cell's one paragraph.
    std::string say = tag("p", "", escape(s.sentence));
    if (s.pass) {
        say += substeplist(*s.pass) + exercisetemplate(*s.pass);
    }
    if (r.kind == rowkind::result) {
        say += tag("span", attribute("class", "verdict"), "");  // the step mode's word on a prediction
    }
    if (s.recursion) {
        say += exercisetemplate(*s.recursion);
    }
    if (departs) {
        // Marked by a symbol and words as well as by its colour.
        std::string marked = "<span aria-hidden=\"true\">\u2717 </span>";
        marked += escape(departsnote);
        say += tag("strong", attribute("class", "departsnote"), marked);
    }
    cells += opentag("td", attribute("class", "say"), say);
    std::string classes = "step " + std::string(kindname(r.kind));
    if (r.split != nullptr) {
        classes.append(" ").append(heightclasses(r.split->pivot, "p"));  // the pivot's line across its range
    }
    if (departs) {
        classes.append(" departs");
    }
    std::string attributes = attribute("class", classes) + " " + attribute("data-step", number(r.step));
    if (departs) {
        // The same text as the address that selects the step: a link to it
        // reaches the row with or without the step script.
        attributes.append(" ").append(attribute("id", "step=" + number(r.step)));
    }
    if (!r.outline.empty()) {
        attributes.append(" ").append(attribute("data-outline", r.outline));
    }
    // The row's end tag, as its cells', left to the next row or the end of its body.
    return opentag("tr", attributes, cells) + "\n";
}

std::string predictrow(const lessonstep& s) {
    const lessonrow& r = s.row;
    const splitstep& split = *r.split;
    const prediction& predict = *s.predict;
    const std::string details =
        tag("summary", "", escape(predict.question)) + tag("p", "", escape(predict.answer));
    const std::string attributes =
        attribute("class", "step predict") + " " + attribute("data-step", number(r.step)) + " " +
        attribute("data-first", number(split.first)) + " " + attribute("data-last", number(split.last)) +
        " " + attribute("data-pivot", number(split.pivot)) + " " +
        attribute("data-land", number(split.splitIndex)) + " " + attribute("data-outline", r.outline);
    return tag("tr", attributes,
               tag("td", attribute("colspan", number(columncount)), tag("details", "", details)));
}

std::string headingrow(const lessonstep& prompt) {
    return tag("tr", attribute("class", "heading") + " " + attribute("data-step", number(prompt.row.step)),
               tag("th", attribute("scope", "rowgroup") + " " + attribute("colspan", number(columncount)),
                   escape(prompt.splitheading)));
}

}  // namespace

std::string lessontable(const lesson& taught, std::optional<int> departsat) {
    std::string columns = tag("th", attribute("scope", "col"), "step");
    for (int position = elementarray::first; position <= elementarray::last; ++position) {
        columns += tag("th", attribute("scope", "col"), number(position));
    }
    columns += tag("th", attribute("scope", "col") + " " + attribute("class", "pastend"), "16");
    columns += tag("th", attribute("scope", "col"), escape(tracecolumn));
    columns += tag("th", attribute("scope", "col"), "what happens");

    std::string rows = tag("caption", "", escape(tablecaption));
    rows += tag("thead", "", tag("tr", "", columns));
    // The initial and the sorted array stand alone; each split's rows, from
    // its heading to its result, make one group.
    std::string group;
    for (const lessonstep& s : taught.steps) {
        const bool departs = s.row.step == departsat;
        switch (s.row.kind) {
            case rowkind::initial:
            case rowkind::sorted:
                rows += tag("tbody", "", steprow(s, departs));
                break;
            case rowkind::predict:
                group = headingrow(s) + predictrow(s);
                break;
            case rowkind::pass:
                group += steprow(s, departs);
                break;
            case rowkind::result:
                rows += tag("tbody", attribute("class", "split"), group + steprow(s, departs));
                break;
        }
    }
    std::string attributes = attribute("class", "run");
    if (departsat) {
        // The step mode opens at this step when the address names none.
        attributes.append(" ").append(attribute("data-open-step", number(*departsat)));
    }
    return tag("div", attribute("class", "tablebox"), tag("table", attributes, rows));
}

std::string legend() {
    std::string items;
    for (const swatch& s : swatches) {
        items += tag("li", "",
                     tag("span", attribute("class", "cell " + std::string(s.name)), escape(s.symbol)) +
                         tag("span", "", escape(s.meaning)));
    }
    items += tag("li", "",
                 tag("span", attribute("class", "cell pastend"), escape("16")) +
                     tag("span", "", escape(pastendmeaning)));
    return tag("ul", attribute("class", "legend"), items);
}

std::string outline() {
    std::string items;
    for (std::size_t index = 0; index < outlineparts.size(); ++index) {
        items += tag("li", attribute("data-part", number(static_cast<int>(index + 1))),
                     escape(outlineparts[index]));
    }
    return tag("ol", attribute("class", "outline") + " " + attribute("aria-label", outlinelabel), items);
}

}  // namespace sorttrace
