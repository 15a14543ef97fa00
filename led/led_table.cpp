#include "led/led_table.h"

#include <stdexcept>

#include "led/remaining_voltage.h"
#include "led/series_resistance.h"
#include "platform/cp932_text.h"
#include "platform/float_checks.h"
#include "platform/float_text.h"
#include "platform/format.h"
#include "platform/int_text.h"
#include "platform/rtl_math.h"

namespace kw::led {

namespace {

constexpr const char* kStepMessage = "電流のきざみ幅は標準順電流\r\nより小さくしてください";
constexpr const char* kRowsMessage = "電流のきざみ幅が標準順電流\r\nに対して小さすぎます";

// One current of the table, before it is laid out.
struct Row {
  int64_t percent = 0;      // per-cent steps: p(k)
  long double current = 0;  // mA
  long double share = 0;    // milliampere steps: per cent of the reference current
  double resistance = 0;    // Ω, stored
};

// p(k) = f + S k per cent up to 100, and one step more.
std::vector<Row> PercentRows(double remaining, double reference, int step) {
  int64_t first = 100 % step;
  if (first == 0) first = step;
  std::vector<Row> rows;
  for (int64_t percent = first;; percent += step) {
    const long double current = static_cast<long double>(percent) * reference * 0.01L;
    rows.push_back({percent, current, 0, SeriesResistance(remaining, current)});
    if (percent > 100) return rows;
  }
}

// c(k) = (F + f) + S k milliamperes up to the reference current, and one step more.
std::vector<Row> MilliampereRows(double remaining, double reference, int step) {
  const int64_t whole = Trunc(reference);
  const long double fraction = Frac(reference);
  int64_t first = whole % step;
  if (first == 0 && fraction == 0) first = step;
  std::vector<Row> rows;
  for (int64_t k = 0;; ++k) {
    const long double current =
        (fraction + static_cast<long double>(first)) + static_cast<long double>(step) * k;
    const long double share = Divide(current * 100.0L, reference);
    rows.push_back({0, current, share, SeriesResistance(remaining, current)});
    if (current > reference) return rows;
  }
}

std::string RowText(const Row& row, StepMode mode, int64_t currentWidth, int64_t resistanceWidth) {
  const int64_t decimals = row.resistance < 1000 ? 1 : 0;
  const int64_t width = resistanceWidth + 2 * decimals;
  const long double resistance = row.resistance;
  if (mode == StepMode::smPercent) {
    return Format("%4u", {row.percent}) + "%" +
           Format("%*.1fmA - %*.*fΩ", {currentWidth, row.current, width, decimals, resistance});
  }
  return Format("%*.1fmA", {currentWidth, row.current}) + Format("(%5.1f", {row.share}) + "%) - " +
         Format("%*.*fΩ", {width, decimals, resistance});
}

std::vector<std::string> TableLines(double remaining, double reference, StepMode mode, int step) {
  const std::vector<Row> rows = mode == StepMode::smPercent
                                    ? PercentRows(remaining, reference, step)
                                    : MilliampereRows(remaining, reference, step);
  // The first row has the smallest current and so the largest resistance.
  const auto currentWidth = static_cast<int64_t>(FloatToStr(reference).size()) + 3;
  const auto resistanceWidth =
      static_cast<int64_t>(IntToStr(Round(rows.front().resistance)).size());
  std::vector<std::string> lines;
  lines.reserve(rows.size() + 1);
  for (const Row& row : rows) lines.push_back(RowText(row, mode, currentWidth, resistanceWidth));
  // The one row above the reference current stands apart below a dashed line.
  lines.insert(lines.end() - 1, std::string(Cp932Length(lines.back()), '-'));
  return lines;
}

}  // namespace

LedOutcome<LedTable> BuildLedTable(const LedTableRequest& request) {
  if (request.step < 1) throw std::invalid_argument("電流のきざみ幅が正しくありません");
  const auto circuit = ReadCircuit(request.texts, true);
  if (!circuit) return LedError{LedErrorKind::Input, kInputMessage};
  const double reference = ReferenceCurrent(*circuit);
  if (request.mode == StepMode::smMilliampere) {
    if (reference - static_cast<long double>(request.step) < 0) {
      return LedError{LedErrorKind::Step, kStepMessage};
    }
    if (reference > static_cast<long double>(kMaxMilliampereRows - 1) * request.step) {
      return LedError{LedErrorKind::Rows, kRowsMessage};
    }
  }
  return OnRemainingVoltage<LedTable>(*circuit, [&](double remaining) {
    return TableLines(remaining, reference, request.mode, request.step);
  });
}

// The table ends with that row, the dashed line and the one row beyond.
const std::string& ReferenceRowLine(const LedTable& table) {
  return table.lines[table.lines.size() - 3];
}

}  // namespace kw::led
