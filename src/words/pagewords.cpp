#include "pagewords.h"

namespace sorttrace {

const controlwords stepcontrolwords{
    .region = "Step through the run",
    .start = "Start",
    .back = "\u25c0 Back",
    .next = "Next \u25b6",
    .end = "End",
    .all = "show all",
    .comparisons = "comparisons",
    .exercise = "exercise",
    .projector = {.label = "projector", .title = "large type for a room (key p)"},
    .play = {.label = "play", .title = "step on by itself (key a)"},
    .pace = "pace, seconds a step",
};

std::string pacelabel(std::string_view seconds) {
    return std::string(seconds) + " s";
}

const std::string_view typeitlabel = "or type it:";
const std::string_view enterlabel = "Enter";

const std::string_view leftname = "left scan stops at";
const std::string_view rightname = "right scan stops at";
const std::string_view exchangename = "exchanged";
const std::string_view checklabel = "check";
const std::string_view leftrule =
    "the left scan stops at the first element, from where it starts, that is not below the pivot, and goes "
    "no further than just past right";
const std::string_view rightrule =
    "the right scan passes every element not below the pivot and stops at the first one below it, or once it "
    "is past left; where left is already past right, it does not run";
const std::string_view nextname = "range split next";
const std::string_view nextrule =
    "the ranges waiting are a stack: a split puts its right part on it, then its left part on top, each only "
    "when it holds two elements or more, and the range on top is split next";
const std::string_view depthname = "depth of the recursion";
const std::string_view depthrefused = "Type a depth from {first} to {last}, then Enter.";
const std::string_view depthrule =
    "the depth is the most splits nested one inside another: the first split is depth 1, and a split is one "
    "deeper than the split whose call made it";
const printwords printchoicewords{
    .label = "Print:",
    .lesson = "the lesson",
    .worksheet = "a worksheet to fill in, its answers last",
};

const std::string_view norunlabel = "it does not run";
const std::string_view yeslabel = "yes";
const std::string_view nolabel = "no";

// The names each pattern takes: a step's number and the last one's; a row's
// header and sentence as the row has them; a comparison's place among a
// pass's and its words; a split's pivot and the first and last positions of
// its range; a position chosen or given and the reason the page gives for a
// wrong one; a question's name in its line, the answers said and the right
// one; the words of a wrong answer that a mistake gives and the rule it
// breaks; a mistake kind's name and the links to its steps. A pattern that
// takes another's words ({question}, {wrong}, {said}, {earlier}) is filled
// with that pattern's text.
const std::array<pageword, 47> stepsentences{{
    // The step shown, told, and every step shown.
    {"where", "step {step} of {last}"},
    {"sheet", "every step shown"},
    {"everyshown", "Every step is shown."},
    {"told", "{header}: {sentence}"},
    {"walked", "{header}, comparison {at} of {count}: {comparison}"},
    {"walkedother", "{header}: {comparison}"},
    {"wherewalked", "step {step} of {last}, comparison {at} of {count}"},
    // Play.
    {"playing", "Playing."},
    {"playwaits", "Play waits for your answer."},
    {"theend", "This is the end."},
    // The predictions: the prompt, its tally, and the verdict at the result.
    {"pivotquestion", "Where will the pivot {pivot} land?"},
    {"choose", "{question} Choose its position:"},
    {"offered", "{question} Positions {first} to {last}."},
    {"chose", "{question} You said {position}."},
    {"typerange", "Type a position from {first} to {last}."},
    {"prediction", "Your prediction: position {position}."},
    {"noprediction", "No prediction made."},
    {"predictedright", " Your prediction, {position}, was right."},
    {"predictedwrong", " Your prediction, {position}, was not right. {why}"},
    {"tally", "pivot landings predicted: {right} of {placed} right"},
    // The exercise: a typed answer out of range, the word on an answer, a
    // done question's line, the score.
    {"askrange", "Type a position from {first} to {last}, then Enter."},
    {"right", "Right: {answer}"},
    {"wrongrule", "Not right: {note}: {rule}."},
    {"wrongnote", "Not right: {note}."},
    {"wrong", "Not right."},
    {"tryagain", "{wrong} One more try."},
    {"shown", "{wrong} {answer}"},
    {"nextquestion", "{said} Next: {question}"},
    {"thepass", "The pass: {pass}"},
    {"saidpass", "{said} The pass: {pass}"},
    {"skipped", "{question}: skipped; the answer: {answer}"},
    {"saidright", "{question}: you said {said} \u2714 right"},
    {"saidwrong", "{question}: you said {said} \u2718 the answer: {answer}"},
    {"then", "{earlier}, then {later}"},
    {"score", "your answers: {right} of {asked} right at the first try"},
    {"scoreskipped", "your answers: {right} of {asked} right at the first try, {skipped} skipped"},
    {"noanswersskipped", "your answers: none given, {skipped} skipped"},
    // Right's own place where the scans have crossed: counted right.
    {"rightstays",
     "right stays at {right}: the scans have crossed, left being past right, so the right scan "
     "does not run"},
    // A move that would skip the open question, said once first.
    {"nextwarn", "Answer it, or press Next again to skip it."},
    {"endwarn", "Answer it, or press End again to skip every question left."},
    // The exercise's summary at the last step: a kind's line for a count of
    // 1 (times1) and for any other count.
    {"noanswers", "your answers: none given"},
    {"nowrong", "No wrong answers."},
    {"bykind", "Wrong answers, by kind:"},
    {"times1", "{kind}: 1 time, at {steps}"},
    {"times", "{kind}: {count} times, at {steps}"},
    {"steplink", "step {step}"},
    {"list", "{earlier}, {later}"},
}};

// The names: the address's limit; the checker's note and message; the name
// of a file that could not be read and the browser's error; the bytes the
// box would hold and the most the checker takes.
const std::array<pageword, 7> websentences{{
    {"refused", "the address holds more than {limit} characters after its #, more than the page reads"},
    {"same", "This is the quick sort's own run, byte for byte; it is shown above."},
    {"samenoted", "This is the quick sort's run; {note}. It is shown above."},
    {"noted", "{message}\nnote: {note}"},
    {"unread", "The file {name} could not be read: {error}"},
    {"paste",
     "The text was not pasted: the box would then hold {size} bytes, more than the {limit} the checker "
     "takes."},
    {"drop",
     "The text was not dropped: the box would then hold {size} bytes, more than the {limit} the checker "
     "takes."},
}};

}  // namespace sorttrace
