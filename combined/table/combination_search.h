#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "combined/list/resistor_list.h"
#include "combined/table/combination_forms.h"

namespace kw::combined {

// One result of the search: the combined value, the connection written out with the
// resistors' texts, and whether one resistor is smaller than another's tolerance.
struct CombinationRow {
  double value = 0;
  std::string connection;
  bool marked = false;
};

// The tolerance list's text as a fraction (5 -> 0.05); a text that is not a number raises the
// conversion error.
double ToleranceFraction(std::string_view text);

// How many combinations with repetition of `size` of `count` items there are, as a
// floating-point number so that it cannot wrap.
long double CombinationCount(std::size_t count, int size);

// Every combination with repetition of `size` (2, 3 or 4) of the entries, in every connection
// of that size (for four, those the options enable), in the order of generation; rows whose
// texts coincide are all given.
std::vector<CombinationRow> CombineResistors(const std::vector<ResistorEntry>& entries, int size,
                                             double tolerance, const FourResistorOptions& options);

// Calls visit(indices) for every combination with repetition of `size` of `count` entries,
// indices ascending, the last one innermost.
template <typename Visit>
void ForEachCombination(uint32_t count, int size, Visit&& visit) {
  uint32_t at[4] = {0, 0, 0, 0};
  const auto last = static_cast<std::size_t>(size - 1);
  if (count == 0) return;
  while (true) {
    visit(std::span<const uint32_t>(at, static_cast<std::size_t>(size)));
    std::size_t p = last;
    while (at[p] + 1 == count) {
      if (p == 0) return;
      --p;
    }
    ++at[p];
    for (std::size_t q = p + 1; q <= last; ++q) at[q] = at[p];
  }
}

}  // namespace kw::combined
