/*
 * Builds the complete list of rows for a set of entries: each combination is valued and marked
 * once, then written out in every enabled kind.
 */
#include "combined/table/combination_search.h"

#include "combined/table/row_text.h"
#include "platform/float_checks.h"
#include "platform/float_text.h"

namespace kw::combined {

double ToleranceFraction(std::string_view text) {
  return StoreDouble(StrToFloat(text) / 100.0L);
}

long double CombinationCount(std::size_t count, int size) {
  long double combinations = 1;
  for (int k = 1; k <= size; ++k) {
    // The product after step k is itself the count for size k, so the division leaves no fraction:
    // 3 items taken 2 at a time go 3, then 3 * 4 / 2 = 6.
    combinations =
        combinations * static_cast<long double>(count + static_cast<std::size_t>(k) - 1) / k;
  }
  return combinations;
}

std::vector<CombinationRow> CombineResistors(const std::vector<ResistorEntry>& entries, int size,
                                             double tolerance, const FourResistorOptions& options) {
  std::vector<CombinationRow> rows;
  ForEachCombination(static_cast<uint32_t>(entries.size()), size,
                     [&](std::span<const uint32_t> at) {
                       std::array<double, 4> values{};
                       for (std::size_t p = 0; p < at.size(); ++p) values[p] = entries[at[p]].value;
                       // Only the places in use are passed on; the zeros left in the others would
                       // be smaller than any positive resistor's tolerance and mark the row.
                       const bool marked = IsMarked(std::span(values.data(), at.size()), tolerance);
                       for (const Kind& kind : KindsOf(size)) {
                         if (!IsEnabled(FormOf(kind).group, size, options)) continue;
                         std::string connection;
                         AppendConnection(connection, kind, at, entries);
                         rows.push_back({KindValue(kind, values), std::move(connection), marked});
                       }
                     });
  return rows;
}

}  // namespace kw::combined
