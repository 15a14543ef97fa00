#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "combined/list/resistor_list.h"

namespace kw::led {

// A resistor to choose: a value, or a connection of the list's values.
struct Resistor {
  double ohms = 0;
  std::string text;  // as the list writes a value, or the connection as the tables write it
};

// The nearest resistors either side of an exact value; empty where a side has none.
struct NearestResistors {
  std::optional<Resistor> above;  // at or above
  std::optional<Resistor> below;
};

// Whether `ohms` is within kEqualFraction of `exact`, and so counts as equal to it.
bool EqualOhms(double ohms, double exact);

// Whether `ohms` counts as at or above `exact`: above it, or within kEqualFraction of it.
bool AtOrAbove(double ohms, double exact);

// The values of a series standard (`series` such as "E12") from 1 Ω to 10 MΩ, as the list
// reads their texts.
NearestResistors NearestInSeries(std::string_view series, double exact);

// One resistor of the list, or two (a value may be used twice) in series or in parallel, with
// the value of their connection in the tables. Of equally valued choices the one of fewer
// resistors, then the one whose text comes first in the row comparison. The entries are as
// ReadResistorList gives them (ascending, positive); each resistor's partners are searched by
// halving, since a connection's value grows with either of its resistors.
NearestResistors NearestInList(const std::vector<combined::ResistorEntry>& entries, double exact);

}  // namespace kw::led
