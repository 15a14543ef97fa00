// A list file's bytes, whatever they hold: lines without line ends or control characters, or a
// problem; lines that were read write and read back as themselves.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "combined/list/list_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace kw::combined;
  const ListFileLines read =
      ReadListFile(std::string_view(reinterpret_cast<const char*>(data), size));
  if (read.problem != ListFileProblem::None) {
    if (!read.lines.empty()) std::abort();
    return 0;
  }
  for (const std::string& line : read.lines) {
    if (line.find_first_of("\r\n") != std::string::npos) std::abort();
  }
  if (ReadListFile(ListFileBytes(read.lines)).lines != read.lines) std::abort();
  return 0;
}
