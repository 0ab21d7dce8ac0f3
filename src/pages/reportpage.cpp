#include "reportpage.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <numeric>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "checkwords.h"
#include "digest.h"
#include "explainpage.h"
#include "html.h"
#include "mistakes.h"
#include "reportassets.h"
#include "reportjson.h"
#include "verdicts.h"

namespace sorttrace {
namespace {

// A status's words, in verdict's order: its class and filter value, its
// symbol (which stands with its tint wherever it is shown), its word, and
// the figures' words for one file and for several.
struct statuswords {
    std::string_view name;
    std::string_view symbol;
    std::string_view word;
    std::string_view one;
    std::string_view many;
};
constexpr std::array<statuswords, 3> statuses{{
    {"exact", "\u2713", "exact", "exact run", "exact runs"},
    {"departs", "\u2717", "departs", "run that departs", "runs that depart"},
    {"notrun", "\u2298", "not a run", "file that is not a run", "files that are not runs"},
}};

std::string number(std::size_t value) {
    return std::to_string(value);
}

// A name as the page shows it: as a verdict line shows it (quoted, with its
// controls and bytes that are not UTF-8 written out, where it holds any),
// then escaped.
std::string shown(std::string_view name) {
    return escape(shownname(name));
}

// A mistake's words: the registry's, or its id alone where the registry
// lacks it.
struct mistakewords {
    std::string id;
    std::string_view name;
    std::string_view rule;
};

mistakewords wordsof(std::string_view id) {
    for (const mistake& m : registry) {
        if (m.id == id) {
            return {std::string(id), m.name, m.rule};
        }
    }
    mistakewords unknown{std::string(id), {}, {}};
    unknown.name = unknown.id;
    return unknown;
}

// The parts of text between separators, the empty ones left out.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t to = std::min(text.find(separator, from), text.size());
        if (to > from) {
            parts.push_back(text.substr(from, to - from));
        }
        from = to + 1;
    }
    return parts;
}

// A kind of mistake the class shows, as mistakesbykind counts them, so that
// the page and the JSON agree: one mistake, or mistakes that the trace cannot
// tell apart ('|'), each of them one or two told together ('+'); and its
// files, in the page's order.
struct kind {
    std::string name;
    std::vector<std::vector<mistakewords>> alternatives;
    std::vector<std::size_t> files;
};

// One file as the page needs it, worked out once.
struct filerow {
    std::size_t status = 0;
    std::vector<std::size_t> kinds;  // into the page's kinds, in their order
    std::string names;               // the kinds' names, joined by blanks
    // The order of the tables without scripts: by the mistakes, in the
    // order of the kinds (a departing run that names none, then a file that
    // is not a run, then an exact run after them all), then by the file's
    // name and its place.
    std::vector<std::size_t> mistakeorder;
};

// Built by appending: GCC 12 takes a literal before a string for an overlapping copy.
std::string anchor(std::size_t index) {
    std::string id = "f";
    return id.append(number(index + 1));
}

// The link to an element of the page by its id.
std::string fragment(const std::string& id) {
    std::string link = "#";
    return link.append(id);
}

std::string mistakeanchor(std::size_t kind) {
    std::string id = "m";
    return id.append(number(kind + 1));
}

// Each row's rank, from 0, when the rows, first in the given order, are
// ordered by less, so that rows alike keep that order.
template <typename compare>
std::vector<std::size_t> ranks(std::vector<std::size_t> order, compare less) {
    std::stable_sort(order.begin(), order.end(), less);
    std::vector<std::size_t> rank(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        rank[order[i]] = i;
    }
    return rank;
}

std::string rankattribute(std::size_t rank) {
    return "data-k=\"" + number(rank) + "\"";
}

// A column's head: its words, and a button with the same words that the
// script shows in their place to sort by the column.
std::string columnhead(std::string_view words, bool sorted, std::string_view name = {}) {
    const std::string escaped = escape(words);
    std::string attributes = "scope=\"col\"";
    if (!name.empty()) {
        attributes += " " + attribute("class", name);
    }
    if (sorted) {
        attributes += " aria-sort=\"ascending\"";
    }
    return opentag("th", attributes,
                   R"(<button type="button" class="sort" hidden>)" + escaped +
                       "</button><span class=\"label\">" + escaped + "</span>");
}

