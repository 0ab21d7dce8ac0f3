// The page that shows a run's array moving, pass by pass: one table, a row
// per step of the lesson, marks as letters and symbols as well as colours,
// with the page's own stylesheet and step script inside it. The lesson is
// made once (lesson.h) and written by the renderers beside this file: the
// stylesheet, the table, the templates, the answer key, and the shell with
// its policy (pageshell.cpp).
#ifndef SORTTRACE_HTMLPAGE_H
#define SORTTRACE_HTMLPAGE_H

#include <optional>
#include <string>
#include <string_view>

#include "lesson.h"
#include "observedrun.h"

namespace sorttrace {

// The lesson's part of the page: heading, introduction, legend, outline, the
// table of steps, which the step script enhances, and the templates the
// script takes.
std::string lessoncontent(const lesson& taught, std::optional<int> departsat);

// The page's content for <main>: heading, introduction, legend, outline and
// the table of steps and the answer key. For a checked trace
// that departs, departsat is the step whose row shows where: that row is
// marked, can be linked as #step=N, and the step mode opens there.
std::string pagecontent(const observedrun& run, std::optional<int> departsat = std::nullopt);

// The run's text, byte for byte, in a <pre id="trace"> inside a fold that
// stands open: for readers without scripts and in print. It holds every
// answer, so the step script folds it until the last step.
std::string runtext(const observedrun& run);

// A whole self-contained page: its policy allows the one style element by
// stylehash and a script by scripthash, or no script where scripthash is
// empty, and loads nothing; body is HTML already.
std::string selfcontainedpage(std::string_view title, std::string_view style, std::string_view stylehash,
                              std::string_view scripthash, std::string_view body);

// A whole self-contained HTML page for the run; before, HTML already, stands
// in <main> ahead of the run's content.
std::string htmlpage(const observedrun& run, std::string_view before = {},
                     std::optional<int> departsat = std::nullopt);

}  // namespace sorttrace

#endif
