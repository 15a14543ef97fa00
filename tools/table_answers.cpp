/*
 * Hashes a result table's texts or streams them as JSON without building the whole output in
 * memory. The hash and the text writer both walk the table's text chunks, while the grid writer
 * goes row by row through its cells; both writers share one string escaper. A grid writer opens
 * its JSON member on construction, then takes one Write per grid and a final Close, with flags
 * recording which separators and brackets are due.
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
  // The cast keeps bytes above 0x7f from being sign-extended into the upper hash bits. The product
  // wraps modulo 2^64, as unsigned arithmetic does.
  for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * kFnvPrime;
  return hash;
}

// A JSON string: quotes, backslashes and control characters escaped, runs between them copied
// whole.
void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  std::size_t copied = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // Bytes from 0x80 up pass unchanged, so multibyte characters stay intact.
    if (byte >= 0x20 && byte != '"' && byte != '\\') continue;
    out.append(text, copied, i - copied);
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, byte < 0x20 ? "\\u%04x" : "\\%c", byte);
    out += escaped;
    copied = i + 1;
  }
  out.append(text, copied);
  out += '"';
}

}  // namespace

std::string TableHash(const combined::ResultTable& table) {
  uint64_t hash = kFnvOffset;
  // The hash carries over from chunk to chunk, so where the chunks are split does not affect it.
  table.ForEachTextChunk([&](std::string_view chunk) { hash = Fnv(hash, chunk); });
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return hex;
}

void WriteTableTexts(std::ostream& out, const combined::ResultTable& table) {
  std::string json;
  // Kept across chunks so that commas also join them: "a\nb\n" then "c\n" gives "a","b" and then
  // ,"c". The enclosing brackets are left to the caller.
  bool first = true;
  table.ForEachTextChunk([&](std::string_view chunk) {
    json.clear();
    for (std::size_t start = 0; start < chunk.size();) {
      // Each chunk must end with a line feed: the search relies on finding one for every row, and
      // the loop ends when start passes the last.
      const std::size_t end = chunk.find('\n', start);
      if (!first) json += ',';
      first = false;
      AppendJsonString(json, chunk.substr(start, end - start));
      start = end + 1;
    }
    out.write(json.data(), static_cast<std::streamsize>(json.size()));
  });
}

GridsWriter::GridsWriter(std::ostream& out) : out_(out) {
  out_ << ",\"grids\":{";
}

void GridsWriter::Write(int size, const combined::ResultTable& table) {
  constexpr std::size_t kSliceBytes = 1 << 20;
  out_ << (first_ ? "\"" : ",\"") << size << "\":[";
  first_ = false;
  // Stays true if reading a row throws, which tells Close that this array still needs its bracket.
  inGrid_ = true;
  std::string json;
  for (std::size_t row = 0; row < table.Size(); ++row) {
    const combined::ResultCells cells = table.Cells(row);
    json += row == 0 ? "[" : ",[";
    AppendJsonString(json, cells.value);
    json += ',';
    AppendJsonString(json, cells.connection);
    json += ',';
    AppendJsonString(json, cells.mark);
    json += ']';
    // Slices are cut only after a complete row, so an interrupted grid still ends between rows.
    // The last row flushes the remainder; an empty table skips the loop and gives [].
    if (json.size() >= kSliceBytes || row + 1 == table.Size()) {
      out_.write(json.data(), static_cast<std::streamsize>(json.size()));
      json.clear();
    }
  }
  out_ << ']';
  inGrid_ = false;
}

void GridsWriter::Close() {
  out_ << (inGrid_ ? "]}" : "}");
  inGrid_ = false;
}

}  // namespace kw::calc
