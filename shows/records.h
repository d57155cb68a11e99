#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "common/records/record_file.h"

namespace suite::plq {

/// One animal.
struct ShowNameRecord {
  FixedText<30> name;
  FixedText<10> born;
  FixedText<6> sex;
  FixedText<12> colour;
  FixedText<12> breedNo;
};
static_assert(sizeof(ShowNameRecord) == 70);

/// Free text. Nothing divides it into date, venue and so on but the blanks that the user types.
using ResultLine = FixedText<77>;

/// The page of show results of the animal that has the same record number.
struct ShowRecord {
  std::array<ResultLine, 38> resultLines;
};
static_assert(sizeof(ShowRecord) == 2926);

// Both files are open only while a screen uses them.
inline constexpr FixedFileName namesFileName = "plqlist.dat";
inline constexpr FixedFileName pagesFileName = "showbase.dat";

using NamesFile = RecordFile<ShowNameRecord>;
using PagesFile = RecordFile<ShowRecord>;

/// The first animal whose whole name is `name`, in any case.
inline std::optional<RecordNumber> findAnimal(const NamesFile& names, std::string_view name) {
  for (const auto& [number, animal] : names.scan()) {
    if (equalIgnoringCase(animal.name.trimmed(), name)) {
      return number;
    }
  }
  return std::nullopt;
}

}  // namespace suite::plq
