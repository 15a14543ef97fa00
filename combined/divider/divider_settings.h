#pragma once

#include <optional>
#include <string>

namespace kw::combined {

// Which pair of resistors is searched: a divider, Vout = Vin × R2 / (R1 + R2), or the feedback
// pair of a regulator, Vout = Vref × (1 + R1 / R2).
enum class DividerKind { Divider, Feedback };

// Which rows count: every row, nearest first; or only those whose output voltage is at or
// below the wanted one (an ADC input must not see more), or at or above it.
enum class DividerSide { Nearest, AtOrBelow, AtOrAbove };

// How many rows of each total the search may list, and lists by default.
inline constexpr int kMostDividerRows = 50;
inline constexpr int kDefaultDividerRows = 5;

// What the divider dialog gathers, as typed.
struct DividerTexts {
  DividerKind kind = DividerKind::Divider;
  std::string supply;    // Vin for a divider, Vref for a feedback pair, in volts
  std::string vout;      // volts
  int legParts = 2;      // resistors per leg: 1, or up to 2 in series or parallel
  std::string totalMin;  // R1 + R2 in the list's notation; empty for no bound
  std::string totalMax;
  DividerSide side = DividerSide::Nearest;
};

// The texts read.
struct DividerSettings {
  DividerKind kind = DividerKind::Divider;
  double supply = 0;
  double vout = 0;
  int legParts = 2;
  std::optional<double> totalMin;
  std::optional<double> totalMax;
  DividerSide side = DividerSide::Nearest;
};

// A field that cannot be read, named as the driver names it ("vin", "vref", "vout",
// "totalMin", "totalMax"), and the message the dialog shows for it.
struct DividerFieldError {
  std::string field;
  std::string message;
};

struct DividerSettingsResult {
  DividerSettings settings;
  std::optional<DividerFieldError> error;
};

// Reads the fields in the dialog's order and reports the first that is wrong: a voltage that
// is empty, not a number, not stored as a positive normal double, below kLeastVolts or above
// kMostVolts; Vout not below Vin (a divider
// only lowers) or not above Vref (a feedback pair only raises); a bound of R1 + R2 that the
// resistor list would not take as one value, or a minimum above the maximum.
DividerSettingsResult ReadDividerSettings(const DividerTexts& texts);

// The greatest voltage taken, so that no output voltage leaves the range of a double, and the
// least, so that no deviation from the wanted voltage does.
inline constexpr double kMostVolts = 1e6;
inline constexpr double kLeastVolts = 1e-6;

}  // namespace kw::combined
