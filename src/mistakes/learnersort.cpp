/*
 * Runs a quick sort over fifteen elements as a learner's program with chosen mistakes would, and
 * records the tokens of the trace it writes. learnersort builds one learner, whose quicksort calls
 * split, which drives the two scans and the exchanges; tokens go out through add, which can cut
 * the run, after which nothing more is written and the recursion unwinds. Along the way tell notes
 * where a mistake first acts or, for some that are switched off, that it would have acted. The
 * scans stand outside the class so that leftscan and rightscan can try them alone, and tracetext
 * turns tokens into text.
 */
#include "learnersort.h"

#include <utility>

#include "console.h"
#include "tracewords.h"

namespace sorttrace {
namespace {

// The array as a learner's program holds it, positions 1 to 15. Outside
// them lies memory the program does not own: nothing there can be known.
class learnerarray {
public:
    // Held in a signed 8-bit type, each value above 127 is itself less 256.
    // With slot 0, position 0 is the program's too, holding 0.
    explicit learnerarray(const elementarray& initial, bool signed8 = false, bool slot0 = false)
        : low_(slot0 ? 0 : elementarray::first) {
        for (int position = elementarray::first; position <= elementarray::last; ++position) {
            const int value = initial[position].value();
            // With signed8, 200 is held as 200 - 256 = -56, while 127 stays 127.
            values_.at(static_cast<std::size_t>(position)) = signed8 && value > 127 ? value - 256 : value;
        }
    }
    [[nodiscard]] bool inside(int position) const {
        return position >= low_ && position <= elementarray::last;
    }
    // std::array's at throws past the end, and a negative position, cast to an unsigned type, is
    // just as far out. Position 0 does not throw, whether or not it is the program's, so inside
    // must be asked first where a scan may have left the array.
    [[nodiscard]] int at(int position) const { return values_.at(static_cast<std::size_t>(position)); }
    void exchange(int one, int two) {
        std::swap(values_.at(static_cast<std::size_t>(one)), values_.at(static_cast<std::size_t>(two)));
    }
    void set(int position, int value) { values_.at(static_cast<std::size_t>(position)) = value; }

private:
    int low_;
    std::array<int, elementarray::last + 1> values_{};  // slot 0 unused but for slot0
};

// The left scan from left: moves on past elements below the pivot (or not
// above it, with <=) while left <= right (or left < right). `told` hears of
// each place where the learner's scan goes on or stops where the right one
// would not. Bounded by right, it never leaves the array.
template <typename Told>
int scanleft(const learnerarray& a, int left, int right, int pivot, slipset mistakes, Told told,
             int last = elementarray::last) {
    for (;; ++left) {
        // Stops on last without letting its element decide. It is reported only if that element is
        // below the pivot, since otherwise the run's scan stops here as well.
        if (mistakes[static_cast<std::size_t>(slip::leftscanstopsatlast)] && left == last && left <= right) {
            if (a.at(left) < pivot) {
                told(slip::leftscanstopsatlast, left);
            }
            return left;
        }
        const bool rightbound = left <= right;
        if (mistakes[static_cast<std::size_t>(slip::leftscanstopsatright)]) {
            // The bound left < right leaves the element at right uncompared. With left and right
            // both 5 and a(5) below the pivot, this scan returns 5 where the run's goes on to 6.
            if (left >= right) {
                if (left == right && a.inside(left) && a.at(left) < pivot) {
                    told(slip::leftscanstopsatright, left);
                }
                return left;
            }
        } else if (!rightbound) {
            return left;
        }
        const int value = a.at(left);
        const bool below =
            mistakes[static_cast<std::size_t>(slip::leftscanpassesequal)] ? value <= pivot : value < pivot;
        if (!below) {
            return left;
        }
        // Reached only when the scan goes on, so an element equal to the pivot here was let past
        // by the <= comparison.
        if (value == pivot) {
            told(slip::leftscanpassesequal, left);
        }
    }
}

// The right scan from right: moves down past elements not below the pivot
// (or above it, with >), bounded by left unless the bound is missing. What
// lies before the array is not the program's: an unbounded scan that leaves
// the array is taken to stop there, at 0.
template <typename Told>
int scanright(const learnerarray& a, int left, int right, int pivot, slipset mistakes, Told told,
              int first = elementarray::first) {
    const bool boundbyfirst = mistakes[static_cast<std::size_t>(slip::rightboundfirst)];
    const bool boundbyleft = mistakes[static_cast<std::size_t>(slip::rightscanstopsatleft)];
    for (;; --right) {
        if (boundbyleft && right <= left && right >= first) {
            // Where the run's scan would look at a(right) and go on past it.
            if (right == left && a.inside(right) && a.at(right) >= pivot) {
                told(slip::rightscanstopsatleft, right);
            }
            return right;
        }
        // The condition under which the scan may go on. Bound by first, it may pass below left,
        // but it stops on first without comparing the element there.
        const bool leftbound = boundbyfirst ? right > first : left <= right;
        if (boundbyfirst && right <= first) {
            if (left <= right && a.inside(right) && a.at(right) >= pivot) {
                told(slip::rightboundfirst, right);  // bound by left, the scan would go on
            }
            return right;
        }
        if (!mistakes[static_cast<std::size_t>(slip::rightscanunbounded)] && !leftbound) {
            // With first 1, left 5 and right 4, the run's scan ends at 4. If a(4) is not below the
            // pivot, a scan bound by first would go on, so this is reported although that mistake
            // is off here.
            if (right > first && a.inside(right) && a.at(right) >= pivot) {
                told(slip::rightboundfirst, right);  // bound by first, the scan would go on
            }
            return right;
        }
        // A scan without its bound can arrive here with right before the array, and must stop
        // before the element is read.
        if (!a.inside(right)) {
            return right;
        }
        const int value = a.at(right);
        if (!boundbyfirst && right <= first && value >= pivot) {
            told(slip::rightboundfirst, right);  // bound by first, the scan would stop here
        }
        const bool notbelow =
            mistakes[static_cast<std::size_t>(slip::rightscanstopsatequal)] ? value > pivot : value >= pivot;
        if (!notbelow) {
            // Where leftbound is false the scan is already past left and the run's scan has
            // stopped, so stopping on an equal element there is not put down to this mistake.
            if (value == pivot && leftbound) {
                told(slip::rightscanstopsatequal, right);
            }
            return right;
        }
        // leftbound is false here only for an unbounded scan that has passed left: it is stepping
        // over an element the run's scan does not look at.
        if (!leftbound) {
            told(slip::rightscanunbounded, right);
        } else if (boundbyfirst && right < left) {
            told(slip::rightboundfirst, right);  // past left, where the run's scan stops
        }
    }
}

// One run of the learner's program, good for a single call of run. first_, last_, pass_ and pivot_
// describe the split under way, and firsttime copies them into its record, so they must be right
// before anything is reported; a recursive call overwrites them.
class learner {
public:
    // initial_ copies a_, so a_ must stay declared before it: members are initialised in the order
    // of their declaration. The copy therefore holds the elements as stored, signed values
    // included.
    learner(const elementarray& initial, slipset mistakes, std::size_t limit, const learnerwatch* watch)
        : a_(initial, mistakes[static_cast<std::size_t>(slip::elementssigned8)],
             mistakes[static_cast<std::size_t>(slip::toprangefromzero)]),
          initial_(a_),
          mistakes_(mistakes),
          limit_(limit),
          watch_(watch) {}

