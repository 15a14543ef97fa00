#pragma once

#include <vector>

#include "combined/list/resistor_list.h"
#include "combined/series/e_series.h"

namespace kw::bench {

// The list a user gets by entering an E series from `from` to `to`, as the list reads it.
inline std::vector<combined::ResistorEntry> SeriesKit(const char* series, const char* from,
                                                      const char* to) {
  return combined::ReadResistorList(combined::SeriesValues(series, from, to).lines).entries;
}

}  // namespace kw::bench
