/*
 * Collects text in `line_` and sends it to the port when the line ends or the next character would
 * not fit.
 */
#include "common/console/printer.h"

#include <utility>

namespace suite {

void Printer::write(std::string_view text) {
  for (const char character : text) {
    if (std::ssize(line_) >= width_) {
      endLine();
    }
    line_ += character;
  }
}

void Printer::moveToColumn(int column) {
  // Columns beyond the width wrap round: at width 80, column 100 becomes 19 blanks and then column
  // 20.
  const int before = (column - 1) % width_;
  if (std::ssize(line_) > before) {
    endLine();
  }
  line_.resize(before, ' ');
}

void Printer::endLine() {
  port_.send(std::exchange(line_, {}) + "\r\n", [this] { console_.present(); });
}

}  // namespace suite
