/*
 * Builds HTML as strings from the inside out: text is escaped once, innermost, and each result
 * becomes the content of the element around it.
 */
#include "html.h"

namespace sorttrace {

// A single pass, so the '&' of an entity just written is not escaped again; a second call would
// turn "<" into "&amp;lt;".
std::string escape(std::string_view text) {
    std::string html;
    html.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                html += "&amp;";
                break;
            case '<':
                html += "&lt;";
                break;
            case '>':
                html += "&gt;";
                break;
            case '"':
                html += "&quot;";
                break;
            case '\'':
                html += "&#39;";
                break;
            default:
                html += c;
        }
    }
    return html;
}

std::string tag(std::string_view name, std::string_view attributes, std::string_view content) {
    std::string html;
    html.append("<").append(name);
    if (!attributes.empty()) {
        html.append(" ").append(attributes);
    }
    // The line end follows the end tag, so in nested use it lands in the parent's content.
    html.append(">").append(content).append("</").append(name).append(">\n");
    return html;
}

std::string opentag(std::string_view name, std::string_view attributes, std::string_view content) {
    std::string html;
    html.append("<").append(name);
    if (!attributes.empty()) {
        html.append(" ").append(attributes);
    }
    return html.append(">").append(content);
}

// Takes the value raw, since it is escaped here; callers put the space between two attributes.
std::string attribute(std::string_view name, std::string_view value) {
    std::string text(name);
    text.append("=\"").append(escape(value)).append("\"");
    return text;
}

}  // namespace sorttrace