std::string wherewords(const checkresult& result) {
    if (result.line == 0) {
        return {};
    }
    std::string words = "line " + number(result.line);
    if (result.column != 0) {
        words += ", column " + number(result.column);
    }
    return words;
}

// The explanation's lines of a departing run, the input's beside the run's,
// as --explain shows them; its words around them the report says once, above
// the entries. The whole section where the lines cannot be told apart.
std::string departure(const checkresult& result) {
    const place* field = result.offset < result.run.text.size() ? &result.where : nullptr;
    std::string section = explainsection(result.compared, result.run.text, result.offset, {}, {}, field);
    constexpr std::string_view start = R"(<div class="differences">)";
    constexpr std::string_view end = "</div>\n";
    const std::size_t from = section.find(start);
    const std::size_t to = section.rfind(end);
    if (from == std::string::npos || to == std::string::npos || to < from) {
        return section;
    }
    return section.substr(from, to + end.size() - from);
}

// The page, from the entries worked out once: the kinds of mistake, each
// file's row, and the order the tables stand in without scripts. Every
// column's rank (data-k) is worked out here too, so that the script only
// compares numbers, and sorts as the program would.
class report {
public:
    explicit report(std::span<const classentry> entries) : entries_(entries), rows_(entries.size()) {
        for (mistakekind& found : mistakesbykind(entries)) {
            kind k;
            for (const std::string_view alternative : split(found.name, '|')) {
                std::vector<mistakewords>& together = k.alternatives.emplace_back();
                for (const std::string_view id : split(alternative, '+')) {
                    together.push_back(wordsof(id));
                }
            }
            k.name = std::move(found.name);
            k.files = std::move(found.entries);
            kinds_.push_back(std::move(k));
        }
        for (std::size_t k = 0; k < kinds_.size(); ++k) {
            for (const std::size_t file : kinds_[k].files) {
                filerow& row = rows_[file];
                row.kinds.push_back(k);
                row.names += (row.names.empty() ? "" : " ") + kinds_[k].name;
                row.mistakeorder.push_back(k);
            }
        }
        for (std::size_t file = 0; file < entries.size(); ++file) {
            filerow& row = rows_[file];
            row.status = static_cast<std::size_t>(entries[file].result.outcome);
            if (row.kinds.empty()) {
                // After every mistake: departing, not a run, exact.
                row.mistakeorder.push_back(kinds_.size() + (row.status == 0 ? 3 : row.status));
            }
            named_ = named_ || !entries[file].learner.empty();
            ++counts_.at(row.status);
        }
        order_.resize(rows_.size());
        std::iota(order_.begin(), order_.end(), std::size_t{0});
        std::stable_sort(order_.begin(), order_.end(), [this](std::size_t a, std::size_t b) {
            return std::tie(rows_[a].mistakeorder, entries_[a].file) <
                   std::tie(rows_[b].mistakeorder, entries_[b].file);
        });
        position_.resize(rows_.size());
        for (std::size_t i = 0; i < order_.size(); ++i) {
            position_[order_[i]] = i;
        }
        for (kind& k : kinds_) {
            std::sort(k.files.begin(), k.files.end(),
                      [this](std::size_t a, std::size_t b) { return position_[a] < position_[b]; });
        }
    }

    [[nodiscard]] std::string page() const {
        // The policy allows the one style element by the hash of its bytes:
        // the stylesheet and the bar's widths, which are this page's own.
        const std::string style = std::string(reportstylesheet) + barwidths();
        std::string head = R"(<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="default-src 'none'; style-src 'sha256-)";
        head.append(base64sha256(style)).append("'; script-src 'sha256-").append(reportscripthash);
        head.append(R"('; base-uri 'none'; form-action 'none'">
<meta name="viewport" content="width=device-width, initial-scale=1">
)");
        head += tag("title", "", escape(title()));
        head += tag("style", "", style);
        std::string main = tag("h1", "", escape(title())) + summary();
        if (!entries_.empty()) {
            main += filters() + mistakestable() + filestable() + entrylist();
        }
        const std::string body = tag("main", "", main) + tag("script", "", reportscript);
        return "<!DOCTYPE html>\n" +
               tag("html", attribute("lang", "en"), tag("head", "", head) + tag("body", "", body));
    }

private:
    [[nodiscard]] std::string title() const {
        return "Class report: " + number(entries_.size()) + (entries_.size() == 1 ? " file" : " files");
    }

