/*
 * Builds one self-contained HTML page from an observed run: a title, an introduction, a legend, an
 * outline of the sort and a table with a row for each step. table walks the splits in order and
 * hands a running step number to the row builders; these set marks on a row of cells, put the step
 * into words and leave the cells to row. The markup is put together by tag, which takes finished
 * content, so plain text has to go through escape or attribute first. The swatches give the marks
 * their class names, symbols, legend entries and colours.
 */
#include "htmlpage.h"

#include <bitset>
#include <string>
#include <vector>

#include "pageassets.h"

namespace sorttrace {

// Okabe-Ito colours, told apart by colour-blind readers; every text colour
// stands at least 4.5:1 against its background, in both schemes.
const std::array<swatch, markcount> swatches{{
    {"pivot",
     "P",
     "pivot: the element at the first position of the split's range, which every element is compared with",
     {"#000000", "#e69f00"},
     {"#000000", "#e69f00"}},
    {"left",
     "L",
     "left: where the left scan stopped (the trace's left field)",
     {"#000000", "#56b4e9"},
     {"#000000", "#56b4e9"}},
    {"leftpass",
     "\u2192",
     "passed over by the left scan: below the pivot",
     {"#000000", "#d4ebf9"},
     {"#ffffff", "#1f4e6e"}},
    {"right",
     "R",
     "right: where the right scan starts (the trace's right field)",
     {"#000000", "#d98cb8"},
     {"#000000", "#d98cb8"}},
    {"rightpass",
     "\u2190",
     "passed over by the right scan: not below the pivot",
     {"#000000", "#f2dcea"},
     {"#ffffff", "#6b2f52"}},
    {"rightstop", "\u21e4", "where the right scan stops", {"#000000", "#ffffff"}, {"#f0f0f0", "#121212"}},
    {"swap",
     "\u21c4",
     "exchanged: in a pass, the two cells that change places next; in a result, the pivot's final exchange",
     {"#000000", "#ffffff"},
     {"#f0f0f0", "#121212"}},
    {"settled", "\u2713", "settled: in its final place", {"#000000", "#ffffff"}, {"#f0f0f0", "#121212"}},
    {"outside",
     "\u2219",
     "outside this split's range (hatched): not part of it",
     {"#3d3d3d", "#e0e0e0"},
     {"#c8c8c8", "#2b2b2b"}},
}};

namespace {

constexpr int pastend = elementarray::last + 1;  // where a left scan past position 15 stands
// Step header, fifteen positions, the column past them, then trace and words: 1 + 15 + 1 + 2 = 19.
// Rows of one wide cell span this many, so a column added in row and table has to be counted here.
constexpr int columncount = 1 + elementarray::size + 1 + 2;

std::string number(int value) {
    return std::to_string(value);
}

// A mark's value is its index in swatches, so the two must be kept in the same order; a mark moved
// alone would take another's colours and symbol.
const swatch& kind(mark m) {
    return swatches[static_cast<std::size_t>(m)];
}

// The marks of one cell, a bit per kind.
class markset {
public:
    void set(mark m, bool on = true) { bits_.set(static_cast<std::size_t>(m), on); }
    [[nodiscard]] bool has(mark m) const { return bits_.test(static_cast<std::size_t>(m)); }

private:
    std::bitset<markcount> bits_;
};

// Positions 1 to 15 and the column past them; index 0 unused.
using rowmarks = std::array<markset, pastend + 1>;

markset& at(rowmarks& marks, int position) {
    return marks[static_cast<std::size_t>(position)];
}

std::string cell(std::string_view value, const markset& marks, bool past) {
    std::string classes = past ? "cell pastend" : "cell";
    std::string symbols;
    // Marks are added in swatch order, not in the order they were set: a cell marked swap and then
    // pivot still gets the classes "cell pivot swap".
    for (std::size_t index = 0; index < markcount; ++index) {
        const auto m = static_cast<mark>(index);
        if (marks.has(m)) {
            classes.append(" ").append(kind(m).name);
            symbols.append(kind(m).symbol);
        }
    }
    return tag("td", attribute("class", classes),
               tag("span", attribute("class", "value"), escape(value)) +
                   tag("span", attribute("class", "marks"), escape(symbols)));
}

// What a step row is made of, besides its cells.
struct steprow {
    std::string_view kind;     // "initial", "pass", "result" or "sorted"
    int step = 0;              // its number in the step mode
    std::string_view outline;  // the outline parts it comes from, as "2 3 4"
    std::string header;
    std::string trace;
    std::string say;
};

std::string row(const steprow& r, const elementarray& values, const rowmarks& marks) {
    std::string cells = tag("th", attribute("scope", "row"), escape(r.header));
    for (int position = elementarray::first; position <= elementarray::last; ++position) {
        cells += cell(number(values[position].value()), marks[static_cast<std::size_t>(position)], false);
    }
    // No element stands past the array, so this column shows a dash when left is there and stays
    // blank otherwise.
    cells += cell(marks[pastend].has(mark::left) ? "\u2014" : "", marks[pastend], true);
    cells += tag("td", attribute("class", "trace"), escape(r.trace));
    std::string say = escape(r.say);
    if (r.kind == "result") {
        say += tag("span", attribute("class", "verdict"), "");  // the step mode's word on a prediction
    }
    cells += tag("td", attribute("class", "say"), say);
    std::string classes = "step ";
    classes += r.kind;
    std::string attributes = attribute("class", classes) + " " + attribute("data-step", number(r.step));
    if (!r.outline.empty()) {
        attributes.append(" ").append(attribute("data-outline", r.outline));
    }
    return tag("tr", attributes, cells);
}

// settled is indexed by position like the marks, so it needs entries up to index 15, with the one
// at 0 unused here. The column past the end gets neither mark.
rowmarks rangemarks(const splitstep& split, const std::vector<bool>& settled) {
    rowmarks marks{};
    for (int position = elementarray::first; position <= elementarray::last; ++position) {
        at(marks, position).set(mark::outside, position < split.first || position > split.last);
        at(marks, position).set(mark::settled, settled[static_cast<std::size_t>(position)]);
    }
    return marks;
}

// What the left scan did in this pass, in words.
std::string leftsentence(const splitstep& split, const passstep& pass) {
    const std::string pivot = number(split.pivot);
    const std::string from = number(pass.leftstart);
    const std::string to = number(pass.left);
    // Arises after an exchange of neighbours: with left at 4 and right stopping at 5, left steps
    // to 5 and right to 4. Position 5 now holds the element that was not below the pivot, so left
    // does not move again.
    if (pass.leftstart > pass.right) {
        return "left stands at " + to + ", already past right at " + number(pass.right) +
               ": the exchange's step put it there";
    }
    // Tested before left > right, which is true here as well, since right lies inside the range;
    // in the other order this case would get the wrong sentence.
    if (pass.left > split.last) {
        return "left moves up from " + from + " past the end of the range to " + to +
               ", where the range has no element: the trace shows 0 for it";
    }
    if (pass.left > pass.right) {
        return "left moves up from " + from + " past right to " + to + ": the elements it passes are below " +
               pivot;
    }
    const std::string stop = number(pass.aleft) + " is not below " + pivot;
    if (pass.left == pass.leftstart) {
        return "left stays at " + to + ": " + stop;
    }
    return "left moves up from " + from + " to " + to + ": " + stop;
}

// What the right scan did, and how the pass ends.
std::string rightsentence(const splitstep& split, const passstep& pass) {
    const std::string pivot = number(split.pivot);
    const std::string from = number(pass.right);
    const std::string to = number(pass.rightstop);
    // The pass's state is the array before its exchange, so the element at rightstop is still the
    // one below the pivot that stopped the scan. With left 4 and rightstop 9 the sentence sends
    // left to 5 and right to 8, where the next pass starts.
    if (pass.exchanges) {
        const std::string stop = number(pass.state[pass.rightstop].value()) + " is below " + pivot;
        const std::string moved = pass.rightstop == pass.right
                                      ? "right stays at " + from
                                      : "right moves down from " + from + " to " + to;
        return moved + ": " + stop + "; they are exchanged; left moves on to " + number(pass.left + 1) +
               " and right to " + number(pass.rightstop - 1);
    }
    if (pass.left > pass.right) {
        return "right stays at " + from + ": the scans have already crossed, so the pass ends";
    }
    // Right found nothing below the pivot on its way down to left. The element at left is not
    // below the pivot either, so the scan passes it and stops one lower: from 7 with left at 4, it
    // stops at 3.
    return "right moves down from " + from + " past left to " + to +
           ": the scans have crossed, so the pass ends";
}

std::string passrow(const splitstep& split, const passstep& pass, std::size_t index, int step) {
    rowmarks marks = rangemarks(split, split.settledbefore);
    at(marks, split.first).set(mark::pivot);
    // From leftstart 2 to left 5, positions 2, 3 and 4 are marked as passed; where left did not
    // move, none are. left may be 16, the index that rowmarks keeps for the column past the end.
    for (int position = pass.leftstart; position < pass.left; ++position) {
        at(marks, position).set(mark::leftpass);
    }
    at(marks, pass.left).set(mark::left);
    at(marks, pass.right).set(mark::right);
    // Right's starting place counts as passed when the scan leaves it: from 9 to 7, positions 8
    // and 9 are marked, and 9 carries the right mark too.
    for (int position = pass.rightstop + 1; position <= pass.right; ++position) {
        at(marks, position).set(mark::rightpass);
    }
    // Once the scans have crossed the right scan does not run, so it stops nowhere.
    at(marks, pass.rightstop).set(mark::rightstop, pass.left <= pass.right);
    if (pass.exchanges) {
        at(marks, pass.left).set(mark::swap);
        at(marks, pass.rightstop).set(mark::swap);
    }
    // The outline numbers name the items that outline writes: a pass that ends the scans stops at
    // part 5, the crossing, and one that exchanges goes on to part 6.
    steprow r{"pass",
              step,
              pass.exchanges ? "2 3 4 5 6" : "2 3 4 5",
              "pass " + number(static_cast<int>(index + 1)),
              number(pass.left) + " " + number(pass.aleft) + " " + number(pass.right) + " " +
                  number(pass.aright) + " " + number(pass.pivot),
              leftsentence(split, pass) + "; " + rightsentence(split, pass)};
    return row(r, pass.state, marks);
}

std::string predictrow(const splitstep& split, int step) {
    const std::string pivot = number(split.pivot);
    // The pivot lands after the elements below it, so its distance from the range's start is their
    // number: a range from 3 with splitIndex 6 has 3 elements below the pivot.
    const int below = split.splitIndex - split.first;
    const std::string answer =
        "At position " + number(split.splitIndex) + ": " +
        (below == 0 ? "no element of the range is below " + pivot + ", so all the others stand to its right."
                    : number(below) + (below == 1 ? " element" : " elements") + " of the range " +
                          (below == 1 ? "is" : "are") + " below " + pivot +
                          " and stand to its left, the others to its right.");
    // Why the pivot lands where it does, for the step mode's word on a wrong prediction.
    const std::string first = number(split.first);
    const std::string why =
        below == 0 ? "no element of the range is below " + pivot +
                         ", so it stays where it stood, at the range's first position " + first
                   : (below == 1 ? "1 element of the range is" : number(below) + " elements of the range are") +
                         " below " + pivot + ", so it lands " + number(below) + (below == 1 ? " place" : " places") +
                         " after the range's first position " + first + ", at " + number(split.splitIndex);
    const std::string details =
        tag("summary", "", escape("Predict: where will the pivot " + pivot + " land? Open for the answer.")) +
        tag("p", "", escape(answer));
    const std::string attributes =
        attribute("class", "step predict") + " " + attribute("data-step", number(step)) + " " +
        attribute("data-first", first) + " " + attribute("data-last", number(split.last)) + " " +
        attribute("data-pivot", pivot) + " " + attribute("data-land", number(split.splitIndex)) + " " +
        attribute("data-why", why) + " " + attribute("data-outline", "1");
    return tag("tr", attributes,
               tag("td", attribute("colspan", number(columncount)), tag("details", "", details)));
}

std::string resultrow(const splitstep& split, int step) {
    const std::string pivot = number(split.pivot);
    const std::string place = number(split.splitIndex);
    rowmarks marks = rangemarks(split, split.settledafter);
    at(marks, split.splitIndex).set(mark::pivot);
    std::string say = pivot + " is in its final place, position " + place;
    // split.result is the array after the exchange, so the first position now holds the element
    // that stood at splitIndex. A pivot that stays where it stood gets no exchange marks.
    if (split.splitIndex != split.first) {
        at(marks, split.splitIndex).set(mark::swap);
        at(marks, split.first).set(mark::swap);
        say += ", exchanged with the " + number(split.result[split.first].value()) + " that stood there";
    } else {
        say += ", where it stood";
    }
    // The parts of one position this result makes need no split of their own.
    if (split.splitIndex - 1 == split.first) {
        say += "; position " + number(split.first) + " is a part of one position, so it is settled too";
    }
    if (split.splitIndex + 1 == split.last) {
        say += "; position " + number(split.last) + " is a part of one position, so it is settled too";
    }
    const steprow r{"result", step, "7 8 9", "result", place + " " + pivot, say};
    return row(r, split.result, marks);
}

std::string legend() {
    std::string items;
    for (const swatch& s : swatches) {
        items += tag("li", "",
                     tag("span", attribute("class", "cell " + std::string(s.name)), escape(s.symbol)) +
                         tag("span", "", escape(s.meaning)));
    }
    items += tag(
        "li", "",
        tag("span", attribute("class", "cell pastend"), escape("16")) +
            tag("span", "", escape("past position 15: a left scan that runs past the array stands here")));
    return tag("ul", attribute("class", "legend"), items);
}

// The quick sort in plain words; the step mode marks the part each row comes from.
std::string outline() {
    // The rows refer to these parts by their number from 1: the prediction to 1, a pass to 2 to 6,
    // a result to 7 to 9. A part added or moved here means changing those strings too.
    constexpr std::array<std::string_view, 9> parts{
        "Split a range: its first element is the pivot; left starts just after it, right at the range's end.",
        "Left scan: left moves up while its element is below the pivot.",
        "Write the pass trace: left, a(left), right, a(right) and the pivot.",
        "Right scan: right moves down while its element is not below the pivot, as long as it is not past "
        "left.",
        "Crossed? If left is past right, the passes end.",
        "Otherwise exchange the elements at left and right, move left up one and right down one, and start "
        "the "
        "next pass.",
        "Final exchange: the pivot changes places with the element at right, its final place, splitIndex.",
        "Write splitIndex and the pivot.",
        "Quick sort the part left of splitIndex completely, then the part right of it; a part of fewer than "
        "two "
        "positions is already sorted.",
    };
    std::string items;
    for (std::size_t index = 0; index < parts.size(); ++index) {
        items += tag("li", attribute("data-part", number(static_cast<int>(index + 1))), escape(parts[index]));
    }
    return tag("ol",
               attribute("class", "outline") + " " + attribute("aria-label", "What the quick sort does"),
               items);
}

// scheme picks the light or the dark pair, so one loop can write either set. The pivot's entry
// becomes the variables --pivot-fg and --pivot-bg; renaming a swatch therefore renames its
// variables and its cell class together.
std::string colours(markcolours swatch::*scheme) {
    std::string rules = ":root {";
    for (const swatch& s : swatches) {
        rules.append(" --").append(s.name).append("-fg: ").append((s.*scheme).foreground).append(";");
        rules.append(" --").append(s.name).append("-bg: ").append((s.*scheme).background).append(";");
    }
    return rules + " }";
}

std::string table(const observedrun& run) {
    std::string columns = tag("th", attribute("scope", "col"), "step");
    for (int position = elementarray::first; position <= elementarray::last; ++position) {
        columns += tag("th", attribute("scope", "col"), number(position));
    }
    columns += tag("th", attribute("scope", "col") + " " + attribute("class", "pastend"), "16");
    columns += tag("th", attribute("scope", "col"),
                   escape("trace: left, a(left), right, a(right), a(a'first) = the pivot"));
    columns += tag("th", attribute("scope", "col"), "what happens");

    std::string rows = tag("caption", "", escape("The array at every step of the quick sort"));
    rows += tag("thead", "", tag("tr", "", columns));
    // A run of one split with two passes numbers its rows 0 for the initial array, 1 for heading
    // and prediction, 2 and 3 for the passes, 4 for the result and 5 for the sorted array.
    int step = 0;
    rows += tag("tbody", "",
                row({"initial", step++, "", "initial array", "", "the array the run starts with"},
                    run.initial, rowmarks{}));
    for (const splitstep& split : run.splits) {
        // The heading has to be built before the prediction raises step, so that both carry the
        // same number and belong to one step.
        std::string group =
            tag("tr", attribute("class", "heading") + " " + attribute("data-step", number(step)),
                tag("th", attribute("scope", "rowgroup") + " " + attribute("colspan", number(columncount)),
                    escape("split of " + number(split.first) + ".." + number(split.last) + ", pivot " +
                           number(split.pivot))));
        group += predictrow(split, step++);
        for (std::size_t index = 0; index < split.passes.size(); ++index) {
            group += passrow(split, split.passes[index], index, step++);
        }
        group += resultrow(split, step++);
        rows += tag("tbody", attribute("class", "split"), group);
    }
    rowmarks done{};
    for (int position = elementarray::first; position <= elementarray::last; ++position) {
        at(done, position).set(mark::settled);
    }
    rows += tag("tbody", "",
                row({"sorted", step, "", "sorted array", "", "every element is settled"}, run.sorted, done));
    return tag("div", attribute("class", "tablebox"), tag("table", attribute("class", "run"), rows));
}

}  // namespace

// content goes in as it is, so it must be markup or text already escaped. The line end comes after
// the closing tag, not inside the element, which keeps the script's bytes as its hash expects.
// Elements without a closing tag, such as meta, cannot be made with it.
std::string tag(std::string_view name, std::string_view attributes, std::string_view content) {
    std::string html;
    html.append("<").append(name);
    if (!attributes.empty()) {
        html.append(" ").append(attributes);
    }
    html.append(">").append(content).append("</").append(name).append(">\n");
    return html;
}

// Escapes the value itself: pass plain text, because text escaped before would have its ampersands
// escaped a second time.
std::string attribute(std::string_view name, std::string_view value) {
    std::string text(name);
    text.append("=\"").append(escape(value)).append("\"");
    return text;
}

std::string escape(std::string_view text) {
    std::string html;
    html.reserve(text.size());
    // One pass over the bytes, so the ampersand of an entity just written is not escaped again.
    // Both quotes are covered, for use in attributes; the bytes of UTF-8 characters above ASCII
    // fall to the default and pass unchanged.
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

std::string pagetitle(const observedrun& run) {
    std::string title = "Quick sort of";
    for (const element value : run.initial) {
        title.append(" ").append(number(value.value()));
    }
    return title;
}

std::string pagestyle() {
    // Both colour sets are :root rules of equal weight, so the dark one has to come second to win
    // when the reader's scheme is dark.
    return colours(&swatch::light) + "\n@media (prefers-color-scheme: dark) { " + colours(&swatch::dark) +
           " }\n" + std::string(pagestylesheet);
}

std::string pagecontent(const observedrun& run) {
    std::string content = tag("h1", "", escape(pagetitle(run)));
    content += tag(
        "p", attribute("class", "intro"),
        escape(
            "Each row shows the 15 positions of the array as they stand when the quick sort writes that line "
            "of its trace. Every split partitions its range around its first element, the pivot. In each "
            "pass "
            "the left scan moves up past smaller elements and the right scan down past the others; where "
            "they "
            "stop before crossing, the two elements are exchanged, and left then moves up one place and "
            "right "
            "down one before the next pass begins. The trace column repeats the pass's five numbers: left, "
            "the element at "
            "left, right, the element at right, and a(a'first), the pivot: the element at the first position "
            "of "
            "the split's range."));
    content += legend();
    content += tag("div", attribute("class", "lesson"), outline() + table(run));
    return content;
}

// before is put ahead of the page's heading as it is, so the caller must hand over finished
// markup, or an empty text for the run alone.
std::string htmlpage(const observedrun& run, std::string_view before) {
    // The policy loads nothing from outside, allows inline styles and runs a script only if its
    // SHA-256 matches. It stands ahead of the style and the script because a policy in a meta
    // element does not reach back to what precedes it.
    std::string head = R"(<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="default-src 'none'; style-src 'unsafe-inline'; script-src 'sha256-)";
    // stepscripthash must be the Base64 SHA-256 of stepscript, byte for byte; after a change to
    // one of them alone the browser refuses to run the script.
    head.append(stepscripthash).append(R"('; base-uri 'none'; form-action 'none'">
<meta name="viewport" content="width=device-width, initial-scale=1">
)");
    head += tag("title", "", escape(pagetitle(run)));
    head += tag("style", "", pagestyle());
    // The script goes in as it is: the policy allows it by the hash of exactly these bytes.
    const std::string body =
        tag("main", "", std::string(before) + pagecontent(run)) + tag("script", "", stepscript);
    return "<!DOCTYPE html>\n" +
           tag("html", attribute("lang", "en"), tag("head", "", head) + tag("body", "", body));
}

}  // namespace sorttrace
