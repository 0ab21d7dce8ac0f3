#include "webrun.h"

#include <array>
#include <cassert>
#include <charconv>
#include <memory>
#include <system_error>
#include <utility>

#include "arrayinput.h"
#include "driver.h"
#include "explainpage.h"
#include "html.h"
#include "htmlpage.h"
#include "lessonrows.h"
#include "lessonwords.h"

namespace sorttrace {
webrun::webrun(const elementarray& initial) {
    take(observe(initial));
}

void webrun::take(observedrun run, std::optional<int> departsat) {
    run_ = std::move(run);
    message_.clear();
    note_.clear();
    explanation_.clear();
    values_.clear();
    for (const element value : run_.initial) {
        values_.append(values_.empty() ? "" : ",").append(std::to_string(value.value()));
    }
    // The view's own page without its shell: the web page has a shell of its own.
    title_ = pagetitle(run_);
    fragment_ = pagecontent(run_, departsat);
    runtext_ = sorttrace::runtext(run_);
}

void webrun::refuse(std::string message) {
    message_ = std::move(message);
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
        refuse(std::string(input.fault(buffer)));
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
    checkresult result = checkrun(input);
    switch (result.outcome) {
        case verdict::same:
            take(std::move(result.run));
            note_ = std::move(result.note);
            break;
        case verdict::departs: {
            // The run expected for the trace's array, opening at the step that shows where it departs.
            std::string explained = sorttrace::explanation(result);
            const int departsat = rowshowing(result.run, result.offset).step;
            take(std::move(result.run), departsat);
            message_ = std::move(result.message);
            note_ = std::move(result.note);
            explanation_ = std::move(explained);
            break;
        }
        case verdict::notarun:
            refuse(std::move(result.message));
            break;
    }
    return result.outcome;
}

}  // namespace sorttrace

namespace {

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
