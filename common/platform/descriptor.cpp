/*
 * Closes the descriptor with its owner, unless it was moved away.
 */
#include "common/platform/descriptor.h"

#include <unistd.h>

namespace suite {

Descriptor::~Descriptor() {
  if (isOpen()) {
    close(number_);
  }
}

}  // namespace suite
