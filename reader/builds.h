#pragma once

#include <optional>
#include <string_view>

#include "common/console/colours.h"
#include "common/records/file_names.h"

namespace suite::reader {

/// All that differs between the seven readers.
struct Build {
  std::string_view deliverable;
  std::string_view module;
  FixedFileName manualFile;
  /// The manual's name on the print screen. A viewer has none: it has no menus and cannot print.
  std::optional<std::string_view> title;
  /// The lines that the table has room for before it must grow.
  int capacity;
  Colour statusColour = colour::lightCyan;
};

// clang-format off
inline constexpr Build builds[] = {
    {"QMLSDOC", "QMLSDOC", "qml.doc",  "QUILLAMOR",         500},
    {"VYKDOC",  "DOC",     "Vyk.doc",  "YARVENIK",          500},
    {"ZBLDOC",  "DOC",     "Zbl.doc",  "ZIMBREL",           500},
    {"DVCSDOC", "DVCSDOC", "dvcs.doc", "DROVANTIC MANUAL",  460},
    {"KSMYDOC", "KSMYDOC", "ksmy.doc", "KELSAMY",           350},
    {"CVADOC",  "DOC",     "cva.doc",  std::nullopt,       1000},
    {"PLQDOC",  "DOC",     "plq.doc",  std::nullopt,        100, colour::lightGreen},
};
// clang-format on

}  // namespace suite::reader
