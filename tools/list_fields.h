#pragma once

#include <string>
#include <vector>

#include "combined/list/resistor_list.h"
#include "tools/calc_protocol.h"

namespace kw::calc {

// The request's "lines": an array of texts.
std::vector<std::string> LinesField(const Json& request);

// The list's answer: the failure, then the rewritten lines, then on success the entries, the
// lines and entries written one by one from the list the answer keeps.
Answer ListAnswer(combined::ListResult list);

}  // namespace kw::calc
