/*
 * Gives a file descriptor a single owner, which closes it; a move leaves the source with none.
 */
#pragma once

#include <utility>

namespace suite {

/// Owns an open file descriptor, or none.
class Descriptor {
 public:
  explicit Descriptor(int number = -1) : number_(number) {}
  Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
  // Taken by value: after the swap the parameter holds the old descriptor and closes it on return.
  Descriptor& operator=(Descriptor other) noexcept {
    std::swap(number_, other.number_);
    return *this;
  }
  ~Descriptor();

  int number() const { return number_; }
  bool isOpen() const { return number_ >= 0; }

 private:
  int number_;
};

}  // namespace suite
