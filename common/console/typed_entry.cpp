/*
 * Reads typed answers key by key and repeats the question until a check agrees to the answer. Each
 * entry goes through `askUntil`, which prints the prompt, reads a line and hands it to a predicate
 * that may also change it; text and number entries differ only in that predicate. One `reach`
 * counter is passed by reference through all the tries, and `FormEntry::settle` uses it afterwards
 * to tell how much of the field typing has covered.
 */
#include "common/console/typed_entry.h"

#include <algorithm>

namespace suite {
namespace {

constexpr std::size_t longestAnswer = 255;

/// `reach` grows to the greatest length that the answer has had.
std::string readLine(Console& console, std::size_t& reach) {
  std::string answer;
  for (Key key{}; (key = console.waitForEntryKey()) != Key::Enter;) {
    if (key == Key::Backspace || key == Key::Esc) {
      // Esc rubs out the whole answer and Backspace one character. The minimum below keeps
      // Backspace on an empty answer from eating into the prompt.
      const std::size_t erased = key == Key::Esc ? answer.size() : 1;
      for (std::size_t left = std::min(erased, answer.size()); left > 0; --left) {
        answer.pop_back();
        console.rubOut();
      }
    } else if (const auto character = characterOf(key);
               character && answer.size() < longestAnswer) {
      answer += *character;
      console.print(*character);
      // Rubbing out does not lower it, nor does a refused answer: "abcd" cut back to "ab" still
      // leaves 4.
      reach = std::max(reach, answer.size());
    }
  }
  console.line();
  return answer;
}

enum class CursorUse { Shown, AsItIs };

/// Asks until `accepts`, which may tidy the answer, agrees to it.
std::string askUntil(Console& console, std::string_view prompt, CursorUse cursor,
                     std::size_t& reach, const std::function<bool(std::string&)>& accepts) {
  // Settled once, before the first prompt, so that a cursor which was already visible is not
  // hidden afterwards.
  const bool revealsCursor = cursor == CursorUse::Shown && !console.isCursorVisible();
  for (;;) {
    console.print(prompt);
    if (revealsCursor) {
      console.showCursor();
    }
    std::string answer = readLine(console, reach);
    if (revealsCursor) {
      console.hideCursor();
    }
    console.escTrap().check();
    if (accepts(answer)) {
      return answer;
    }
    console.line("Redo from start");
  }
}

bool takeAs(EntryKind kind, std::string& answer) {
  const bool isBlank = answer.find_first_not_of(' ') == answer.npos;
  if (kind == EntryKind::WholeLine || (kind == EntryKind::TextOrBlanks && isBlank)) {
    return true;
  }
  // For blanks alone the search gives `npos`, and `npos + 1` is 0, so the whole answer goes.
  answer.erase(answer.find_last_not_of(' ') + 1);
  answer.erase(0, answer.find_first_not_of(' '));
  return answer.find(',') == answer.npos;
}

std::string readText(Console& console, std::string_view prompt, EntryKind kind,
                     std::size_t& reach) {
  return askUntil(console, prompt, CursorUse::Shown, reach, std::bind_front(takeAs, kind));
}

float readNumber(Console& console, std::string_view prompt,
                 const std::function<bool(float)>& accepts, std::size_t& reach) {
  std::optional<float> number;
  askUntil(console, prompt, CursorUse::Shown, reach, [&](std::string& answer) {
    // Set anew on each try, so that a refused number cannot linger. `takeAs` has to run first,
    // because it trims the answer that `parseNumber` gets.
    number = takeAs(EntryKind::Text, answer) ? parseNumber(answer) : std::nullopt;
    return number && (!accepts || accepts(*number));
  });
  // Holds a value by now: `askUntil` returns only once the predicate has found one.
  return *number;
}

}  // namespace

std::string askText(Console& console, std::string_view prompt, EntryKind kind) {
  std::size_t reach = 0;
  return readText(console, prompt, kind, reach);
}

float askNumber(Console& console, std::string_view prompt,
                const std::function<bool(float)>& accepts) {
  std::size_t reach = 0;
  return readNumber(console, prompt, accepts, reach);
}

void waitForEnter(Console& console, std::string_view prompt) {
  askText(console, prompt);
}

void waitForSecondEnter(Console& console, EntryKind kind) {
  // Taken before any key is read, since it is what the line is put back to.
  const Frame before = console.frame();
  std::size_t reach = 0;
  askUntil(console, {}, CursorUse::AsItIs, reach, std::bind_front(takeAs, kind));
  console.rewriteLine(before);
}

std::string FormEntry::askText(EntryKind kind) {
  return readText(console_, {}, kind, reach_);
}

float FormEntry::askNumber(const std::function<bool(float)>& accepts) {
  return readNumber(console_, {}, accepts, reach_);
}

void FormEntry::settle(std::string_view taken) {
  std::string shown;
  // With 10 columns, "Rex" after 6 typed characters is shown with 3 blanks behind it, which cover
  // the rest of the typing. A text longer than the field is cut to its width.
  if (reach_ > 0 && !taken.empty()) {
    shown = taken;
    shown.resize(std::min(std::max(taken.size(), reach_), width_), ' ');
  }
  console_.rewriteLine(before_, shown);
}

}  // namespace suite
