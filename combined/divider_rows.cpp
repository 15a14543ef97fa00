/*
 * Writes a divider row and the search's conditions as text. DividerCells builds the cells that
 * DividerRowText joins into one line, and both it and DividerSubject format through VoltsText and
 * OhmsText, which leave the number of decimals to DecimalsFor.
 */
#include "combined/divider_rows.h"

#include <algorithm>
#include <cmath>

#include "combined/nearest_rows.h"
#include "platform/float_text.h"

namespace kw::combined {

namespace {

// Fixed-point decimals that give `digits` significant digits.
int DecimalsFor(long double value, int digits) {
  // Zero has no logarithm, so it counts as magnitude 0. Rounding down matters below 1: 0.5 has
  // magnitude -1 and with five digits gets 5 decimals, "0.50000", while 12.5 gets 3.
  const int magnitude = value > 0 ? static_cast<int>(std::floor(std::log10(value))) : 0;
  return std::clamp(digits - 1 - magnitude, 0, 15);
}

}  // namespace

std::vector<std::string> DividerCells(const DividerRow& row, int resistors, double wanted) {
  // The order must match kDividerHeadings.
  return {std::to_string(resistors) + "本",
          row.r1,
          row.r2,
          VoltsText(row.vout),
          DeviationText(row.vout, wanted),
          OhmsText(row.total)};
}

std::string DividerRowText(const DividerRow& row, int resistors, double wanted) {
  return CopiedCells(DividerCells(row, resistors, wanted));
}

std::string CopiedCells(const std::vector<std::string>& cells) {
  std::string text;
  for (const std::string& cell : cells) {
    // Relies on a first cell that is not empty, as the resistor count is.
    if (!text.empty()) text += '\t';
    text += cell;
  }
  return text;
}

std::string DividerSubject(const DividerSettings& settings) {
  const bool divider = settings.kind == DividerKind::Divider;
  std::string subject = divider ? "分圧　Vin " : "帰還　Vref ";
  subject += FloatToStr(settings.supply) + "V　Vout " + FloatToStr(settings.vout) + "V";
  if (settings.totalMin || settings.totalMax) {
    subject += "　R1+R2 ";
    // With one bound missing its side stays blank, as in "10k～".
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
  // Zeros are cut only behind a point: "100.0" becomes "100", but the zeros of 12000M belong to
  // the number.
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  return text + unit;
}

}  // namespace kw::combined