    [[nodiscard]] std::string_view learner(std::size_t index) const { return learnername(entries_[index]); }

    // The bar's parts, each as wide as its share of the files.
    [[nodiscard]] std::string barwidths() const {
        std::string rules;
        for (std::size_t s = 0; s < statuses.size(); ++s) {
            if (counts_.at(s) != 0) {
                rules.append(".bar .").append(statuses.at(s).name).append("{flex-grow:");
                rules.append(number(counts_.at(s))).append("}");
            }
        }
        return rules.empty() ? rules : rules + "\n";
    }

    [[nodiscard]] std::string summary() const {
        const std::size_t total = entries_.size();
        std::string html = tag("h2", attribute("id", "summary"), "Summary");
        if (total == 0) {
            return tag("section", "aria-labelledby=\"summary\"", html + tag("p", "", "No files were given."));
        }
        html += tag("p", "",
                    escape(number(total) + (total == 1 ? " file" : " files") +
                           " checked, each against the quick sort's own run for its array."));
        std::string figures;
        std::string bar;
        for (std::size_t s = 0; s < statuses.size(); ++s) {
            const statuswords& words = statuses.at(s);
            const std::size_t count = counts_.at(s);
            const std::size_t percent = (count * 100 + total / 2) / total;
            figures += opentag(
                "li", "",
                escape(std::string(words.symbol) + " ") + "<strong>" + number(count) + "</strong> " +
                    escape(std::string(count == 1 ? words.one : words.many) + " (" + number(percent) + "%)"));
            if (count != 0) {
                bar += "<span " + attribute("class", words.name) + ">" +
                       escape(std::string(words.symbol) + " " + number(count)) + "</span>";
            }
        }
        html += tag("ul", attribute("class", "figures"), figures);
        // The figures say it all; the bar shows it at a glance.
        html += tag("div", R"(class="bar" aria-hidden="true")", bar);
        return tag("section", "aria-labelledby=\"summary\"", html);
    }

    [[nodiscard]] std::string filters() const {
        std::string status = tag("option", "value=\"\"", "every status");
        for (const statuswords& words : statuses) {
            status += tag("option", attribute("value", words.name),
                          escape(std::string(words.symbol) + " " + std::string(words.word)));
        }
        std::string mistakes = tag("option", "value=\"\"", "every mistake");
        for (const kind& k : kinds_) {
            mistakes += tag("option", attribute("value", k.name), kindwords(k));
        }
        mistakes += tag("option", "value=\"-\"", "no mistake named");
        const std::string of = " of " + number(entries_.size()) + " files shown";
        return tag(
            "div", "class=\"filters\" hidden",
            tag("label", "", "Show files by status " + tag("select", "class=\"status\"", status)) +
                tag("label", "", "Show files by mistake " + tag("select", "class=\"mistake\"", mistakes)) +
                tag("p", R"(class="shown" role="status" )" + attribute("data-of", of), ""));
    }

    [[nodiscard]] std::string filelinks(const std::vector<std::size_t>& files) const {
        std::string links;
        for (const std::size_t file : files) {
            links += opentag(
                "li", "",
                "<a " + attribute("href", fragment(anchor(file))) + ">" + shown(learner(file)) + "</a>");
        }
        return tag("ul", attribute("class", "links"), links);
    }

