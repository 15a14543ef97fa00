#pragma once

#include <cstdint>
#include <string>

namespace kw::combined {

inline constexpr const char* kNoSeriesValuesMessage = "この範囲にE系列の値はありません";

// What filling the list from a series will give: how many values the list then holds
// (`added` to `kept`, at most), and where the four-resistor table of that many values would
// take more than `availableBytes`, that 計算 will refuse it and the target search still works.
std::string SeriesFillNote(std::size_t added, std::size_t kept, std::uint64_t availableBytes);

}  // namespace kw::combined
