#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "combined/divider/divider_settings.h"
#include "combined/list/resistor_list.h"
#include "platform/table_progress.h"

namespace kw::combined {

// One pair of legs: each leg one resistor, or two in series or in parallel, written as the
// tables write the connection ("2.2k S 10k", "4.7k P 4.7k").
struct DividerRow {
  std::string r1;
  std::string r2;
  double r1Value = 0;  // ohms, as the tables compute a connection
  double r2Value = 0;
  double vout = 0;       // volts
  double total = 0;      // R1 + R2, ohms
  double deviation = 0;  // (vout - wanted) / wanted × 100
};

// The rows of 2, 3 and 4 resistors in all.
using DividerRowsByTotal = std::array<std::vector<DividerRow>, 3>;

// For 2, 3 and 4 resistors in all (with one resistor a leg, 2 only), the `count` (1 to
// kMostDividerRows) pairs of legs whose output voltage is nearest the wanted one, nearest
// first; equally near, the smaller R1 + R2 first, then R1's text, then R2's (the row
// comparison). Each pair of leg texts comes once; legs of equal value and different texts
// make different rows. Only pairs whose R1 + R2 lies within the settings' bounds count.
//
// The output voltage is worked out in extended precision and stored as a double: a divider's
// as (Vin × R2) / (R1 + R2), a feedback pair's as Vref × (1 + R1 / R2); R1 + R2 likewise.
// A leg of two resistors has the value of its connection in the tables.
//
// For a given R1 the output voltage moves one way with R2, and the R2 that meets the wanted
// voltage grows with R1. So the legs are sorted once; going up the R1 legs, the place where
// the R2 legs meet the wanted voltage only moves up, and from there the search walks away
// either side while rows could still be among the nearest: about m log m work for m legs,
// not m².
//
// Raises std::bad_alloc before it starts when the machine cannot give what the search needs,
// and TableCancelled once the progress, if given, is cancelled.
DividerRowsByTotal FindDividerPairs(const std::vector<ResistorEntry>& entries,
                                    const DividerSettings& settings, int count,
                                    TableProgress* progress = nullptr);

// The bytes the search over `entryCount` values takes at most; infinite where it cannot
// number the legs.
long double DividerPairsMemory(std::size_t entryCount, int legParts);

}  // namespace kw::combined
