#pragma once

#include <string>
#include <vector>

#include "combined/resistor_list.h"
#include "tools/calc_protocol.h"

namespace kw::calc {

// The request's "lines": an array of texts.
std::vector<std::string> LinesField(const Json& request);

// The list's answer: the rewritten lines, then the entries or the failure.
Json ListAnswer(const combined::ListResult& list);

}  // namespace kw::calc
