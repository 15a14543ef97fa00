/*
 * Words the note on a series fill: the counts first, then a warning if the four-resistor table
 * cannot be built in the available memory.
 */
#include "combined/series/series_fill.h"

#include <cmath>

#include "combined/table/result_table.h"
#include "platform/float_text.h"

namespace kw::combined {

std::string SeriesFillNote(std::size_t added, std::size_t kept, std::uint64_t availableBytes) {
  if (added == 0) return kNoSeriesValuesMessage;
  const std::size_t count = added + kept;
  std::string note =
      std::to_string(added) + "個の値を入力します（リストは最大" + std::to_string(count) + "個）。";
  // Estimated for added plus kept values with no duplicates taken off, so it errs towards too
  // much.
  const long double bytes = ResultTable::MemoryEstimate(count, 4, FourResistorOptions{});
  // The search for a target needs no tables, so a kit this large is still of use.
  constexpr const char* kSearchStillWorks = "目標値の検索（Ctrl+F）はこのリストでも使えます。";
  // Tested before the comparison below, which infinity would also pass, printing a meaningless
  // size.
  if (std::isinf(bytes)) {
    note += std::string("\n注意：この数の値では、「計算」は4本の組み合わせの表を作れません。") +
            kSearchStillWorks;
  } else if (bytes > static_cast<long double>(availableBytes)) {
    note += "\n注意：4本の組み合わせの表には約" + FormatFloat(0, 1, bytes / 1e9L) +
            "GBのメモリが必要で、このコンピュータでは「計算」はこの表を作れません。" +
            kSearchStillWorks;
  }
  return note;
}

}  // namespace kw::combined
