/*
 * Reads the connection options of a request and turns a result table into a hash, a list of texts
 * or a grid. Hash and list both walk the table's text chunks; the grid reads cells row by row.
 */
#include "tools/table_answers.h"

#include <cstdint>
#include <cstdio>
#include <string_view>

namespace kw::calc {

namespace {

constexpr uint64_t kFnvOffset = 0xcbf29ce484222325ULL;
constexpr uint64_t kFnvPrime = 0x100000001b3ULL;

uint64_t Fnv(uint64_t hash, std::string_view bytes) {
  // Without the cast, a negative char would sign-extend and flip the upper 56 bits too.
  for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * kFnvPrime;
  return hash;
}

}  // namespace

combined::FourResistorOptions OptionsField(const Json& request) {
  return {BoolField(request, "series", true), BoolField(request, "parallel", true),
          BoolField(request, "mixed", true)};
}

std::string TableHash(const combined::ResultTable& table) {
  uint64_t hash = kFnvOffset;
  // The hash carries over from chunk to chunk, so where the chunks split doesn't change it.
  table.ForEachTextChunk([&](std::string_view chunk) { hash = Fnv(hash, chunk); });
  // 16 digits and the terminating zero.
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return hex;
}

void WriteTableTexts(AnswerWriter& out, const combined::ResultTable& table) {
  table.ForEachTextChunk([&](std::string_view chunk) {
    for (std::size_t start = 0; start < chunk.size();) {
      // Relies on each chunk ending in a line feed: otherwise `end` is npos and `end + 1` wraps to
      // 0, restarting the chunk forever.
      const std::size_t end = chunk.find('\n', start);
      out.AddText(chunk.substr(start, end - start));
      start = end + 1;
    }
  });
}

void WriteGrid(AnswerWriter& out, int size, const combined::ResultTable& table) {
  // Size 3 becomes the key "3"; a table without rows gives an empty array.
  out.OpenArray(std::to_string(size));
  for (std::size_t row = 0; row < table.Size(); ++row) {
    const combined::ResultCells cells = table.Cells(row);
    out.AddTexts({cells.value, cells.connection, cells.mark});
  }
  out.Close();
}

}  // namespace kw::calc
