// The driver's line protocol: one command in, one line of JSON out.
#pragma once

#include <iosfwd>

#include "drive/driver.h"

namespace kolvash {

/// Answers every line of `in`. False when a fault ended the run early.
bool runCommands(Driver& driver, std::istream& in, std::ostream& out);

}  // namespace kolvash
