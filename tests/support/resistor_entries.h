#pragma once

// The entries of a resistor list as the list reader gives them, for the core tests of the
// tables and searches.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combined/resistor_list.h"

namespace kw::test {

// The entries of `lines`, which the test means to be a list the reader accepts.
inline std::vector<combined::ResistorEntry> Entries(const std::vector<std::string>& lines) {
  const combined::ListResult list = combined::ReadResistorList(lines);
  EXPECT_FALSE(list.failure.has_value());
  return list.entries;
}

}  // namespace kw::test
