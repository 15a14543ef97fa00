#pragma once

#include <optional>
#include <string>
#include <vector>

#include "led/led_circuit.h"
#include "led/led_outcome.h"

namespace kw::led {

// The circuit as 計算 reads it (rated currents included) and the lines of the combined pages'
// resistor list as they stand.
struct ResistorChoiceRequest {
  CircuitTexts texts;
  std::vector<std::string> listLines;
};

// What one resistor gives in the circuit.
struct ChoiceSide {
  double ohms = 0;
  std::string text;  // as the list writes a value, or a connection as the tables write it
  double milliamps = 0;
  double ratedPercent = 0;  // of the reference current
  double resistorMilliwatts = 0;
  std::optional<double> ratingWatts;  // the wattage to buy; empty above the largest
  double ledMilliwatts = 0;
  double efficiencyPercent = 0;  // the LEDs' voltage over the supply
  bool overRated = false;        // more current than the reference
};

// The nearest values of one source either side of the exact resistance.
struct SourceChoice {
  std::string source;               // "E6" ... "E96", or "list"
  std::optional<ChoiceSide> above;  // at or above: the safe choice
  std::optional<ChoiceSide> below;
};

// Why the list gives no choices, where it gives none.
enum class ListNote { None, Empty, Unreadable };

struct ResistorChoices {
  double remainingVolts = 0;
  double referenceMilliamps = 0;
  double exactOhms = 0;  // 0 where no resistor is needed
  std::vector<SourceChoice> choices;
  ListNote list = ListNote::None;
  std::string unreadableLine;  // the list's bad line, where it is unreadable
};

struct ResistorChoiceResult {
  std::string remainingVoltage;  // in V, as RemainingVoltageText writes it
  ResistorChoices choices;
};

// The series standards offered, and the range of their values.
inline constexpr const char* kChoiceSeries[] = {"E6", "E12", "E24", "E48", "E96"};
inline constexpr const char* kLeastChoiceValue = "1";
inline constexpr const char* kGreatestChoiceValue = "10M";

// A value within this fraction of the exact resistance counts as equal to it: it is the one at
// or above, and gives the reference current.
inline constexpr long double kEqualFraction = 1e-9L;

// The wattages a resistor is bought in, as they are written; the smallest that is at least
// twice the power the resistor takes is the one to buy.
struct Rating {
  double watts;
  const char* text;
};
inline constexpr Rating kRatings[] = {{0.125, "1/8 W"}, {0.25, "1/4 W"}, {0.5, "1/2 W"}, {1, "1 W"},
                                      {2, "2 W"},       {3, "3 W"},      {5, "5 W"}};
inline constexpr long double kRatingMargin = 2;

// For the reference current and the remaining voltage that 計算 uses, the exact resistance and,
// for each series standard from 1 Ω to 10 MΩ and for the list (one resistor, or two in series
// or in parallel), the nearest value at or above it and the nearest below, each with what it
// gives. No choices where no voltage is left for a resistor; none from the list where it is
// empty or unreadable. Errors as 計算's; a reference current of 0 is the division fault.
LedOutcome<ResistorChoiceResult> ChooseResistor(const ResistorChoiceRequest& request);

}  // namespace kw::led
