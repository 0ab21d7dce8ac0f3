// The registry of mistakes: every mistake the checker and the exercise name,
// each in one descriptor. Its id is stable (scripts, graders and the page key
// on it); its name and the rule it breaks are for people; its words are
// patterns whose {names} the numbers of the run fill in when a note or an
// answer's feedback is made. A mistake of the sort also names its switch on
// the learner's sort, which models it; a mistake of layout is told by the
// diagnosis's rule of the same id.
#ifndef SORTTRACE_MISTAKES_H
#define SORTTRACE_MISTAKES_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "learnersort.h"
#include "sortkinds.h"

namespace sorttrace {

// The family decides which members of a descriptor carry meaning, so code that reads one looks at
// the family first. A sort entry has a switch in model, layout and scheme entries have a note and
// no switch, an exercise entry has just an id and a name, and a simple entry has a sort and
// possibly an answer. The static_assert below the registry ties the sort family to the first
// slipcount entries; the order of the other families among themselves is not checked.
enum class mistakefamily : std::uint8_t {
    // This is the default of mistake::family, which is why sortmistake and variantof never set it.
    // The two variants belong to this family as well, since they too are switches of the learner's
    // sort and need their place in the registry for the lookup by index.
    sort,      // a change to the quick sort, modelled by its switch
    // These entries have no switch, and their notes in the registry hold no {names}: the text can
    // be shown as it stands, without the numbers of a run.
    layout,    // the text written otherwise, told by a rule over it
    // Built the same way as a layout entry and then given this family, so the two differ only in
    // what tells them. Their notes hold no {names} either.
    scheme,    // another partition, told by its partition results (partitions.h)
    // Such an entry has no rule and no note, and the check on the registry lets its note stay
    // empty. Its name therefore says both the kind and, where there is one, the rule, as in "the
    // exchange: it is made only while left is not past right". Every entry of this family gets a
    // slot at the end of answerkinds.
    exercise,  // a kind of wrong answer in the exercise that no model names
    // These have a rule and no note, and most have an answer. They stay out of answerkinds,
    // because their scan is none and their family is not exercise; a reader finds them by family
    // and sort instead.
    simple,    // a wrong answer in a simple sort's exercise (simplekey.h)
};

// Which question of the exercise a mistake's wrong answers answer.
enum class scanside : std::uint8_t { none, left, right };

// One flat record serves all the families, so that the registry can be a single array. A member
// that does not apply is left empty or at its default. A new member needs a default too: the
// builders start from a plain "mistake m;", and a number without an initial value would keep the
// constexpr registry from being built.
struct mistake {
    // A view does not own its text. The entries of the registry are made from string literals,
    // which live as long as the program, so the views may be copied and kept freely; a descriptor
    // built from a temporary string would be left pointing at nothing. The registry's check
    // refuses an empty id, but two entries sharing one would pass it, so a new id has to be
    // compared with those already there.
    std::string_view id;
    // Since the default is sort, a builder for another family must set this itself. If it did not,
    // its entry would count as a sort entry past the switches, and the static_assert would stop
    // the build.
    mistakefamily family = mistakefamily::sort;
    // The empty braces give the value 0, which is not a "no switch" mark but
    // slip::leftscanpassesequal. A layout entry such as "tabs" thus reads as if it modelled that
    // switch. Look at the family before using this member; searching the registry by model alone
    // would match every entry outside the sort family as well as entry 0.
    slip model{};           // a mistake of the sort's switch; unused otherwise
    // Required of every entry, even a variant: the check on the registry rejects an empty one. For
    // an exercise entry it is the only text there is, so it has to be understandable without a
    // rule or a note beside it.
    std::string_view name;  // a few words for a list or a summary
    // Empty for the two variants and for the exercise kinds. The registry's check does not ask for
    // it, so code that prints a rule has to allow for an empty view.
    std::string_view rule;  // the rule it breaks; empty where its words say it
    // The note, a pattern over the numbers where the mistake first made a
    // difference: {pass}, {split} ("split of 1..15"), {first}, {last},
    // {position}, {value}, {pivot}, {other}, {otherfirst}, {otherlast}, and
    // {position-1}, {position+1}, {other-1}, {lost}. For a mistake of layout, the
    // note said as it is, and another for the case its rule tells apart.
    std::string_view note;
    // Three layout entries use it: carriage-returns, trailing-space-added and spacing. For
    // carriage-returns, note speaks of a line ended by CR alone and this one of a line ended by CR
    // CR LF. It is empty elsewhere, and an empty one means that the entry has just one case to
    // describe.
    std::string_view othernote;
    // Anything but none puts the entry into answerkinds, and the side decides where: left ones
    // come before right ones. Five entries set it, three for the left scan and two for the right.
    // It is set through answered, together with the answer, so that an entry listed for a scan
    // also has feedback to give.
    scanside scan = scanside::none;
    // The exercise's feedback on a wrong answer the mistake gives, a pattern
    // over the pass: {at} (where the scan first went otherwise), {valueat},
    // {pivot}, {left}, {right}; and another where the scans have crossed.
    // Empty for a mistake that gives no wrong answer of a scan.
    std::string_view answer;
    // Only right-scan-unbounded has one. If left stopped at 9 and right stands at 8, the test left
    // <= right is 9 <= 8, false, so the right scan should not move at all. The usual answer speaks
    // of going on past a place beyond left; here the learner has to hear instead that the scans
    // had crossed before the right scan began.
    std::string_view answercrossed;
    // A switch that models a way of writing the program the description
    // leaves open, seen only beside a mistake: never named, never told.
    bool variant = false;
    // A mistake of a simple sort's exercise: the sort whose questions it
    // answers. Its answer is a pattern over the question's numbers
    // (simplekey.h); a kind with no answer is a question's rule, said on
    // a wrong answer that no known mistake gives.
    sortkind sort = sortkind::quick;
};

// The descriptors, made whole: every member given, the others empty.
constexpr mistake sortmistake(std::string_view id, slip model, std::string_view name, std::string_view rule,
                              std::string_view note) {
    // The members are assigned by name, not listed in braces, so members can be added to the
    // struct or moved in it without a text landing in its neighbour. Whatever is not assigned here
    // keeps its default: family stays sort, scan stays none, and the answers stay empty until
    // answered fills them.
    mistake m;
    m.id = id;
    // This must be the switch whose number is the entry's place in the registry. slip::pivotlast
    // is 4, so "pivot-last" has to be the fifth entry; in any other place the static_assert fails.
    m.model = model;
    m.name = name;
    m.rule = rule;
    m.note = note;
    return m;
}
// For a switch that is no mistake by itself. It still needs a descriptor, because mistakeof finds
// a switch's entry by its number and a gap would shift all the later ones. It takes no rule and no
// note, as there is nothing to tell the learner.
constexpr mistake variantof(std::string_view id, slip model, std::string_view name) {
    mistake m;
    m.id = id;
    m.model = model;
    m.name = name;
    // Besides marking the entry as one not to be reported, this exempts it from the check that a
    // sort entry has a note. Without it the empty note would stop the build.
    m.variant = true;
    return m;
}
// Wraps a finished descriptor and adds what the exercise needs. The descriptor comes in by value,
// so the argument is left alone and the changed copy is returned; id, family, model and note pass
// through untouched. A sort entry therefore keeps its place and its switch when it is wrapped.
// Leave the wrapper off where a mistake changes what is written or the order of the sorting but
// gives no feedback on a scan.
constexpr mistake answered(mistake m, scanside scan, std::string_view answer,
                           std::string_view answercrossed = {}) {
    // Pass left or right here. With none, the entry would keep its answer but be neither counted
    // in answerkindcount nor listed in answerkinds, so the feedback would have no kind to stand
    // under.
    m.scan = scan;
    m.answer = answer;
    // Left empty by the default argument when the answer fits crossed scans as well or the case
    // has no words of its own. A caller that picks between the two texts should test this one for
    // emptiness.
    m.answercrossed = answercrossed;
    return m;
}
// Takes no switch, since the learner's sort writes tokens and not text, and so cannot model a
// wrong space or line end. The id is what links the entry to the diagnosis's rule, so changing it
// here means changing it there too.
constexpr mistake layoutmistake(std::string_view id, std::string_view name, std::string_view rule,
                                std::string_view note, std::string_view othernote = {}) {
    mistake m;
    m.id = id;
    // Replaces the default, sort. It has to be done before the entry reaches the registry, where a
    // sort entry at index 50 or later breaks the rule that switches fill exactly the places 0 to
    // 49.
    m.family = mistakefamily::layout;
    m.name = name;
    m.rule = rule;
    m.note = note;
    m.othernote = othernote;
    return m;
}
// A scheme entry has the same texts as a layout entry, so the work is handed to layoutmistake. No
// second note is passed, and othernote stays empty.
constexpr mistake schememistake(std::string_view id, std::string_view name, std::string_view rule,
                                std::string_view note) {
    mistake m = layoutmistake(id, name, rule, note);
    // Overwrites the layout family that layoutmistake has just set. The order matters: the family
    // is right only after this line, and without it countof would count the entry among the layout
    // mistakes.
    m.family = mistakefamily::scheme;
    return m;
}
// Only an id and a name are asked for. There is no scan parameter, and that keeps each such kind
// from being listed twice: answerkinds takes these by family, and an entry with a scan side would
// be taken by the scan loop as well.
constexpr mistake exercisekind(std::string_view id, std::string_view name) {
    mistake m;
    m.id = id;
    m.family = mistakefamily::exercise;
    m.name = name;
    return m;
}

// The answer may be left out, which makes the entry a question's rule and not a mistake. The
// registry has one such entry for each simple sort: sweep-rule, insert-rule and smallest-rule.
// Code that looks for a known mistake should pass over entries with an empty answer and fall back
// on them last.
constexpr mistake simplemistake(std::string_view id, sortkind sort, std::string_view name,
                                std::string_view rule, std::string_view answer = {}) {
    mistake m;
    m.id = id;
    m.family = mistakefamily::simple;
    // Without this the entry would keep the default, quick, and would never be found among the
    // questions of its own sort.
    m.sort = sort;
    m.name = name;
    m.rule = rule;
    // The same member as a scan's answer, but with other {names}, so the family decides which
    // numbers fill it. Take pair-as-before on 5 3 4: the sweep exchanges 5 and 3, giving 3 5 4,
    // and then compares a(2) with a(3). With first 2, was 3 and carried 5 the feedback reads
    // "before the sweep a(2) held 3, but by this comparison the sweep has carried 5 there".
    m.answer = answer;
    return m;
}

// The element type and the size are deduced from the list, which works because every builder
// returns a mistake; adding an entry needs no count changed. The places 0 to 49 belong to the
// switches, so a new switch takes its descriptor at the same place as in the enum, and new entries
// of other families go after them. In a pattern, a name with -1 or +1 stands for the number less
// or plus one: an exchange of positions 3 and 12 makes {other} 12 and {other-1} 11 in
// no-step-after-exchange.
inline constexpr std::array registry{
    // The mistakes of the sort, in the order of their switches.
    answered(
        sortmistake(
            "left-scan-passes-equal", slip::leftscanpassesequal,
            "going on past an element equal to the pivot (<= in place of <)",
            "the left scan stops at the first element that is not below the pivot; going on past equal "
            "elements is a scan with <= in place of <",
            "in pass {pass} of the {split} the input's left scan goes on past position {position}, whose "
            "{value} equals the pivot {pivot}: the left scan stops at the first element not below the pivot "
            "(<, not <=)"),
        scanside::left, "you went on past {at}, whose {valueat} equals the pivot {pivot}"),
    answered(
        sortmistake(
            "right-scan-stops-at-equal", slip::rightscanstopsatequal,
            "stopping the right scan at an element equal to the pivot (> in place of >=)",
            "the right scan goes on past every element that is not below the pivot, equal ones too; stopping "
            "at equal elements is a scan with > in place of >=",
            "in pass {pass} of the {split} the input's right scan stops at position {position}, whose "
            "{value} "
            "equals the pivot {pivot}: the right scan moves on past elements not below the pivot and stops "
            "only at a smaller one (>=, not >)"),
        scanside::right, "you stopped at {at}, whose {valueat} equals the pivot {pivot}"),
    sortmistake(
        "no-step-after-exchange", slip::nostepafterexchange, "right not stepped down after an exchange",
        "after an exchange left moves up one and right down one",
        "in pass {pass} of the {split} the input exchanges positions {position} and {other} and the next "
        "pass starts with right still at {other}: after an exchange right moves down one, to {other-1}, "
        "as left moves up one"),
    sortmistake(
        "right-part-first", slip::rightpartfirst, "the right part sorted first",
        "the quick sort sorts a left part completely before the right part",
        "after the {split} the input sorts its right part, {otherfirst}..{otherlast}, before its left "
        "part, {position}..{other}: the quick sort sorts a left part completely before the right part"),
    sortmistake(
        "pivot-last", slip::pivotlast, "the pivot taken from the range's end",
        "the pivot is the range's first element",
        "in the {split} the input's pivot is {value}, the range's last element: the pivot is the range's "
        "first element, {other}"),
    sortmistake("positions-from-zero", slip::positionsfromzero, "positions counted from 0",
                "positions count from 1, the array line's first element is position 1",
                "the input writes every position one less, counting from 0 (left {value} where the run has "
                "{position}): positions count from 1, the array line's first element is position 1"),
    sortmistake(
        "pass-line-after-right-scan", slip::passlineafterrightscan,
        "a pass's numbers written after the right scan", "a pass's numbers are written between the two scans",
        "in pass {pass} of the {split} the input writes the pass's numbers after the right scan, with "
        "right at {other}: they are written between the two scans, while right is still at {position}"),
    sortmistake("pass-line-before-left-scan", slip::passlinebeforeleftscan,
                "a pass's numbers written before the left scan",
                "a pass's numbers are written once the left scan has stopped",
                "in pass {pass} of the {split} the input writes the pass's numbers before the left scan, "
                "with left "
                "at {position}: they are written once the left scan has stopped, at {other}"),
    sortmistake(
        "past-range-shows-memory", slip::pastrangeshowsmemory,
        "a(left) past the array written from memory outside it",
        "a(left) past the array is written as 0, without reading it",
        "in pass {pass} of the {split} left has run past the array to position {position} and the input "
        "writes a number for a(left), which the program read from memory outside the array: write 0 "
        "there, as the run does, without reading a(left)"),
    answered(
        sortmistake(
            "left-scan-stops-at-right", slip::leftscanstopsatright,
            "stopping the left scan at right (left < right in place of left <= right)",
            "the left scan goes on while left <= right, so it may pass right; stopping at right is a scan "
            "bounded by left < right",
            "in pass {pass} of the {split} the input's left scan stops at right, position {position}, whose "
            "{value} is below the pivot {pivot}: the left scan goes on while left <= right, so it may pass "
            "right"),
        scanside::left, "you stopped at right, {at}, whose {valueat} is below the pivot {pivot}"),
    answered(
        sortmistake(
            "right-scan-unbounded", slip::rightscanunbounded,
            "letting the right scan run past left (no left <= right bound)",
            "the right scan goes on only while left <= right; going past left is a scan without that bound",
            "in pass {pass} of the {split} the input's right scan has passed left and goes on past position "
            "{position}, whose {value} is not below the pivot {pivot}: the right scan stops once right "
            "passes "
            "left (left <= right)"),
        scanside::right, "you went on past {at}, which is past left, at {left}",
        "you let the right scan run, but left, at {left}, is already past right, at {right}"),
    answered(
        sortmistake(
            "left-scan-starts-at-first", slip::leftscanstartsatfirst, "starting the left scan on the pivot",
            "the first left scan of a split starts just after the pivot",
            "in the {split} the input's left scan starts at position {position}, on the pivot itself: left "
            "starts one past the pivot, at {position+1}"),
        scanside::left, "you started at {at}, on the pivot itself, which is not below itself"),
    sortmistake("left-part-keeps-pivot", slip::leftpartkeepspivot, "the pivot kept in the left part",
                "the left part ends just before the pivot's final place",
                "after the {split}, whose pivot lands at {position}, the input splits "
                "{first}..{position} with the "
                "pivot in it: the left part is {first}..{position-1}, the pivot is in its final place"),
    sortmistake("right-part-keeps-pivot", slip::rightpartkeepspivot, "the pivot kept in the right part",
                "the right part starts just after the pivot's final place",
                "after the {split}, whose pivot lands at {position}, the input splits {position}..{last} "
                "with the "
                "pivot in it: the right part is {position+1}..{last}, the pivot is in its final place"),
    sortmistake(
        "split-index-from-left", slip::splitindexfromleft, "splitIndex taken from left",
        "the pivot is exchanged with the element at right, and splitIndex is right",
        "in the {split} the input's splitIndex is {position}, where left stopped: the pivot is exchanged "
        "with the element at right, and splitIndex is right, {other}"),
    sortmistake("no-final-exchange", slip::nofinalexchange, "the pivot never exchanged into its place",
                "the split ends by exchanging the pivot with the element at right",
                "in the {split} the input leaves the pivot {pivot} at position {first} and writes splitIndex "
                "{position} with a(splitIndex) {value}: the split ends by exchanging the pivot with the "
                "element at "
                "right, so a(splitIndex) is the pivot"),
    sortmistake(
        "final-exchange-with-left", slip::finalexchangewithleft,
        "the pivot exchanged with the element at left",
        "the split ends by exchanging the pivot with the element at right",
        "in the {split} the input exchanges the pivot with the element at left, position {position}: the "
        "split ends by exchanging it with the element at right, position {other}"),
    sortmistake("splits-one-position-ranges", slip::splitsonepositionranges, "ranges of one position split",
                "a range of fewer than two positions is left alone",
                "the input splits {first}..{last}, a range of one position: a range of fewer than two "
                "positions is "
                "left alone"),
    sortmistake(
        "signed-8-bit-elements", slip::elementssigned8, "the elements held in a signed 8-bit type",
        "the elements are held in a type that holds 1 to 250, such as int",
        "{other} is {value} in a signed 8-bit element: the input's elements are held in a type such as "
        "char or int8_t, which holds -128 to 127, and they compare as those numbers; hold them in int"),
    sortmistake("last-pass-unwritten", slip::lastpassunwritten, "the last pass of a split not written",
                "every pass writes its numbers, the last one too, where the scans cross",
                "in the {split} the input writes no line for pass {pass}, where the scans cross (its line "
                "would read left {position}, right {other}): every pass writes its numbers, the last one "
                "too, before the pivot's exchange"),
    sortmistake("result-after-parts", slip::resultafterparts,
                "a partition result written after its parts are sorted",
                "a partition result is written as soon as its split ends, before its parts are split",
                "the input writes the result of the {split}, splitIndex {position}, only after sorting its "
                "parts: a partition result is written as soon as its split ends, before its parts are "
                "split"),
    sortmistake("pivot-middle", slip::pivotmiddle, "the pivot taken from the range's middle",
                "the pivot is the range's first element",
                "in the {split} the input takes its pivot, {value}, from the middle of the range, position "
                "{position}, and moves it to the front: the pivot is the range's first element, {other}"),
    sortmistake("right-starts-before-last", slip::rightstartsbeforelast,
                "the right scan started one before the range's end",
                "the first right scan of a split starts at the range's last position",
                "in the {split} the input's first pass has right at {position}, one before the range's last "
                "position: the right scan starts at the last position, {other}, and the pass writes right "
                "as it stands before that scan"),
    sortmistake("ranges-of-two-unsplit", slip::rangesoftwounsplit, "ranges of two positions left alone",
                "every range of two or more positions is split",
                "the input leaves {first}..{last}, a range of two positions, unsplit: every range of two or "
                "more positions is split, for its two elements may stand in the wrong order"),
    sortmistake("left-part-unsorted", slip::leftpartunsorted, "a left part never sorted",
                "both parts of a split are sorted, the left part first",
                "after the {split}, whose pivot lands at {position}, the input never sorts the left part, "
                "{first}..{other}: both parts are sorted, the left part first"),
    sortmistake("exchange-without-temporary", slip::exchangewithouttemporary,
                "an exchange without a temporary",
                "an exchange keeps one element aside while the other takes its place",
                "in the {split} the input's exchange of positions {position} and {other} leaves {value} in "
                "both and loses {lost}: a(i) = a(j) overwrites a(i) before it is copied, so an exchange "
                "keeps one element aside, in a temporary, while the other takes its place"),
    sortmistake(
        "exchange-with-itself-zeroes", slip::selfexchangezeroes,
        "an element exchanged with itself turned into 0", "an element exchanged with itself stays as it is",
        "in the {split} the input exchanges position {position} with itself and its element {value} "
        "becomes 0, as an exchange by XOR or by adding and subtracting makes it when both sides are one "
        "element: exchange through a temporary, or leave a position's exchange with itself out"),
    sortmistake("exchange-of-copies", slip::exchangeofcopies, "an exchange of copies that moves nothing",
                "an exchange changes the array's own elements",
                "in the {split} the input's exchange of positions {position} and {other} moves nothing: "
                "{value} stays at {position}, as when the exchange is handed copies of the two elements; "
                "hand it the array's own elements (by reference or by pointer)"),
    sortmistake(
        "pivot-last-moved", slip::pivotlastmoved, "the pivot taken from the range's end, moved to the front",
        "the pivot is the range's first element",
        "in the {split} the input takes its pivot, {value}, from the range's last position, {position}, "
        "and moves it to the front: the pivot is the range's first element, {other}"),
    sortmistake("pass-line-twice", slip::passlinetwice, "a pass's numbers written twice",
                "a pass writes its numbers once, between the two scans",
                "in pass {pass} of the {split} the input writes the pass's numbers a second time after the "
                "right scan, with right at {position}: a pass writes its numbers once, between the two "
                "scans, while right is still at {other}"),
    sortmistake(
        "loop-while-left-below-right", slip::loopwhileleftbelowright,
        "the split's loop run while left < right",
        "the split makes passes until one finds the scans crossed, and writes that one too",
        "in the {split} the input's loop ends with left at {position} and right at {other}, without the "
        "pass that finds them met or crossed: a split makes passes until one finds the scans crossed, "
        "and that pass is written too; the pivot goes where its right scan stops"),
    sortmistake("loop-until-meet", slip::loopuntilmeet, "the split's loop stopped after an exchange",
                "the split makes passes until one finds the scans crossed, and writes that one too",
                "in the {split} the input's loop ends after pass {pass}, whose exchange leaves left at "
                "{position} and right at {other}, without the pass that finds them met or crossed: after an "
                "exchange the split always makes another pass, and the one that finds the scans crossed is "
                "written too; the pivot goes where its right scan stops"),
    sortmistake("result-before-pivot-moved", slip::resultbeforepivotmoved,
                "a(splitIndex) read before the pivot's exchange, or at first",
                "a partition result reads a(splitIndex) after the pivot's exchange, at splitIndex",
                "in the {split} the input writes a(splitIndex) {value}, the element that stood at {position} "
                "before the pivot {other} was exchanged there, and at {first} after that: the result reads "
                "a(splitIndex) after the pivot's exchange and at splitIndex, so it is the pivot"),
    sortmistake("pivot-position-written", slip::pivotpositionwritten,
                "the pivot's position written for its value",
                "a pass's last number is the pivot's value, a(first)",
                "in pass {pass} of the {split} the input writes {value}, the pivot's position, as "
                "a(a'first): the last number of a pass is the pivot itself, {pivot}"),
    sortmistake("split-index-from-zero", slip::splitindexfromzero,
                "splitIndex counted from 0 where the rest is from 1",
                "a partition result's splitIndex is counted from 1, as the passes' positions are",
                "in the {split} the input writes splitIndex {value}, one less than its pivot's place, "
                "{position}, which its passes count from 1: splitIndex is counted from 1 too (add 1 where "
                "it is written, as for the passes)"),
    sortmistake(
        "right-written-from-zero", slip::rightwrittenfromzero,
        "right counted from 0 where the rest is from 1", "a pass's right is counted from 1, as left is",
        "in pass {pass} of the {split} the input writes right as {value}, one less than the position it "
        "stands at, {position}, whose element it writes as a(right): right is counted from 1, as left "
        "is (add 1 where it is written)"),
    sortmistake("top-range-short", slip::toprangeshort, "the sort started one position short",
                "the sort starts on the whole array, 1..15",
                "the input sorts {first}..{last}, so that position {position}, holding {value}, is in no "
                "range: the sort starts on the whole array, {first}..{position}"),
    sortmistake("top-range-from-zero", slip::toprangefromzero, "the sort started at position 0",
                "the sort starts on the whole array, 1..15",
                "the input sorts 0..{last}, from position 0, which holds no element of the array (0 is "
                "there): the sort starts at the array's first position, on 1..{last}"),
    sortmistake("sorted-copy-lost", slip::sortedcopylost, "the array written at the end never sorted",
                "the array written at the end is the one the sort sorted",
                "the input's trace sorts the array, but its last array line holds {value} at {position}, as "
                "the initial array does, where the sorted array holds {other}: the sort works on a copy "
                "(the array passed by value), and the one written is never sorted; pass the array itself, "
                "by reference or by pointer"),
    sortmistake(
        "split-index-global", slip::splitindexglobal, "splitIndex kept in one global",
        "each split's splitIndex is its own, kept by its call",
        "after the {split}, whose pivot lands at {position}, the input sorts {otherfirst}..{otherlast} "
        "as the right part, from the splitIndex {other} of the last split of the left part: the right "
        "part is {position+1}..{last}; keep splitIndex in a variable of each call, not in a global"),
    sortmistake("left-part-twice", slip::leftparttwice, "the left part sorted twice",
                "after the left part, the right part is sorted",
                "after the {split}, whose pivot lands at {position}, the input sorts its left part, "
                "{first}..{other}, a second time: the second call sorts the part after the pivot, "
                "splitIndex + 1 to last"),
    sortmistake("result-for-single", slip::resultforsingle,
                "a partition result written for a range of one position",
                "a range of fewer than two positions is left alone, with no result",
                "the input writes a partition result, splitIndex {position}, for {first}..{last}, a range of "
                "one position: a range of fewer than two positions is left alone, and writes nothing"),
    sortmistake("left-scan-stops-at-last", slip::leftscanstopsatlast,
                "the left scan stopped at the range's last position",
                "the left scan moves on while left <= last and a(left) is below the pivot",
                "in pass {pass} of the {split} the input's left scan stops at {position}, the range's last "
                "position, whose {value} is below the pivot {pivot}: the left scan goes on past it, to "
                "{position+1} (left <= last, not left < last)"),
    sortmistake("pivot-median-of-three", slip::pivotmedianofthree, "the pivot the median of three",
                "the pivot is the range's first element",
                "in the {split} the input takes its pivot, {value}, the median of the first, middle and last "
                "elements, from position {position} and moves it to the front: the pivot is the range's "
                "first element, {other}"),
    sortmistake("pivot-middle-unmoved", slip::pivotmiddleunmoved,
                "the pivot taken from the middle, left there", "the pivot is the range's first element",
                "in the {split} the input's pivot is {value}, the middle element at {position}, left where "
                "it stands, so the final exchange moves a(first), {other}, and not the pivot: the pivot is "
                "the range's first element, a(first)"),
    sortmistake(
        "pass-line-in-left-scan", slip::passlineinleftscan, "a pass line at each step of the left scan",
        "a pass writes its numbers once, after the left scan has stopped",
        "in pass {pass} of the {split}, where the left scan goes from {position} to {other}, the input "
        "writes the pass's numbers once for each step it makes (none if it makes none): a pass writes "
        "its numbers once, after the left scan has stopped, at {other}"),
    sortmistake(
        "pass-line-in-right-scan", slip::passlineinrightscan,
        "a pass line for each element the right scan passes",
        "a pass writes its numbers once, before the right scan",
        "in pass {pass} of the {split}, where the right scan goes from {position} down to {other}, the "
        "input writes the pass's numbers once for each element it passes (none if it passes none): a "
        "pass writes its numbers once, before the right scan, with right at {position}"),
    sortmistake(
        "right-scan-stops-at-left", slip::rightscanstopsatleft, "the right scan bounded by right > left",
        "the right scan goes on while left <= right, so it may pass left",
        "in pass {pass} of the {split} the input's right scan stops at left, position {position}, whose "
        "{value} is not below the pivot {pivot}: the right scan goes on while left <= right, past left "
        "to the first element below the pivot, so that the pivot goes where that one stands"),
    variantof("meet-ends", slip::meetends, "the split ended where left and right meet"),
    variantof("right-bound-first", slip::rightboundfirst, "the right scan bound by first"),

    // The mistakes of layout, in the order the diagnosis asks them.
    layoutmistake("byte-order-mark", "a UTF-8 byte-order mark first", "a run starts with its title",
                  "the input starts with a UTF-8 byte-order mark, which some editors add: save the run "
                  "without it, as "
                  "UTF-8 without a mark or as plain ASCII"),
    layoutmistake(
        "trace-before-title", "the trace before the title",
        "the title, the array lines and the trace go to standard output in the order they are written",
        "the trace comes before the title: is it written to standard error? The title, the array "
        "lines and "
        "the trace all go to standard output, in the order they are written"),
    layoutmistake(
        "array-line-unended", "the initial array line not ended",
        "a line end follows the initial array's 15 values",
        "the initial array line is not ended: a line end follows its 15 values, before the first pass's "
        "headings"),
    layoutmistake(
        "carriage-returns", "lines ended by CR alone or CR CR LF",
        "the run's lines end in a line feed (LF), or CR LF",
        "this line ends in a carriage return alone (CR): the run's lines end in a line feed (LF), or "
        "CR LF",
        "this line ends in CR CR LF, as when a program writes \"\\r\\n\" through a text-mode stream on "
        "Windows, which turns each \"\\n\" into CR LF itself: write \"\\n\" alone"),
    layoutmistake(
        "tabs", "a tab where the run has spaces", "every field is right-aligned with spaces",
        "this line has a tab where the run has spaces: every field is right-aligned with spaces, in 11 "
        "characters in the trace and 5 on the array lines"),
    layoutmistake(
        "headings-left-out", "the headings left out",
        "each pass's and each partition result's numbers come after their headings",
        "the numbers are the run's but the headings are left out: each pass's numbers come after \" "
        "diagnostic output from split\" and the column headings, each partition result's after an empty "
        "line, \" diagnostic output from quicksort \" and its column headings"),
    layoutmistake("headings-once-per-split", "the pass headings written once a split",
                  "every pass writes the two headings before its numbers",
                  "the input writes the two pass headings once a split, before its first pass, and the "
                  "numbers of its other passes follow without them: every pass writes the two headings "
                  "before its numbers"),
    layoutmistake("split-heading-once", "the first pass heading written once a split",
                  "every pass writes both its headings before its numbers",
                  "the input writes \" diagnostic output from split\" once a split, before its first pass, "
                  "and its other passes start with the column headings: every pass writes both its headings "
                  "before its numbers"),
    layoutmistake("result-line-ended", "a partition result's line ended",
                  "a partition result leaves its line open",
                  "a partition result leaves its line open: the next pass's first heading, or the sorted "
                  "array at the "
                  "end, continues the line of splitIndex and a(splitIndex)"),
    layoutmistake(
        "blank-line-added", "an empty line added",
        "the run's only empty lines are the ones before each partition result's headings",
        "this line is empty where the run goes on: the run's only empty lines are the ones before each "
        "partition result's headings"),
    layoutmistake(
        "blank-line-missing", "the empty line before a result missing",
        "each partition result's two headings come after an empty line",
        "the run has an empty line here: each partition result's two headings come after an empty line"),
    layoutmistake("trailing-space-missing", "a line's trailing space missing",
                  "the title and the two headings of a partition result end with a space",
                  "this line of the run ends with a space: the title and the two headings of a partition "
                  "result end "
                  "with one, the two headings of a pass do not"),
    layoutmistake(
        "trailing-space-added", "spaces added at a line's end",
        "only the title and the two headings of a partition result end with a space",
        "this line of the run ends without a space: only the title and the two headings of a partition "
        "result end with one",
        "this line has more spaces at its end than the run's: the title and the two headings of a "
        "partition result end with one space, the other lines with none"),
    layoutmistake(
        "spacing", "the spacing",
        "the trace's fields are right-aligned in 11 characters and the array lines' in 5",
        "only the spacing differs: the trace's fields are right-aligned in 11 characters and the array "
        "lines' in 5; the title and the two headings of a partition result end with a space, the two "
        "headings of a pass do not",
        "the spacing differs from the run's: the trace's fields are right-aligned in 11 "
        "characters and the "
        "array lines' in 5; the title and the two headings of a partition result end with a "
        "space, the two "
        "headings of a pass do not"),
    layoutmistake("heading-miscopied", "a heading written otherwise",
                  "each heading is written character for character as the run writes it",
                  "the input writes this heading otherwise than the run does: each heading is written "
                  "character for character as the run writes it, spaces included"),

    // Other partitions, in the order of partitions.h's schemes.
    schememistake(
        "partition-lomuto-first", "Lomuto's partition, the first element the pivot",
        "the split scans from both ends: left up past smaller elements, right down past the others",
        "the input's partition results are those of Lomuto's partition with the first element as "
        "pivot, one scan that moves each smaller element to a part growing after the pivot: the split "
        "scans from both ends, left up past elements smaller than the pivot and right down past the "
        "others, and exchanges the two where both stop"),
    schememistake(
        "partition-lomuto-last", "Lomuto's partition, the last element the pivot",
        "the split takes the range's first element as pivot and scans from both ends",
        "the input's partition results are those of Lomuto's partition with the last element as "
        "pivot, one scan that moves each smaller element to a part growing from the front: the pivot "
        "is the range's first element, and the split scans from both ends, left up past smaller "
        "elements and right down past the others"),
    schememistake(
        "partition-hoare", "Hoare's original partition",
        "the split's scans start inside the range, pass equal elements on the right, and end by "
        "exchanging the pivot into place",
        "the input's partition results are those of Hoare's original partition, whose scans start "
        "outside the range and both stop at elements equal to the pivot, which it leaves in a part: "
        "the split starts left just after the pivot and right at the range's end, the right scan "
        "passes elements equal to the pivot, and the split ends by exchanging the pivot into place"),
    schememistake("partition-last-two-scans", "the two scans with the last element the pivot",
                  "the pivot is the range's first element",
                  "the input's partition results are those of the two scans with the range's last element as "
                  "pivot, put into its place at left: the pivot is the range's first element, the left scan "
                  "starts just after it and the right scan at the range's end"),
    schememistake("partition-first-to-end", "the first element moved to the end as the pivot",
                  "the pivot is the range's first element and stays there until the split's end",
                  "the input's partition results are those of the two scans after the range's first element "
                  "is exchanged to its end as the pivot, put into its place at left: the pivot stays at the "
                  "range's first position, the left scan starts just after it and the right scan at the "
                  "range's end"),
    schememistake("partition-sedgewick", "the two scans that stop at equal elements, moved before they look",
                  "the left scan stops at an element not below the pivot, the right scan passes them",
                  "the input's partition results are those of the partition whose scans start at first and "
                  "last + 1, move before they look and both stop at elements equal to the pivot: the left "
                  "scan starts just after the pivot and the right scan at the range's end, each looks before "
                  "it moves, and the right scan passes elements equal to the pivot"),

    // The exercise's other kinds of wrong answer: of a pass, of the range
    // split next, of the recursion's depth.
    exercisekind("exchange-rule", "the exchange: it is made only while left is not past right"),
    exercisekind("one-element-split", "a part of one element taken as split next: it is in place already"),
    exercisekind("next-rule", "the range split next: the one on top of the ranges waiting"),
    exercisekind("depth-counted-splits", "the depth taken as the number of splits"),
    exercisekind("depth-rule", "the depth: the most splits nested one inside another"),
    exercisekind("other", "answers that no known mistake gives"),

    // The simple sorts' exercises: each sort's mistakes, each giving a wrong
    // answer that its model reproduces, then the rules of its questions.
    simplemistake("pair-as-before", sortkind::exchange, "a pair judged as it stood before the sweep",
                  "a sweep carries the largest element it has met along with it, so a pair's first element "
                  "is, when the sweep reaches it, the largest of the positions up to it",
                  "before the sweep a({first}) held {was}, but by this comparison the sweep has carried "
                  "{carried} there"),
    simplemistake(
        "smallest-to-front", sortkind::exchange,
        "the smallest element expected to reach its place in one sweep",
        "a sweep carries the largest element not yet in place to the end of the part still to "
        "sort; the smallest moves at most one place toward the front in a sweep",
        "{value} is the smallest of a(1)..a({last}), but a sweep leaves the largest of them, not the "
        "smallest, in its final place"),
    simplemistake("sweep-rule", sortkind::exchange, "the sweep: each pair in turn, the larger carried on",
                  "a sweep compares each pair in turn, from a(1) and a(2), and exchanges it when its first "
                  "element is greater, so that the larger goes on with the sweep"),
    simplemistake(
        "insert-after-equal", sortkind::insertion, "the element put after the elements equal to it",
        "the insertion sort moves up every element before the held one that is not smaller than it, "
        "equal ones too: an element goes before the elements equal to it",
        "a({at}) = {value} equals the held element, and the scan moves on past an equal element: the "
        "held {value} goes before it"),
    simplemistake("insert-after-first-larger", sortkind::insertion,
                  "the element put after the first larger element from the left",
                  "the held element goes just before the first element from the left that is not smaller "
                  "than it, which moves up one place",
                  "a({at}) = {other} is the first element from the left larger than the held {value}: the "
                  "held element goes before it, at {at}, not after it"),
    simplemistake(
        "insert-rule", sortkind::insertion, "where the held element goes",
        "the held element goes just after the nearest element before it that is smaller than it, or "
        "to 1 where none is"),
    simplemistake(
        "first-smaller", sortkind::selection, "the first smaller element taken for the smallest",
        "the selection sort compares every element of the rest with the smallest so far, to the "
        "end: the first element smaller than the one in place need not be the smallest",
        "a({at}) = {other} is the first element smaller than a({first}) = {was}, but a({smallest}) = "
        "{value} is smaller still"),
    simplemistake(
        "later-equal-smallest", sortkind::selection, "a later one of equal smallest elements taken",
        "the smallest so far changes only for a smaller element, not an equal one: of equal "
        "smallest elements the first is taken",
        "a({at}) = {value} equals a({smallest}), which comes first: the smallest so far changes only "
        "for a smaller element, so the first of them is taken"),
    simplemistake(
        "no-self-exchange", sortkind::selection,
        "no exchange expected where the smallest already stands in place",
        "the selection sort calls swap for every position it fills, even where the smallest already "
        "stands there",
        "the smallest already stands at {first}, and the sort calls swap all the same: it exchanges "
        "a({first}) with itself"),
    simplemistake("smallest-rule", sortkind::selection, "the smallest of the rest",
                  "the smallest of the rest is found by comparing each element from the position on with the "
                  "smallest so far, keeping the first of equal ones"),
};

// The descriptors of the mistakes of the sort come first, entry i being
// switch i, so that a switch's descriptor is one lookup; each has a note.
static_assert([] {
    // Runs while compiling, over the whole registry and not just the switches, so that a sort
    // entry placed too late is found as well as one missing in front. The error does not say which
    // entry broke the rule; look first at the place where an entry was last added or moved.
    for (std::size_t i = 0; i < registry.size(); ++i) {
        const bool sort = registry.at(i).family == mistakefamily::sort;
        // The first test wants the sort family at the places below slipcount and nowhere else; the
        // second wants each switch at its own number. If a 51st switch were added to the enum,
        // with slipcount following it but no descriptor, place 50 would still hold
        // byte-order-mark: i < slipcount is true, sort is false, and the build stops. Two
        // neighbours swapped fail the second test. A note is then asked of sort, layout and scheme
        // entries that are not variants, and an id and a name of every entry.
        if (sort != (i < slipcount) || (sort && static_cast<std::size_t>(registry.at(i).model) != i) ||
            (registry.at(i).family != mistakefamily::exercise &&
             registry.at(i).family != mistakefamily::simple && registry.at(i).note.empty() &&
             !registry.at(i).variant) ||
            registry.at(i).id.empty() || registry.at(i).name.empty()) {
            // One bad entry is enough. Returning false makes the static_assert fail at compile
            // time, so a program with a misplaced descriptor is never built, and mistakeof needs
            // no check of its own for the switches.
            return false;
        }
    }
    return true;
}());

// How many descriptors there are of a family.
constexpr std::size_t countof(mistakefamily family) {
    // Counts by going through the registry, so the result follows the list when entries are added.
    // Being constexpr, it can give an array its size, as it does for answerkindcount. A variant
    // counts as a sort entry here: countof(mistakefamily::sort) is 50, equal to slipcount, and not
    // the number of mistakes that are reported to people.
    std::size_t count = 0;
    for (const mistake& m : registry) {
        count += m.family == family ? 1 : 0;
    }
    return count;
}

// The kinds the exercise groups wrong answers by: the mistakes that give a
// wrong answer of the left scan, then those of the right scan, each in the
// switches' order, then the right part sorted first, which gives a wrong
// range split next, then the exercise's own kinds.
inline constexpr std::size_t answerkindcount = [] {
    // The six exercise kinds, plus one for right-part-first. That entry is added by hand because
    // its scan is none: it gives a wrong range and not a wrong scan, so the loop below does not
    // count it. If it ever got a scan side, it would be counted and listed twice.
    std::size_t count = countof(mistakefamily::exercise) + 1;
    for (const mistake& m : registry) {
        // Five entries have a side, so the total comes to 6 + 1 + 5 = 12. The condition must match
        // what answerkinds collects, since this number is the size of that array.
        count += m.scan != scanside::none ? 1 : 0;
    }
    return count;
}();
// Holds pointers into the registry, not copies, so an entry reached from here is the very object
// that mistakeof returns and addresses can be compared. Both arrays are inline constexpr
// variables, one object each for the whole program, and this stays true across source files. The
// slots come out as 0 to 2 for the left scan, 3 and 4 for the right scan, 5 for right-part-first
// and 6 to 11 for the exercise kinds.
inline constexpr std::array<const mistake*, answerkindcount> answerkinds = [] {
    // The braces start every slot as a null pointer. The steps below fill all twelve, so readers
    // may follow each pointer without a test; this holds as long as answerkindcount counts exactly
    // what is put in here. With a count too high, the last slots would stay null without any
    // error.
    std::array<const mistake*, answerkindcount> kinds{};
    std::size_t next = 0;
    // The side is the outer loop, so the registry is gone through twice. One pass over it would
    // mix the sides: left-scan-passes-equal is entry 0, right-scan-stops-at-equal entry 1, and
    // left-scan-stops-at-right entry 9. Two passes put entries 0, 9 and 11 first and then 1 and
    // 10.
    for (const scanside side : {scanside::left, scanside::right}) {
        for (const mistake& m : registry) {
            if (m.scan == side) {
                // The slot is filled and next moves on in one step. The at call guards the size:
                // if more entries came than answerkindcount allows, it would throw, which a
                // constant expression may not do, so the mismatch would show as a compile error.
                kinds.at(next++) = &m;
            }
        }
    }
    // Found by its switch's number, 3, which the static_assert above has already shown to be its
    // place. It comes after the scans and before the exercise kinds, at slot 5.
    kinds.at(next++) = &registry.at(static_cast<std::size_t>(slip::rightpartfirst));
    for (const mistake& m : registry) {
        // Keeps the registry's order, so "other", the last exercise kind in the list, is also the
        // last of the answer kinds. A new exercise kind added before it leaves it there.
        if (m.family == mistakefamily::exercise) {
            kinds.at(next++) = &m;
        }
    }
    return kinds;
}();

// A lookup by number, without a search, resting on the order that the static_assert enforces. For
// slip::pivotlast the index is 4 and the result is the entry "pivot-last". The reference is to the
// registry's own entry, so it stays valid for the whole program and nothing is copied. The two
// variants are found here as well: a caller that shows names to people has to look at variant
// first.
inline constexpr const mistake& mistakeof(slip s) {
    // Every switch from the enum is below slipcount and so finds its own entry. A number cast to
    // slip from elsewhere is not checked against slipcount: 50 to 86 would give a descriptor of
    // another family, and only a number past the registry's end makes at throw std::out_of_range.
    return registry.at(static_cast<std::size_t>(s));
}

}  // namespace sorttrace

#endif
