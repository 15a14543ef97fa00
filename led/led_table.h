#pragma once

#include <string>
#include <vector>

#include "led/led_circuit.h"
#include "led/led_outcome.h"

namespace kw::led {

enum class StepMode { smPercent, smMilliampere };

struct LedTableRequest {
  CircuitTexts texts;
  StepMode mode = StepMode::smPercent;
  int step = 5;  // at least 1
};

// Milliampere steps give one row per step up to the reference current; beyond this many
// rows the request is refused.
inline constexpr int kMaxMilliampereRows = 10000;

struct LedTable {
  std::string remainingVoltage;    // in V, as RemainingVoltageText writes it
  std::vector<std::string> lines;  // the table's lines, its dashed separator included
};

// The series resistor over a range of currents, from a small share of the reference current
// (the smallest rated current of the groups that take part) to one step beyond it. A fault
// while the rows are worked out (a reference current of 0 in per-cent steps) is a LedFault.
LedOutcome<LedTable> BuildLedTable(const LedTableRequest& request);

// The row of the reference current itself (100 %), the last one above the dashed line.
const std::string& ReferenceRowLine(const LedTable& table);

}  // namespace kw::led
