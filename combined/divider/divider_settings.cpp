/*
 * Turns the divider dialog's typed texts into numbers, or into one error that names the field to
 * correct. ReadDividerSettings copies the choices as they come and leaves the texts to Read, which
 * stops at the first failed check, so the order of the checks decides which message is shown.
 * Fields read before a failure stay filled in, so a caller must look at `error` before using the
 * settings.
 */
#include "combined/divider/divider_settings.h"

#include <cmath>

#include "combined/list/one_value.h"
#include "platform/compare_text.h"
#include "platform/cp932_text.h"
#include "platform/float_checks.h"
#include "platform/float_text.h"
#include "platform/runtime_fault.h"

namespace kw::combined {

namespace {

struct Field {
  const char* name;   // as the driver names it
  const char* label;  // as the dialog names it
};

// The first text of each entry travels in DividerFieldError, and DividerDialog::EditOf compares it
// to find the edit to focus; the two must change together.
constexpr Field kVin{"vin", "Vin"};
constexpr Field kVref{"vref", "Vref"};
constexpr Field kVout{"vout", "Vout"};
constexpr Field kTotalMin{"totalMin", "R1+R2の最小値"};
constexpr Field kTotalMax{"totalMax", "R1+R2の最大値"};

DividerFieldError Error(const Field& field, std::string message) {
  return {field.name, std::move(message)};
}

// A voltage as typed: half-width, without spaces, and a unit "V" at its end allowed.
std::string CleanedVolts(std::string_view text) {
  // Spaces go before the unit is looked for, so "5V " still loses its V. A lone "V" ends up empty
  // and counts as not entered.
  std::string cleaned = ReplaceAll(HalfWidth(text), " ", "");
  if (!cleaned.empty() && (cleaned.back() == 'V' || cleaned.back() == 'v')) cleaned.pop_back();
  return cleaned;
}

std::optional<DividerFieldError> ReadVolts(const Field& field, std::string_view text,
                                           double& volts) {
  const std::string label = field.label;
  const std::string cleaned = CleanedVolts(text);
  if (cleaned.empty()) return Error(field, label + "を入力してください");
  long double read = 0;
  try {
    read = StrToFloat(cleaned);
  } catch (const RuntimeFault&) {
    return Error(field, label + "が正しくないようです\r\n\n" + std::string(text));
  }
  const std::string notPositive = label + "は0より大きい値にしてください";
  // The negated test also refuses NaN, which fails every comparison.
  if (!(read > 0)) return Error(field, notPositive);
  // The upper bound is tested on the long double, so a number beyond a double's range is refused
  // before it is narrowed.
  if (read > kMostVolts) return Error(field, label + "は1000000以下にしてください");
  // A value too small for a double is stored as 0 or as a denormal.
  const double stored = StoreDouble(read);
  if (!std::isnormal(stored)) return Error(field, notPositive);
  if (stored < kLeastVolts) return Error(field, label + "は0.000001以上にしてください");
  volts = stored;
  return std::nullopt;
}

// An empty bound is none.
std::optional<DividerFieldError> ReadBound(const Field& field, std::string_view text,
                                           std::optional<double>& ohms) {
  const OneValue read = ReadOneValue(text);
  if (read.problem == ValueProblem::Empty) return std::nullopt;
  if (read.problem != ValueProblem::None) return Error(field, OneValueMessage(field.label, read));
  ohms = read.value;
  return std::nullopt;
}

std::optional<DividerFieldError> Read(const DividerTexts& texts, DividerSettings& settings) {
  const bool divider = texts.kind == DividerKind::Divider;
  const Field& supply = divider ? kVin : kVref;
  if (auto error = ReadVolts(supply, texts.supply, settings.supply)) return error;
  if (auto error = ReadVolts(kVout, texts.vout, settings.vout)) return error;
  // Equal voltages are refused for both kinds. The message goes to Vout even if the supply is the
  // mistyped one.
  if (divider && !(settings.vout < settings.supply)) {
    return Error(kVout, "VoutはVinより小さい値にしてください");
  }
  if (!divider && !(settings.vout > settings.supply)) {
    return Error(kVout, "VoutはVrefより大きい値にしてください");
  }
  if (auto error = ReadBound(kTotalMin, texts.totalMin, settings.totalMin)) return error;
  if (auto error = ReadBound(kTotalMax, texts.totalMax, settings.totalMax)) return error;
  // Compared only when both bounds are given; equal bounds pass and ask for one exact total.
  if (settings.totalMin && settings.totalMax && *settings.totalMin > *settings.totalMax) {
    return Error(kTotalMax, "R1+R2の最大値は最小値以上にしてください");
  }
  return std::nullopt;
}

}  // namespace

DividerSettingsResult ReadDividerSettings(const DividerTexts& texts) {
  DividerSettingsResult result;
  result.settings.kind = texts.kind;
  result.settings.legParts = texts.legParts;
  result.settings.side = texts.side;
  result.error = Read(texts, result.settings);
  return result;
}

}  // namespace kw::combined