    // Writes the array as read, sorts it, then writes it again. It can be called only on an rvalue
    // because it moves the trace out of the object.
    learnerrun run() && {
        for (int position = elementarray::first; position <= elementarray::last; ++position) {
            // Adding 256 undoes the change made when the array was filled, so the report holds
            // both readings of the element.
            if (a_.at(position) < 0) {
                tell(slip::elementssigned8, position, a_.at(position) + 256, a_.at(position));
            }
            number(a_.at(position));
        }
        if (on(slip::toprangeshort)) {
            first_ = elementarray::first;
            last_ = elementarray::last - 1;
            tell(slip::toprangeshort, elementarray::last, a_.at(elementarray::last));
        }
        if (on(slip::toprangefromzero)) {
            first_ = 0;
            last_ = elementarray::last;
            tell(slip::toprangefromzero, 0);
        }
        quicksort(on(slip::toprangefromzero) ? 0 : elementarray::first,
                  on(slip::toprangeshort) ? elementarray::last - 1 : elementarray::last);
        const learnerarray& written = on(slip::sortedcopylost) ? initial_ : a_;
        // A cut run stopped in the middle of its sort, so its array is not compared. The first
        // position that differs is where the written array departs from the sorted one; if the
        // sort changed nothing, nothing is reported.
        if (on(slip::sortedcopylost) && !out_.cut) {
            first_ = elementarray::first;
            last_ = elementarray::last;
            pass_ = 0;
            for (int position = elementarray::first; position <= elementarray::last; ++position) {
                if (a_.at(position) != initial_.at(position)) {
                    tell(slip::sortedcopylost, position, initial_.at(position), a_.at(position));
                    break;
                }
            }
        }
        for (int position = elementarray::first; position <= elementarray::last && !out_.cut; ++position) {
            number(written.at(position));
        }
        return std::move(out_);
    }

private:
    [[nodiscard]] bool on(slip s) const { return mistakes_[static_cast<std::size_t>(s)]; }

