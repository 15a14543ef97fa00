#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kw::combined {

// The values of one decade of a series of IEC 60063 (E3, E6, E12, E24, E48, E96, E192) as
// three significant digits, 100 to 988; empty for any other name.
std::span<const uint16_t> SeriesDecade(std::string_view name);

// The least and the greatest value a series fills in: 1 mΩ, the least whose three digits the
// list's five decimals keep, to 988 TΩ, below the list's 10^15 Ω.
inline constexpr int kLeastSeriesExponent = -5;  // 100 × 10^-5 Ω
inline constexpr int kGreatestSeriesExponent = 12;

// A value of three significant digits times a power of ten, as the resistor list writes it:
// below 1 kΩ plainly ("0.47", "4.7", "470"), then with "k" ("1k", "4.7k", "470k") and from
// 1 MΩ on with "M" ("1M", "2.2M", "470M"); no trailing zeros after the point.
std::string SeriesValueText(uint16_t digits, int exponent);

struct SeriesFailure {
  std::string field;  // "series", "from" or "to"
  std::string message;
};

struct SeriesResult {
  std::vector<std::string> lines;
  std::optional<SeriesFailure> failure;
};

// The values of the series from `from` to `to` (texts in the list's notation), both included,
// ascending, one text a line as the list writes them.
SeriesResult SeriesValues(std::string_view name, std::string_view from, std::string_view to);

}  // namespace kw::combined
