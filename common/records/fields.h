#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "common/platform/fatal_error.h"
#include "common/records/text.h"

// The fields of a record are plain bytes without alignment, so a struct of them is its own layout
// on disk. Each starts as zero bytes: `Record{}` is the ZeroRecord.

namespace suite {

/// One of the fields of a `Record`, such as `&IndividualRecord::name`.
template <class Record, class Field>
using FieldOf = Field Record::*;

/// Text of a fixed width, cut or padded with blanks when it is set.
template <int Width>
class FixedText {
 public:
  static constexpr int width = Width;

  FixedText() = default;
  explicit FixedText(std::string_view text) { *this = text; }

  FixedText& operator=(std::string_view text) {
    const std::string_view kept = text.substr(0, Width);
    std::fill(std::ranges::copy(kept, bytes_.begin()).out, bytes_.end(), ' ');
    return *this;
  }

  /// All of the width, trailing blanks and NULs included.
  std::string_view view() const { return {bytes_.data(), Width}; }
  operator std::string_view() const { return view(); }

  std::string_view trimmed() const { return withoutTrailingBlanks(view()); }

  /// Whether it was never filled, or holds only blanks.
  bool isEmpty() const {
    return std::ranges::all_of(bytes_, [](char byte) { return byte == ' ' || byte == '\0'; });
  }

  bool operator==(const FixedText&) const = default;

 private:
  std::array<char, Width> bytes_{};
};

inline constexpr int largestInt16 = std::numeric_limits<std::int16_t>::max();
inline constexpr int smallestInt16 = std::numeric_limits<std::int16_t>::min();

/// Whether `value`, once rounded, can be stored in an `Int16Field`.
inline bool fitsInt16(float value) {
  return std::nearbyint(value) >= smallestInt16 && std::nearbyint(value) <= largestInt16;
}

/// The nearest whole number; a half goes to the even neighbour. `value` must fit an int.
inline int roundToWhole(float value) {
  return static_cast<int>(std::lrint(value));
}

/// A signed 16-bit number, low byte first.
class Int16Field {
 public:
  /// On a form, which must have room for "-32768".
  static constexpr int width = 6;

  Int16Field& operator=(int value) {
    if (value < smallestInt16 || value > largestInt16) {
      throw FatalError{Error::Overflow};
    }
    bytes_ = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)};
    return *this;
  }

  operator int() const { return static_cast<std::int16_t>(bytes_[0] | bytes_[1] << 8); }

 private:
  std::array<std::uint8_t, 2> bytes_{};
};

/// The number of a sire or dam in the same file. 0 and below mean "not recorded".
using ParentLink = Int16Field;

/// An IEEE 754 single-precision number, low byte first.
class SingleField {
 public:
  SingleField& operator=(float value) {
    bytes_ = lowByteFirst(std::bit_cast<Bytes>(value));
    return *this;
  }

  operator float() const { return std::bit_cast<float>(lowByteFirst(bytes_)); }

 private:
  using Bytes = std::array<std::uint8_t, 4>;

  static Bytes lowByteFirst(Bytes bytes) {
    if constexpr (std::endian::native == std::endian::big) {
      std::ranges::reverse(bytes);
    }
    return bytes;
  }

  Bytes bytes_{};
};

}  // namespace suite
