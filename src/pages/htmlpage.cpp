#include "htmlpage.h"

#include "answerkey.h"
#include "html.h"
#include "lessontable.h"
#include "lessonwords.h"
#include "pagetemplates.h"
#include "recursionpanel.h"

namespace sorttrace {

std::string lessoncontent(const lesson& taught, std::optional<int> departsat) {
    std::string content = tag("h1", "", escape(taught.title));
    content += tag("p", attribute("class", "intro"), escape(introduction));
    content += legend();
    // Beside the table: the ranges waiting and the outline of the sort; below it, the tree of splits.
    content += tag("div", attribute("class", "lesson"),
                   tag("div", attribute("class", "aside"), waitingpanel(taught) + outline()) +
                       lessontable(taught, departsat));
    content += splittree(taught);
    content += controltemplates();
    return content;
}

std::string pagecontent(const observedrun& run, std::optional<int> departsat) {
    const lesson taught = makelesson(run);
    return lessoncontent(taught, departsat) + answerkey(taught);
}

std::string runtext(const observedrun& run) {
    // The parser drops a line end just after <pre>: this one, so that the text keeps all of its own.
    std::string text(1, '\n');
    text += escape(run.text);
    // A region, so that the fold's summary may name it: a plain <pre> has no role that takes a name.
    return tag("details", attribute("class", "runtext") + " open",
               tag("summary", attribute("id", "runtext-name"), escape(runtextsummary)) +
                   tag("pre",
                       attribute("id", "trace") + " tabindex=\"0\" " + attribute("role", "region") + " " +
                           attribute("aria-labelledby", "runtext-name"),
                       text));
}

}  // namespace sorttrace
