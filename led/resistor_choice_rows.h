#pragma once

#include <string>
#include <vector>

#include "combined/table/result_rows.h"
#include "led/resistor_choice.h"

namespace kw::led {

// What the window "使う抵抗" lists: a row for each side of each source, the one at or above
// first; the current red where it is above the rated one; notes on what is left out and why.
// `resistances` holds, row by row, the value as the resistance box takes it.
struct ResistorChoiceRows {
  combined::ResultRows rows;
  std::vector<std::string> resistances;
};

ResistorChoiceRows ChoiceRows(const ResistorChoices& choices);

// The exact resistance and what it is worked out from, as the window heads its rows
// ("120.0 Ω（残りの電圧 2.4 V、電流 20 mA）"); `remainingVoltage` as 計算 writes it.
std::string ChoiceSubject(const ResistorChoices& choices, const std::string& remainingVoltage);

}  // namespace kw::led
