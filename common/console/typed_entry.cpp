#include "common/console/typed_entry.h"

#include <algorithm>

namespace suite {
namespace {

constexpr std::size_t longestAnswer = 255;

std::string readLine(Console& console) {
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
    }
  }
  console.line();
  return answer;
}

enum class CursorUse { Shown, AsItIs };

/// Asks until `accepts`, which may tidy the answer, agrees to it.
std::string askUntil(Console& console, std::string_view prompt, CursorUse cursor,
                     const std::function<bool(std::string&)>& accepts) {
  const bool revealsCursor = cursor == CursorUse::Shown && !console.isCursorVisible();
  for (;;) {
    console.print(prompt);
    if (revealsCursor) {
      console.showCursor();
    }
    std::string answer = readLine(console);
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
  if (kind == EntryKind::WholeLine) {
    return true;
  }
  answer.erase(answer.find_last_not_of(' ') + 1);
  answer.erase(0, answer.find_first_not_of(' '));
  return answer.find(',') == answer.npos;
}

}  // namespace

std::string askText(Console& console, std::string_view prompt, EntryKind kind) {
  return askUntil(console, prompt, CursorUse::Shown, std::bind_front(takeAs, kind));
}

float askNumber(Console& console, std::string_view prompt,
                const std::function<bool(float)>& accepts) {
  std::optional<float> number;
  askUntil(console, prompt, CursorUse::Shown, [&](std::string& answer) {
    number = takeAs(EntryKind::Text, answer) ? parseNumber(answer) : std::nullopt;
    return number && (!accepts || accepts(*number));
  });
  return *number;
}

void waitForEnter(Console& console, std::string_view prompt) {
  askText(console, prompt);
}

void waitForSecondEnter(Console& console, EntryKind kind) {
  askUntil(console, {}, CursorUse::AsItIs, std::bind_front(takeAs, kind));
}

}  // namespace suite
