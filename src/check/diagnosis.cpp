#include "diagnosis.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "catalogue.h"
#include "console.h"
#include "inputtext.h"
#include "learnersort.h"
#include "mistakes.h"
#include "partitions.h"
#include "tracetokens.h"
#include "tracewords.h"

namespace sorttrace {
namespace {

// Whether the difference stands inside both texts, not at the end of either.
bool inside(const evidence& seen) {
    return seen.offset < seen.input.size() && seen.offset < seen.run.text.size();
}

bool atlinestart(std::string_view text, std::size_t offset) {
    return offset == 0 || text[offset - 1] == '\n';
}

bool isblank(char c) {
    return c == ' ' || c == '\t';
}

// The next word of a line at or after i, blanks between words skipped; empty
// at the line's end.
std::string_view nextword(std::string_view line, std::size_t& i) {
    while (i < line.size() && isblank(line[i])) {
        ++i;
    }
    const std::size_t start = i;
    while (i < line.size() && !isblank(line[i])) {
        ++i;
    }
    return line.substr(start, i - start);
}

// Whether two lines hold the same words, whatever the blanks between them.
bool samewords(std::string_view one, std::string_view two) {
    std::size_t i = 0;
    std::size_t j = 0;
    for (;;) {
        const std::string_view a = nextword(one, i);
        const std::string_view b = nextword(two, j);
        if (a != b) {
            return false;
        }
        if (a.empty()) {
            return true;
        }
    }
}

std::string_view withouttrailingspaces(std::string_view line) {
    return line.substr(0, line.find_last_not_of(' ') + 1);
}

// Whether a line is a partition result's first heading, however spaced.
bool isresultheading(std::string_view line) {
    return samewords(line, tracewords::quicksortheading);
}

// Calls each(line, hasend) for every line of the text, hasend false for a
// last line without a line end, while each returns true. Lines are read in
// place: no line is copied.
template <typename Each>
void eachline(std::string_view text, Each each) {
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (!each(text.substr(start, end - start), end < text.size())) {
            return;
        }
        start = end + 1;
    }
}

// The input as a note would have it, written only as far as its proof
// compares it: the cost of a proof is the run's size, not the input's.
class changedtext {
public:
    explicit changedtext(std::size_t enough) : enough_(enough) {}

