#pragma once

#include <string>
#include <vector>

#include "combined/divider/divider_pairs.h"
#include "combined/divider/divider_settings.h"
#include "combined/table/result_rows.h"

namespace kw::combined {

// A row's cells as the result window lists them: the resistors in all ("３本", as the target
// search writes sizes), the legs, the output voltage, its deviation from `wanted` as the
// target search writes deviations, R1 + R2, the current and the legs' powers (four
// significant digits) and the output's range ("3.2180～3.3803").
std::vector<std::string> DividerCells(const DividerRow& row, int resistors, double wanted);

// The row as one line: its cells as a copy of the row gives them.
std::string DividerRowText(const DividerRow& row, int resistors, double wanted);

// What the result window lists: for 2, 3 and 4 resistors in all the rows found, nearest
// first ("組み合わせなし" where a total has none); a leg's power above kMostLegMilliwatts red,
// with a note under the rows that says what red means.
ResultRows DividerResultRows(const DividerRowsByTotal& found, double wanted);

// What was searched for, as the result window heads its rows: the kind, the voltages, the
// bounds of R1 + R2 where given and the side where one is asked for
// ("分圧　Vin 5V　Vout 3.3V　R1+R2 10k～100k　目標以下").
std::string DividerSubject(const DividerSettings& settings);

// Volts with five significant digits ("3.3000", "12.500", "0.50000").
std::string VoltsText(double volts);

// Ohms with four significant digits in the list's notation, without trailing zeros ("470",
// "1.499k", "16.9k", "2.2M"); a value that rounds to 1000 of its unit takes the next one
// ("1k", "1M"), and digits beyond the four are zeros ("12350M").
std::string OhmsText(double ohms);

}  // namespace kw::combined