    // Gives the record to fill in when s acts for the first time, and null after that. A mistake
    // that is switched off only sets its bit in wouldact, which is why callers may report an event
    // without asking on() first. The record takes the counts of tokens and numbers written so far,
    // so a report made just before a line points to that line's start.
    slipeffect* firsttime(slip s) {
        slipeffect& effect = out_.effects.at(static_cast<std::size_t>(s));
        if (!on(s)) {
            out_.wouldact.set(static_cast<std::size_t>(s));
            return nullptr;
        }
        if (effect.happened) {
            return nullptr;
        }
        effect.happened = true;
        effect.tokens = out_.tokens.size();
        effect.numbers = numbers_;
        effect.first = first_;
        effect.last = last_;
        effect.pass = pass_;
        effect.pivot = pivot_;
        return &effect;
    }

    void tell(slip s, int position, int value = 0, int other = 0) {
        if (slipeffect* effect = firsttime(s)) {
            effect->position = position;
            effect->value = value;
            effect->other = other;
        }
    }

    void add(tracetoken token) {
        if (out_.cut) {
            return;
        }
        // Checked before the push, so a run of exactly limit_ tokens is not cut, but one token
        // more cuts it. This also ends a run whose mistakes make it split the same range for ever.
        if (out_.tokens.size() == limit_) {
            out_.cut = true;
            return;
        }
        // A watched run ends at the first token that does not match, and that token is not kept;
        // parted tells this end from the limit's. With watch_->numbers set, headings are passed
        // over and the index counts numbers alone; otherwise it counts all tokens. From the index
        // before onwards, or past the end of the watch's tokens, nothing is compared.
        if (watch_ != nullptr && (!watch_->numbers || token.what == tracetoken::kind::number)) {
            const std::size_t at = watch_->numbers ? numbers_ : out_.tokens.size();
            if (at < watch_->before && at < watch_->tokens.size() && !token.matches(watch_->tokens[at])) {
                out_.cut = true;
                out_.parted = true;
                return;
            }
        }
        out_.tokens.push_back(token);
        numbers_ += token.what == tracetoken::kind::number ? 1 : 0;
    }
    void number(int value) { add({tracetoken::kind::number, value, false, 0}); }
    void unknown() { add({tracetoken::kind::number, 0, true, 0}); }
    void position(int p) { number(on(slip::positionsfromzero) ? p - 1 : p); }
    void elementat(int p) {
        if (a_.inside(p)) {
            number(a_.at(p));
        } else {
            unknown();
        }
    }

    // Writes a heading token and then five numbers: left, its element, right, its element and the
    // pivot. It reads first_ and last_, so it belongs inside a split that has set them.
    void passline(int left, int right) {
        add({tracetoken::kind::pass, 0, false, 0});
        tell(slip::positionsfromzero, left, left - 1);
        position(left);
        // In a split of 1..7 left can stop at 8. The number written is then 0, and the token
        // carries a(8) beside it. At 16 there is no element to carry, so that field is 0 too,
        // unless pastrangeshowsmemory makes the number unknown.
        if (left <= last_) {
            number(a_.at(left));
        } else if (!a_.inside(left) && on(slip::pastrangeshowsmemory)) {
            tell(slip::pastrangeshowsmemory, left);
            unknown();
        } else {
            // The run's mark of a left scan past the range, or the element
            // just past it, which the trace leaves to the program.
            add({tracetoken::kind::number, 0, false, 0, a_.inside(left) ? a_.at(left) : 0});
        }
        // Goes round position(), so with positionsfromzero on as well right is still lowered by 1
        // and not by 2.
        if (on(slip::rightwrittenfromzero)) {
            tell(slip::rightwrittenfromzero, right, right - 1);
            number(right - 1);
        } else {
            position(right);
        }
        elementat(right);
        // Where the pivot happens to equal its own position, the line looks the same as the run's,
        // so nothing is reported.
        if (on(slip::pivotpositionwritten) && first_ != pivot_) {
            tell(slip::pivotpositionwritten, first_, first_);
        }
        number(on(slip::pivotpositionwritten) ? first_ : pivot_);
    }

