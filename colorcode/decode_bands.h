#pragma once

#include <string>

#include "colorcode/band_chart.h"
#include "colorcode/code_table.h"

namespace kw::colorcode {

// The captions the decoding gives: the value, the tolerance and the range of values.
struct DecodedLabels {
  std::string value;
  std::string tolerance;
  std::string range;

  bool operator==(const DecodedLabels&) const = default;
};

// Reads the current code: the digits (row 1 of columns 0 to 2), the multiplier's name and
// meaning (column 3) and the tolerance's meaning (row 1 of column 4). A multiplier name
// without a "u" line, or digits that are not a number, raise the run-time's conversion error.
DecodedLabels DecodeBands(const CodeTable& table, const BandCode& code);

// What a screen reader is told of the decoded labels: the value with its range, then the
// tolerance, as "抵抗値：4.7[kΩ] （4.465～4.935）、許容差：±5[%]".
std::string DecodedAnnouncement(const DecodedLabels& labels);

}  // namespace kw::colorcode
