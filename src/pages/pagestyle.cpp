#include "pagestyle.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "lessonwords.h"
#include "marks.h"
#include "pageassets.h"
#include "simpleassets.h"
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

// The rules that widthclass's classes select: --w, a bar's length in
// percent, which simple.css turns into a width.
std::string widthrules() {
    std::string rules;
    for (int percent = 0; percent <= 100; ++percent) {
        rules.append(".w").append(number(percent)).append("{--w:").append(number(percent)).append("}");
    }
    return rules + "\n";
}

std::string colours(std::span<const swatch> marks, markcolours swatch::*scheme) {
    std::string rules = ":root{";
    for (const swatch& s : marks) {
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
constexpr bool plainwords(std::span<const swatch> marks) {
    for (const swatch& s : marks) {
        for (const char c : s.word) {
            if (c == '"' || c == '\\' || c == '\n') {
                return false;
            }
        }
    }
    return true;
}
static_assert(plainwords(swatches) && plainwords(simpleswatches));

std::string markwords(std::span<const swatch* const> marks) {
    std::string rules;
    std::string said;
    std::string shown;
    std::string marked;
    for (std::size_t index = 0; index < marks.size(); ++index) {
        const swatch& s = *marks[index];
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
    std::array<const swatch*, swatches.size()> marks{};
    std::transform(swatches.begin(), swatches.end(), marks.begin(), [](const swatch& s) { return &s; });
    return colours(swatches, &swatch::light) + "\n@media (prefers-color-scheme:dark){" +
           colours(swatches, &swatch::dark) + "}\n" + markwords(marks) + heightrules() + worksheetrules() +
           std::string(pagestylesheet);
}

std::string simplepagestyle() {
    std::vector<const swatch*> marks;
    for (std::size_t index = 0; index < markcount; ++index) {
        marks.push_back(&swatchof(static_cast<mark>(index)));
    }
    std::string rules = colours(swatches, &swatch::light) + colours(simpleswatches, &swatch::light);
    rules += "\n@media (prefers-color-scheme:dark){" + colours(swatches, &swatch::dark) +
             colours(simpleswatches, &swatch::dark) + "}\n";
    // The quick sort's worksheet words for the page, and each simple sort's
    // on its own table: its caption and each row's blank, which simple.css
    // shows in print.
    rules += worksheetrules();
    for (const sortname& sort : sortnames) {
        if (sort.sort == sortkind::quick) {
            continue;
        }
        const simplesheetwords& sheet = simplesheetof(sort.sort);
        rules.append("table.run.simple.")
            .append(sort.id)
            .append("{--sheet-caption:")
            .append(cssstring(sheet.caption));
        rules.append(";--sheet-row:").append(cssstring(sheet.row)).append("}\n");
    }
    return rules + markwords(marks) + heightrules() + widthrules() + std::string(simplestylesheet);
}

std::string widthclass(int percent) {
    // Built by appending: GCC 12 takes a literal before a string for an overlapping copy.
    std::string name = "w";
    return name.append(number(std::clamp(percent, 0, 100)));
}

}  // namespace sorttrace
