#pragma once

#include <string>

#include "common/console/console.h"
#include "common/console/text_output.h"
#include "common/platform/printer_port.h"

namespace suite {

/// Lays out printed lines. Each goes to the port as it ends, so a fault is met at that line and no
/// screen can call a printout complete that is not.
class Printer final : public TextOutput {
 public:
  /// `console` is shown to the user while the port is busy.
  Printer(PrinterPort& port, Console& console) : port_(port), console_(console) {}

  /// Longer lines continue on a new line. The width stays for the rest of the run.
  void setWidth(int columns) { width_ = columns; }

 private:
  void write(std::string_view text) override;
  void moveToColumn(int column) override;
  void endLine() override;

  PrinterPort& port_;
  Console& console_;
  int width_ = 80;
  std::string line_;
};

}  // namespace suite
