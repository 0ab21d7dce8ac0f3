#include "htmlpage.h"

#include <cstddef>
#include <vector>

#include "digest.h"
#include "exercisekey.h"
#include "html.h"
#include "lessonrows.h"
#include "lessonwords.h"
#include "marks.h"
#include "mistakes.h"
#include "mistakewords.h"
#include "pageassets.h"
#include "pagedata.h"

namespace sorttrace {
namespace {

constexpr int columncount = 1 + elementarray::size + 1 + 2;

std::string number(int value) {
    return std::to_string(value);
}

// A value as the two classes that give the stylesheet its height, 1 to 250:
// its tens and its units ("t9 u3" for 93), so that a few rules cover every
// value. prefix names them apart for the pivot's line ("pt" and "pu").
std::string heightclasses(int value, std::string_view prefix) {
    std::string classes(prefix);
    classes.append("t").append(number(value / 10)).append(" ");
    classes.append(prefix).append("u").append(number(value % 10));
    return classes;
}

// The rules those classes select: --t and --u for a value, --pt and --pu for
// a row's pivot, which page.css turns into heights.
std::string heightrules() {
    std::string rules;
    for (const std::string_view prefix : {"", "p"}) {
        const std::string tens = std::string(prefix) + "t";
        const std::string units = std::string(prefix) + "u";
        for (int digit = 0; digit <= element::highest / 10; ++digit) {
            rules.append(".").append(tens).append(number(digit)).append("{--").append(tens).append(":");
            rules.append(number(digit)).append("}");
        }
        for (int digit = 0; digit <= 9; ++digit) {
            rules.append(".").append(units).append(number(digit)).append("{--").append(units).append(":");
            rules.append(number(digit)).append("}");
        }
        rules.append("\n");
    }
    return rules;
}

// A cell of three marks or more is "many": where the cells are narrow, its
// symbols stand one to a line. A value's cell is drawn with a bar of its
// height.
std::string cell(std::optional<int> value, const markset& marks, bool past) {
    std::string classes = past ? "cell pastend" : "cell";
    if (value) {
        classes.append(" ").append(heightclasses(*value, ""));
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
    std::string html = tag("td", attribute("class", classes), content);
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

// A pass one comparison at a time, for the step mode to walk: each item
// names the outline's part that does it and the position it looks at.
std::string substeplist(const lessonrow& r) {
    std::string items;
    for (const substep& step : substeps(*r.pass)) {
        items += tag("li",
                     attribute("data-part", number(step.outlinepart)) + " " +
                         attribute("data-at", number(step.position)),
                     escape(substepsentence(*r.split, *r.pass, step)));
    }
    std::erase(items, '\n');
    return tag("details", attribute("class", "substeps"),
               tag("summary", "", escape(substepssummary)) + tag("ol", "", items));
}

std::string question(std::string_view asked, const std::string& words) {
    return tag("p", attribute("data-ask", asked), escape(words));
}

std::string answer(std::string_view asked, std::string_view given, const std::string& words) {
    return tag("p", attribute("data-key", asked) + " " + attribute("data-answer", given), escape(words));
}

std::string mistaken(std::string_view asked, const mistakenanswer& wrong, const passstep& pass) {
    return tag("p",
               attribute("data-for", asked) + " " + attribute("data-answer", number(wrong.answer)) + " " +
                   attribute("data-kind", mistakeof(wrong.mistake).id),
               escape(answernote(wrong, pass)));
}

// The exercise on a pass, inert until the step mode asks it: the questions,
// and the mistake behind each wrong answer that one gives. The right answers
// are the answer key's.
std::string exercise(const lessonrow& r) {
    const passexercise key = exercisefor(*r.split, *r.pass, r.passnumber);
    std::string content = question("left", leftquestion(r));
    for (const mistakenanswer& wrong : key.leftmistakes) {
        content += mistaken("left", wrong, *r.pass);
    }
    content += question("right", rightquestion(r));
    for (const mistakenanswer& wrong : key.rightmistakes) {
        content += mistaken("right", wrong, *r.pass);
    }
    content += question("exchange", exchangequestion(r));
    std::erase(content, '\n');
    return tag("template", attribute("class", "exercise"), content);
}

// The answers to a pass's questions, as the answer key lists them.
std::string passanswers(const lessonrow& r) {
    const passexercise key = exercisefor(*r.split, *r.pass, r.passnumber);
    return answer("left", number(key.leftstop), leftanswer(r)) +
           answer("right", key.rightruns ? number(key.rightstop) : "none", rightanswer(r)) +
           answer("exchange", key.exchanges ? "yes" : "no", exchangeanswer(r));
}

// departs: the checked trace departs in this row's lines.
std::string steprow(const lessonrow& r, bool departs) {
    std::string cells = tag("th", attribute("scope", "row"), escape(rowheader(r)));
    for (int position = elementarray::first; position <= elementarray::last; ++position) {
        cells += cell(r.values[position].value(), r.marks[static_cast<std::size_t>(position)], false);
    }
    cells += cell(std::nullopt, r.marks[pastend], true);
    cells += tag("td", attribute("class", "trace"), escape(rownumbers(r)));
    std::string say = tag("span", attribute("class", "sentence"), escape(rowsentence(r)));
    if (r.kind == rowkind::pass) {
        say += substeplist(r) + exercise(r);
    }
    if (r.kind == rowkind::result) {
        say += tag("span", attribute("class", "verdict"), "");  // the step mode's word on a prediction
    }
    if (departs) {
        // Marked by a symbol and words as well as by its colour.
        std::string marked = "<span aria-hidden=\"true\">\u2717 </span>";
        marked += escape(departsnote);
        say += tag("strong", attribute("class", "departsnote"), marked);
    }
    cells += tag("td", attribute("class", "say"), say);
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
    return tag("tr", attributes, cells);
}

std::string predictrow(const lessonrow& r) {
    const splitstep& split = *r.split;
    const std::string details =
        tag("summary", "", escape(predictquestion(split))) + tag("p", "", escape(predictanswer(split)));
    const std::string attributes =
        attribute("class", "step predict") + " " + attribute("data-step", number(r.step)) + " " +
        attribute("data-first", number(split.first)) + " " + attribute("data-last", number(split.last)) +
        " " + attribute("data-pivot", number(split.pivot)) + " " +
        attribute("data-land", number(split.splitIndex)) + " " + attribute("data-why", predictreason(split)) +
        " " + attribute("data-outline", r.outline);
    // On paper the prompt is a blank to fill; its answer is in the answer key.
    const std::string blank = tag("p", attribute("class", "blank"), escape(predictblank(split)));
    return tag("tr", attributes,
               tag("td", attribute("colspan", number(columncount)), tag("details", "", details) + blank));
}

std::string headingrow(const lessonrow& prompt) {
    return tag("tr", attribute("class", "heading") + " " + attribute("data-step", number(prompt.step)),
               tag("th", attribute("scope", "rowgroup") + " " + attribute("colspan", number(columncount)),
                   escape(splitheading(*prompt.split))));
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

// The quick sort in plain words; the step mode marks the part each row comes from.
std::string outline() {
    std::string items;
    for (std::size_t index = 0; index < outlineparts.size(); ++index) {
        items += tag("li", attribute("data-part", number(static_cast<int>(index + 1))),
                     escape(outlineparts[index]));
    }
    return tag("ol", attribute("class", "outline") + " " + attribute("aria-label", outlinelabel), items);
}

// The kinds the exercise groups wrong answers by: their names, and the rule
// that a wrong answer's own words end with.
std::string mistakekinds() {
    std::string kinds;
    for (const mistake* kind : answerkinds) {
        kinds += tag("p", attribute("data-kind", kind->id) + " " + attribute("data-rule", kind->rule),
                     escape(kind->name));
    }
    return kinds;
}

// Kept at hand in the step controls, which stand at the foot of the window:
// a key to the marks, folded, each symbol on its colour with its words, and
// the outline's parts by number, for where the outline cannot stand beside
// the table. The stylesheet lights the numbers of the parts the step mode
// marks in the outline; a screen reader has the outline itself.
std::string keptathand() {
    std::string marks;
    for (const swatch& s : swatches) {
        marks += tag("li", "",
                     tag("span", attribute("class", "cell " + std::string(s.name)), escape(s.symbol)) +
                         escape(s.word));
    }
    std::string parts = "outline";
    for (std::size_t index = 1; index <= outlineparts.size(); ++index) {
        parts += tag("span", "", number(static_cast<int>(index)));
    }
    return tag("details", attribute("class", "markkey"), tag("summary", "", "marks") + tag("ul", "", marks)) +
           tag("p", attribute("class", "parts") + " aria-hidden=\"true\"", parts);
}
static_assert(outlineparts.size() == 9, "page.css lights the numbers of the outline's parts 1 to 9");

std::string colours(markcolours swatch::*scheme) {
    std::string rules = ":root {";
    for (const swatch& s : swatches) {
        rules.append(" --").append(s.name).append("-fg: ").append((s.*scheme).foreground).append(";");
        rules.append(" --").append(s.name).append("-bg: ").append((s.*scheme).background).append(";");
    }
    return rules + " }";
}

// A marked cell's marks in words, where the cell stands, as rules of style
// made from the swatches, so that they cost the page nothing per cell: a
// mark's class gives its words, which a screen reader reads after the cell's
// symbols and a pointer resting on the cell shows, each symbol with its
// words. The stylesheet places them.
// The words stand in the stylesheet's strings as they are.
static_assert([] {
    for (const swatch& s : swatches) {
        for (const char c : s.word) {
            if (c == '"' || c == '\\' || c == '\n') {
                return false;
            }
        }
    }
    return true;
}());

std::string markwords() {
    std::string rules;
    std::string said;
    std::string shown;
    std::string marked;
    for (std::size_t index = 0; index < swatches.size(); ++index) {
        const swatch& s = swatches[index];
        const std::string n = number(static_cast<int>(index + 1));
        // .pivot{--said1:" (pivot)";--shown1:"P pivot\A"}
        rules.append(".").append(s.name);
        rules.append("{--said").append(n).append(":\" (").append(s.word).append(")\";");
        rules.append("--shown").append(n).append(":\"").append(s.symbol).append(" ").append(s.word);
        rules.append("\\A\"}\n");
        said.append(" var(--said").append(n).append(",\"\")");
        shown.append(" var(--shown").append(n).append(",\"\")");
        marked.append(index == 0 ? "." : ",.").append(s.name);
    }
    rules.append("table.run .marks::after{content:").append(said).append("}\n");
    // Shown, not read again: after the slash, what a screen reader gets of it.
    rules.append("table.run :is(").append(marked).append("):hover::before{content:").append(shown);
    return rules.append(" / \"\"}\n");
}

std::string table(const observedrun& run, std::optional<int> departsat) {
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
    for (const lessonrow& r : lessonrows(run)) {
        const bool departs = r.step == departsat;
        switch (r.kind) {
            case rowkind::initial:
            case rowkind::sorted:
                rows += tag("tbody", "", steprow(r, departs));
                break;
            case rowkind::predict:
                group = headingrow(r) + predictrow(r);
                break;
            case rowkind::pass:
                group += steprow(r, departs);
                break;
            case rowkind::result:
                rows += tag("tbody", attribute("class", "split"), group + steprow(r, departs));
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

// The answers to every prediction and every question of the exercise, by
// step: printed on a page of its own after a worksheet, and the step
// mode's key to the exercise. Screens do without it: the rows say it all.
std::string answerkey(const observedrun& run) {
    std::string splits;
    std::string passes;
    std::string heading;
    int prompt = 0;
    for (const lessonrow& r : lessonrows(run)) {
        switch (r.kind) {
            case rowkind::predict:
                prompt = r.step;
                heading = escape(stepname(r)) + ": " + escape(predictkey(*r.split));
                passes.clear();
                break;
            case rowkind::pass:
                passes += tag("li", attribute("data-step", number(r.step)),
                              tag("p", "", escape(stepname(r))) + passanswers(r));
                break;
            case rowkind::result:
                splits += tag("li", attribute("data-step", number(prompt)),
                              tag("p", "", heading) + tag("ul", "", passes));
                break;
            case rowkind::initial:
            case rowkind::sorted:
                break;
        }
    }
    // Line ends between its paragraphs are no part of its words.
    std::erase(splits, '\n');
    return tag("section",
               attribute("class", "answerkey") + " " + attribute("aria-labelledby", "answerkey-title"),
               tag("h2", attribute("id", "answerkey-title"), escape(answerkeytitle)) +
                   tag("p", "", escape(answerkeyintro)) + tag("ol", "", splits));
}

std::string lesson(const observedrun& run, std::optional<int> departsat) {
    std::string content = tag("h1", "", escape(pagetitle(run)));
    content += tag("p", attribute("class", "intro"), escape(introduction));
    content += legend();
    content += tag("div", attribute("class", "lesson"), outline() + table(run, departsat));
    // Words for the step mode's controls, which the script makes: inert until then.
    content += tag("template", attribute("class", "stepwords"),
                   tag("p", attribute("class", "keys"), escape(stepkeys)) + keptathand());
    content += tag("template", attribute("class", "mistakekinds"), mistakekinds());
    return content;
}

}  // namespace

std::string pagestyle() {
    return colours(&swatch::light) + "\n@media (prefers-color-scheme: dark) { " + colours(&swatch::dark) +
           " }\n" + markwords() + heightrules() + std::string(pagestylesheet);
}

std::string pagecontent(const observedrun& run, std::optional<int> departsat) {
    return lesson(run, departsat) + answerkey(run);
}

std::string runtext(const observedrun& run) {
    // The parser drops a line end just after <pre>: this one, so that the text keeps all of its own.
    std::string text(1, '\n');
    text += escape(run.text);
    // A region, so that the fold's summary may name it: a plain <pre> has no role that takes a name.
    return tag("details", attribute("class", "runtext") + " open",
               tag("summary", attribute("id", "runtext-name"), escape(runtextsummary)) +
                   tag("pre",
                       attribute("id", "trace") + " tabindex=\"0\" " + attribute("role", "region") + " " +
                           attribute("aria-labelledby", "runtext-name"),
                       text));
}

std::string htmlpage(const observedrun& run, std::string_view before, std::optional<int> departsat) {
    // The policy allows the page's one style element and its one script by the
    // hashes of their bytes, and nothing else: no style attribute, no style or
    // script another hand adds. The style is the same for every page, so its
    // hash is taken once.
    static const std::string style = pagestyle();
    static const std::string stylehash = base64sha256(style);
    std::string head = R"(<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="default-src 'none'; style-src 'sha256-)";
    head.append(stylehash).append("'; script-src 'sha256-").append(stepscripthash);
    head.append(R"('; base-uri 'none'; form-action 'none'">
<meta name="viewport" content="width=device-width, initial-scale=1">
)");
    head += tag("title", "", escape(pagetitle(run)));
    head += tag("style", "", style);
    // The script's data, then the script as it is: the policy allows it by the hash of exactly these bytes.
    const std::string body =
        tag("main", "", std::string(before) + lesson(run, departsat) + runtext(run) + answerkey(run)) +
        pagedata() + tag("script", "", stepscript);
    return "<!DOCTYPE html>\n" +
           tag("html", attribute("lang", "en"), tag("head", "", head) + tag("body", "", body));
}

}  // namespace sorttrace