    changedtext& operator+=(std::string_view text) {
        if (!full()) {
            text_.append(text.substr(0, enough_ - text_.size()));
        }
        return *this;
    }
    [[nodiscard]] bool full() const { return text_.size() >= enough_; }
    std::string take() && { return std::move(text_); }

private:
    std::size_t enough_;
    std::string text_;
};

// The input with each of its lines that `same` takes for the run's line of
// the same number written as the run writes that line.
template <typename Same>
std::string relaid(const evidence& seen, std::size_t enough, Same same) {
    changedtext fixed(enough);
    const std::string_view run = seen.run.text;
    std::size_t next = 0;  // where the run's line of the same number starts
    eachline(seen.input, [&](std::string_view line, bool hasend) {
        std::string_view runline;
        if (next < run.size()) {
            const std::size_t end = std::min(run.find('\n', next), run.size());
            runline = run.substr(next, end - next);
            next = end + 1;
        }
        fixed += same(line, runline) ? runline : line;
        fixed += hasend ? "\n" : "";
        return !fixed.full();
    });
    return std::move(fixed).take();
}

// Where a note must be proven to: the end of the split where the input
// departs (its partition result's numbers), the first split's for a
// departure in the title or the array line, the run's end for one in the
// sorted array or past the run.
std::size_t proofend(const observedrun& run, std::size_t offset) {
    if (offset >= run.text.size() || run.splits.empty()) {
        return run.text.size();
    }
    const place& where = placeat(run, offset);
    if (where.line == part::sortedarray) {
        return run.text.size();
    }
    const std::size_t split = where.line == part::title || where.line == part::initialarray ? 0 : where.split;
    for (const place& p : run.places) {
        if (p.number == field::asplitIndex && p.split == split) {
            return p.offset + p.length;
        }
    }
    return run.text.size();
}

// Whether the input, changed as a note asks, agrees with the run through the
// split where it departs.
bool proven(const evidence& seen, std::string (*fix)(const evidence&, std::size_t)) {
    const std::size_t end = proofend(seen.run, seen.offset);
    return firstdifference(fix(seen, end), seen.run) >= end;
}

// Which of its mistake's notes a rule says, where the evidence shows it.
enum class says : std::uint8_t { nothing, note, othernote };

// One mistake of layout: its id, the registry's, which of its notes the
// evidence shows, and the input as that note would have it. The note is said
// only where that change proves it.
struct rule {
    std::string_view mistake;
    says (*tell)(const evidence&);
    std::string (*fix)(const evidence&, std::size_t enough);  // its first `enough` bytes at least
};

constexpr std::string_view byteordermark = "\xEF\xBB\xBF";

says byteordermarkfirst(const evidence& seen) {
    if (!seen.input.starts_with(byteordermark)) {
        return says::nothing;
    }
    return says::note;
}

std::string withoutbyteordermark(const evidence& seen, std::size_t enough) {
    return std::string(seen.input.substr(byteordermark.size(), enough));
}

says tracebeforetitle(const evidence& seen) {
    if (titlelater(seen.input) == std::string_view::npos || seen.offset > seen.input.find('\n')) {
        return says::nothing;
    }
    return says::note;
}

// The title and the array line after it moved to the front.
std::string titlefirst(const evidence& seen, std::size_t enough) {
    const std::string_view input = seen.input;
    const std::size_t title = titlelater(input);
    const std::size_t arrayline = input.find('\n', title) + 1;
    const std::size_t after = std::min(input.find('\n', arrayline), input.size());
    changedtext fixed(enough);
    fixed += tracewords::title;
    fixed += "\n";
    fixed += input.substr(arrayline, after - arrayline);
    fixed += "\n";
    fixed += input.substr(0, title);
    fixed += input.substr(std::min(after + 1, input.size()));
    return std::move(fixed).take();
}

says arraylineunended(const evidence& seen) {
    const std::size_t line2 = startoflinenumber(seen.input, 1);
    constexpr auto arraylinelength =
        static_cast<std::size_t>(tracewords::arrayfieldwidth) * elementarray::size;
    if (!inside(seen) || seen.offset != line2 + arraylinelength || seen.run.text[seen.offset] != '\n' ||
        seen.input[seen.offset] == '\n') {
        return says::nothing;
    }
    return says::note;
}

std::string arraylineended(const evidence& seen, std::size_t enough) {
    changedtext fixed(enough);
    fixed += seen.input.substr(0, seen.offset);
    fixed += "\n";
    fixed += seen.input.substr(seen.offset);
    return std::move(fixed).take();
}

says tabs(const evidence& seen) {
    if (!inside(seen) || restofline(seen.input, startoflineholding(seen.input, seen.offset)).find('\t') ==
                             std::string_view::npos) {
        return says::nothing;
    }
    return says::note;
}

// Each line spaced as the run's line of the same number, where only the
// blanks differ.
std::string respaced(const evidence& seen, std::size_t enough) {
    return relaid(seen, enough, samewords);
}

// Whether a line holds a pass's five numbers and nothing else.
bool ispassnumbers(std::string_view line) {
    std::size_t i = 0;
    for (int count = 0; count < 5; ++count) {
        const std::string_view word = nextword(line, i);
        if (word.empty() || word.find_first_not_of("0123456789") != std::string_view::npos) {
            return false;
        }
    }
    return nextword(line, i).empty();
}

// The run starts a pass's headings where the input goes on with its numbers.
says headingsoncepersplit(const evidence& seen) {
    // The two agree up to the difference, so their lines start together.
    const std::size_t linestart = startoflineholding(seen.input, seen.offset);
    if (!inside(seen) || placeat(seen.run, linestart).line != part::passheading ||
        !ispassnumbers(restofline(seen.input, linestart))) {
        return says::nothing;
    }
    return says::note;
}

// The two headings put before every pass's numbers that follow another's.
std::string headingsbeforeeverypass(const evidence& seen, std::size_t enough) {
    changedtext fixed(enough);
    bool afterpass = false;
    eachline(seen.input, [&](std::string_view line, bool hasend) {
        const bool numbers = ispassnumbers(line);
        if (numbers && afterpass) {
            fixed += tracewords::splitheading;
            fixed += "\n";
            fixed += tracewords::passcolumns;
            fixed += "\n";
        }
        afterpass = numbers;
        fixed += line;
        fixed += hasend ? "\n" : "";
        return !fixed.full();
    });
    return std::move(fixed).take();
}

// The run starts a pass with its first heading where the input starts it
// with the column headings.
// ... and so it does throughout: the first pass of every split has the
// first heading, and no other pass has it.
says splitheadingonce(const evidence& seen) {
    const std::size_t linestart = startoflineholding(seen.input, seen.offset);
    if (!inside(seen) || restofline(seen.input, linestart) != tracewords::passcolumns ||
        restofline(seen.run.text, linestart) != tracewords::splitheading) {
        return says::nothing;
    }
    bool once = true;
    bool firstpass = true;  // the next pass is its split's first
    std::string_view previous;
    eachline(seen.input, [&](std::string_view line, bool) {
        if (line == tracewords::passcolumns) {
            once = firstpass == previous.ends_with(tracewords::splitheading);
            firstpass = false;
        } else if (isresultheading(line)) {
            firstpass = true;
        }
        previous = line;
        return once;
    });
    return once ? says::note : says::nothing;
}

// The first heading put before every pass's column headings that lacks it.
std::string splitheadingbeforeeverypass(const evidence& seen, std::size_t enough) {
    changedtext fixed(enough);
    bool afterheading = false;
    eachline(seen.input, [&](std::string_view line, bool hasend) {
        if (line == tracewords::passcolumns && !afterheading) {
            fixed += tracewords::splitheading;
            fixed += "\n";
        }
        afterheading = line.ends_with(tracewords::splitheading);  // alone, or after a result's numbers
        fixed += line;
        fixed += hasend ? "\n" : "";
        return !fixed.full();
    });
    return std::move(fixed).take();
}

constexpr std::array headinglines{tracewords::title, tracewords::splitheading, tracewords::passcolumns,
                                  tracewords::quicksortheading, tracewords::resultcolumns};

bool isheading(std::string_view line) {
    return std::find(headinglines.begin(), headinglines.end(), line) != headinglines.end();
}

// A line the input writes where the run writes a heading, and which is
// neither a heading nor numbers. (Where respacing alone proves the input,
// the spacing's rule, before this one, is told.)
bool miscopied(std::string_view line, std::string_view runline) {
    return isheading(runline) && !line.empty() && !isheading(line) && !ispassnumbers(line);
}

says headingmiscopied(const evidence& seen) {
    const std::size_t linestart = startoflineholding(seen.input, seen.offset);
    if (!inside(seen) ||
        !miscopied(restofline(seen.input, linestart), restofline(seen.run.text, linestart))) {
        return says::nothing;
    }
    return says::note;
}

// Each heading the input writes otherwise written as the run writes it,
// wherever it comes: a line first found where the run has a heading stands
// for that heading everywhere.
std::string headingscopied(const evidence& seen, std::size_t enough) {
    std::vector<std::pair<std::string_view, std::string_view>> copied;  // as written, as the run writes it
    changedtext fixed(enough);
    const std::string_view run = seen.run.text;
    std::size_t next = 0;  // where the run's line of the same number starts
    eachline(seen.input, [&](std::string_view line, bool hasend) {
        std::string_view runline;
        if (next < run.size()) {
            const std::size_t end = std::min(run.find('\n', next), run.size());
            runline = run.substr(next, end - next);
            next = end + 1;
        }
        const auto known = std::find_if(copied.begin(), copied.end(),
                                        [line](const auto& pair) { return pair.first == line; });
        if (known != copied.end()) {
            fixed += known->second;
        } else if (miscopied(line, runline)) {
            copied.emplace_back(line, runline);
            fixed += runline;
        } else {
            fixed += line;
        }
        fixed += hasend ? "\n" : "";
        return !fixed.full();
    });
    return std::move(fixed).take();
}

says resultlineended(const evidence& seen) {
    const std::string_view expected = seen.run.text;
    const std::size_t start = startoflineholding(expected, seen.offset);
    const std::size_t headings = tracewords::resultcolumns.size() + 1;  // with its line end
    if (!inside(seen) || seen.input[seen.offset] != '\n' || start < headings ||
        expected.substr(start - headings, headings - 1) != tracewords::resultcolumns ||
        seen.offset - start != 2 * static_cast<std::size_t>(defaultwidth)) {
        return says::nothing;
    }
    return says::note;
}

// Every line of a partition result's two numbers continued by the line after it.
std::string resultlinesopen(const evidence& seen, std::size_t enough) {
    changedtext fixed(enough);
    bool aftercolumns = false;
    eachline(seen.input, [&](std::string_view line, bool hasend) {
        std::size_t i = 0;
        const bool numbers = aftercolumns && !nextword(line, i).empty() && !nextword(line, i).empty() &&
                             nextword(line, i).empty();
        fixed += line;
        fixed += hasend && !numbers ? "\n" : "";
        aftercolumns = samewords(line, tracewords::resultcolumns);
        return !fixed.full();
    });
    return std::move(fixed).take();
}

says trailingspacemissing(const evidence& seen) {
    if (!inside(seen) || seen.input[seen.offset] != '\n') {
        return says::nothing;
    }
    const std::string_view expectedrest = restofline(seen.run.text, seen.offset);
    if (expectedrest.empty() || expectedrest.find_first_not_of(' ') != std::string_view::npos) {
        return says::nothing;
    }
    return says::note;
}

says trailingspaceadded(const evidence& seen) {
    if (!inside(seen) || seen.run.text[seen.offset] != '\n') {
        return says::nothing;
    }
    const std::string_view foundrest = restofline(seen.input, seen.offset);
    if (foundrest.empty() || foundrest.find_first_not_of(' ') != std::string_view::npos) {
        return says::nothing;
    }
    if (seen.offset > 0 && seen.run.text[seen.offset - 1] == ' ') {
        return says::othernote;
    }
    return says::note;
}

// Each line ended with the spaces of the run's line of the same number,
// where only those differ.
std::string trailingspacesmended(const evidence& seen, std::size_t enough) {
    return relaid(seen, enough, [](std::string_view line, std::string_view runline) {
        return withouttrailingspaces(line) == withouttrailingspaces(runline);
    });
}

says blanklineadded(const evidence& seen) {
    if (!inside(seen) || seen.input[seen.offset] != '\n' || !atlinestart(seen.input, seen.offset)) {
        return says::nothing;
    }
    return says::note;
}

// Every empty line left out but one before each partition result's headings.
std::string onlyblanklinesbeforeresults(const evidence& seen, std::size_t enough) {
    changedtext fixed(enough);
    bool blank = false;  // an empty line waits: kept if a result's heading follows it
    eachline(seen.input, [&](std::string_view line, bool hasend) {
        if (line.empty() && hasend) {
            blank = true;
            return true;
        }
        fixed += blank && isresultheading(line) ? "\n" : "";
        blank = false;
        fixed += line;
        fixed += hasend ? "\n" : "";
        return !fixed.full();
    });
    return std::move(fixed).take();
}

says blanklinemissing(const evidence& seen) {
    if (!inside(seen) || seen.run.text[seen.offset] != '\n' || !atlinestart(seen.run.text, seen.offset)) {
        return says::nothing;
    }
    return says::note;
}

// An empty line put before each partition result's headings that lacks one.
std::string blanklinesbeforeresults(const evidence& seen, std::size_t enough) {
    changedtext fixed(enough);
    bool blank = false;
    eachline(seen.input, [&](std::string_view line, bool hasend) {
        fixed += !blank && isresultheading(line) ? "\n" : "";
        blank = line.empty();
        fixed += line;
        fixed += hasend ? "\n" : "";
        return !fixed.full();
    });
    return std::move(fixed).take();
}

// The compared input has lost the CR of each CR LF, so a CR left where the
// run ends a line is a CR alone, or the first of CR CR LF.
says carriagereturns(const evidence& seen) {
    if (!inside(seen) || seen.input[seen.offset] != '\r' || seen.run.text[seen.offset] != '\n') {
        return says::nothing;
    }
    if (seen.offset + 1 < seen.input.size() && seen.input[seen.offset + 1] == '\n') {
        return says::othernote;
    }
    return says::note;
}

// Every line ended by a line feed alone.
std::string linefeedsonly(const evidence& seen, std::size_t enough) {
    std::string fixed;
    const std::string_view input = seen.input;
    for (std::size_t i = 0; i < input.size() && fixed.size() < enough; ++i) {
        if (input[i] != '\r') {
            fixed += input[i];
        } else if (i + 1 == input.size() || input[i + 1] != '\n') {
            fixed += '\n';
        }
    }
    return fixed;
}

// Proven by its own test: every number is the run's, and no heading is there.
says headingsleftout(const evidence& seen) {
    const std::vector<tracetoken> found = readtracetokens(seen.input, tokenlimit);
    if (hasheadings(found)) {
        return says::nothing;
    }
    const std::vector<tracetoken> foundnumbers = numbersonly(found);
    const std::vector<tracetoken> runnumbers = numbersonly(readtracetokens(seen.run.text, tokenlimit));
    if (!std::equal(foundnumbers.begin(), foundnumbers.end(), runnumbers.begin(), runnumbers.end(),
                    [](const tracetoken& a, const tracetoken& b) { return a.matches(b); })) {
        return says::nothing;
    }
    return says::note;
}

says spacing(const evidence& seen) {
    if (!inside(seen)) {
        return says::nothing;
    }
    // Compared through the run's end and a byte past it.
    const std::string fixed = respaced(seen, seen.run.text.size() + 1);
    if (firstdifference(fixed, seen.run) == fixed.size() && fixed.size() == seen.run.text.size()) {
        return says::note;
    }
    return says::othernote;
}

// The mistakes of layout, in the order they are asked. The mistakes of the
// sort itself are the catalogue's. A rule without a change to try proves
// its note itself.
constexpr std::array rules{
    rule{"byte-order-mark", byteordermarkfirst, withoutbyteordermark},
    rule{"trace-before-title", tracebeforetitle, titlefirst},
    rule{"array-line-unended", arraylineunended, arraylineended},
    rule{"carriage-returns", carriagereturns, linefeedsonly},
    rule{"tabs", tabs, respaced},
    rule{"headings-left-out", headingsleftout, nullptr},
    rule{"headings-once-per-split", headingsoncepersplit, headingsbeforeeverypass},
    rule{"split-heading-once", splitheadingonce, splitheadingbeforeeverypass},
    rule{"result-line-ended", resultlineended, resultlinesopen},
    rule{"blank-line-added", blanklineadded, onlyblanklinesbeforeresults},
    rule{"blank-line-missing", blanklinemissing, blanklinesbeforeresults},
    rule{"trailing-space-missing", trailingspacemissing, trailingspacesmended},
    rule{"trailing-space-added", trailingspaceadded, trailingspacesmended},
    rule{"spacing", spacing, respaced},
    rule{"heading-miscopied", headingmiscopied, headingscopied},
};

// Whether the input's layout departs from the run's before the end of the
// line where its numbers depart: the input against its own numbers and line
// kinds written in the run's layout.
bool layoutdeparts(std::string_view input, std::size_t numbersdepart) {
    const std::string standard = tracetext(readtracetokens(input, tokenlimit));
    const std::size_t lineend = std::min(input.find('\n', numbersdepart), input.size());
    const auto differs = std::mismatch(input.begin(), input.end(), standard.begin(), standard.end());
    const auto at = static_cast<std::size_t>(differs.first - input.begin());
    return differs.first != input.end() || differs.second != standard.end() ? at <= lineend : false;
}

// Rule i tells the registry's layout mistake i: a rule without its
// descriptor, or one out of its place, does not build.
constexpr std::size_t firstlayout = slipcount;
constexpr std::size_t firstscheme = firstlayout + countof(mistakefamily::layout);
static_assert([] {
    if (rules.size() != countof(mistakefamily::layout)) {
        return false;
    }
    for (std::size_t index = 0; index < rules.size(); ++index) {
        const mistake& m = registry.at(firstlayout + index);
        if (m.family != mistakefamily::layout || m.id != rules.at(index).mistake) {
            return false;
        }
    }
    return true;
}());

// Scheme i is the registry's partition mistake i.
static_assert([] {
    if (schemes.size() != countof(mistakefamily::scheme)) {
        return false;
    }
    for (std::size_t index = 0; index < schemes.size(); ++index) {
        if (registry.at(firstscheme + index).family != mistakefamily::scheme ||
            static_cast<std::size_t>(schemes.at(index)) != index) {
            return false;
        }
    }
    return true;
}());

// The numbers of a trace's partition results in order, each result's two,
// then the 15 of the array after the last: empty where a result lacks its
// two numbers or the trace does not end with that array.
std::vector<int> resultnumbers(const std::vector<tracetoken>& tokens) {
    std::vector<int> numbers;
    std::size_t after = 0;  // the token after the last result's numbers
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].what != tracetoken::kind::result) {
            continue;
        }
        if (i + 2 >= tokens.size() || tokens[i + 1].what != tracetoken::kind::number ||
            tokens[i + 2].what != tracetoken::kind::number) {
            return {};
        }
        numbers.push_back(tokens[i + 1].value);
        numbers.push_back(tokens[i + 2].value);
        after = i + 3;
    }
    if (numbers.empty() || tokens.size() - after != elementarray::size) {
        return {};
    }
    for (std::size_t i = after; i < tokens.size(); ++i) {
        if (tokens[i].what != tracetoken::kind::number) {
            return {};
        }
        numbers.push_back(tokens[i].value);
    }
    return numbers;
}

