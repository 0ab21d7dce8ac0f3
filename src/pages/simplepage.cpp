#include "simplepage.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "costsection.h"
#include "digest.h"
#include "html.h"
#include "htmlpage.h"
#include "marks.h"
#include "pagestyle.h"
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

// The array after a sub-step as one line of text, each value followed by
// its marks' symbols: what the sub-step's sentence says, shown at a glance.
std::string celltext(const elementarray& values, const rowmarks& marks) {
    std::string text;
    for (int position = elementarray::first; position <= elementarray::last; ++position) {
        text.append(position == elementarray::first ? "" : " ").append(number(values[position].value()));
        text.append(marksofcell(marks[static_cast<std::size_t>(position)]).symbols);
    }
    return text;
}

std::string substeps(const simplelesson& taught, const simplerow& row) {
    std::string items;
    for (const simplestep& step : row.steps) {
        items +=
            tag("li", "",
                tag("span", attribute("class", "say"), escape(simplestepsentence(taught.sort, row, step))) +
                    tag("span", attribute("class", "cells") + " " + attribute("aria-hidden", "true"),
                        escape(celltext(step.values, step.marks))));
    }
    return tag("details", attribute("class", "steps"),
               tag("summary", "", escape(simplepagewords.substeps)) + tag("ol", "", items));
}

// A row of the table: its header, its cells and, but for the initial and
// the sorted array, its sentence with its sub-steps below.
std::string steprow(int step, std::string_view kind, std::string_view header, const elementarray& values,
                    const rowmarks& marks, std::string_view say) {
    std::string cells = tag("th", attribute("scope", "row"), escape(header));
    for (int position = elementarray::first; position <= elementarray::last; ++position) {
        cells += cell(values[position].value(), marks[static_cast<std::size_t>(position)]);
    }
    if (!say.empty()) {
        cells += opentag("td", attribute("class", "say"), say);
    }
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
    std::string rows = steprow(step, "initial", simplepagewords.initial, taught.initial, unmarked, "");
    for (const simplerow& row : taught.rows) {
        const std::string say =
            tag("p", "", escape(simplerowsentence(taught.sort, row))) + substeps(taught, row);
        rows += steprow(++step, rowkindname(taught.sort), simplerowheader(taught.sort, row), row.after,
                        row.marks, say);
    }
    rows += steprow(++step, "sorted", simplepagewords.sorted, taught.sorted, unmarked, "");
    return tag("div", attribute("class", "tablebox"),
               tag("table", attribute("class", "run simple"),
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

std::string simplepage(sortkind sort, const elementarray& initial) {
    const simplelesson taught = simplelessonof(sort, initial);
    const simplesortpagewords& words = simplepagewordsof(sort);
    // As the lesson page's: the one style element allowed by its hash, and no script at all.
    // Each sort's style is the same for every array, so its hash is taken once.
    struct styled {
        std::string style;
        std::string hash;
    };
    static const std::array<styled, 3> styles = [] {
        std::array<styled, 3> made;
        for (std::size_t index = 0; index < made.size(); ++index) {
            // The marks' words in the order a cell shows their symbols.
            const std::span<const mark> shown = marksof(static_cast<sortkind>(index + 1));
            std::vector<mark> ordered(shown.begin(), shown.end());
            std::sort(ordered.begin(), ordered.end());
            made.at(index).style = simplepagestyle(ordered);
            made.at(index).hash = base64sha256(made.at(index).style);
        }
        return made;
    }();
    const styled& style = styles.at(static_cast<std::size_t>(sort) - 1);
    const std::string content = tag("h1", "", escape(words.title)) +
                                tag("p", attribute("class", "intro"), escape(words.introduction)) +
                                simplelegend(sort) + simpletable(taught) + costsection(initial);
    return selfcontainedpage(words.title, style.style, style.hash, "", tag("main", "", content));
}

}  // namespace sorttrace
