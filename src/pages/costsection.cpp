/*
 * Runs the sorts afresh each time the section is made and sets their counts out in two tables. The
 * first depends on the caller's array; the second takes its arrays from a fixed seed and so does
 * not change with the page. Words are escaped just before they go into a tag, while finished
 * markup is passed on as it is, so nested tags are not escaped a second time.
 */
#include "costsection.h"

#include <algorithm>
#include <string_view>

#include "costwords.h"
#include "html.h"
#include "pagestyle.h"
#include "simplepagewords.h"
#include "sortcosts.h"

namespace sorttrace {
namespace {

std::string number(int value) {
    return std::to_string(value);
}

std::string column(std::string_view heading) {
    return tag("th", attribute("scope", "col"), escape(heading));
}

// A figure's cell: its words, or that the sort's routine makes none.
std::string figure(bool made, const costwording& wording) {
    // Keeps a figure that cannot arise apart from one counted as 0: an exchange sort that swaps
    // nothing still gets its sentence, while the insertion sort's exchanges get
    // simplepagewords.none. The caller builds the wording in either case.
    return tag("td", "", escape(made ? costsentence(wording) : std::string(simplepagewords.none)));
}

std::string figurestable(const elementarray& initial) {
    const costheadingwords& h = costheadings;
    std::string rows =
        tag("tr", "",
            column(h.sort) + column(h.comparisons) + column(h.exchanges) + column(h.moves) + column(h.depth));
    rows = tag("thead", "", rows);
    std::string body;
    for (const sortcost& cost : costsof(initial)) {
        // The cells follow the order of the column headings above. The conditions repeat which
        // events each routine can make, so they have to change along with the routines or the list
        // of sorts.
        body += tag("tr", "",
                    tag("th", attribute("scope", "row"), escape(cost.label)) +
                        figure(true, comparisonwords(cost)) +
                        figure(cost.sort != sortkind::insertion, exchangewords(cost)) +
                        figure(cost.sort == sortkind::insertion, movewords(cost)) +
                        figure(cost.sort == sortkind::quick, depthwords(cost)));
    }
    return tag("div", attribute("class", "costbox"),
               tag("table", attribute("class", "costs"),
                   tag("caption", "", escape(simplepagewords.costscaption)) + rows + tag("tbody", "", body)));
}

std::string arraytext(const elementarray& a) {
    std::string text;
    for (const element e : a) {
        text.append(text.empty() ? "" : " ").append(number(e.value()));
    }
    return text;
}

// Each shape a group of four rows, a sort's comparisons to a row, every bar
// on one scale: the most comparisons of any sort on any shape fill the track.
std::string shapestable() {
    const auto shapes = costsofshapes();
    // Starts at 1, not 0, because the percentages below divide by it.
    int most = 1;
    for (const shapecosts& shape : shapes) {
        for (const sortcost& cost : shape.costs) {
            most = std::max(most, cost.comparisons);
        }
    }
    std::string groups;
    // Goes by index because a shapecosts has no label: it is read from arrayshapes at the same
    // place, which relies on costsofshapes keeping that table's order.
    for (std::size_t index = 0; index < shapes.size(); ++index) {
        const shapecosts& shape = shapes.at(index);
        const std::string_view label = arrayshapes.at(index).label;
        std::string rows = tag(
            "tr", "",
            tag("th",
                attribute("scope", "rowgroup") + " " + attribute("colspan", "2") + " " +
                    attribute("id", "shape-" + std::string(shape.id)),
                escape(label) + tag("span", attribute("class", "array"), escape(arraytext(shape.array)))));
        for (const sortcost& cost : shape.costs) {
            // Adding half of most rounds to the nearest whole percent. With most at 105, 27
            // comparisons give (2700 + 52) / 105 = 26, and 105 give 100, so the result stays
            // within 0 to 100 for widthclass.
            const int percent = (cost.comparisons * 100 + most / 2) / most;
            // The bar is hidden from screen readers, as the sentence after it in the same cell
            // gives the count.
            rows += tag("tr", "",
                        tag("th", attribute("scope", "row"), escape(cost.label)) +
                            tag("td", attribute("class", "count"),
                                tag("span",
                                    attribute("class", "bar " + widthclass(percent)) + " " +
                                        attribute("aria-hidden", "true"),
                                    "") +
                                    escape(costsentence(comparisonwords(cost)))));
        }
        groups += tag("tbody", "", rows);
    }
    const costheadingwords& h = costheadings;
    return tag("div", attribute("class", "costbox"),
               tag("table", attribute("class", "shapes"),
                   tag("caption", "", escape(simplepagewords.shapes)) +
                       tag("thead", "", tag("tr", "", column(h.sort) + column(h.comparisons))) + groups));
}

}  // namespace

std::string costsection(const elementarray& initial) {
    return tag("section", attribute("class", "costs") + " " + attribute("aria-labelledby", "costs"),
               tag("h2", attribute("id", "costs"), escape(simplepagewords.costs)) +
                   tag("p", "", escape(simplepagewords.costsintro)) + figurestable(initial) +
                   tag("h3", "", escape(simplepagewords.shapes)) +
                   tag("p", "", escape(simplepagewords.shapesintro)) + shapestable());
}

}  // namespace sorttrace
