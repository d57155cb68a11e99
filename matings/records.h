#pragma once

#include <array>
#include <string>

#include "common/records/catalogue.h"

namespace suite::ksmy {

inline constexpr int youngSlots = 12;

/// The slots for the young go by the letters a to l.
constexpr char slotLetter(int slot) {
  return static_cast<char>('a' + slot);
}

/// One mating and its litter. The parents are only names: nothing links them to the stock.
struct MatingRecord {
  // Both names are stored before the IDs, unlike on the screens; existing databases depend on it.
  FixedText<20> sire;
  FixedText<20> dam;
  FixedText<5> sireId;
  FixedText<5> damId;
  FixedText<10> born;
  /// The size of the litter, however many of its young are named.
  Int16Field number;
  std::array<FixedText<20>, youngSlots> young;
  FixedText<150> notes;
};
static_assert(sizeof(MatingRecord) == 452);

/// One animal. Its parents stand here twice: by name, to be read, and by record number, to be
/// followed.
struct StockRecord {
  FixedText<25> breedColour;
  FixedText<40> fullName;
  FixedText<20> shortName;
  FixedText<5> id;
  FixedText<6> sex;
  FixedText<10> born;
  FixedText<10> died;
  FixedText<20> sire;
  FixedText<5> sireId;
  FixedText<20> dam;
  FixedText<5> damId;
  FixedText<150> notes;
  /// The breeder's own number for the animal. It links nothing.
  Int16Field individualNo;
  ParentLink sireNo;
  ParentLink damNo;
};
static_assert(sizeof(StockRecord) == 322);

/// This program's catalogue entry, which names two databases.
struct PairEntry {
  UserPath recordsPath;
  UserPath stockPath;

  /// What the list of databases shows.
  std::string listed() const {
    return std::string{recordsPath.view()}.append("  ").append(stockPath.view());
  }
};
static_assert(sizeof(PairEntry) == 60);

using PairCatalogue = RecordFile<PairEntry>;
using Matings = RecordFile<MatingRecord>;
using Animals = RecordFile<StockRecord>;

/// A Records database, its Stock database and the catalogue that names them. All three are open for
/// as long as this lives.
struct DatabasePair {
  PairCatalogue catalogue;
  PairEntry entry;
  Matings matings;
  Animals stock;
};

}  // namespace suite::ksmy
