#pragma once

#include "platform/name_value_list.h"

namespace kw::colorcode {

// All the colour-code knowledge of the page, as ordered "name=value" lines: the meanings of
// the multiplier ("3") and tolerance ("4") bands, the units by powers of 1000, the multiplier
// colour of each power of ten in milliohms, the multipliers ("u", hexadecimal milliohms), the
// colour of each tolerance, and the chart's cell colours ("B" background, "F" text).
using CodeTable = NameValueList;

// The 93 lines in their fixed order.
CodeTable BuildCodeTable();

}  // namespace kw::colorcode
