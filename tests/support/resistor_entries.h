#pragma once

// The entries of a resistor list as the list reader gives them, for the core tests of the
// tables and searches.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "combined/list/resistor_list.h"
#include "platform/float_text.h"

namespace kw::test {

// The entries of `lines`, which the test means to be a list the reader accepts.
inline std::vector<combined::ResistorEntry> Entries(const std::vector<std::string>& lines) {
  const combined::ListResult list = combined::ReadResistorList(lines);
  EXPECT_FALSE(list.failure.has_value());
  return list.entries;
}

// A value's text as a user writes it: plain, with decimals, or in k or M.
inline std::string ValueText(std::mt19937& random, double ohms) {
  switch (std::uniform_int_distribution<int>(0, 3)(random)) {
    case 0:
      return kw::FormatFloat(0, 0, std::max(1.0, std::round(ohms)));
    case 1:
      return kw::FormatFloat(0, 3, ohms);
    case 2:
      return kw::FormatFloat(0, 2, ohms / 1e3) + "k";
    default:
      return kw::FormatFloat(0, 4, ohms / 1e6) + "M";
  }
}

}  // namespace kw::test
