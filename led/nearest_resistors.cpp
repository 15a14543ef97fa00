#include "led/nearest_resistors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "combined/list/one_value.h"
#include "combined/series/e_series.h"
#include "combined/table/combination_forms.h"
#include "combined/table/row_text.h"
#include "led/resistor_choice.h"
#include "platform/compare_text.h"

namespace kw::led {

namespace {

using combined::ResistorEntry;

// A choice before its text is written: one entry, or two joined as a two-resistor row.
struct Offer {
  double ohms;
  uint32_t first;
  uint32_t second;
  const combined::Kind* kind;  // null for one resistor
};

// The best offer of each side so far.
class Nearest {
 public:
  Nearest(const std::vector<ResistorEntry>& entries, double exact)
      : entries_(entries), exact_(exact) {}

  void Take(const Offer& offer) {
    const bool above = AtOrAbove(offer.ohms, exact_);
    std::optional<Offer>& best = above ? above_ : below_;
    if (!best || Better(offer, *best, above)) best = offer;
  }

  NearestResistors Result() const {
    NearestResistors nearest;
    if (above_) nearest.above = Resistor{above_->ohms, TextOf(*above_)};
    if (below_) nearest.below = Resistor{below_->ohms, TextOf(*below_)};
    return nearest;
  }

 private:
  bool Better(const Offer& a, const Offer& b, bool above) const {
    if (a.ohms != b.ohms) return above ? a.ohms < b.ohms : a.ohms > b.ohms;
    if ((a.kind == nullptr) != (b.kind == nullptr)) return a.kind == nullptr;
    return CompareText(TextOf(a), TextOf(b)) < 0;
  }

  std::string TextOf(const Offer& offer) const {
    if (!offer.kind) return entries_[offer.first].text;
    std::string text;
    const uint32_t indices[] = {offer.first, offer.second};
    combined::AppendConnection(text, *offer.kind, indices, entries_);
    return text;
  }

  const std::vector<ResistorEntry>& entries_;
  double exact_;
  std::optional<Offer> above_;
  std::optional<Offer> below_;
};

// The partners j >= first of one resistor in one two-resistor form: halving finds where the
// connection's value reaches the exact one; from there the walk goes each way past every
// partner of the same value (and one more, against a rounding step back), so that ties are
// all offered.
void OfferPartners(const std::vector<ResistorEntry>& entries, std::size_t first,
                   const combined::Kind& kind, Nearest& nearest, double exact) {
  auto value = [&](std::size_t j) {
    return combined::KindValue(kind, {entries[first].value, entries[j].value, 0, 0});
  };
  auto offer = [&](std::size_t j) {
    const double ohms = value(j);
    nearest.Take({ohms, static_cast<uint32_t>(first), static_cast<uint32_t>(j), &kind});
    return ohms;
  };
  std::size_t low = first, high = entries.size();
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if (AtOrAbove(value(middle), exact)) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  if (low < entries.size()) {
    const double reached = offer(low);
    std::size_t j = low + 1;
    while (j < entries.size() && offer(j) <= reached) ++j;
  }
  if (low > first) {
    const double below = offer(low - 1);
    std::size_t j = low - 1;
    while (j > first && offer(j - 1) >= below) --j;
  }
}

}  // namespace

bool EqualOhms(double ohms, double exact) {
  return std::fabs(static_cast<long double>(ohms) - exact) <= kEqualFraction * exact;
}

bool AtOrAbove(double ohms, double exact) {
  return ohms >= exact || EqualOhms(ohms, exact);
}

NearestResistors NearestInSeries(std::string_view series, double exact) {
  NearestResistors nearest;
  for (std::string& text :
       combined::SeriesValues(series, kLeastChoiceValue, kGreatestChoiceValue).lines) {
    const double ohms = combined::ReadOneValue(text).value;
    if (AtOrAbove(ohms, exact)) {
      if (!nearest.above) nearest.above = Resistor{ohms, std::move(text)};
    } else {
      nearest.below = Resistor{ohms, std::move(text)};
    }
  }
  return nearest;
}

NearestResistors NearestInList(const std::vector<ResistorEntry>& entries, double exact) {
  Nearest nearest(entries, exact);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    nearest.Take({entries[i].value, static_cast<uint32_t>(i), 0, nullptr});
  }
  for (const combined::Kind& kind : combined::KindsOf(2)) {
    for (std::size_t i = 0; i < entries.size(); ++i)
      OfferPartners(entries, i, kind, nearest, exact);
  }
  return nearest.Result();
}

}  // namespace kw::led
