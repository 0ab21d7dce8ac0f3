// The project's four sorts and their names: the one table that every
// choice of sort (the options, the page's address, the costs, the lessons)
// reads.
#ifndef SORTTRACE_SORTKINDS_H
#define SORTTRACE_SORTKINDS_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace sorttrace {

// The four sorts, in the order every side-by-side view takes them.
enum class sortkind : std::uint8_t { quick, exchange, insertion, selection };

struct sortname {
    sortkind sort;
    std::string_view id;     // stable: options, pages, addresses and tests key on it
    std::string_view label;  // for people
    std::string_view alias;  // another name a user may give it; empty for none
};

inline constexpr std::array<sortname, 4> sortnames{{
    {sortkind::quick, "quick", "quick sort", ""},
    {sortkind::exchange, "exchange", "exchange sort", "bubble"},
    {sortkind::insertion, "insertion", "insertion sort", ""},
    {sortkind::selection, "selection", "selection sort", ""},
}};

// Indexed by the sort itself.
static_assert([] {
    for (std::size_t index = 0; index < sortnames.size(); ++index) {
        if (static_cast<std::size_t>(sortnames.at(index).sort) != index) {
            return false;
        }
    }
    return true;
}());

inline constexpr const sortname& nameof(sortkind sort) {
    return sortnames.at(static_cast<std::size_t>(sort));
}

// The sort a user's name (its id or its alias) names, if any.
inline constexpr std::optional<sortkind> sortnamed(std::string_view name) {
    for (const sortname& s : sortnames) {
        if (name == s.id || (!s.alias.empty() && name == s.alias)) {
            return s.sort;
        }
    }
    return std::nullopt;
}

}  // namespace sorttrace

#endif