    // An exchange as the learner's program makes it.
    void exchange(int one, int two) {
        const int kept = a_.at(one);
        const int moved = a_.at(two);
        if (on(slip::exchangewithouttemporary)) {
            // a(one) = a(two); a(two) = a(one): both hold a(two)'s element.
            a_.set(one, moved);
            // With 3 at one and 8 at two, both now hold 8 and the 3 survives only in the record's
            // lost. Equal elements end up as a true exchange leaves them, so they are not
            // reported.
            if (kept != moved) {
                if (slipeffect* effect = firsttime(slip::exchangewithouttemporary)) {
                    effect->position = one;
                    effect->other = two;
                    effect->value = moved;
                    effect->lost = kept;
                }
            }
        } else if (on(slip::selfexchangezeroes) && one == two) {
            a_.set(one, 0);  // x ^= x, or x += x and x -= x, leaves nothing of it
            tell(slip::selfexchangezeroes, one, kept);
        } else if (on(slip::exchangeofcopies)) {
            // Only copies change places, so the array stays as it was; that shows only if the two
            // elements differ.
            if (kept != moved) {
                tell(slip::exchangeofcopies, one, kept, two);
            }
        } else {
            a_.exchange(one, two);
        }
    }

    // A partition's result as the learner's program writes it.
    struct splitresult {
        int splitIndex = 0;
        int value = 0;       // a(splitIndex)
        bool known = true;   // false: a(splitIndex) lies outside the array
        bool goeson = true;  // false: the program wrote into memory outside the array
    };

