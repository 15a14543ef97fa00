#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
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
  double milliamps = 0;  // through the pair: Vin / (R1 + R2), or Vout / (R1 + R2) for feedback
  double r1Milliwatts = 0;
  double r2Milliwatts = 0;
  double voutMin = 0;  // volts, with each resistor at its worst within the tolerance
  double voutMax = 0;
};

// A leg's power above which a row warns: the rating of the common small resistor.
inline constexpr double kMostLegMilliwatts = 250;

// The rows of 2, 3 and 4 resistors in all.
using DividerRowsByTotal = std::array<std::vector<DividerRow>, 3>;

// For 2, 3 and 4 resistors in all (with one resistor a leg, 2 only), the `count` (1 to
// kMostDividerRows) pairs of legs whose output voltage is nearest the wanted one, nearest
// first; equally near, the smaller R1 + R2 first, then R1's text, then R2's (the row
// comparison). Each pair of leg texts comes once; legs of equal value and different texts
// make different rows. Only pairs whose R1 + R2 lies within the settings' bounds, and whose
// output voltage lies on the settings' side of the wanted one, count.
//
// The output voltage is worked out in extended precision and stored as a double: a divider's
// as (Vin × R2) / (R1 + R2), a feedback pair's as Vref × (1 + R1 / R2); R1 + R2 likewise.
// A leg of two resistors has the value of its connection in the tables. The current I is
// V / (R1 + R2) with V the supply (divider) or the row's output voltage (feedback), a leg's
// power I × I × R; the output's range takes each leg at R × (1 - t) or R × (1 + t) for the
// tolerance fraction `tolerance` (as the tables read it), whichever is worst, in the same
// formulas. All in extended precision, each stored as a double.
//
// For a given R1 the output voltage moves one way with R2, and the R2 that meets the wanted
// voltage grows with R1. So the legs are sorted once; going up the R1 legs, the place where
// the R2 legs meet the wanted voltage only moves up, and from there the search walks away
// either side while rows could still be among the nearest: about m log m work for m legs,
// not m².
//
// Raises std::bad_alloc before it starts when the machine cannot give what the search needs
// beside the memory other work holds, and holds its memory as reserved while it runs. Raises
// TableCancelled soon after the progress, if given, is cancelled, in every phase.
DividerRowsByTotal FindDividerPairs(const std::vector<ResistorEntry>& entries,
                                    const DividerSettings& settings, double tolerance, int count,
                                    TableProgress* progress = nullptr);

// The units of progress each phase of the search counts: pairing the resistors into legs (one
// a resistor), sorting those legs (as StoppableSort counts), and walking (one an R1 leg).
struct DividerWork {
  std::uint64_t pairing = 0;
  std::uint64_t sorting = 0;
  std::uint64_t walking = 0;
};
DividerWork DividerPairsWork(std::size_t entryCount, int legParts);

// The bytes the search over `entryCount` values takes at most; infinite where it cannot
// number the legs.
long double DividerPairsMemory(std::size_t entryCount, int legParts);

}  // namespace kw::combined
