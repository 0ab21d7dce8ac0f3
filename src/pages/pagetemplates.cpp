#include "pagetemplates.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "html.h"
#include "lessonwords.h"
#include "marks.h"
#include "mistakes.h"

namespace sorttrace {
namespace {

std::string number(int value) {
    return std::to_string(value);
}

std::string asking(std::string_view asked, const question& q) {
    // The question, and where the scans have crossed the other answer that
    // counts right.
    std::string attributes = attribute("data-ask", asked);
    if (q.alsoright != 0) {
        // Appended piece by piece: GCC 12 takes a literal before a string for an overlapping copy.
        attributes.append(" ").append(attribute("data-also", number(q.alsoright)));
    }
    // Paragraphs whose end tags the next one, or the template's end, implies.
    std::string content = opentag("p", attributes, escape(q.asked));
    for (const mistakenline& wrong : q.mistaken) {
        content += opentag("p",
                           attribute("data-for", asked) + " " + attribute("data-answer", wrong.answer) + " " +
                               attribute("data-kind", wrong.kind),
                           escape(wrong.words));
    }
    return content;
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
std::string keptathand(std::span<const mark> shown, bool outlined) {
    std::string marks;
    for (const mark m : shown) {
        const swatch& s = swatchof(m);
        marks += tag("li", "",
                     tag("span", attribute("class", "cell " + std::string(s.name)), escape(s.symbol)) +
                         escape(s.word));
    }
    std::string key =
        tag("details", attribute("class", "markkey"), tag("summary", "", "marks") + tag("ul", "", marks));
    if (!outlined) {
        return key;
    }
    std::string parts = "outline";
    for (std::size_t index = 1; index <= outlineparts.size(); ++index) {
        parts += tag("span", "", number(static_cast<int>(index)));
    }
    return key + tag("p", attribute("class", "parts") + " aria-hidden=\"true\"", parts);
}
static_assert(outlineparts.size() == 9, "page.css lights the numbers of the outline's parts 1 to 9");

}  // namespace

std::string exercisetemplate(const passlesson& pass) {
    std::string content =
        asking("left", pass.left) + asking("right", pass.right) + asking("exchange", pass.exchange);
    std::erase(content, '\n');
    return tag("template", attribute("class", "exercise"), content);
}

std::string exercisetemplate(const recursionquestion& asked) {
    std::string content = asking(asked.id, asked.asked);
    if (!asked.choices.empty()) {
        // The ranges offered, each a button with its number key.
        std::string buttons;
        for (std::size_t at = 0; at < asked.choices.size(); ++at) {
            buttons += tag("button",
                           "type=\"button\" " + attribute("data-answer", asked.choices[at].first) + " " +
                               attribute("aria-keyshortcuts", number(static_cast<int>(at + 1))),
                           escape(asked.choices[at].second));
        }
        content += tag("div", attribute("data-choices", asked.id), buttons);
    }
    std::erase(content, '\n');
    return tag("template", attribute("class", "exercise"), content);
}

std::string controltemplates() {
    // Words for the step mode's controls, which the script makes: inert until then.
    static constexpr auto allmarks = [] {
        std::array<mark, swatches.size()> kinds{};
        for (std::size_t index = 0; index < swatches.size(); ++index) {
            kinds.at(index) = swatches.at(index).kind;
        }
        return kinds;
    }();
    return tag("template", attribute("class", "stepwords"),
               tag("p", attribute("class", "keys"), escape(stepkeys)) + keptathand(allmarks, true)) +
           tag("template", attribute("class", "mistakekinds"), mistakekinds());
}

std::string exercisetemplate(std::span<const std::pair<std::string_view, question>> asked) {
    std::string content;
    for (const auto& [id, q] : asked) {
        content += asking(id, q);
    }
    std::erase(content, '\n');
    return tag("template", attribute("class", "exercise"), content);
}

std::string simplecontroltemplates(sortkind sort, std::span<const mark> shown) {
    std::string kinds;
    for (const mistake& m : registry) {
        if (m.family == mistakefamily::simple && m.sort == sort) {
            kinds +=
                tag("p", attribute("data-kind", m.id) + " " + attribute("data-rule", m.rule), escape(m.name));
        }
    }
    return tag("template", attribute("class", "stepwords"),
               tag("p", attribute("class", "keys"), escape(stepkeys)) + keptathand(shown, false)) +
           tag("template", attribute("class", "mistakekinds"), kinds);
}

}  // namespace sorttrace
