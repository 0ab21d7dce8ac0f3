#include "pagedata.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "html.h"
#include "lessonrows.h"
#include "lessonwords.h"
#include "mistakes.h"
#include "pagewords.h"
#include "simplekeywords.h"
#include "simplesortwords.h"

namespace sorttrace {
namespace {

// The id of the exercise's own kind of wrong answer with that id: the build
// fails where the registry has none.
consteval std::string_view exercisekindid(std::string_view id) {
    for (const mistake& m : registry) {
        if (m.family == mistakefamily::exercise && m.id == id) {
            return m.id;
        }
    }
    // Reached only where the registry has no such kind: a lookup past its
    // end is no constant expression, so the build fails.
    return registry.at(registry.size()).id;
}

// What answers a question: a typed position, checked by its button, and
// answers given by buttons.
struct answerbutton {
    std::string_view answer;  // as the answer key writes it
    std::string_view label;
};

struct question {
    std::string_view id;  // as the pass's exercise and the answer key name it
    std::string_view name;
    int tries = 1;               // how many answers a learner may give before the right one is shown
    std::string_view otherkind;  // the kind of a wrong answer that no mistake of the key gives
    std::string_view rule;       // said on such an answer
    bool typed = false;          // answered by a typed number, from first to last
    int first = 0;
    int last = 0;
    std::string_view refuse{};  // the words on a number typed out of range, where not askrange's
    std::array<answerbutton, 2> buttons{};
};

// A scan stops at any position from the one before the array (a right scan
// that runs off it) to the one past it (a left scan that does).
constexpr int lowestposition = elementarray::first - 1;
constexpr int highestposition = pastend;

// The deepest a run's splits can nest: one split of each range from 1..15 down to 14..15.
constexpr int deepestnesting = elementarray::size - 1;

// The exercise's questions: those it asks of each pass, in that order; a
// yes or no leaves nothing to try again; then the range split next, asked
// at a split's result, its ranges the result's own buttons, and the depth
// at the end. Made when asked for: the words are pagewords.cpp's
// constants, made with that file.
std::array<question, 5> questions() {
    return {{
        {.id = "left",
         .name = leftname,
         .tries = 2,
         .otherkind = exercisekindid("other"),
         .rule = leftrule,
         .typed = true,
         .first = lowestposition,
         .last = highestposition},
        {.id = "right",
         .name = rightname,
         .tries = 2,
         .otherkind = exercisekindid("other"),
         .rule = rightrule,
         .typed = true,
         .first = lowestposition,
         .last = highestposition,
         .buttons = {{{.answer = "none", .label = norunlabel}}}},
        {.id = "exchange",
         .name = exchangename,
         .tries = 1,
         .otherkind = exercisekindid("exchange-rule"),
         .rule = {},
         .buttons = {{{.answer = "yes", .label = yeslabel}, {.answer = "no", .label = nolabel}}}},
        {.id = "next",
         .name = nextname,
         .tries = 1,
         .otherkind = exercisekindid("next-rule"),
         .rule = nextrule},
        {.id = "depth",
         .name = depthname,
         .tries = 2,
         .otherkind = exercisekindid("depth-rule"),
         .rule = depthrule,
         .typed = true,
         .first = 1,
         .last = deepestnesting,
         .refuse = depthrefused},
    }};
}

// Play's paces, in seconds a step, and the one it starts at.
constexpr std::array<std::string_view, 5> paces{"0.5", "1", "1.5", "2", "3"};
constexpr std::string_view firstpace = "1.5";
static_assert(std::find(paces.begin(), paces.end(), firstpace) != paces.end());

std::string number(int value) {
    return std::to_string(value);
}

std::string button(const std::string& attributes, std::string_view label) {
    return tag("button", "type=\"button\" " + attributes, escape(label));
}

// A step button: its move and its keys, as aria-keyshortcuts names them.
std::string movebutton(std::string_view move, std::string_view keys, std::string_view label) {
    return button(attribute("data-move", move) + " " + attribute("aria-keyshortcuts", keys), label);
}

// A setting's button, pressed while the setting is on.
std::string settingbutton(std::string_view move, std::string_view label) {
    return button(attribute("data-move", move) + " aria-pressed=\"false\"", label);
}

std::string positionfield() {
    return R"(<input type="text" inputmode="numeric" autocomplete="off" size="3">)";
}

std::string controls() {
    const controlwords& words = stepcontrolwords;
    std::string options;
    for (const std::string_view seconds : paces) {
        options += tag("option", attribute("value", seconds) + (seconds == firstpace ? " selected" : ""),
                       escape(pacelabel(seconds)));
    }
    const std::string buttons =
        movebutton("start", "Home", words.start) + movebutton("back", "ArrowLeft k PageUp", words.back) +
        movebutton("next", "ArrowRight j PageDown Space", words.next) + movebutton("end", "End", words.end) +
        settingbutton("all", words.all) + settingbutton("substeps", words.comparisons) +
        settingbutton("exercise", words.exercise) +
        button(R"(data-layout="projector" aria-pressed="false" aria-keyshortcuts="p" )" +
                   attribute("title", words.projector.title),
               words.projector.label) +
        button(R"(data-move="play" aria-pressed="false" aria-keyshortcuts="a" )" +
                   attribute("title", words.play.title),
               words.play.label) +
        tag("select", attribute("aria-label", words.pace) + " class=\"pace\"", options);
    // The script puts the page's line on the keys and its key to the marks
    // (template.stepwords) before the spoken line.
    return tag("section", "class=\"stepcontrols\" " + attribute("aria-label", words.region),
               tag("div", "class=\"stepbuttons\"", buttons) + tag("p", "class=\"where\"", "") +
                   tag("p", "class=\"tally\"", "") + tag("p", "class=\"score\"", "") +
                   tag("p", R"(class="spoken" aria-live="polite")", ""));
}

// The prompt's first line and its group of positions are the script's to fill.
std::string predictbox() {
    return tag("div", "class=\"predictbox\"",
               tag("p", "", "") + tag("div", R"(class="positions" role="group")", "") +
                   tag("form", "class=\"typed\"",
                       tag("label", "", escape(typeitlabel)) + positionfield() +
                           tag("button", "type=\"submit\"", escape(enterlabel))) +
                   tag("p", "class=\"chosen\"", ""));
}

// The print choice, which the script puts under the table: each button
// prints the page one way.
std::string printchoice() {
    const printwords& words = printchoicewords;
    return tag("p", "class=\"printchoice\"",
               escape(words.label) + " " + button(attribute("data-print", "lesson"), words.lesson) + " " +
                   button(attribute("data-print", "worksheet"), words.worksheet));
}

std::string questiondata(const question& q) {
    std::string attributes = attribute("data-question", q.id) + " " + attribute("data-name", q.name) + " " +
                             attribute("data-tries", number(q.tries)) + " " +
                             attribute("data-otherkind", q.otherkind);
    if (!q.rule.empty()) {
        attributes.append(" ").append(attribute("data-rule", q.rule));
    }
    if (!q.refuse.empty()) {
        attributes.append(" ").append(attribute("data-refuse", q.refuse));
    }
    std::string answers;
    if (q.typed) {
        // Appended piece by piece: GCC 12 takes a literal before a string for an overlapping copy.
        attributes.append(" ").append(attribute("data-first", number(q.first)));
        attributes.append(" ").append(attribute("data-last", number(q.last)));
        answers += positionfield() + tag("button", "type=\"submit\"", escape(checklabel));
    }
    for (const answerbutton& b : q.buttons) {
        if (!b.answer.empty()) {
            answers += button(attribute("data-answer", b.answer), b.label);
        }
    }
    return tag("div", attributes, answers);
}

template <std::size_t count>
std::string sentences(const std::array<pageword, count>& words) {
    std::string attributes;
    for (const pageword& word : words) {
        attributes.append(" ").append(attribute(std::string("data-").append(word.key), word.pattern));
    }
    return attributes;
}

}  // namespace

std::string pagedata() {
    std::string content = controls() + predictbox() + printchoice();
    for (const question& q : questions()) {
        content += questiondata(q);
    }
    // Inert until the script copies it; no line ends between its pieces,
    // which would stand between the controls.
    std::erase(content, '\n');
    return tag("template", "class=\"pagedata\"" + sentences(stepsentences), content);
}

std::string simplepagedata(sortkind sort) {
    std::string content = controls() + printchoice();
    for (const simplequestionwords& asked : simplequestionkinds(sort)) {
        question q{.id = asked.id,
                   .name = asked.name,
                   .tries = asked.tries,
                   .otherkind = asked.otherkind,
                   .rule = {},
                   .typed = !asked.yesno,
                   .first = asked.first,
                   .last = asked.last,
                   .refuse = asked.refuse};
        if (asked.yesno) {
            q.buttons = {{{.answer = "yes", .label = yeslabel}, {.answer = "no", .label = nolabel}}};
        }
        // The rule said on a wrong answer no mistake gives: its kind's.
        for (const mistake& m : registry) {
            if (m.family == mistakefamily::simple && m.id == asked.otherkind) {
                q.rule = m.rule;
            }
        }
        content += questiondata(q);
    }
    std::erase(content, '\n');
    // A row's outcome is told by its own header and sentence, not as a pass's.
    std::string attributes;
    for (const pageword& word : stepsentences) {
        std::string_view pattern = word.pattern;
        if (word.key == std::string_view("thepass")) {
            pattern = "{pass}";
        } else if (word.key == std::string_view("saidpass")) {
            pattern = "{said}. {pass}";
        }
        attributes.append(" ").append(attribute(std::string("data-").append(word.key), pattern));
    }
    return tag("template", "class=\"pagedata\"" + attributes, content);
}

std::string comparisondata() {
    return tag("template", "class=\"comparisons\"" + sentences(substeppatterns), "");
}

std::string simplecomparisondata() {
    return tag("template", "class=\"comparisons\"" + sentences(simplesteppatterns), "");
}

std::string webpagedata() {
    return tag("template", "class=\"webwords\"" + sentences(websentences), "");
}

}  // namespace sorttrace
