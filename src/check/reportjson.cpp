/*
 * Groups a class's entries by the mistakes their results tell, then writes the groups and every
 * verdict as one JSON text. A group holds indexes into the span of entries, not copies, so it has
 * meaning only beside that same span. reportjson counts the outcomes itself and takes the groups
 * from mistakesbykind.
 */
#include "reportjson.h"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>

#include "checkwords.h"
#include "verdicts.h"

namespace sorttrace {

std::vector<mistakekind> mistakesbykind(std::span<const classentry> entries) {
    std::map<std::string, std::vector<std::size_t>, std::less<>> kinds;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const std::string told = checkmistake(entries[index].result);
        if (told.empty()) {
            continue;
        }
        // Tested before any split at '+', so that a name with alternatives stays whole.
        if (told.find('|') != std::string::npos) {
            kinds[told].push_back(index);
            continue;
        }
        std::string_view rest = told;
        while (!rest.empty()) {
            // For "a+b" the first pass files the entry under a and drops two characters; the
            // second finds no '+', takes b and leaves rest empty, which ends the loop.
            const std::size_t plus = std::min(rest.find('+'), rest.size());
            kinds[std::string(rest.substr(0, plus))].push_back(index);
            rest.remove_prefix(std::min(plus + 1, rest.size()));
        }
    }
    std::vector<mistakekind> sorted;
    sorted.reserve(kinds.size());
    for (auto& [name, shown] : kinds) {
        sorted.push_back({name, std::move(shown)});
    }
    // Stable: of as many files, the names stay in the map's order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const mistakekind& a, const mistakekind& b) {
        return a.entries.size() > b.entries.size();
    });
    return sorted;
}

std::string reportjson(std::span<const classentry> entries) {
    std::array<std::size_t, 3> counts{};
    for (const classentry& entry : entries) {
        // The outcome's numeric value is the index, so the order of verdict's values decides which
        // count is which; at() throws on a value past 2.
        ++counts.at(static_cast<std::size_t>(entry.result.outcome));
    }
    std::string json = R"({"summary": {"files": )";
    json.append(std::to_string(entries.size()))
        .append(", \"exact\": ")
        .append(std::to_string(counts[0]))
        .append(", \"departs\": ")
        .append(std::to_string(counts[1]))
        .append(", \"notarun\": ")
        .append(std::to_string(counts[2]))
        .append(", \"mistakes\": [");
    const std::vector<mistakekind> kinds = mistakesbykind(entries);
    for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
        // The separator goes before each item but the first, so an empty list closes as [] with no
        // stray comma.
        json.append(kind == 0 ? "\n" : ",\n")
            .append("{\"mistake\": ")
            .append(jsonstring(kinds[kind].name))
            .append(", \"count\": ")
            .append(std::to_string(kinds[kind].entries.size()))
            .append(", \"files\": [");
        for (std::size_t shown = 0; shown < kinds[kind].entries.size(); ++shown) {
            json.append(shown == 0 ? "" : ", ").append(jsonstring(entries[kinds[kind].entries[shown]].file));
        }
        json += "]}";
    }
    json += "]},\n\"files\": [";
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const classentry& entry = entries[index];
        json.append(index == 0 ? "\n" : ",\n")
            .append(namedverdictjson(entry.file, learnername(entry), entry.result));
    }
    json += "]}\n";
    return json;
}

}  // namespace sorttrace
