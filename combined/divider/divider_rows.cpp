#include "combined/divider/divider_rows.h"

#include <algorithm>
#include <cmath>

#include "combined/table/copied_row.h"
#include "combined/table/deviation.h"
#include "platform/float_text.h"

namespace kw::combined {

namespace {

const char* const kTotalCaptions[] = {"２本", "３本", "４本"};

// Fixed-point decimals that give `digits` significant digits.
int DecimalsFor(long double value, int digits) {
  const int magnitude = value > 0 ? static_cast<int>(std::floor(std::log10(value))) : 0;
  return std::clamp(digits - 1 - magnitude, 0, 15);
}

}  // namespace

std::vector<std::string> DividerCells(const DividerRow& row, int resistors, double wanted) {
  return {kTotalCaptions[resistors - 2],
          row.r1,
          row.r2,
          VoltsText(row.vout),
          DeviationText(row.vout, wanted) + "%",
          OhmsText(row.total)};
}

std::string DividerRowText(const DividerRow& row, int resistors, double wanted) {
  const std::vector<std::string> cells = DividerCells(row, resistors, wanted);
  const std::vector<std::string_view> fields(cells.begin(), cells.end());
  return JoinedFields(fields);
}

ResultRows DividerResultRows(const DividerRowsByTotal& found, double wanted) {
  ResultRows result;
  result.columns = {{"本数", ColumnAlign::Left},  {"R1", ColumnAlign::Left},
                    {"R2", ColumnAlign::Left},    {"出力電圧[V]", ColumnAlign::Right},
                    {"誤差", ColumnAlign::Right}, {"R1+R2[Ω]", ColumnAlign::Right}};
  for (std::size_t i = 0; i < found.size(); ++i) {
    const int resistors = static_cast<int>(i) + 2;
    if (found[i].empty()) {
      result.rows.push_back({{kTotalCaptions[i], "組み合わせなし", "", "", "", ""}});
    }
    for (const DividerRow& row : found[i]) {
      result.rows.push_back({DividerCells(row, resistors, wanted)});
    }
  }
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
  return subject;
}

std::string VoltsText(double volts) {
  return FormatFloat(0, DecimalsFor(volts, 5), volts);
}

std::string OhmsText(double ohms) {
  const char* unit = ohms >= 1e6 ? "M" : ohms >= 1e3 ? "k" : "";
  const long double scaled = ohms >= 1e6 ? ohms / 1e6L : ohms >= 1e3 ? ohms / 1e3L : ohms;
  std::string text = FormatFloat(0, DecimalsFor(scaled, 4), scaled);
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  return text + unit;
}

}  // namespace kw::combined
