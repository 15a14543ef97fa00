#include "combined/divider/divider_rows.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "combined/table/copied_row.h"
#include "combined/table/deviation.h"
#include "platform/float_text.h"

namespace kw::combined {

namespace {

const char* const kTotalCaptions[] = {"２本", "３本", "４本"};

constexpr std::string_view kOverPower = "1/4Wを超える電力です";
constexpr std::string_view kOverPowerNote = "赤い電力は、1/4Wを超えます";

// The power of ten of a value's first digit: 1 for 12.5, -2 for 0.0125.
int Magnitude(long double value) {
  return value > 0 ? static_cast<int>(std::floor(std::log10(value))) : 0;
}

// The power of ten of a fixed-point text's first nonzero digit.
int TextMagnitude(const std::string& text) {
  const std::size_t point = std::min(text.find('.'), text.size());
  const std::size_t first = text.find_first_of("123456789");
  if (first == std::string::npos) return 0;
  return first < point ? static_cast<int>(point - first) - 1 : static_cast<int>(point - first);
}

// `value` (not negative) in fixed point with `digits` significant digits, halves away from
// zero; where the rounding carries into the next power of ten (9.9996 to 4 digits), with one
// decimal fewer; digits beyond the significant ones are zeros (12346 to 4 digits is 12350).
std::string SignificantText(long double value, int digits) {
  const int magnitude = Magnitude(value);
  if (magnitude >= digits) {
    const int zeros = magnitude - digits + 1;
    return FormatFloat(0, 0, value / std::pow(10.0L, zeros)) +
           std::string(static_cast<std::size_t>(zeros), '0');
  }
  const int decimals = std::min(digits - 1 - magnitude, 15);
  std::string text = FormatFloat(0, decimals, value);
  if (decimals > 0 && TextMagnitude(text) > magnitude) return FormatFloat(0, decimals - 1, value);
  return text;
}

std::string WithoutTrailingZeros(std::string text) {
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

// Milliamperes and milliwatts with four significant digits.
std::string MilliText(double value) {
  return SignificantText(value, 4);
}

// Where DividerCells writes the legs' powers.
constexpr std::size_t kR1PowerColumn = 7;
constexpr std::size_t kR2PowerColumn = 8;

// The power cells of a row whose leg draws more than the common small resistor takes.
std::vector<RedCell> OverPowerCells(const DividerRow& row) {
  std::vector<RedCell> red;
  if (row.r1Milliwatts > kMostLegMilliwatts)
    red.push_back({kR1PowerColumn, std::string(kOverPower)});
  if (row.r2Milliwatts > kMostLegMilliwatts)
    red.push_back({kR2PowerColumn, std::string(kOverPower)});
  return red;
}

}  // namespace

std::vector<std::string> DividerCells(const DividerRow& row, int resistors, double wanted) {
  return {kTotalCaptions[resistors - 2],
          row.r1,
          row.r2,
          VoltsText(row.vout),
          DeviationText(row.vout, wanted) + "%",
          OhmsText(row.total),
          MilliText(row.milliamps),
          MilliText(row.r1Milliwatts),
          MilliText(row.r2Milliwatts),
          VoltsText(row.voutMin) + "～" + VoltsText(row.voutMax)};
}

std::string DividerRowText(const DividerRow& row, int resistors, double wanted) {
  const std::vector<std::string> cells = DividerCells(row, resistors, wanted);
  const std::vector<std::string_view> fields(cells.begin(), cells.end());
  return JoinedFields(fields);
}

ResultRows DividerResultRows(const DividerRowsByTotal& found, double wanted) {
  ResultRows result;
  result.columns = {{"本数", ColumnAlign::Left},        {"R1", ColumnAlign::Left},
                    {"R2", ColumnAlign::Left},          {"出力電圧[V]", ColumnAlign::Right},
                    {"誤差", ColumnAlign::Right},       {"R1+R2[Ω]", ColumnAlign::Right},
                    {"電流[mA]", ColumnAlign::Right},   {"R1電力[mW]", ColumnAlign::Right},
                    {"R2電力[mW]", ColumnAlign::Right}, {"出力範囲[V]", ColumnAlign::Right}};
  bool overPower = false;
  for (std::size_t i = 0; i < found.size(); ++i) {
    const int resistors = static_cast<int>(i) + 2;
    if (found[i].empty()) {
      std::vector<std::string> cells(result.columns.size());
      cells[0] = kTotalCaptions[i];
      cells[1] = "組み合わせなし";
      result.rows.push_back({cells});
    }
    for (const DividerRow& row : found[i]) {
      result.rows.push_back({DividerCells(row, resistors, wanted), false, OverPowerCells(row)});
      overPower = overPower || !result.rows.back().redCells.empty();
    }
  }
  if (overPower) result.notes.emplace_back(kOverPowerNote);
  return result;
}

std::string DividerSubject(const DividerSettings& settings) {
  const bool divider = settings.kind == DividerKind::Divider;
  std::string subject = divider ? "分圧　Vin " : "帰還　Vref ";
  subject += FloatToStr(settings.supply) + "V　Vout " + FloatToStr(settings.vout) + "V";
  if (settings.totalMin || settings.totalMax) {
    subject += "　R1+R2 ";
    if (settings.totalMin) subject += OhmsText(*settings.totalMin);
    subject += "～";
    if (settings.totalMax) subject += OhmsText(*settings.totalMax);
  }
  if (settings.side == DividerSide::AtOrBelow) subject += "　目標以下";
  if (settings.side == DividerSide::AtOrAbove) subject += "　目標以上";
  return subject;
}

std::string VoltsText(double volts) {
  return SignificantText(volts, 5);
}

std::string OhmsText(double ohms) {
  struct Unit {
    const char* letter;
    long double ohms;
  };
  constexpr Unit kUnits[] = {{"", 1}, {"k", 1e3L}, {"M", 1e6L}};
  // The unit follows the value as it rounds: 999.96 is "1k", not "1000".
  std::size_t unit = ohms >= 1e6 ? 2 : ohms >= 1e3 ? 1 : 0;
  std::string text = SignificantText(ohms / kUnits[unit].ohms, 4);
  if (unit < 2 && TextMagnitude(text) >= 3) {
    ++unit;
    text = SignificantText(ohms / kUnits[unit].ohms, 4);
  }
  return WithoutTrailingZeros(text) + kUnits[unit].letter;
}

}  // namespace kw::combined
