/*
 * Turns the typed circuit and the resistor list's lines into the resistors to choose from and what
 * each gives. ReadCircuit parses the texts, OnRemainingVoltage settles the voltage error and
 * catches run-time faults, and Choices does the work between them. Choices fills one Operating
 * with the values common to the circuit; SideOf then needs only a resistor to work out its
 * figures. The series standards come before the list in the result.
 */
#include "led/resistor_choice.h"

#include "combined/list/resistor_list.h"
#include "led/nearest_resistors.h"
#include "led/remaining_voltage.h"
#include "led/series_resistance.h"
#include "platform/float_checks.h"

namespace kw::led {

namespace {

// What every choice shares: the circuit's voltages and currents.
struct Operating {
  double remaining;  // V
  double reference;  // mA
  double exact;      // Ω
  double ledVolts;   // the forward voltages of the chain
  double efficiencyPercent;
};

double LedVolts(const Circuit& circuit) {
  long double volts = 0;
  for (const LedGroup& group : circuit.groups) {
    if (group.takesPart) volts += static_cast<long double>(group.forwardVoltage) * group.count;
  }
  return StoreDouble(volts);
}

// The first rating that fits is the smallest, since kRatings ascends. For 48 mW the doubled power
// is 96 mW, so 0.125 W (125 mW) does; above 2500 mW even 5 W falls short and the result is empty.
std::optional<double> RatingFor(double milliwatts) {
  for (const Rating& rating : kRatings) {
    if (rating.watts * 1000.0L >= kRatingMargin * milliwatts) return rating.watts;
  }
  return std::nullopt;
}

ChoiceSide SideOf(const Resistor& resistor, const Operating& at) {
  ChoiceSide side;
  side.ohms = resistor.ohms;
  side.text = resistor.text;
  // An equal value takes the reference current itself, so rounding can't push it over and set
  // overRated. Otherwise mV over Ω gives mA by the same quotient: 2.4 V on 100 Ω is 24 mA, 120 %
  // of a 20 mA reference.
  side.milliamps = EqualOhms(resistor.ohms, at.exact)
                       ? at.reference
                       : SeriesResistance(at.remaining, resistor.ohms);
  side.ratedPercent = StoreDouble(Divide(side.milliamps * 100.0L, at.reference));
  side.resistorMilliwatts = StoreDouble(static_cast<long double>(at.remaining) * side.milliamps);
  side.ratingWatts = RatingFor(side.resistorMilliwatts);
  side.ledMilliwatts = StoreDouble(static_cast<long double>(at.ledVolts) * side.milliamps);
  side.efficiencyPercent = at.efficiencyPercent;
  side.overRated = side.milliamps > at.reference;
  return side;
}

SourceChoice ChoiceOf(std::string source, const NearestResistors& nearest, const Operating& at) {
  SourceChoice choice{std::move(source), std::nullopt, std::nullopt};
  if (nearest.above) choice.above = SideOf(*nearest.above, at);
  if (nearest.below) choice.below = SideOf(*nearest.below, at);
  return choice;
}

ResistorChoices Choices(const Circuit& circuit, double remaining,
                        const std::vector<std::string>& listLines) {
  ResistorChoices choices;
  choices.remainingVolts = remaining;
  choices.referenceMilliamps = ReferenceCurrent(circuit);
  // With no voltage left the exact resistance stays 0; returning here also leaves the list unread,
  // so no list note is set.
  if (remaining == 0) return choices;
  const double ledVolts = LedVolts(circuit);
  const Operating at{remaining, choices.referenceMilliamps,
                     SeriesResistance(remaining, choices.referenceMilliamps), ledVolts,
                     StoreDouble(Divide(ledVolts * 100.0L, circuit.supply))};
  choices.exactOhms = at.exact;
  for (const char* series : kChoiceSeries) {
    choices.choices.push_back(ChoiceOf(series, NearestInSeries(series, at.exact), at));
  }
  const combined::ListResult list = combined::ReadResistorList(listLines);
  if (!list.failure) {
    choices.choices.push_back(ChoiceOf("list", NearestInList(list.entries, at.exact), at));
  } else if (list.failure->error == combined::ListError::EmptyList) {
    choices.list = ListNote::Empty;
  } else {
    choices.list = ListNote::Unreadable;
    choices.unreadableLine = list.failure->line;
  }
  return choices;
}

}  // namespace

LedOutcome<ResistorChoiceResult> ChooseResistor(const ResistorChoiceRequest& request) {
  const auto circuit = ReadCircuit(request.texts, true);
  if (!circuit) return LedError{LedErrorKind::Input, kInputMessage};
  return OnRemainingVoltage<ResistorChoiceResult>(
      *circuit, [&](double remaining) { return Choices(*circuit, remaining, request.listLines); });
}

}  // namespace kw::led
