#include "pagetext.h"

#include <algorithm>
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
        end = std::min(end, html.find(close, start + open.size()));
    }
    offset = end;
    return std::string(html.substr(start + open.size(), end - start - open.size()));
}

}  // namespace sorttrace::testsupport
