#include "htmlpage.h"

#include <string>
#include <vector>

namespace sorttrace {

// Okabe-Ito colours, told apart by colour-blind readers; every text colour
// stands at least 4.5:1 against its background.
const std::array<swatch, 6> swatches{{
    {"pivot", "P", "pivot: the first element of the range, which every element is compared with", "#000000",
     "#e69f00"},
    {"left", "L", "left: where the left scan stopped (the trace's left field)", "#000000", "#56b4e9"},
    {"right", "R", "right: where the right scan starts (the trace's right field)", "#000000", "#cc79a7"},
    {"swap", "\u21c4",
     "exchanged: in a pass, the two cells that change places next; in a result, the two the pivot's final "
     "exchange swapped",
     "#000000", "#ffffff"},
    {"settled", "\u2713", "settled: in its final place", "#000000", "#ffffff"},
    {"outside", "\u2219", "outside the range of this split: hatched, and only read", "#3d3d3d", "#e0e0e0"},
}};

namespace {

constexpr int pastend = elementarray::last + 1;  // where a left scan past position 15 stands
constexpr int columncount = 1 + elementarray::size + 1 + 2;

// The colours come as custom properties made from the swatches.
constexpr std::string_view stylesheet = R"(
body { font-family: system-ui, sans-serif; color: #000; background: #fff; margin: 1rem; }
h1 { font-size: 1.4rem; }
ul.legend { list-style: none; padding: 0; display: flex; flex-wrap: wrap; gap: .4rem 1.4rem; }
ul.legend li { display: flex; align-items: center; gap: .4rem; max-width: 24rem; }
table { border-collapse: collapse; margin-top: 1rem; }
caption { text-align: left; font-weight: 600; padding-bottom: .4rem; }
th, td { border: 1px solid #767676; padding: .15rem .3rem; text-align: center; }
thead th { background: #f2f2f2; }
tr.heading th { text-align: left; background: #f2f2f2; padding-top: .5rem; }
th[scope=row] { text-align: left; white-space: nowrap; font-weight: normal; }
.cell { min-width: 2.4em; font-variant-numeric: tabular-nums; }
.value { display: block; font-weight: 600; }
.marks { display: block; font-size: .85em; min-height: 1.2em; letter-spacing: .1em; }
.pastend { border-style: dashed; }
.outside { color: var(--outside-fg); background: repeating-linear-gradient(135deg, #fff 0 4px, var(--outside-bg) 4px 8px); }
.outside .value { font-weight: normal; font-style: italic; }
.settled { box-shadow: inset 0 -5px 0 #009e73; }
.swap { outline: 3px solid #d55e00; outline-offset: -3px; }
.pivot { color: var(--pivot-fg); background: var(--pivot-bg); }
.left { color: var(--left-fg); background: var(--left-bg); }
.right { color: var(--right-fg); background: var(--right-bg); }
.left.right { background: linear-gradient(90deg, var(--left-bg) 50%, var(--right-bg) 50%); }
.pivot.right { background: linear-gradient(90deg, var(--pivot-bg) 50%, var(--right-bg) 50%); }
ul.legend .cell { display: inline-block; border: 1px solid #767676; padding: .1rem .4rem; }
td.trace { font-family: ui-monospace, monospace; white-space: nowrap; }
td.say { text-align: left; min-width: 22rem; }
tr.predict td { text-align: left; }
details summary { cursor: pointer; }
@page { size: landscape; margin: 1cm; }
@media print {
  * { print-color-adjust: exact; -webkit-print-color-adjust: exact; }
  body { margin: 0; font-size: 8pt; }
  td.say { min-width: 0; }
  tr { break-inside: avoid; }
}
)";

std::string tag(std::string_view name, std::string_view attributes, std::string_view content) {
    std::string html;
    html.append("<").append(name);
    if (!attributes.empty()) {
        html.append(" ").append(attributes);
    }
    html.append(">").append(content).append("</").append(name).append(">\n");
    return html;
}

// name="value", the value escaped.
std::string attribute(std::string_view name, std::string_view value) {
    std::string text(name);
    text.append("=\"").append(escape(value)).append("\"");
    return text;
}

std::string number(int value) {
    return std::to_string(value);
}

// The marks of one cell, for positions 1 to 15 and the column past them.
struct cellmarks {
    bool outside = false;
    bool pivot = false;
    bool left = false;
    bool right = false;
    bool swap = false;
    bool settled = false;
};

using rowmarks = std::array<cellmarks, pastend + 1>;  // index 0 unused

std::string cell(std::string_view value, const cellmarks& m, bool past) {
    std::string classes = past ? "cell pastend" : "cell";
    std::string symbols;
    const auto mark = [&](bool on, const swatch& kind) {
        if (on) {
            classes.append(" ").append(kind.name);
            symbols.append(kind.symbol);
        }
    };
    // In legend order: pivot, left, right, exchanged, settled, outside.
    mark(m.pivot, swatches[0]);
    mark(m.left, swatches[1]);
    mark(m.right, swatches[2]);
    mark(m.swap, swatches[3]);
    mark(m.settled, swatches[4]);
    mark(m.outside, swatches[5]);
    return tag("td", attribute("class", classes),
               tag("span", attribute("class", "value"), escape(value)) +
                   tag("span", attribute("class", "marks"), escape(symbols)));
}

std::string row(std::string_view kind, std::string_view header, const elementarray& values,
                const rowmarks& marks, std::string_view trace, std::string_view say) {
    std::string cells = tag("th", attribute("scope", "row"), escape(header));
    for (int position = elementarray::first; position <= elementarray::last; ++position) {
        cells += cell(number(values[position].value()), marks[static_cast<std::size_t>(position)], false);
    }
    cells += cell(marks[pastend].left ? "\u2014" : "", marks[pastend], true);
    cells += tag("td", attribute("class", "trace"), escape(trace));
    cells += tag("td", attribute("class", "say"), escape(say));
    return tag("tr", attribute("class", kind), cells);
}

rowmarks rangemarks(const splitstep& split) {
    rowmarks marks{};
    for (int position = elementarray::first; position <= elementarray::last; ++position) {
        cellmarks& m = marks[static_cast<std::size_t>(position)];
        m.outside = position < split.first || position > split.last;
        m.settled = split.settledbefore[static_cast<std::size_t>(position)];
    }
    marks[static_cast<std::size_t>(split.first)].pivot = true;
    return marks;
}

std::string passsentence(const splitstep& split, const passstep& pass) {
    const std::string pivot = number(split.pivot);
    std::string say;
    if (pass.left > split.last) {
        say = "left runs past the end of the range to " + number(pass.left) +
              ", where the range has no element: the trace shows 0 for it";
    } else if (pass.left > pass.right) {
        say = "left runs past right to " + number(pass.left);
    } else {
        say = "left stops at " + number(pass.left) + ": " + number(pass.aleft) + " is not below " + pivot;
    }
    if (pass.exchanges) {
        say += "; right stops at " + number(pass.rightstop) + ": " +
               number(pass.state[pass.rightstop].value()) + " is below " + pivot + "; they are exchanged";
    } else {
        say += pass.rightstop == pass.right ? "; right stays at " + number(pass.right)
                                            : "; right moves down to " + number(pass.rightstop);
        say += ": the scans have crossed, so the pass ends";
    }
    return say;
}

std::string passrow(const splitstep& split, const passstep& pass, std::size_t index) {
    rowmarks marks = rangemarks(split);
    marks[static_cast<std::size_t>(pass.left)].left = true;
    marks[static_cast<std::size_t>(pass.right)].right = true;
    if (pass.exchanges) {
        marks[static_cast<std::size_t>(pass.left)].swap = true;
        marks[static_cast<std::size_t>(pass.rightstop)].swap = true;
    }
    const std::string trace = number(pass.left) + " " + number(pass.aleft) + " " + number(pass.right) + " " +
                              number(pass.aright) + " " + number(pass.pivot);
    return row("pass", "pass " + number(static_cast<int>(index + 1)), pass.state, marks, trace,
               passsentence(split, pass));
}

std::string resultrows(const splitstep& split) {
    const std::string pivot = number(split.pivot);
    const std::string place = number(split.splitIndex);
    const std::string predict =
        tag("summary", "", escape("Predict: where does the pivot " + pivot + " land? Open for the answer.")) +
        tag("p", "",
            escape("At position " + place + ": the values of the range below " + pivot +
                   " stand to its left, " + "and the others to its right."));
    std::string rows = tag("tr", attribute("class", "predict"),
                           tag("td", attribute("colspan", number(columncount)), tag("details", "", predict)));

    rowmarks marks = rangemarks(split);
    marks[static_cast<std::size_t>(split.first)].pivot = false;
    cellmarks& landed = marks[static_cast<std::size_t>(split.splitIndex)];
    landed.pivot = true;
    landed.settled = true;
    std::string say = pivot + " is in its final place, position " + place;
    if (split.splitIndex != split.first) {
        landed.swap = true;
        marks[static_cast<std::size_t>(split.first)].swap = true;
        say += ", exchanged with the " + number(split.result[split.first].value()) + " that stood there";
    } else {
        say += ", where it stood";
    }
    rows += row("result", "result", split.result, marks, place + " " + pivot, say);
    return rows;
}

std::string legend() {
    std::string items;
    for (const swatch& kind : swatches) {
        items += tag("li", "",
                     tag("span", attribute("class", "cell " + std::string(kind.name)), escape(kind.symbol)) +
                         tag("span", "", escape(kind.meaning)));
    }
    items += tag(
        "li", "",
        tag("span", attribute("class", "cell pastend"), escape("16")) +
            tag("span", "", escape("past position 15: a left scan that runs past the array stands here")));
    return tag("ul", attribute("class", "legend"), items);
}

std::string colours() {
    std::string rules = ":root {";
    for (const swatch& kind : swatches) {
        rules.append(" --").append(kind.name).append("-fg: ").append(kind.foreground).append(";");
        rules.append(" --").append(kind.name).append("-bg: ").append(kind.background).append(";");
    }
    return rules + " }";
}

}  // namespace

std::string escape(std::string_view text) {
    std::string html;
    html.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                html += "&amp;";
                break;
            case '<':
                html += "&lt;";
                break;
            case '>':
                html += "&gt;";
                break;
            case '"':
                html += "&quot;";
                break;
            case '\'':
                html += "&#39;";
                break;
            default:
                html += c;
        }
    }
    return html;
}

std::string htmlpage(const observedrun& run) {
    std::string initial;
    for (const element value : run.initial) {
        initial.append(initial.empty() ? "" : " ").append(number(value.value()));
    }
    const std::string title = "Quick sort of " + initial;

    std::string head = tag("title", "", escape(title));
    head.insert(0, R"(<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="default-src 'none'; style-src 'unsafe-inline'; base-uri 'none'; form-action 'none'">
<meta name="viewport" content="width=device-width, initial-scale=1">
)");
    head += tag("style", "", colours() + std::string(stylesheet));

    std::string columns = tag("th", attribute("scope", "col"), "step");
    for (int position = elementarray::first; position <= elementarray::last; ++position) {
        columns += tag("th", attribute("scope", "col"), number(position));
    }
    columns += tag("th", attribute("scope", "col") + " " + attribute("class", "pastend"), "16");
    columns +=
        tag("th", attribute("scope", "col"), escape("trace: left, a(left), right, a(right), a(a'first)"));
    columns += tag("th", attribute("scope", "col"), "what happens");

    std::string body = tag("h1", "", escape(title));
    body +=
        tag("p", "",
            escape("Each row shows the 15 positions of the array as they stand when the quick sort writes "
                   "that line of its trace. Every split partitions its range around its first element, "
                   "the pivot; each pass moves the left scan up past smaller elements and the right scan "
                   "down past the others, and exchanges the two elements where they stop."));
    body += legend();

    std::string table = tag("caption", "", escape("The array at every step of the quick sort"));
    table += tag("thead", "", tag("tr", "", columns));
    table +=
        tag("tbody", "",
            row("initial", "initial array", run.initial, rowmarks{}, "", "the array the run starts with"));
    for (const splitstep& split : run.splits) {
        std::string rows =
            tag("tr", attribute("class", "heading"),
                tag("th", attribute("scope", "rowgroup") + " " + attribute("colspan", number(columncount)),
                    escape("split of " + number(split.first) + ".." + number(split.last) + ", pivot " +
                           number(split.pivot))));
        for (std::size_t index = 0; index < split.passes.size(); ++index) {
            rows += passrow(split, split.passes[index], index);
        }
        rows += resultrows(split);
        table += tag("tbody", attribute("class", "split"), rows);
    }
    rowmarks done{};
    for (int position = elementarray::first; position <= elementarray::last; ++position) {
        done[static_cast<std::size_t>(position)].settled = true;
    }
    table +=
        tag("tbody", "", row("sorted", "sorted array", run.sorted, done, "", "every element is settled"));
    body += tag("table", "", table);

    std::string page = "<!DOCTYPE html>\n";
    page += tag("html", attribute("lang", "en"), tag("head", "", head) + tag("body", "", body));
    return page;
}

}  // namespace sorttrace