    [[nodiscard]] std::string mistakestable() const {
        std::string html = tag("h2", attribute("id", "mistakes"), "The mistakes by kind");
        if (kinds_.empty()) {
            html += tag("p", "", "No file shows a mistake that the check names.");
        } else {
            const std::size_t count = kinds_.size();
            // The kinds stand in their order, which is the first column's.
            std::vector<std::size_t> byname(count);
            std::iota(byname.begin(), byname.end(), std::size_t{0});
            const std::vector<std::size_t> bycount = ranks(byname, [this](std::size_t a, std::size_t b) {
                return kinds_[a].files.size() < kinds_[b].files.size();
            });
            const std::vector<std::size_t> byfirst = ranks(byname, [this](std::size_t a, std::size_t b) {
                return position_[kinds_[a].files.front()] < position_[kinds_[b].files.front()];
            });
            std::string rows;
            for (std::size_t k = 0; k < count; ++k) {
                const kind& found = kinds_[k];
                std::string name = kindwords(found);
                for (const std::vector<mistakewords>& together : found.alternatives) {
                    for (const mistakewords& words : together) {
                        if (!words.rule.empty()) {
                            name += tag("span", attribute("class", "rule"),
                                        escape("Rule: " + std::string(words.rule)));
                        }
                    }
                }
                name += "<code>" + escape(found.name) + "</code>";
                std::string row = opentag("th", "scope=\"row\" " + rankattribute(byname[k]), name);
                row +=
                    opentag("td", "class=\"count\" " + rankattribute(bycount[k]), number(found.files.size()));
                row += opentag("td", rankattribute(byfirst[k]), filelinks(found.files));
                rows +=
                    tag("tr", attribute("id", mistakeanchor(k)) + " " + attribute("data-mistake", found.name),
                        row);
            }
            const std::string headrow = columnhead("Mistake, and the rule it breaks", true) +
                                        columnhead("Files", false) + columnhead("Which files", false);
            html += tag("table", "class=\"report mistakes\"",
                        tag("caption", "",
                            "Each mistake found, the most shown first; a file that shows two stands under "
                            "each, and one whose trace cannot tell two apart under the pair") +
                            tag("thead", "", tag("tr", "", headrow)) + tag("tbody", "", rows));
        }
        std::vector<std::size_t> unnamed;
        for (const std::size_t file : order_) {
            if (rows_[file].status == 1 && rows_[file].kinds.empty()) {
                unnamed.push_back(file);
            }
        }
        if (!unnamed.empty()) {
            html +=
                tag("p", "",
                    escape(number(unnamed.size()) + (unnamed.size() == 1 ? " run departs" : " runs depart") +
                           " where the check names no mistake:")) +
                filelinks(unnamed);
        }
        return tag("section", "aria-labelledby=\"mistakes\"", html);
    }

    // A kind's mistakes by name, HTML: those told together joined by " + ",
    // those the trace cannot tell apart by ", or ".
    static std::string kindwords(const kind& found) {
        std::string words;
        for (std::size_t a = 0; a < found.alternatives.size(); ++a) {
            words += a == 0 ? "" : escape(", or ");
            for (std::size_t m = 0; m < found.alternatives[a].size(); ++m) {
                words += (m == 0 ? "" : escape(" + ")) + escape(found.alternatives[a][m].name);
            }
        }
        return words;
    }

    // The file's mistakes by name, HTML, each kind a link to its row of the
    // mistakes' table where linked.
    [[nodiscard]] std::string mistakenames(const filerow& row, bool linked) const {
        std::string names;
        for (const std::size_t k : row.kinds) {
            names += names.empty() ? "" : escape(" + ");
            names += linked ? "<a " + attribute("href", fragment(mistakeanchor(k))) + ">" +
                                  kindwords(kinds_[k]) + "</a>"
                            : kindwords(kinds_[k]);
        }
        return names;
    }

