/*
 * Fills the word patterns kept with the mistakes with the numbers of a run, a pass or a question.
 * Callers gather their numbers as pairs of a name and its text, and one template does the
 * substitution for all of them. explanationnote joins the sentences of a model's mistakes, then
 * calls itself for the models the input cannot tell from it. No state is kept between calls, so
 * the words depend on the arguments and the registry alone.
 */
#include "mistakewords.h"

#include <algorithm>
#include <utility>

#include "lessonwords.h"
#include "mistakes.h"

namespace sorttrace {
namespace {

// A pattern's name and the words it stands for.
using filling = std::pair<std::string_view, std::string>;

// The pattern with each {name} replaced by its words.
template <std::size_t count>
std::string filled(std::string_view pattern, const std::array<filling, count>& fillings) {
    // The scan moves over the pattern only, so words already put in are not searched for names
    // again. With {at} filled by 7, "past {at}," becomes "past 7,".
    std::string text;
    for (std::size_t at = 0; at < pattern.size();) {
        const std::size_t open = pattern.find('{', at);
        if (open == std::string_view::npos) {
            text += pattern.substr(at);
            break;
        }
        // For a brace that is never closed, find gives npos, and min brings it down to the last
        // character. Without that, close + 1 would wrap to 0 and the loop would start over without
        // end.
        const std::size_t close = std::min(pattern.find('}', open), pattern.size() - 1);
        text += pattern.substr(at, open - at);
        const std::string_view name = pattern.substr(open + 1, close - open - 1);
        const auto known = std::find_if(fillings.begin(), fillings.end(),
                                        [name](const filling& f) { return f.first == name; });
        // A name the words do not fill stays as written, for a test to see.
        text += known != fillings.end() ? std::string_view(known->second)
                                        : pattern.substr(open, close - open + 1);
        at = close + 1;
    }
    return text;
}

std::string number(int value) {
    return std::to_string(value);
}

std::string notewords(const mistake& m, const slipeffect& seen) {
    // Names such as position-1 are matched whole, as text; the pattern does no arithmetic, so a
    // neighbour's number needs its own entry. With seen.position 6, {position-1} gives 5 and
    // {position+1} gives 7.
    return filled(m.note, std::array{
                              filling{"pass", number(seen.pass)},
                              filling{"split", splitname(seen.first, seen.last)},
                              filling{"first", number(seen.first)},
                              filling{"last", number(seen.last)},
                              filling{"position", number(seen.position)},
                              filling{"position-1", number(seen.position - 1)},
                              filling{"position+1", number(seen.position + 1)},
                              filling{"value", number(seen.value)},
                              filling{"pivot", number(seen.pivot)},
                              filling{"other", number(seen.other)},
                              filling{"other-1", number(seen.other - 1)},
                              filling{"otherfirst", number(seen.otherfirst)},
                              filling{"otherlast", number(seen.otherlast)},
                              filling{"lost", number(seen.lost)},
                          });
}

}  // namespace

std::string simplewrongwords(const simplequestion& q, const simplewrong& wrong) {
    // A pair is known by its right-hand position: for q.position 6, {first} is 5 and {last} is 6.
    const int first = q.asked == simpleask::pair ? q.position - 1 : q.position;
    // For settles, {value} is the smallest, while {carried} still gives q.value.
    const int value = q.asked == simpleask::settles ? q.smallest : q.value;
    return filled(wrong.mistaken->answer, std::array{
                                              filling{"first", number(first)},
                                              filling{"last", number(q.position)},
                                              filling{"was", number(q.was)},
                                              filling{"carried", number(q.value)},
                                              filling{"value", number(value)},
                                              filling{"at", number(wrong.at)},
                                              filling{"other", number(wrong.other)},
                                              filling{"smallest", number(q.smallest)},
                                          });
}

std::string answernote(const mistakenanswer& wrong, const passstep& pass) {
    const mistake& m = mistakeof(wrong.mistake);
    // Once left has passed right, a mistake may need other words; one without a crossed pattern
    // keeps its usual one.
    const std::string_view pattern =
        pass.left > pass.right && !m.answercrossed.empty() ? m.answercrossed : m.answer;
    // Every filling is computed even if the pattern does not name it, so the state is read only
    // for a seenat inside the array, and 0 stands in otherwise.
    return filled(pattern, std::array{
                               filling{"at", number(wrong.seenat)},
                               filling{"valueat", number(elementarray::first <= wrong.seenat &&
                                                                 wrong.seenat <= elementarray::last
                                                             ? pass.state[wrong.seenat].value()
                                                             : 0)},
                               filling{"pivot", number(pass.pivot)},
                               filling{"left", number(pass.left)},
                               filling{"right", number(pass.right)},
                           });
}

std::string explanationnote(const explanation& found) {
    std::string note;
    // One index serves the model's mistakes, the registry and the effects, so their orders must
    // agree. Variants are passed over without words.
    for (std::size_t index = 0; index < slipcount; ++index) {
        if (found.mistakes[index] && !registry.at(index).variant) {
            note += note.empty() ? "" : "; and ";
            note += notewords(registry.at(index), found.model.effects.at(index));
        }
    }
    // The input cannot tell these apart: each is said.
    for (const explanation& other : found.alike) {
        // Two mistakes A and B with one alike model C read "A; and B; or, writing the same
        // numbers, C". The recursion ends at models whose own alike is empty.
        note += "; or, writing the same numbers, ";
        note += explanationnote(other);
    }
    return note;
}

}  // namespace sorttrace
