#include "simplepage.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "answerkey.h"
#include "costsection.h"
#include "digest.h"
#include "html.h"
#include "htmlpage.h"
#include "marks.h"
#include "mistakewords.h"
#include "pageassets.h"
#include "pagedata.h"
#include "pagestyle.h"
#include "pagetemplates.h"
#include "simplekey.h"
#include "simplekeywords.h"
#include "simplepagewords.h"
#include "simplesortwords.h"

namespace sorttrace {
namespace {

std::string number(int value) {
    return std::to_string(value);
}

// A position's symbols, in the order of the marks (settled first, as the
// quick sort's cells have it), and their classes.
struct cellmarks {
    std::string classes;
    std::string symbols;
};

cellmarks marksofcell(const markset& marks) {
    cellmarks shown;
    for (std::size_t index = 0; index < markcount; ++index) {
        const swatch& s = swatchof(static_cast<mark>(index));
        if (marks.has(s.kind)) {
            shown.classes.append(" ").append(s.name);
            shown.symbols.append(s.symbol);
        }
    }
    return shown;
}

// A value's cell, drawn with a bar of its height as the quick sort's are,
// written tight: its end tag left to the next cell.
std::string cell(int value, const markset& marks) {
    const cellmarks shown = marksofcell(marks);
    std::string content = number(value);
    if (!shown.symbols.empty()) {
        content += tag("span", attribute("class", "marks"), escape(shown.symbols));
    }
    std::string html = opentag("td", attribute("class", heightclasses(value, "") + shown.classes), content);
    std::erase(html, '\n');
    return html;
}

// A sub-step as the step script walks it, in the row's own cells. Its
// words are its pattern's key and numbers (data-w), which the script words
// from the page's patterns. Its array: the values (data-v), written only
// where they differ from the sub-step before, and its marks (data-m) as
// runs of positions that carry the same ones, "first-last:symbols" or
// "position:symbols", by the symbols of the key to the marks. A compare is
// counted among the row's comparisons (data-at, its first position); the
// other sub-steps are not (data-on).
std::string stepdata(const simplelesson& taught, const simplerow& row, const simplestep& step,
                     const elementarray* before) {
    const substepwording wording = simplestepwords(taught.sort, row, step);
    std::string words(wording.key);
    for (const int value : wording.values) {
        words.append(" ").append(number(value));
    }
    std::string attributes =
        attribute(step.kind == simplestepkind::compare ? "data-at" : "data-on", number(step.first));
    attributes.append(" ").append(attribute("data-w", words));
    if (before == nullptr || !std::equal(before->begin(), before->end(), step.values.begin())) {
        std::string values;
        for (int position = elementarray::first; position <= elementarray::last; ++position) {
            values.append(position == elementarray::first ? "" : " ")
                .append(number(step.values[position].value()));
        }
        attributes.append(" ").append(attribute("data-v", values));
    }
    std::string marks;
    for (int position = elementarray::first; position <= elementarray::last;) {
        const std::string symbols = marksofcell(step.marks[static_cast<std::size_t>(position)]).symbols;
        int last = position;
        while (last < elementarray::last &&
               marksofcell(step.marks[static_cast<std::size_t>(last) + 1]).symbols == symbols) {
            ++last;
        }
        if (!symbols.empty()) {
            marks.append(marks.empty() ? "" : " ").append(number(position));
            if (last > position) {
                marks.append("-").append(number(last));
            }
            marks.append(":").append(symbols);
        }
        position = last + 1;
    }
    attributes.append(" ").append(attribute("data-m", marks));
    return attributes;
}

std::string substeps(const simplelesson& taught, const simplerow& row) {
    std::string items;
    const elementarray* before = nullptr;
    for (const simplestep& step : row.steps) {
        items += opentag("li", stepdata(taught, row, step, before), "");
        before = &step.values;
    }
    std::erase(items, '\n');
    return tag("details", attribute("class", "substeps"),
               tag("summary", "", escape(simplepagewords.substeps)) + tag("ol", "", items));
}

// The row's questions, asked before it shows in the exercise, and the
// mistake behind each wrong answer one of them gives.
std::string rowexercise(const simplelesson& taught, std::size_t index) {
    std::vector<std::pair<std::string_view, question>> asked;
    for (const simplequestion& q : simplequestionsof(taught, index)) {
        question worded;
        worded.asked = simpleasked(q);
        worded.given = simplegiven(q, q.answer);
        worded.answer = simpleanswer(q);
        for (const simplewrong& wrong : q.wrong) {
            worded.mistaken.push_back(
                {simplegiven(q, wrong.answer), wrong.mistaken->id, simplewrongwords(q, wrong)});
        }
        asked.emplace_back(q.id, std::move(worded));
    }
    return asked.empty() ? std::string() : exercisetemplate(asked);
}

// A row of the table: its header, its cells and its sentence, with, but for
// the initial and the sorted array, its sub-steps and its exercise below.
std::string steprow(int step, std::string_view kind, std::string_view header, const elementarray& values,
                    const rowmarks& marks, std::string_view say) {
    std::string cells = tag("th", attribute("scope", "row"), escape(header));
    for (int position = elementarray::first; position <= elementarray::last; ++position) {
        cells += cell(values[position].value(), marks[static_cast<std::size_t>(position)]);
    }
    cells += opentag("td", attribute("class", "say"), say);
    return opentag(
               "tr",
               attribute("class", "step " + std::string(kind)) + " " + attribute("data-step", number(step)),
               cells) +
           "\n";
}

std::string_view rowkindname(sortkind sort) {
    switch (sort) {
        case sortkind::exchange:
            return "sweep";
        case sortkind::insertion:
            return "insert";
        case sortkind::quick:  // not a simple sort: simplelessonof refuses it
        case sortkind::selection:
            break;
    }
    return "fill";
}

}  // namespace

std::string simpletable(const simplelesson& taught) {
    const simplesortpagewords& words = simplepagewordsof(taught.sort);
    std::string columns = tag("th", attribute("scope", "col"), escape(words.rowcolumn));
    for (int position = elementarray::first; position <= elementarray::last; ++position) {
        columns += tag("th", attribute("scope", "col"), number(position));
    }
    columns += tag("th", attribute("scope", "col"), escape(simplepagewords.saycolumn));

    // Numbered from 0, the initial array, as the lesson page's steps are.
    const rowmarks unmarked{};
    int step = 0;
    std::string rows = steprow(step, "initial", simplepagewords.initial, taught.initial, unmarked,
                               tag("p", "", escape(simplepagewords.initialsay)));
    for (std::size_t index = 0; index < taught.rows.size(); ++index) {
        const simplerow& row = taught.rows[index];
        const std::string say = tag("p", "", escape(simplerowsentence(taught.sort, row))) +
                                substeps(taught, row) + rowexercise(taught, index);
        rows += steprow(++step, rowkindname(taught.sort), simplerowheader(taught.sort, row), row.after,
                        row.marks, say);
    }
    rows += steprow(++step, "sorted", simplepagewords.sorted, taught.sorted, unmarked,
                    tag("p", "", escape(simplesortedsentence(taught))));
    return tag("div", attribute("class", "tablebox"),
               // Its rows ask their questions in step mode too, as predictions.
               tag("table",
                   attribute("class", "run simple " + std::string(nameof(taught.sort).id)) + " data-predicts",
                   tag("caption", "", escape(words.caption)) + tag("thead", "", tag("tr", "", columns)) +
                       tag("tbody", "", rows)));
}

std::string simplelegend(sortkind sort) {
    std::string items;
    for (const mark m : marksof(sort)) {
        const swatch& s = swatchof(m);
        items += tag("li", "",
                     tag("span", attribute("class", "cell " + std::string(s.name)), escape(s.symbol)) +
                         tag("span", "", escape(s.meaning)));
    }
    return tag("ul", attribute("class", "legend") + " " + attribute("aria-label", simplepagewords.legend),
               items);
}

std::string simplecontent(sortkind sort, const elementarray& initial) {
    const simplelesson taught = simplelessonof(sort, initial);
    const simplesortpagewords& words = simplepagewordsof(sort);
    return tag("h1", "", escape(words.title)) +
           tag("p", attribute("class", "intro"), escape(words.introduction)) + simplelegend(sort) +
           simpletable(taught) + simplecontroltemplates(sort, marksof(sort)) + simpleanswerkey(taught) +
           costsection(initial) + simplepagedata(sort) + simplecomparisondata();
}

std::string_view simpletitle(sortkind sort) {
    return simplepagewordsof(sort).title;
}

std::string simplepage(sortkind sort, const elementarray& initial) {
    // As the lesson page's: the one style element allowed by its hash, and
    // the step script by its own. The style is the same for every sort and
    // every array, so its hash is taken once.
    static const std::string style = simplepagestyle();
    static const std::string stylehash = base64sha256(style);
    // The page's data stands in <main> with its content, as on the web page.
    return selfcontainedpage(simpletitle(sort), style, stylehash, stepscripthash,
                             tag("main", "", simplecontent(sort, initial)) + tag("script", "", stepscript));
}

}  // namespace sorttrace
