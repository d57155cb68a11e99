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
      const std::size_t erased = key == Key::Esc ? answer.size() : 1;
      for (std::size_t left = std::min(erased, answer.size()); left > 0; --left) {
        answer.pop_back();
        console.rubOut();
      }
    } else if (const auto character = characterOf(key);
               character && answer.size() < longestAnswer) {
      answer += *character;
      console.print(*character);
      reach = std::max(reach, answer.size());
    }
  }
  console.line();
  return answer;
}

enum class CursorUse { Shown, AsItIs };

struct Typed {
  std::string answer;
  std::size_t reach = 0;
};

/// Asks until `accepts`, which may tidy the answer, agrees to it.
Typed askUntil(Console& console, std::string_view prompt, CursorUse cursor,
               const std::function<bool(std::string&)>& accepts) {
  const bool revealsCursor = cursor == CursorUse::Shown && !console.isCursorVisible();
  for (Typed typed;;) {
    console.print(prompt);
    if (revealsCursor) {
      console.showCursor();
    }
    typed.answer = readLine(console, typed.reach);
    if (revealsCursor) {
      console.hideCursor();
    }
    console.escTrap().check();
    if (accepts(typed.answer)) {
      return typed;
    }
    console.line("Redo from start");
  }
}

bool takeAs(EntryKind kind, std::string& answer) {
  const bool isBlank = answer.find_first_not_of(' ') == answer.npos;
  if (kind == EntryKind::WholeLine || (kind == EntryKind::TextOrBlanks && isBlank)) {
    return true;
  }
  answer.erase(answer.find_last_not_of(' ') + 1);
  answer.erase(0, answer.find_first_not_of(' '));
  return answer.find(',') == answer.npos;
}

bool takeAsNumber(const std::function<bool(float)>& accepts, std::string& answer) {
  const auto number = takeAs(EntryKind::Text, answer) ? parseNumber(answer) : std::nullopt;
  return number && (!accepts || accepts(*number));
}

}  // namespace

std::string askText(Console& console, std::string_view prompt, EntryKind kind) {
  return askUntil(console, prompt, CursorUse::Shown, std::bind_front(takeAs, kind)).answer;
}

float askNumber(Console& console, std::string_view prompt,
                const std::function<bool(float)>& accepts) {
  const Typed typed =
      askUntil(console, prompt, CursorUse::Shown, std::bind_front(takeAsNumber, accepts));
  return *parseNumber(typed.answer);
}

void waitForEnter(Console& console, std::string_view prompt) {
  askText(console, prompt);
}

void waitForSecondEnter(Console& console, EntryKind kind) {
  const Frame before = console.frame();
  askUntil(console, {}, CursorUse::AsItIs, std::bind_front(takeAs, kind));
  console.rewriteLine(before);
}

std::string FormEntry::askText(EntryKind kind) {
  const Typed typed = askUntil(console_, {}, CursorUse::Shown, std::bind_front(takeAs, kind));
  reach_ = typed.reach;
  return typed.answer;
}

float FormEntry::askNumber(const std::function<bool(float)>& accepts) {
  const Typed typed =
      askUntil(console_, {}, CursorUse::Shown, std::bind_front(takeAsNumber, accepts));
  reach_ = typed.reach;
  return *parseNumber(typed.answer);
}

void FormEntry::settle(std::string_view taken) {
  std::string shown;
  if (reach_ > 0 && !taken.empty()) {
    shown = taken;
    shown.resize(std::min(std::max(taken.size(), reach_), width_), ' ');
  }
  console_.rewriteLine(before_, shown);
}

}  // namespace suite
