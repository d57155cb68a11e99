#pragma once

#include "common/console/program.h"

namespace suite::qml {

/// QML, the inbreeding calculator.
Program program();

}  // namespace suite::qml
