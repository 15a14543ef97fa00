// The resistor list reader on any lines: a list of distinct values in ascending order, its
// lines and entries alike, or one of its two failures.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "combined/list/resistor_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  lines.push_back(text.substr(start));

  const kw::combined::ListResult result = kw::combined::ReadResistorList(lines);
  if (result.failure) return 0;
  if (result.entries.empty() || result.entries.size() != result.lines.size()) std::abort();
  for (std::size_t i = 0; i < result.entries.size(); ++i) {
    if (result.entries[i].text != result.lines[i] || !(result.entries[i].value > 0)) std::abort();
    if (i > 0 && !(result.entries[i - 1].value < result.entries[i].value)) std::abort();
  }
  // A cleaned list reads back as itself.
  if (kw::combined::ReadResistorList(result.lines).lines != result.lines) std::abort();
  return 0;
}
