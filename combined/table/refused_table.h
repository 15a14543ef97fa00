#pragma once

#include <string>

namespace kw::combined {

// The message of a calculation whose table of `size` resistors (2, 3 or 4) the memory could not
// hold: that memory is short, and which table is missing.
std::string RefusedTableMessage(int size);

}  // namespace kw::combined
