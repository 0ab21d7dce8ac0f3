/*
 * Words the result of a check either as a verdict line for a person or as a JSON object for a
 * program. Both forms take their message, note and mistake from the same checkwords.h functions
 * and differ in layout and escaping. The two public JSON functions share one builder, and the text
 * form quotes a file name where it could be misread. No state is kept between calls.
 */
#include "verdicts.h"

#include <cstddef>
#include <cstdint>

#include "checkwords.h"
#include "text.h"

namespace sorttrace {
namespace {

// Characters that would break a line of text or act on a terminal: C0, DEL
// and C1 controls, and Unicode's line and paragraph separators.
bool iscontrol(std::uint32_t code) {
    return iscontrolcode(code) || islineseparator(code);
}

// The backslash escape that JSON and C share for the character, or empty.
std::string_view shortescape(std::uint32_t code) {
    // An empty result means there is no short form; the callers then pick a longer escape or copy
    // the character.
    switch (code) {
        case '"':
            return "\\\"";
        case '\\':
            return "\\\\";
        case '\b':
            return "\\b";
        case '\f':
            return "\\f";
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        default:
            return {};
    }
}

// What a file name shown in a verdict line escapes; a JSON string keeps the
// bidirectional controls as they are.
bool escapedinname(const character& c) {
    // A byte that is not UTF-8 is settled first, so its code is not consulted.
    return !c.utf8 || iscontrol(c.code) || isbidicontrol(c.code);
}

bool needsquotes(std::string_view name) {
    // The name ends at ": " in a verdict line, so a name holding that pair would blur where the
    // verdict starts, and a leading quote would look like quoting already done.
    if (name.empty() || name.front() == '"' || name.find(": ") != std::string_view::npos) {
        return true;
    }
    bool odd = false;
    // Accumulates with or, so that a plain character after an odd one does not clear the answer.
    eachcharacter(name, [&odd](const character& c) { odd = odd || escapedinname(c); });
    return odd;
}

// Lines and columns are 1-based, which leaves 0 free to mean that no place is named.
std::string numberornull(std::size_t value) {
    return value == 0 ? "null" : std::to_string(value);
}

std::string stringornull(std::string_view text) {
    return text.empty() ? "null" : jsonstring(text);
}

// The verdict's object, with "name" after "file" when a learner is given.
std::string verdictobject(std::string_view name, const std::string_view* learner, const checkresult& result) {
    std::string json = "{\"file\": ";
    json.append(jsonstring(name));
    // A pointer, not an empty text, marks the absent learner: a learner whose name is empty still
    // gets the key, with "" as its value.
    if (learner != nullptr) {
        json.append(", \"name\": ").append(jsonstring(*learner));
    }
    // The enumerator's number goes out as it is, so renumbering verdict would change the JSON.
    json.append(", \"status\": ")
        .append(std::to_string(static_cast<int>(result.outcome)))
        .append(", \"line\": ")
        .append(numberornull(result.line))
        .append(", \"column\": ")
        .append(numberornull(result.column))
        .append(", \"message\": ")
        .append(stringornull(checkmessage(result)))
        .append(", \"note\": ")
        .append(stringornull(checknote(result)))
        .append(", \"mistake\": ")
        .append(stringornull(checkmistake(result)))
        .append("}");
    return json;
}

}  // namespace

std::string shownname(std::string_view name) {
    if (!needsquotes(name)) {
        return std::string(name);
    }
    std::string shown(1, '"');
    eachcharacter(name, [&shown](const character& c) {
        if (const std::string_view escape = c.utf8 ? shortescape(c.code) : ""; !escape.empty()) {
            shown += escape;
        } else if (escapedinname(c)) {
            // Escapes byte by byte: U+2028, three bytes in UTF-8, becomes three \xHH groups. The
            // cast keeps a byte above 0x7F from turning negative where char is signed.
            for (const char byte : c.bytes) {
                shown.append("\\x").append(hex(static_cast<unsigned char>(byte), 2).view());
            }
        } else {
            shown += c.bytes;
        }
    });
    shown += '"';
    return shown;
}

std::string verdictlines(std::string_view name, const checkresult& result) {
    std::string lines = shownname(name);
    lines += ": ";
    const std::string note = checknote(result);
    if (result.outcome == verdict::same) {
        return note.empty() ? lines.append("exact\n") : lines.append("right; ").append(note) + "\n";
    }
    lines += checkmessage(result);
    if (const std::string mistake = checkmistake(result); !mistake.empty()) {
        lines.append(" [").append(mistake).append("]");
    }
    lines += '\n';
    if (!note.empty()) {
        lines.append("  note: ").append(note).append("\n");
    }
    return lines;
}

std::string jsonstring(std::string_view text) {
    std::string json(1, '"');
    eachcharacter(text, [&json](const character& c) {
        if (!c.utf8) {
            json += "\uFFFD";
        } else if (const std::string_view escape = shortescape(c.code); !escape.empty()) {
            json += escape;
        } else if (iscontrol(c.code)) {
            json.append("\\u").append(hex(c.code, 4, lowerhexdigits).view());
        } else {
            json += c.bytes;
        }
    });
    json += '"';
    return json;
}

std::string verdictjson(std::string_view name, const checkresult& result) {
    return verdictobject(name, nullptr, result) + "\n";
}

std::string namedverdictjson(std::string_view file, std::string_view learner, const checkresult& result) {
    // The address of the parameter is enough, since the builder uses it only during this call.
    return verdictobject(file, &learner, result);
}

}  // namespace sorttrace