    [[nodiscard]] std::string filestable() const {
        const std::vector<std::size_t> byfile = ranks(
            order_, [this](std::size_t a, std::size_t b) { return entries_[a].file < entries_[b].file; });
        const std::vector<std::size_t> bylearner =
            ranks(order_, [this](std::size_t a, std::size_t b) { return learner(a) < learner(b); });
        const std::vector<std::size_t> bystatus =
            ranks(order_, [this](std::size_t a, std::size_t b) { return rows_[a].status < rows_[b].status; });
        const std::vector<std::size_t> bywhere = ranks(order_, [this](std::size_t a, std::size_t b) {
            const checkresult& x = entries_[a].result;
            const checkresult& y = entries_[b].result;
            return std::make_tuple(x.line == 0, x.line, x.column) <
                   std::make_tuple(y.line == 0, y.line, y.column);
        });
        std::string rows;
        for (const std::size_t file : order_) {
            const filerow& row = rows_[file];
            const statuswords& words = statuses.at(row.status);
            std::string cells = opentag("th", "scope=\"row\" " + rankattribute(byfile[file]),
                                        "<a " + attribute("href", fragment(anchor(file))) + ">" +
                                            shown(entries_[file].file) + "</a>");
            if (named_) {
                cells += opentag("td", rankattribute(bylearner[file]), shown(learner(file)));
            }
            cells += opentag("td", attribute("class", words.name) + " " + rankattribute(bystatus[file]),
                             escape(std::string(words.symbol) + " " + std::string(words.word)));
            cells += opentag("td", rankattribute(position_[file]), mistakenames(row, false));
            cells += opentag("td", rankattribute(bywhere[file]), escape(wherewords(entries_[file].result)));
            rows +=
                tag("tr", attribute("data-status", words.name) + " " + attribute("data-mistakes", row.names),
                    cells);
        }
        std::string headrow = columnhead("File", false);
        if (named_) {
            headrow += columnhead("Learner", false);
        }
        headrow += columnhead("Status", false, "status") + columnhead("Mistake", true) +
                   columnhead("Where", false, "where");
        const std::string html =
            tag("h2", attribute("id", "files"), "The files") +
            tag("table", "class=\"report files\"",
                tag("caption", "", "Every file, by mistake and then by file; each links to its entry below") +
                    tag("thead", "", tag("tr", "", headrow)) + tag("tbody", "", rows));
        return tag("section", "aria-labelledby=\"files\"", html);
    }

    [[nodiscard]] std::string entry(std::size_t file) const {
        const classentry& given = entries_[file];
        const checkresult& result = given.result;
        const filerow& row = rows_[file];
        const statuswords& words = statuses.at(row.status);
        const std::string id = anchor(file);
        std::string html = tag("h3", attribute("id", id + "-name"), shown(learner(file)));
        if (!given.learner.empty()) {
            html += tag("p", attribute("class", "file"), "File: " + shown(given.file));
        }
        html += tag("p", attribute("class", "status " + std::string(words.name)),
                    escape(std::string(words.symbol) + " " + std::string(words.word)));
        if (const std::string message = checkmessage(result); !message.empty()) {
            html += tag("p", attribute("class", "message"), escape(message));
        }
        if (!row.kinds.empty()) {
            html += tag("p", attribute("class", "mistake"), "Mistake: " + mistakenames(row, true));
        }
        if (const std::string note = checknote(result); !note.empty()) {
            html += tag("p", attribute("class", "note"), escape("Note: " + note));
        }
        if (result.outcome == verdict::departs) {
            html += departure(result);
        }
        return tag("section",
                   attribute("id", id) + " class=\"entry explain\" " +
                       attribute("aria-labelledby", id + "-name") + " " +
                       attribute("data-status", words.name) + " " + attribute("data-mistakes", row.names),
                   html);
    }

    [[nodiscard]] std::string entrylist() const {
        std::string html = tag("h2", attribute("id", "entries"), "Each file");
        html +=
            tag("p", "",
                escape("In the order of the table above. Where a run departs, its lines around the first "
                       "difference stand beside the quick sort's: \u25b6 marks the line where they first "
                       "differ and a highlight the place, the whole number where it is one. A space shows "
                       "as \u00b7, a tab as \u21e5, a line end as \u21b5, and a control character or a byte "
                       "outside ASCII as its hex value, such as <0xEF>; \u2026 stands for bytes left out."));
        for (const std::size_t file : order_) {
            html += entry(file);
        }
        return tag("section", "aria-labelledby=\"entries\"", html);
    }

    std::span<const classentry> entries_;
    std::vector<filerow> rows_;
    std::vector<kind> kinds_;
    std::vector<std::size_t> order_;     // the files in the tables' order
    std::vector<std::size_t> position_;  // each file's place in order_
    std::array<std::size_t, 3> counts_{};
    bool named_ = false;
};

}  // namespace

std::string reportpage(std::span<const classentry> entries) {
    return report(entries).page();
}

}  // namespace sorttrace
