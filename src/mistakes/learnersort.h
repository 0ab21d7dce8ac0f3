// A learner's quick sort: the run's algorithm with a switch for each mistake
// learners are known to make, writing its trace as numbers and line kinds
// rather than text. With every switch off it writes what quicksort writes;
// it models wrong programs and never decides what is right.
#ifndef SORTTRACE_LEARNERSORT_H
#define SORTTRACE_LEARNERSORT_H

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "sorting.h"
#include "tracetokens.h"

namespace sorttrace {

// The mistakes, each one change to the right program.
enum class slip : std::uint8_t {
    leftscanpassesequal,    // the left scan moves on while a(left) <= pivot
    rightscanstopsatequal,  // the right scan moves on only while a(right) > pivot
    // Right does not move down after an exchange. Whether left moves up is
    // not seen: the element put there is below the pivot, so the next left
    // scan passes it either way.
    nostepafterexchange,
    rightpartfirst,           // the right part is sorted before the left
    pivotlast,                // the pivot is the range's last element
    positionsfromzero,        // positions written counted from 0
    passlineafterrightscan,   // the pass's numbers written after the right scan
    passlinebeforeleftscan,   // the pass's numbers written before the left scan
    pastrangeshowsmemory,     // a(left) past the array written as what memory holds there
    leftscanstopsatright,     // the left scan moves on only while left < right
    rightscanunbounded,       // the right scan has no bound on right
    leftscanstartsatfirst,    // left starts at first, on the pivot itself
    leftpartkeepspivot,       // the left part is first..splitIndex
    rightpartkeepspivot,      // the right part is splitIndex..last
    splitindexfromleft,       // splitIndex is left, the exchange still made with right
    nofinalexchange,          // the pivot is never exchanged into place
    finalexchangewithleft,    // the pivot is exchanged with a(left), splitIndex is left
    splitsonepositionranges,  // a range of one position is split too
    elementssigned8,          // the elements held in a signed 8-bit type: 200 is -56
    lastpassunwritten,  // a pass is written only when it exchanges: the last, where the scans cross, is not
    resultafterparts,   // a partition result is written after its parts are sorted
    pivotmiddle,        // the range's middle element exchanged to the front as the pivot
    rightstartsbeforelast,     // the right scan starts at last - 1
    rangesoftwounsplit,        // a range of two positions is left alone
    leftpartunsorted,          // the left part of a split is never sorted
    exchangewithouttemporary,  // a(i) = a(j); a(j) = a(i): a(j)'s element in both, a(i)'s lost
    selfexchangezeroes,  // exchanged by XOR or by adding and subtracting: one exchanged with itself becomes 0
    exchangeofcopies,    // the exchange works on copies: nothing moves
    pivotlastmoved,      // the range's last element exchanged to the front as the pivot
    passlinetwice,       // the pass's numbers written again after the right scan
    loopwhileleftbelowright,  // the split's loop runs while left < right, tested before every pass
    loopuntilmeet,            // the split's loop runs do ... while (left < right), tested after the exchange
    // a(splitIndex) written as it stood before the pivot's exchange, which is
    // a(first) after it: the two programs write the same numbers.
    resultbeforepivotmoved,
    pivotpositionwritten,  // the pass writes first, the pivot's position, for a(a'first)
    splitindexfromzero,    // the result writes splitIndex counted from 0, the passes from 1
    rightwrittenfromzero,  // the pass writes right counted from 0, the rest from 1
    toprangeshort,         // the sort starts on 1..14: the last position is never in a range
    toprangefromzero,      // the sort starts on 0..15, position 0 unused and holding 0
    sortedcopylost,        // the sort works on a copy: the array written at the end is the initial one
    splitindexglobal,      // splitIndex kept in one global: the left part's splits overwrite it
    leftparttwice,         // the left part sorted twice, the right part never
    resultforsingle,       // a range of one position gets a partition result, without a pass
    leftscanstopsatlast,   // the left scan moves on only while left < last
    pivotmedianofthree,    // the median of a(first), a(middle) and a(last) exchanged to the front
    pivotmiddleunmoved,    // the pivot is a(middle), left where it stands; the split goes on as for a(first)
    passlineinleftscan,    // the pass's numbers written at each step of the left scan
    passlineinrightscan,   // the pass's numbers written for each element the right scan passes
    rightscanstopsatleft,  // the right scan moves on only while right > left
    // Not a mistake but a way of writing the loop that the run cannot show:
    // the split ends where left and right meet (if (left < right) exchange,
    // else break), which only another mistake's scans ever do.
    meetends,
    // The same for the right scan's bound: right > first in place of
    // left <= right, which stop it at one place in the run.
    rightboundfirst,
};
inline constexpr std::size_t slipcount = static_cast<std::size_t>(slip::rightboundfirst) + 1;

using slipset = std::bitset<slipcount>;

slipset slips(std::initializer_list<slip> list);

// Where a mistake first made the program do otherwise than the right one, in
// the numbers of the run at that moment.
struct slipeffect {
    bool happened = false;
    int first = 0;  // the split's range
    int last = 0;
    int pass = 0;      // the pass's number in its split, from 1; 0 for the split as a whole
    int position = 0;  // the position the mistake is seen at
    int value = 0;     // the element there, or the number written
    int pivot = 0;
    int other = 0;       // a second number (a position or a value), where the mistake needs one
    int otherfirst = 0;  // a second range, where the mistake needs one
    int otherlast = 0;
    int lost = 0;  // an element an exchange lost, where the mistake loses one
    // How many tokens, and how many numbers, the program had written then.
    std::size_t tokens = 0;
    std::size_t numbers = 0;
};

struct learnerrun {
    std::vector<tracetoken> tokens;  // the initial array, passes, results, the sorted array
    bool cut = false;                // stopped early: the limit reached or a value that cannot be known
    bool unknowable = false;         // stopped where the array came to hold what cannot be known
    bool parted = false;             // stopped where it departed from the watched trace
    std::array<slipeffect, slipcount> effects{};
    slipset wouldact;  // switches off that would have made the program do otherwise
};

// A trace the program's is compared with as it is written, token by token
// (numbers alone where `numbers`), as far as `before`: the search asks only
// whether a model agrees with the input that far.
struct learnerwatch {
    const std::vector<tracetoken>& tokens;
    bool numbers = false;
    std::size_t before = 0;
};

// Runs the learner's program on the array with the mistakes switched on,
// writing at most limit tokens. With a watch, the program stops, parted, at
// its first token before the watch's `before` that the watched trace does
// not match; a run that never parts is the one without the watch. Until it
// stops, the record of what acted (effects, wouldact) is the same too.
learnerrun learnersort(const elementarray& initial, slipset mistakes, std::size_t limit,
                       const learnerwatch* watch = nullptr);

// One scan of the learner's program over the array as it stands: where it
// stops, and the first position where it went on or stopped otherwise than
// the right scan would (0 when it never did).
struct scanresult {
    int stop = 0;
    int seenat = 0;
};

// The learner's left scan in a pass, from left; the exercise's answers ask
// this. (A left scan without its bound is not a mistake of its own: it
// stops where the bounded one does, at right + 1, whose element is not below
// the pivot, or past the array.)
scanresult leftscan(const elementarray& state, int left, int right, int pivot, slipset mistakes);
// The learner's right scan, from right; an unbounded scan that leaves the
// array stops at 0.
scanresult rightscan(const elementarray& state, int left, int right, int pivot, slipset mistakes);
// Where the learner's first left scan of the split of first.. begins.
int firstleftstart(int first, slipset mistakes);

inline int leftscanstop(const elementarray& state, int left, int right, int pivot, slipset mistakes) {
    return leftscan(state, left, right, pivot, mistakes).stop;
}
inline int rightscanstop(const elementarray& state, int left, int right, int pivot, slipset mistakes) {
    return rightscan(state, left, right, pivot, mistakes).stop;
}

// The trace as the run writes it: title, headings, fields, line ends.
std::string tracetext(const std::vector<tracetoken>& tokens);

}  // namespace sorttrace

#endif
