// The few pieces of HTML the pages are built from. Every piece of text that
// reaches a page goes through escape(), directly or through attribute().
#ifndef SORTTRACE_HTML_H
#define SORTTRACE_HTML_H

#include <string>
#include <string_view>

namespace sorttrace {

// Text made safe to stand in HTML, in content or in a quoted attribute.
std::string escape(std::string_view text);

// <name attributes>content</name> and a line end; content is HTML already.
std::string tag(std::string_view name, std::string_view attributes, std::string_view content);

// <name attributes>content, and no line end: for a table cell or a list
// item, whose end tag HTML lets go unwritten, since the next one or the end
// of its row or list closes it. The page's largest parts are written so.
std::string opentag(std::string_view name, std::string_view attributes, std::string_view content);

// name="value", the value escaped.
std::string attribute(std::string_view name, std::string_view value);

}  // namespace sorttrace

#endif
