// The note the series dialog shows before the list is filled: no values, or how many are added
// and how many the list then holds, replacing it or appending to it.
#include "combined/series/series_fill.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

using kw::combined::SeriesFillNote;

constexpr std::uint64_t kAmpleMemory = std::numeric_limits<std::uint64_t>::max();

TEST(SeriesFillNote, SaysHowManyValuesAreAddedAndHowManyTheListHolds) {
  const struct {
    const char* name;
    std::size_t added;
    std::size_t kept;
    std::string note;
  } cases[] = {
      {"nothing in the range", 0, 0, kw::combined::kNoSeriesValuesMessage},
      {"nothing in the range, appending", 0, 5, kw::combined::kNoSeriesValuesMessage},
      {"replacing", 13, 0, "13個の値を入力します（リストは最大13個）。"},
      {"appending", 3, 13, "3個の値を入力します（リストは最大16個）。"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SeriesFillNote(c.added, c.kept, kAmpleMemory), c.note) << c.name;
  }
}

// The warning counts the values kept too: three added to a long list are too many.
TEST(SeriesFillNote, WarnsOfTheTableOfTheWholeList) {
  const std::uint64_t memory = 1u << 30;
  EXPECT_EQ(SeriesFillNote(3, 0, memory), "3個の値を入力します（リストは最大3個）。");
  const std::string note = SeriesFillNote(3, 1000, memory);
  EXPECT_TRUE(note.starts_with("3個の値を入力します（リストは最大1003個）。\n注意：")) << note;
}

}  // namespace
