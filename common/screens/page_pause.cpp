/*
 * Stops a long list for Enter whenever a page is full. With a length of 20, the twentieth line
 * pauses and sets the count back to 0, so the next page is just as long.
 */
#include "common/screens/page_pause.h"

#include "common/console/typed_entry.h"

namespace suite {
namespace {

void makeBreak(Console& console, PageBreak kind) {
  if (kind == PageBreak::Clear || kind == PageBreak::ClearAndEmptyRow) {
    console.clear();
  }
  if (kind == PageBreak::EmptyRow || kind == PageBreak::ClearAndEmptyRow) {
    console.line();
  }
}

}  // namespace

bool PagePause::count() {
  if (++lines_ < style_.length) {
    return false;
  }
  lines_ = 0;
  makeBreak(console_, style_.before);
  waitForEnter(console_, style_.prompt);
  makeBreak(console_, style_.after);
  return true;
}

}  // namespace suite
