#pragma once

// The entries of a resistor list as the list reader gives them, for the core tests of the
// tables and searches.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <utility>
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

// Every whole value up to `most`, some written as the list reader also takes them, whose texts
// sort apart from their values (signs, exponents, a hyphen, leading zeros, units), and a few
// halves and quarters: every sum of them is exact, and rows tie by their texts' order alone.
inline std::vector<std::string> UnusuallyWrittenWholeValues(int most) {
  const std::pair<int, const char*> unusual[] = {
      {1, "1e-0"}, {3, "+3"},      {4, "04"},     {5, "5.0"},     {6, "6e0"},
      {10, "1E1"}, {11, "+1.1e1"}, {20, "0.02k"}, {25, "2.5e+1"}, {30, "030"}};
  std::vector<std::string> lines = {"2.5E-1", "+.5", ".75", "1.5", "+2.5", "12.5"};
  for (int value = 1; value <= most; ++value) {
    const auto written = std::find_if(std::begin(unusual), std::end(unusual),
                                      [value](const auto& u) { return u.first == value; });
    lines.push_back(written != std::end(unusual) ? written->second : std::to_string(value));
  }
  return lines;
}

}  // namespace kw::test