// The one other partition whose results are the input's from start to end,
// where the run's and those of every mistake of the described split are
// not: its descriptor, or none.
const mistake* otherpartition(const evidence& seen) {
    const std::vector<int> found = resultnumbers(readtracetokens(seen.input, tokenlimit));
    if (found.empty() || found == resultnumbers(readtracetokens(seen.run.text, tokenlimit))) {
        return nullptr;
    }
    const mistake* told = nullptr;
    for (std::size_t index = 0; index < schemes.size(); ++index) {
        if (schemeresults(seen.run.initial, schemes.at(index)) == found) {
            if (told != nullptr) {
                return nullptr;  // two partitions write these results: which is the input's cannot be told
            }
            told = &registry.at(firstscheme + index);
        }
    }
    // Results that a mistake of the described split also writes, the pivot
    // taken from elsewhere, say, do not show the partition.
    for (std::size_t one = 0; told != nullptr && one < slipcount; ++one) {
        if (resultnumbers(learnersort(seen.run.initial, slipset{}.set(one), tokenlimit).tokens) == found) {
            return nullptr;
        }
    }
    return told;
}

}  // namespace

std::size_t titlelater(std::string_view text) {
    const std::string_view titlewords = tracewords::title.substr(0, tracewords::title.size() - 1);
    for (std::size_t at = text.find(titlewords, std::min(text.find('\n'), text.size()));
         at != std::string_view::npos; at = text.find(titlewords, at + 1)) {
        const std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) {
            return std::string_view::npos;
        }
        if (text.substr(at + titlewords.size(), end - at - titlewords.size()).find_first_not_of(' ') ==
                std::string_view::npos &&
            end + 1 < text.size()) {
            return at;
        }
    }
    return std::string_view::npos;
}

diagnosis diagnose(const evidence& seen) {
    diagnosis told;
    if (std::optional<explanation> found = explaindeparture(seen.input, seen.run.initial)) {
        // The first line names the first differing byte; where that is the
        // layout's, the note says the numbers depart apart from it.
        told.layoutfirst = layoutdeparts(seen.input, found->departsoffset);
        told.model = std::move(found);
        return told;
    }
    if (const mistake* other = otherpartition(seen)) {
        told.rule = other;
        return told;
    }
    for (std::size_t index = 0; index < rules.size(); ++index) {
        const rule& r = rules.at(index);
        if (const says said = r.tell(seen);
            said != says::nothing && (r.fix == nullptr || proven(seen, r.fix))) {
            told.rule = &registry.at(firstlayout + index);
            told.othernote = said == says::othernote;
            return told;
        }
    }
    return told;
}

}  // namespace sorttrace
