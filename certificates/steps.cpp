/*
 * Turns typed lines into single letters and routes for the menus, and lays the menu items out.
 */
#include "certificates/screens.h"
#include "common/console/typed_entry.h"

namespace suite::zbl {

char askLetter(Console& console, std::string_view prompt) {
  const std::string answer = askText(console, prompt);
  return answer.size() == 1 ? toLower(answer.front()) : ' ';
}

NamesScreen askWhereNext(Console& console, std::string_view prompt,
                         std::initializer_list<Route> routes, NamesScreen otherwise) {
  // Letters are compared in lower case, so a route must give its letter in lower case to be found.
  const Route* const route = std::ranges::find(routes, askLetter(console, prompt), &Route::letter);
  return route == routes.end() ? otherwise : route->screen;
}

void showMenuItems(Console& console, Position first,
                   std::initializer_list<std::string_view> items) {
  for (int row = first.row; const std::string_view item : items) {
    console.at({row, first.column}).line(item);
    row += 2;
  }
  // The rule is as wide as the first item, so the list must not be empty. Seven items from row 7
  // end on row 19, with the rule on row 20.
  console.line(Column{first.column}, Repeat{static_cast<int>(items.begin()->size()), '_'});
}

}  // namespace suite::zbl
