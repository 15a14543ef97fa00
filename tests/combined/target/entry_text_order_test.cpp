// The entries in the order of their texts, and the rank from which on every text starting
// with an entry's sorts after a given text.
#include "combined/target/entry_text_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/compare_text.h"
#include "tests/support/resistor_entries.h"

namespace {

using namespace kw::combined;

TEST(EntryTextOrder, RanksTheTextsAndFindsWhereTheyStartToSortAfterAText) {
  // Signs, exponents, a hyphen, leading zeros and units: texts that sort apart from their
  // values.
  const std::vector<ResistorEntry> entries = kw::test::Entries(
      {"2.5E-1", "+.5", "1e-0", "1.5", "+3", "04", "9", "1e+1", "10.5", "100", "1k", "1.1k"});
  const EntryTextOrder order(entries);
  ASSERT_EQ(order.Entries().size(), entries.size());
  for (std::size_t rank = 0; rank < entries.size(); ++rank) {
    EXPECT_EQ(order.RankOf(order.Entries()[rank]), rank);
    if (rank == 0) continue;
    EXPECT_LE(kw::CompareText(entries[order.Entries()[rank - 1]].text,
                              entries[order.Entries()[rank]].text),
              0)
        << "rank " << rank;
  }
  // Rows that start with a resistor's text, or with a bracket before it.
  for (const std::string lead : {"", "("}) {
    for (const std::string text : {"1 S 5 S 9*", "1e0 S 9 ", "10 S 04", "1.5 S 2", "+3 S +3", "9",
                                   "1k S 1k", "", "zz", "(1 S 5) P 9", "(1e0 S 9) P 9"}) {
      SCOPED_TRACE("lead " + lead + ", text " + text);
      const std::size_t first = order.FirstStartingAfter(lead, text);
      ASSERT_LE(first, entries.size());
      for (std::size_t rank = 0; rank < entries.size(); ++rank) {
        const std::string start = lead + entries[order.Entries()[rank]].text;
        if (rank >= first) {
          EXPECT_GT(kw::CompareText(start + " S 04", text), 0) << start;
        } else {
          EXPECT_LE(kw::CompareText(start, text), 0) << start;
        }
      }
    }
  }
}

}  // namespace
