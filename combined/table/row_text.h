#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "combined/list/resistor_list.h"
#include "combined/table/combination_forms.h"

namespace kw::combined {

// Between the value field and the connection.
inline constexpr std::string_view kFieldSeparator = "：";

// The connection of one row: its form with the texts of the combination's resistors in the
// kind's places.
void AppendConnection(std::string& out, const Kind& kind, std::span<const uint32_t> indices,
                      const std::vector<ResistorEntry>& entries);

}  // namespace kw::combined
