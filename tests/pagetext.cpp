/*
 * Gets plain text back out of a page's HTML, by cutting pieces out between markers and undoing the
 * entity escapes. The cutting functions search from an offset the caller holds and move it on, so
 * repeated calls walk through the page in order. The comparison sentences are built on top of both
 * steps: a pattern is cut out, unescaped, then filled with numbers.
 */
#include "pagetext.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <utility>

namespace sorttrace::testsupport {

std::string unescaped(std::string_view html) {
    std::string text;
    for (std::size_t i = 0; i < html.size(); ++i) {
        bool replaced = false;
        for (const auto& [entity, c] : {std::pair<std::string_view, char>{"&amp;", '&'},
                                        {"&lt;", '<'},
                                        {"&gt;", '>'},
                                        {"&quot;", '"'},
                                        {"&#39;", '\''}}) {
            if (html.substr(i, entity.size()) == entity) {
                text += c;
                // The loop's own ++i takes the last character. What was replaced is not read
                // again, so "&amp;lt;" gives "&lt;" and not "<".
                i += entity.size() - 1;
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            text += html[i];
        }
    }
    return text;
}

std::string between(std::string_view html, std::string_view open, std::string_view close,
                    std::size_t& offset) {
    const std::size_t start = html.find(open, offset);
    if (start == std::string_view::npos) {
        offset = html.size();
        return {};
    }
    const std::size_t end = html.find(close, start + open.size());
    // With no close, the piece runs to the end of html and the offset goes there too, which ends a
    // caller's walk.
    offset = end == std::string_view::npos ? html.size() : end + close.size();
    return std::string(html.substr(start + open.size(), end - start - open.size()));
}

std::string until(std::string_view html, std::string_view open,
                  std::initializer_list<std::string_view> closers, std::size_t& offset) {
    const std::size_t start = html.find(open, offset);
    if (start == std::string_view::npos) {
        offset = html.size();
        return {};
    }
    std::size_t end = html.size();
    for (const std::string_view close : closers) {
        // A closer that is not found gives npos, the largest value, so min passes over it.
        end = std::min(end, html.find(close, start + open.size()));
    }
    // The offset is left on the closer, not past it, so the next call can still find it as its
    // opening.
    offset = end;
    return std::string(html.substr(start + open.size(), end - start - open.size()));
}

// A comparison's words as the page writes them ("rp 15 42 42 14": its
// pattern's key, then the numbers of the pattern's names in the order they
// first stand) made a sentence with the pattern the page's data holds.
std::string comparisonsentence(std::string_view page, const std::string& words) {
    std::istringstream numbers(words);
    std::string key;
    numbers >> key;
    std::size_t at = 0;
    // Unescaping comes after the cut, so an escaped quote inside the value cannot end it early.
    // The page must hold the template: substr throws when find gives npos.
    const std::string pattern = unescaped(
        between(page.substr(page.find("<template class=\"comparisons\"")), " data-" + key + "=\"", "\"", at));
    std::map<std::string, std::string> slots;
    std::string said;
    for (std::size_t start = 0; start < pattern.size();) {
        const std::size_t open = pattern.find('{', start);
        if (open == std::string::npos) {
            said += pattern.substr(start);
            break;
        }
        const std::size_t close = pattern.find('}', open);
        const std::string name = pattern.substr(open + 1, close - open - 1);
        // Only a name's first place takes a number; later ones repeat it. "lp 3 17 88" fills
        // "a({at}) = {value} is below the pivot {pivot}" as "a(3) = 17 is below the pivot 88".
        if (!slots.contains(name)) {
            numbers >> slots[name];
        }
        said += pattern.substr(start, open - start) + slots[name];
        start = close + 1;
    }
    return said;
}

}  // namespace sorttrace::testsupport
