#include "pagestyle.h"

#include <cstddef>

#include "lessonwords.h"
#include "marks.h"
#include "pageassets.h"
#include "sorting.h"

namespace sorttrace {
namespace {

std::string number(int value) {
    return std::to_string(value);
}

// The rules that heightclasses' classes select: --t and --u for a value, --pt and --pu for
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

std::string colours(markcolours swatch::*scheme) {
    std::string rules = ":root{";
    for (const swatch& s : swatches) {
        rules.append("--").append(s.name).append("-fg:").append((s.*scheme).foreground).append(";");
        rules.append("--").append(s.name).append("-bg:").append((s.*scheme).background).append(";");
    }
    return rules + "}";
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

// Text as a stylesheet's quoted string: its quote, backslash, line ends and
// '<' (which could close the style element) escaped.
std::string cssstring(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted.append("\\").push_back(c);
        } else if (c == '\n') {
            quoted.append("\\A ");
        } else if (c == '<') {
            quoted.append("\\3C ");
        } else {
            quoted.push_back(c);
        }
    }
    return quoted + "\"";
}

// The worksheet's blanks, which print.css shows in place of the rows'
// words when the page prints as a worksheet.
std::string worksheetrules() {
    const worksheetwords& w = worksheetblanks;
    std::string rules = ":root{";
    rules.append("--sheet-caption:").append(cssstring(w.caption));
    rules.append(";--sheet-split:").append(cssstring(w.split));
    rules.append(";--sheet-pass:").append(cssstring(w.pass));
    rules.append(";--sheet-result:").append(cssstring(w.result));
    rules.append(";--sheet-next:").append(cssstring(w.next));
    rules.append(";--sheet-depth:").append(cssstring(w.depth));
    return rules.append("}\n");
}

}  // namespace

std::string heightclasses(int value, std::string_view prefix) {
    std::string classes(prefix);
    classes.append("t").append(number(value / 10)).append(" ");
    classes.append(prefix).append("u").append(number(value % 10));
    return classes;
}

std::string pagestyle() {
    return colours(&swatch::light) + "\n@media (prefers-color-scheme:dark){" + colours(&swatch::dark) +
           "}\n" + markwords() + heightrules() + worksheetrules() + std::string(pagestylesheet);
}

}  // namespace sorttrace
