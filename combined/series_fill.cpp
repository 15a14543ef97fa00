/*
 * Words the note on a series fill: how many values come in, the most the list can then hold, and a
 * warning if four-resistor combinations need too much memory.
 */
#include "combined/series_fill.h"

#include <cmath>

#include "combined/result_table.h"
#include "platform/float_text.h"

namespace kw::combined {

std::string SeriesFillNote(std::size_t added, std::size_t kept, std::uint64_t availableBytes) {
  if (added == 0) return kNoSeriesValuesMessage;
  const std::size_t count = added + kept;
  std::string note =
      std::to_string(added) + "個の値を入力します（リストは最大" + std::to_string(count) + "個）。";
  const long double bytes = ResultTable::MemoryEstimate(count, 4, FourResistorOptions{});
  // An infinite estimate has no size to print, so it gets its own wording.
  if (std::isinf(bytes)) {
    note += "\n注意：この数の値では4本の組み合わせを計算できません。";
  } else if (bytes > static_cast<long double>(availableBytes)) {
    note += "\n注意：4本の組み合わせには約" + FormatFloat(0, 1, bytes / 1e9L) +
            "GBのメモリが必要で、このコンピュータでは計算できません。";
  }
  return note;
}

}  // namespace kw::combined
