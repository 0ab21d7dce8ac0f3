#include "webrun.h"

#include <array>
#include <cassert>
#include <charconv>
#include <memory>
#include <system_error>
#include <utility>

#include "arrayinput.h"
#include "checkwords.h"
#include "driver.h"
#include "explainpage.h"
#include "html.h"
#include "htmlpage.h"
#include "lessonrows.h"
#include "lessonwords.h"
#include "simplepage.h"

namespace sorttrace {
namespace {

// Room for each text the page keeps, made as the module starts, before any
// run or check: more than the deepest run's page fragment and run text and
// than the longest explanation and messages need. Texts are copied into
// that room rather than moved, so that what a run or a check leaves behind
// stays where the room is, low in the heap, and leaves no island in the
// memory that the next check's work takes and gives back: a second check of
// the same size then needs no more memory than the first.
constexpr std::size_t fragmentroom = std::size_t{256} * 1024;
constexpr std::size_t runtextroom = std::size_t{64} * 1024;
constexpr std::size_t textroom = std::size_t{16} * 1024;
constexpr std::size_t explanationroom = std::size_t{32} * 1024;
constexpr std::size_t messageroom = std::size_t{4} * 1024;
constexpr std::size_t valuesroom = 64;
constexpr std::size_t titleroom = 256;

// Copies the text into the room that kept already has: assigned a string
// that is about to go, kept would take that string's memory instead.
void copyinto(std::string& kept, std::string_view text) {
    kept.assign(text);
}

}  // namespace

webrun::webrun(const elementarray& initial) {
    fragment_.reserve(fragmentroom);
    runtext_.reserve(runtextroom);
    text_.reserve(textroom);
    explanation_.reserve(explanationroom);
    message_.reserve(messageroom);
    note_.reserve(messageroom);
    values_.reserve(valuesroom);
    title_.reserve(titleroom);
    take(observe(initial));
}

void webrun::take(const observedrun& run, std::optional<int> departsat) {
    message_.clear();
    note_.clear();
    explanation_.clear();
    values_.clear();
    for (const element value : run.initial) {
        values_.append(values_.empty() ? "" : ",").append(std::to_string(value.value()));
    }
    // The view's own page without its shell: the web page has a shell of its own.
    copyinto(runtext_, sorttrace::runtext(run));
    copyinto(text_, run.text);
    initial_ = run.initial;
    if (sort_ == sortkind::quick) {
        copyinto(title_, pagetitle(run));
        copyinto(fragment_, pagecontent(run, departsat));
    } else {
        draw();
    }
}

// The view's own page without its shell (the web page has a shell of its
// own), for the run's array under the sort.
void webrun::draw() {
    if (sort_ == sortkind::quick) {
        const observedrun run = observe(initial_);
        copyinto(title_, pagetitle(run));
        copyinto(fragment_, pagecontent(run));
    } else {
        copyinto(title_, simpletitle(sort_));
        copyinto(fragment_, simplecontent(sort_, initial_));
    }
}

void webrun::showsort(sortkind sort) {
    sort_ = sort;
    draw();
}

void webrun::refuse(std::string_view message) {
    copyinto(message_, message);
    note_.clear();
    explanation_.clear();
}

bool webrun::showvalues(std::string_view text) {
    // A comma separates values as a blank does: an address holds them so.
    std::string blanked(text);
    for (char& c : blanked) {
        if (c == ',') {
            c = ' ';
        }
    }
    arrayinput input;
    input.takeall(blanked);
    elementarray values;
    if (!input.complete(values)) {
        arrayinput::faultbuffer buffer{};
        refuse(input.fault(buffer));
        return false;
    }
    take(observe(values));
    return true;
}

void webrun::showseed(std::uint64_t seed) {
    elementarray values;
    arrayfromseed(values, seed);
    take(observe(values));
}

void webrun::showshape(arrayshape shape, std::uint64_t seed) {
    elementarray values;
    arrayofshape(values, shape, seed);
    take(observe(values));
}

verdict webrun::check(std::string_view input) {
    const checkresult result = checkrun(input);
    switch (result.outcome) {
        case verdict::same:
            take(result.run);
            copyinto(note_, checknote(result));
            break;
        case verdict::departs:
            // The run expected for the trace's array, opening at the step that
            // shows where it departs: the quick sort's, which the trace departs from.
            sort_ = sortkind::quick;
            take(result.run, rowshowing(result.run, result.offset).step);
            copyinto(message_, checkmessage(result));
            copyinto(note_, checknote(result));
            copyinto(explanation_, explainsection(result));
            break;
        case verdict::notarun:
            refuse(checkmessage(result));
            break;
    }
    return result.outcome;
}

}  // namespace sorttrace

