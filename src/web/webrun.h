// The browser page's view of the project: one run at a time, made from the
// learner's values, a random or seeded array or a checked trace, by the same
// reader, quick sort, page and checker as the programs. The page calls it
// through the C functions at the end.
#ifndef SORTTRACE_WEBRUN_H
#define SORTTRACE_WEBRUN_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "driver.h"
#include "observedrun.h"
#include "runcheck.h"
#include "sortkinds.h"

namespace sorttrace {

class webrun {
public:
    // Starts on the run of the given array.
    explicit webrun(const elementarray& initial);

    // Reads 15 values separated by commas or blanks, as sorttrace-replay
    // reads them; on success their run becomes the run shown. Otherwise the
    // run stays as it was and message() says why, in the replay's words.
    bool showvalues(std::string_view text);

    // The run of the array that sorttrace draws for the seed.
    void showseed(std::uint64_t seed);

    // The run of a ready-made array of the shape, drawn from the seed.
    void showshape(arrayshape shape, std::uint64_t seed);

    // The sort the run is shown under; the quick sort to begin with. The
    // run stays; its page is the sort's.
    void showsort(sortkind sort);
    [[nodiscard]] sortkind sort() const { return sort_; }

    // Checks a whole trace as sorttrace-view --check does. An exact run
    // becomes the run shown. For a run that departs, the quick sort's run of
    // its array becomes the run shown, its fragment as sorttrace-view
    // --explain writes it (opening at the step that shows where the trace
    // departs, and under the quick sort, whose run it departs from);
    // message() and note() are the view's two lines and explanation() the
    // section that the view puts before the run's content.
    // Input that is not a run leaves the run as it was, with the message.
    verdict check(std::string_view input);

    // Why the last call refused its input, or where the trace it checked
    // departs; empty after any other call.
    [[nodiscard]] const std::string& message() const { return message_; }
    // The checker's note on the cause of the difference, without its
    // "note: "; empty unless the last call was a check that gave one.
    [[nodiscard]] const std::string& note() const { return note_; }
    // The lines around the first difference, the input's beside the run's,
    // as HTML; empty unless the last call was a check of a run that departs.
    [[nodiscard]] const std::string& explanation() const { return explanation_; }

    // The run shown: its values separated by commas (as the page's address
    // holds them), its title, its exact text, and the view's page for it
    // under the sort: the content of its main element.
    [[nodiscard]] const std::string& values() const { return values_; }
    [[nodiscard]] const std::string& title() const { return title_; }
    [[nodiscard]] const std::string& text() const { return text_; }
    [[nodiscard]] const std::string& fragment() const { return fragment_; }
    // The run's text as the view's page holds it: a fold of HTML, open.
    [[nodiscard]] const std::string& runtext() const { return runtext_; }

private:
    void take(const observedrun& run, std::optional<int> departsat = std::nullopt);
    void draw();

    sortkind sort_ = sortkind::quick;
    elementarray initial_;  // the run's array, whose run each sort's page is made from
    void refuse(std::string_view message);

    // Each text is copied into room made once (webrun.cpp says why).
    std::string text_;
    std::string message_;
    std::string note_;
    std::string explanation_;
    std::string values_;
    std::string title_;
    std::string fragment_;
    std::string runtext_;
};

}  // namespace sorttrace

// The page's calls. Texts the page gives come as UTF-8 bytes and their
// length, so that a NUL among them is a byte like any other; returned texts
// are UTF-8 and NUL-terminated, and stay valid until the next call that
// changes the run or the message.
// The WebAssembly build exports each of them (CMakeLists.txt lists them).
extern "C" {
// Starts on a random array drawn as sorttrace draws it, from the clock.
void sorttrace_start();
// 1 when the values in length bytes of text were read and their run is
// shown, else 0.
int sorttrace_showvalues(const char* text, std::size_t length);
// The seed as NUL-terminated decimal digits; 1 when it was read and its run
// is shown, else 0.
int sorttrace_showseed(const char* seed);
// A new random array from the clock.
void sorttrace_showrandom();
// The sorts, one per line, in order: each its id, a space, its name for people.
const char* sorttrace_sorts();
// The id of the sort the run is shown under.
const char* sorttrace_sort();
// Shows the run under the sort the NUL-terminated id or alias names: 1 when
// it names one, else 0, the run's page as it was.
int sorttrace_showsort(const char* name);
// The ready-made arrays' names for people, one per line, in order.
const char* sorttrace_shapes();
// A new ready-made array of the shape at index (in sorttrace_shapes' order)
// from the clock; 1 when its run is shown, 0 for an index out of range.
int sorttrace_showshape(int index);
// The verdict (0 the same, 1 departs, 2 not a run) on length bytes of input.
int sorttrace_check(const char* input, std::size_t length);
// Room for sorttrace_sizelimit() + 1 bytes of input to check, the module's
// own for as long as it runs: the page puts a check's input there rather
// than in memory of the heap's.
char* sorttrace_checkinput();
// The most bytes of input the checker takes: it refuses a longer input as
// too large, so the page need hand it no more than this and one byte.
std::size_t sorttrace_sizelimit();
const char* sorttrace_message();
// The note on the last check's difference, empty when it has none.
const char* sorttrace_note();
// The last check's explanation (HTML), empty unless the run departs.
const char* sorttrace_explanation();
const char* sorttrace_values();
const char* sorttrace_title();
const char* sorttrace_text();
const char* sorttrace_fragment();
const char* sorttrace_runtext();
}

#endif
