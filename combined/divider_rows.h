#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "combined/divider_pairs.h"
#include "combined/divider_settings.h"

namespace kw::combined {

// The columns of a divider's result rows.
inline constexpr std::array<std::string_view, 6> kDividerHeadings = {
    "本数", "R1", "R2", "出力電圧[V]", "誤差[%]", "R1+R2[Ω]"};

// A row's cells under kDividerHeadings: the resistors in all ("3本"), the legs, the output
// voltage, its deviation from `wanted` as the target search writes deviations, and R1 + R2.
std::vector<std::string> DividerCells(const DividerRow& row, int resistors, double wanted);

// The row as one line: its cells separated by tabs, as a copy of the row gives it.
std::string DividerRowText(const DividerRow& row, int resistors, double wanted);
std::string CopiedCells(const std::vector<std::string>& cells);

// What was searched for, as the result window heads its rows: the kind, the voltages and the
// bounds of R1 + R2 where given ("分圧　Vin 5V　Vout 3.3V　R1+R2 10k～100k").
std::string DividerSubject(const DividerSettings& settings);

// Volts with five significant digits ("3.3000", "12.500", "0.50000").
std::string VoltsText(double volts);

// Ohms with four significant digits in the list's notation, without trailing zeros ("470",
// "1.499k", "16.9k", "2.2M").
std::string OhmsText(double ohms);

}  // namespace kw::combined
