#include "common/platform/printer_port.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "common/platform/fatal_error.h"
#include "common/platform/host_path.h"
#include "common/platform/signals.h"

namespace suite {
namespace {

using Clock = std::chrono::steady_clock;

/// The error of the system call that has just failed.
Error lastError() {
  if (errno == ENOSPC || errno == EDQUOT || errno == EFBIG) {
    return Error::OutOfPaper;
  }
  return errno == ENXIO ? Error::DeviceTimeout : Error::DeviceFault;
}

Descriptor openPort(const std::string& home) {
  const HostPath path = findHostPath(home, printerName);
  // A link to a printer that is unplugged must fail, not become a file that swallows the pages.
  const int flags = O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  Descriptor port{open(path.full().c_str(), path.exists() ? flags : flags | O_CREAT, 0666)};
  if (!port.isOpen()) {
    throw FatalError{lastError()};
  }
  return port;
}

bool isPlainFile(const Descriptor& port) {
  struct stat status = {};
  return fstat(port.number(), &status) == 0 && S_ISREG(status.st_mode);
}

void waitUntilReady(const Descriptor& port, Clock::time_point deadline) {
  throwIfToldToStop();
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
  if (left.count() <= 0) {
    throw FatalError{Error::DeviceTimeout};
  }
  pollfd request{.fd = port.number(), .events = POLLOUT};
  poll(&request, 1, static_cast<int>(left.count()));
}

}  // namespace

void PrinterPort::send(std::string_view bytes, const std::function<void()>& beforeWaiting) {
  if (!port_.isOpen()) {
    port_ = openPort(home_);
  }
  Clock::time_point deadline = Clock::now() + patience_;
  while (!bytes.empty()) {
    const ssize_t written = write(port_.number(), bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
      deadline = Clock::now() + patience_;
    } else if (written == 0 || errno == EAGAIN || errno == EINTR) {
      beforeWaiting();
      waitUntilReady(port_, deadline);
    } else {
      throw FatalError{lastError()};
    }
  }
  // The user may take a plain file away between printouts. A pipe stays open: its reader would
  // take a close for the end.
  if (isPlainFile(port_)) {
    port_ = Descriptor{};
  }
}

}  // namespace suite