    // Partitions first..last as the learner's program does.
    splitresult split(int first, int last) {
        // Chooses the pivot, makes passes until the scans have crossed or a mistake ends them,
        // then moves the pivot to its place. If the trace is cut on the way the result is an empty
        // one, so the caller must look at out_.cut before using it.
        first_ = first;
        last_ = last;
        pass_ = 0;
        if (on(slip::pivotmiddle)) {
            const int middle = (first + last) / 2;
            if (a_.at(middle) != a_.at(first)) {
                tell(slip::pivotmiddle, middle, a_.at(middle), a_.at(first));
            }
            // Calls the array's own exchange and not the learner's, so the mistakes of exchanging
            // act on the passes and the final exchange but not on the choice of pivot.
            a_.exchange(first, middle);
        }
        if (on(slip::pivotmedianofthree)) {
            const int middle = (first + last) / 2;
            const int x = a_.at(first);
            const int y = a_.at(middle);
            const int z = a_.at(last);
            int median = last;
            // With x, y, z as 5, 9, 7, neither the middle nor the first lies between the other
            // two, so median stays at last and the pivot is 7. On ties the middle is preferred,
            // then the first.
            if ((x <= y && y <= z) || (z <= y && y <= x)) {
                median = middle;
            } else if ((y <= x && x <= z) || (z <= x && x <= y)) {
                median = first;
            }
            if (a_.at(median) != x) {
                tell(slip::pivotmedianofthree, median, a_.at(median), x);
            }
            a_.exchange(first, median);
        }
        if (on(slip::pivotlastmoved)) {
            if (a_.at(last) != a_.at(first)) {
                tell(slip::pivotlastmoved, last, a_.at(last), a_.at(first));
            }
            a_.exchange(first, last);
        }
        // pivotat settles only whose value is the pivot. Nothing is moved for it: the final
        // exchange still takes the element at first, whatever that is.
        int pivotat = on(slip::pivotlast) ? last : first;
        if (on(slip::pivotmiddleunmoved)) {
            pivotat = (first + last) / 2;
            if (a_.at(pivotat) != a_.at(first)) {
                tell(slip::pivotmiddleunmoved, pivotat, a_.at(pivotat), a_.at(first));
            }
        }
        pivot_ = a_.at(pivotat);
        tell(slip::pivotlast, last, a_.at(last), a_.at(first));
        int left = firstleftstart(first, mistakes_);
        if (on(slip::leftscanstartsatfirst)) {
            tell(slip::leftscanstartsatfirst, first, a_.at(first));
        }
        int right = last;
        if (on(slip::rightstartsbeforelast)) {
            right = last - 1;
            tell(slip::rightstartsbeforelast, right, 0, last);
        }
        const auto told = [this](slip s, int p) { tell(s, p, a_.inside(p) ? a_.at(p) : 0); };
        for (;;) {
            // In a split of 1..2 left and right both begin at 2, so no pass is made and right
            // stays 2. The final exchange then swaps the two elements whatever their order: 3 8
            // becomes 8 3.
            if (on(slip::loopwhileleftbelowright) && left >= right) {
                // The run goes on to a pass where left and right meet or cross.
                tell(slip::loopwhileleftbelowright, left, 0, right);
                break;
            }
            ++pass_;
            if (on(slip::passlinebeforeleftscan)) {
                passline(left, right);
            }
            const int leftstop = scanleft(a_, left, right, pivot_, mistakes_, told, last);
            // If the scan did not move, a line written before it shows the same positions as one
            // written after it, and the mistake cannot be seen.
            if (leftstop != left) {
                tell(slip::passlinebeforeleftscan, left, 0, leftstop);
            }
            if (on(slip::passlineinleftscan)) {
                // A scan from 2 that stops at 5 writes three lines, for 3, 4 and 5. A single step
                // gives one line at the stop, just as the run writes it, and no step gives no
                // line.
                if (leftstop - left != 1) {
                    tell(slip::passlineinleftscan, left, 0, leftstop);
                }
                for (int step = left + 1; step <= leftstop; ++step) {
                    passline(step, right);
                }
            }
            left = leftstop;
            // right is about to take the scan's stop, but a line that shows the pass as it stood
            // between the scans needs the old position.
            const int passright = right;
            // Where the pass's numbers are written in their place, between the scans.
            const bool between = !on(slip::passlinebeforeleftscan) && !on(slip::passlineafterrightscan) &&
                                 !on(slip::lastpassunwritten) && !on(slip::passlineinleftscan) &&
                                 !on(slip::passlineinrightscan);
            if (between) {
                passline(left, right);
            }
            const int rightstop = scanright(a_, left, right, pivot_, mistakes_, told, first);
            if (on(slip::passlineinrightscan)) {
                // A scan from 9 that stops at 6 writes lines for 9, 8 and 7, the places it passed.
                // With a single step the only line shows the old right, as the run's does.
                if (right - rightstop != 1) {
                    tell(slip::passlineinrightscan, right, 0, rightstop);
                }
                for (int step = right; step > rightstop; --step) {
                    passline(left, step);
                }
            }
            if (rightstop != right) {
                tell(slip::passlineafterrightscan, right, 0, rightstop);
            }
            right = rightstop;
            if (on(slip::passlineafterrightscan) && !on(slip::passlinebeforeleftscan) &&
                !on(slip::lastpassunwritten)) {
                passline(left, right);
            }
            if (on(slip::passlinetwice) && between) {
                tell(slip::passlinetwice, right, 0, passright);
                passline(left, right);
            }
            if (on(slip::lastpassunwritten)) {
                // Written, as the run writes it, only when the pass goes on to exchange.
                if (left <= right) {
                    // Though written after the right scan, the line with the old right equals one
                    // written between the scans, since a scan changes no element.
                    passline(left, on(slip::passlineafterrightscan) ? right : passright);
                } else {
                    tell(slip::lastpassunwritten, left, 0, passright);
                }
            }
            // Leaves before the exchange once the trace is cut: further passes would write
            // nothing, so the limit could no longer end them.
            if (out_.cut) {
                return {};
            }
            // Only a mistake makes the scans meet; the program may then
            // end the split there.
            if (left == right) {
                tell(slip::meetends, left);
            }
            if (left > right || (on(slip::meetends) && left == right)) {
                break;
            }
            // left <= right here, so both stand inside first..last.
            exchange(left, right);
            // Without the step, the next scans begin on the exchanged elements and pass over them,
            // but the lines differ. After an exchange at 3 and 4 the run's next line shows left 4
            // and right 3; this one shows 4 and 4.
            if (on(slip::nostepafterexchange)) {
                tell(slip::nostepafterexchange, left, 0, right);
            } else {
                ++left;
                --right;
            }
            // After an exchange at 4 and 6 both stand at 5, and the loop ends without comparing
            // a(5) with the pivot.
            if (on(slip::loopuntilmeet) && left >= right) {
                tell(slip::loopuntilmeet, left, 0, right);
                break;
            }
        }
        int with = right;  // where the pivot goes
        // Where right has left the range, left is the pivot's own place: no
        // other exchange there could be told apart from this one.
        const bool withleft = on(slip::finalexchangewithleft) && right >= first;
        if (withleft) {
            with = left;
            tell(slip::finalexchangewithleft, left, a_.inside(left) ? a_.at(left) : 0, right);
        } else if (on(slip::nofinalexchange)) {
            if (right != first) {
                tell(slip::nofinalexchange, right, a_.inside(right) ? a_.at(right) : 0);
            }
            // Exchanging first with itself moves nothing, but the call is still made, so
            // selfexchangezeroes can act on it.
            with = first;
        }
        // left reaches 16 when nothing stops its scan in a split that ends at 15, and an unbounded
        // right scan can reach 0. The result can still be written, because the value there is the
        // pivot, but goeson is false and the run ends after it.
        if (!a_.inside(with)) {
            // The pivot is written past the array, and what was there takes its place.
            return {with, pivot_, true, false};
        }
        const int unmoved = a_.at(with);  // a(splitIndex) before the pivot's exchange
        exchange(first, with);
        int splitIndex = withleft ? left : right;
        if (on(slip::splitindexfromleft)) {
            tell(slip::splitindexfromleft, left, 0, right);
            splitIndex = left;
        }
        // Here the pivot may have gone to a place inside the array while left, taken as
        // splitIndex, is 16. The element there is unknown.
        if (!a_.inside(splitIndex)) {
            return {splitIndex, 0, false, false};
        }
        // If pivot 6 goes to position 4, which held 2, the result shows 4 and 2 instead of 4 and
        // 6. Where the pivot stays at first there is no earlier element to show.
        if (on(slip::resultbeforepivotmoved) && splitIndex == with && with != first) {
            tell(slip::resultbeforepivotmoved, splitIndex, unmoved, pivot_);
            return {splitIndex, unmoved, true, true};
        }
        return {splitIndex, a_.at(splitIndex), true, true};
    }