namespace {

// Room for the most input the checker takes and one byte more, made with the
// module: a check's input leaves no hole of its size in the heap.
std::array<char, sorttrace::runsizelimit + 1> checkinput{};

std::unique_ptr<sorttrace::webrun>& shown() {
    static std::unique_ptr<sorttrace::webrun> run;
    return run;
}

sorttrace::webrun& current() {
    assert(shown() && "sorttrace_start comes first");
    return *shown();
}

}  // namespace

extern "C" {

void sorttrace_start() {
    sorttrace::elementarray values;
    sorttrace::randomarray(values);
    shown() = std::make_unique<sorttrace::webrun>(values);
}

int sorttrace_showvalues(const char* text, std::size_t length) {
    return current().showvalues(std::string_view(text, length)) ? 1 : 0;
}

int sorttrace_showseed(const char* seed) {
    const std::string_view digits(seed);
    std::uint64_t value = 0;
    const auto [end, status] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || status != std::errc() || end != digits.data() + digits.size()) {
        return 0;
    }
    current().showseed(value);
    return 1;
}

void sorttrace_showrandom() {
    current().showseed(sorttrace::clockseed());
}

const char* sorttrace_sorts() {
    static const std::string names = [] {
        std::string lines;
        for (const sorttrace::sortname& sort : sorttrace::sortnames) {
            lines.append(sort.id).append(" ").append(sort.label).append("\n");
        }
        lines.pop_back();
        return lines;
    }();
    return names.c_str();
}

const char* sorttrace_sort() {
    return sorttrace::nameof(current().sort()).id.data();
}

int sorttrace_showsort(const char* name) {
    const std::optional<sorttrace::sortkind> sort = sorttrace::sortnamed(name);
    if (!sort) {
        return 0;
    }
    current().showsort(*sort);
    return 1;
}

const char* sorttrace_shapes() {
    static const std::string names = [] {
        std::string lines;
        for (const sorttrace::arrayshapename& shape : sorttrace::arrayshapes) {
            lines.append(shape.label).append("\n");
        }
        lines.pop_back();
        return lines;
    }();
    return names.c_str();
}

int sorttrace_showshape(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= sorttrace::arrayshapes.size()) {
        return 0;
    }
    current().showshape(sorttrace::arrayshapes.at(static_cast<std::size_t>(index)).shape,
                        sorttrace::clockseed());
    return 1;
}

int sorttrace_check(const char* input, std::size_t length) {
    return static_cast<int>(current().check(std::string_view(input, length)));
}

char* sorttrace_checkinput() {
    return checkinput.data();
}

std::size_t sorttrace_sizelimit() {
    return sorttrace::runsizelimit;
}

const char* sorttrace_message() {
    return current().message().c_str();
}

const char* sorttrace_note() {
    return current().note().c_str();
}

const char* sorttrace_explanation() {
    return current().explanation().c_str();
}

const char* sorttrace_values() {
    return current().values().c_str();
}

const char* sorttrace_title() {
    return current().title().c_str();
}

const char* sorttrace_text() {
    return current().text().c_str();
}

const char* sorttrace_fragment() {
    return current().fragment().c_str();
}

const char* sorttrace_runtext() {
    return current().runtext().c_str();
}
}
