#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "common/platform/descriptor.h"

namespace suite {

/// The first parallel port: the file LPT1, which may be a link to a printer or a named pipe.
class PrinterPort {
 public:
  /// A printer that takes nothing for `patience` has timed out.
  explicit PrinterPort(std::string home,
                       std::chrono::milliseconds patience = std::chrono::seconds{10})
      : home_(std::move(home)), patience_(patience) {}

  /// Returns when the port has taken all of `bytes`. Calls `beforeWaiting` whenever it is busy.
  void send(std::string_view bytes, const std::function<void()>& beforeWaiting);

 private:
  std::string home_;
  std::chrono::milliseconds patience_;
  Descriptor port_;
};

}  // namespace suite