    // A split whose pivot one of its parts keeps: told when that part is split.
    struct keptpivot {
        slip mistake;
        int first;
        int last;
        int splitIndex;
        int pivot;
    };

    // The least last - first that is still split. The run's 1 means two positions or more, 0 adds
    // single positions, and 2 leaves pairs alone. An empty range gives a negative difference and
    // is never split.
    [[nodiscard]] int shortestsplit() const {
        if (on(slip::splitsonepositionranges) || on(slip::resultforsingle)) {
            return 0;
        }
        return on(slip::rangesoftwounsplit) ? 2 : 1;
    }

    void quicksort(int first, int last, const keptpivot* kept = nullptr) {
        if (!out_.cut && last - first == 1 && on(slip::rangesoftwounsplit)) {
            first_ = first;
            last_ = last;
            pass_ = 0;
            tell(slip::rangesoftwounsplit, first, 0, last);
        }
        if (out_.cut || last - first < shortestsplit()) {
            return;
        }
        // Reported here and not by the caller, because a part too short to be split does not show
        // that it kept the pivot. The record lives in the caller for the length of this call and
        // names the caller's range, not this part's.
        if (kept != nullptr) {
            first_ = kept->first;
            last_ = kept->last;
            pass_ = 0;
            tell(kept->mistake, kept->splitIndex, kept->pivot);
        }
        if (first == last) {
            first_ = first;
            last_ = last;
            pass_ = 0;
            tell(slip::splitsonepositionranges, first, a_.at(first));
        }
        // A single position gets a result without any pass. lastsplit_ is set as after a split,
        // since splitindexglobal reads it.
        if (first == last && on(slip::resultforsingle)) {
            tell(slip::resultforsingle, first, a_.at(first));
            writeresult({first, a_.at(first), true, true});
            lastsplit_ = first;
            return;
        }
        const splitresult result = split(first, last);
        lastsplit_ = result.splitIndex;
        if (out_.cut) {
            return;
        }
        const int splitIndex = result.splitIndex;
        if (!on(slip::resultafterparts)) {
            writeresult(result);
        }
        // This must come before the reads of a(splitIndex) below: splitIndex can be 16 here, and
        // at would throw.
        if (!result.goeson) {
            out_.cut = true;  // the array now holds what cannot be known
            out_.unknowable = true;
            return;
        }
        const keptpivot leftkept{slip::leftpartkeepspivot, first, last, splitIndex, a_.at(splitIndex)};
        const keptpivot rightkept{slip::rightpartkeepspivot, first, last, splitIndex, a_.at(splitIndex)};
        const bool leftkeeps = on(slip::leftpartkeepspivot);
        const bool rightkeeps = on(slip::rightpartkeepspivot);
        const int leftlast = leftkeeps ? splitIndex : splitIndex - 1;
        // Keeping the pivot can give the same range again: in 1..2 with the smaller element first,
        // splitIndex is 1 and the right part is 1..2 once more. The tokens written each time bring
        // the run to its limit, which ends the recursion.
        const int rightfirst = rightkeeps ? splitIndex : splitIndex + 1;
        // The order of the parts shows in the trace only when both are long enough to be split.
        const bool bothsplit = leftlast - first >= shortestsplit() && last - rightfirst >= shortestsplit();
        if (on(slip::resultafterparts) &&
            (leftlast - first >= shortestsplit() || last - rightfirst >= shortestsplit())) {
            tell(slip::resultafterparts, splitIndex, result.value);
        }
        if (on(slip::rightpartfirst)) {
            if (bothsplit) {
                first_ = first;
                last_ = last;
                pass_ = 0;
                if (slipeffect* effect = firsttime(slip::rightpartfirst)) {
                    effect->otherfirst = rightfirst;
                    effect->otherlast = last;
                    effect->position = first;
                    effect->other = leftlast;
                }
            }
            quicksort(rightfirst, last, rightkeeps ? &rightkept : nullptr);
            quicksort(first, leftlast, leftkeeps ? &leftkept : nullptr);
        } else if (on(slip::leftpartunsorted)) {
            if (leftlast - first >= shortestsplit()) {
                first_ = first;
                last_ = last;
                pass_ = 0;
                tell(slip::leftpartunsorted, splitIndex, 0, leftlast);
            }
            quicksort(rightfirst, last, rightkeeps ? &rightkept : nullptr);
        } else if (on(slip::leftparttwice)) {
            quicksort(first, leftlast, leftkeeps ? &leftkept : nullptr);
            if (leftlast - first >= shortestsplit()) {
                // Sorting the left part moved these to ranges within it, so they are set back to
                // this split before the report; pass_ is 0 because no single pass is meant.
                first_ = first;
                last_ = last;
                pass_ = 0;
                tell(slip::leftparttwice, splitIndex, 0, leftlast);
            }
            quicksort(first, leftlast, leftkeeps ? &leftkept : nullptr);
        } else {
            quicksort(first, leftlast, leftkeeps ? &leftkept : nullptr);
            int from = rightfirst;
            // If this splitIndex is 8 and the left part's last split was at 6, the right part
            // starts at 7 instead of 9. If the left part was too short to be split, lastsplit_ is
            // still 8 and the start is the usual one.
            if (on(slip::splitindexglobal)) {
                // The right part starts after whatever split the left part's sort made last.
                from = lastsplit_ + (rightkeeps ? 0 : 1);
                if (from != rightfirst && last - rightfirst >= shortestsplit()) {
                    first_ = first;
                    last_ = last;
                    pass_ = 0;
                    if (slipeffect* effect = firsttime(slip::splitindexglobal)) {
                        effect->position = splitIndex;
                        effect->other = lastsplit_;
                        effect->otherfirst = from;
                        effect->otherlast = last;
                    }
                }
            }
            quicksort(from, last, rightkeeps ? &rightkept : nullptr);
        }
        if (on(slip::resultafterparts)) {
            // a(splitIndex) read now, after its parts are sorted.
            splitresult after = result;
            // A part that includes splitIndex, as with leftpartkeepspivot, can put another element
            // there, so the value is read again. One outside the array stays unknown.
            if (after.known) {
                after.value = a_.at(splitIndex);
            }
            writeresult(after);
        }
    }

    void writeresult(const splitresult& result) {
        add({tracetoken::kind::result, 0, false, 0});
        if (on(slip::splitindexfromzero)) {
            tell(slip::splitindexfromzero, result.splitIndex, result.splitIndex - 1);
            number(result.splitIndex - 1);
        } else {
            position(result.splitIndex);
        }
        if (result.known) {
            number(result.value);
        } else {
            unknown();
        }
    }

    learnerarray a_;
    learnerarray initial_;  // as the program read it
    slipset mistakes_;
    std::size_t limit_;
    const learnerwatch* watch_;
    learnerrun out_;
    // The split under way, for the effects' record.
    int first_ = 0;
    int last_ = 0;
    int pass_ = 0;
    int pivot_ = 0;
    int lastsplit_ = 0;        // the splitIndex of the last split made, anywhere
    // Kept beside out_.tokens.size(), which counts headings too; add uses it as the index when a
    // watch compares numbers alone.
    std::size_t numbers_ = 0;  // numbers written so far
};

// Pads on the left, so 42 in a width of 5 gets three blanks. A number wider than the field is
// written whole.
void field(std::string& text, int value, int width) {
    const std::string digits = std::to_string(value);
    if (digits.size() < static_cast<std::size_t>(width)) {
        text.append(static_cast<std::size_t>(width) - digits.size(), ' ');
    }
    text += digits;
}

}  // namespace

// A mistake named twice sets the same bit, and an empty list gives a run without mistakes.
slipset slips(std::initializer_list<slip> list) {
    slipset set;
    for (const slip s : list) {
        set.set(static_cast<std::size_t>(s));
    }
    return set;
}

// limit counts headings as well as numbers. watch may be null, and then nothing is compared;
// otherwise it must stay alive until the call returns, as only the pointer is held.
learnerrun learnersort(const elementarray& initial, slipset mistakes, std::size_t limit,
                       const learnerwatch* watch) {
    return learner(initial, mistakes, limit, watch).run();
}

namespace {

template <typename Scan>
scanresult scanned(Scan scan) {
    scanresult result;
    result.stop = scan([&result](slip, int position) {
        // Keeps the first report and ignores later ones. The right scan reports only places inside
        // the array, from 1 up, so its 0 means that nothing was reported.
        if (result.seenat == 0) {
            result.seenat = position;
        }
    });
    return result;
}

}  // namespace

// No split range is passed, so leftscanstopsatlast takes the array's own last position, 15. The
// elements are stored plainly, so elementssigned8 and toprangefromzero change nothing here.
scanresult leftscan(const elementarray& state, int left, int right, int pivot, slipset mistakes) {
    const learnerarray a(state);
    return scanned([&](auto told) { return scanleft(a, left, right, pivot, mistakes, told); });
}

// Here rightboundfirst takes the array's first position, 1, as its bound. An unbounded scan that
// finds no element to stop it returns 0.
scanresult rightscan(const elementarray& state, int left, int right, int pivot, slipset mistakes) {
    const learnerarray a(state);
    return scanned([&](auto told) { return scanright(a, left, right, pivot, mistakes, told); });
}

// Used by split and by exercisefor, so that a run and an exercise on its first pass agree on where
// the left scan begins.
int firstleftstart(int first, slipset mistakes) {
    return mistakes[static_cast<std::size_t>(slip::leftscanstartsatfirst)] ? first : first + 1;
}

std::string tracetext(const std::vector<tracetoken>& tokens) {
    std::string text;
    text += tracewords::title;
    text += '\n';
    std::size_t numbers = 0;  // numbers since the last line kind
    // The kind of line the numbers belong to: an array line before the first
    // pass and after the last result's two numbers.
    tracetoken::kind line = tracetoken::kind::number;
    for (const tracetoken& token : tokens) {
        switch (token.what) {
            case tracetoken::kind::pass:
                text += tracewords::splitheading;
                text += '\n';
                text += tracewords::passcolumns;
                text += '\n';
                numbers = 0;
                line = token.what;
                break;
            case tracetoken::kind::result:
                text += "\n";
                text += tracewords::quicksortheading;
                text += '\n';
                text += tracewords::resultcolumns;
                text += '\n';
                numbers = 0;
                line = token.what;
                break;
            case tracetoken::kind::number:
                // A result has two numbers, so a third belongs to the sorted array. The count
                // starts again, or the line would break after thirteen of its elements instead of
                // fifteen.
                if (line == tracetoken::kind::result && numbers == 2) {
                    line = tracetoken::kind::number;  // the sorted array goes on from the result's line
                    numbers = 0;
                }
                field(text, token.value,
                      line == tracetoken::kind::number ? tracewords::arrayfieldwidth : defaultwidth);
                ++numbers;
                // A pass's line holds five numbers, also where a pass's numbers
                // follow another's without headings.
                if ((line == tracetoken::kind::number && numbers == elementarray::size) ||
                    (line == tracetoken::kind::pass && numbers % 5 == 0)) {
                    text += '\n';
                }
                break;
        }
    }
    return text;
}

}  // namespace sorttrace
