/*
 * Turns a row's kind, a form plus the resistor for each of its places, into a value, pieces of
 * text and a place in the search. The form indexes one fixed table, whose connection text and
 * group serve the functions here, while values come from FormValue with a choice of division.
 * KindsOf sets the order of rows, and DistinctKinds returns indices into that same order, so both
 * must be asked with the same size and allForms.
 */
#include "combined/table/combination_forms.h"

#include <algorithm>
#include <cmath>

#include "combined/table/form_value.h"
#include "combined/table/kind_tables.h"
#include "platform/float_checks.h"

namespace kw::combined {

namespace {

// A kind's form is an index into this array, so the order must match FormId; a row put in the
// middle would shift every form after it. A connection may hold at most four places, since
// FormPieces has room for five literals.
constexpr Form kForms[] = {
    {"%s S %s", FormGroup::Series},
    {"%s P %s", FormGroup::Parallel},
    {"%s S %s S %s", FormGroup::Series},
    {"%s S (%s P %s)", FormGroup::Mixed},
    {"%s P (%s S %s)", FormGroup::Mixed},
    {"%s P %s P %s", FormGroup::Parallel},
    {"%s S %s S %s S %s", FormGroup::Series},
    {"%s P %s P %s P %s", FormGroup::Parallel},
    {"%s S %s S (%s P %s)", FormGroup::Mixed},
    {"%s S (%s P %s P %s)", FormGroup::Mixed},
    {"(%s P %s) S (%s P %s)", FormGroup::Mixed},
    {"%s S {(%s S %s) P %s}", FormGroup::Mixed},
    {"(%s S %s) P (%s S %s)", FormGroup::Mixed},
    {"(%s S %s S %s) P %s", FormGroup::Mixed},
    {"(%s S %s) P %s P %s", FormGroup::Mixed},
    {"%s P {%s S (%s P %s)}", FormGroup::Mixed},
};

using kinds::kPairKinds;
using kinds::kQuadrupleKinds;
using kinds::kTripleKinds;

// The rows of the tables' four-resistor layouts, the first of kQuadrupleKinds.
constexpr std::size_t kTableQuadrupleKinds = 34;

using Ext = long double;

struct CheckedDivide {
  Ext operator()(Ext a, Ext b) const { return Divide(a, b); }
};

struct PlainDivide {
  Ext operator()(Ext a, Ext b) const { return a / b; }
};

}  // namespace

const Form& FormOf(const Kind& kind) {
  return kForms[kind.form];
}

const FormPieces& PiecesOf(const Kind& kind) {
  // Split once, on the first call, and shared afterwards. The views point into the string literals
  // of kForms, so they stay valid for the whole run.
  static const auto pieces = [] {
    std::array<FormPieces, std::size(kForms)> all{};
    for (std::size_t f = 0; f < all.size(); ++f) {
      std::string_view rest = kForms[f].connection;
      // Each pass stores the text before a place and drops it with the two characters of the
      // place. "%s S (%s P %s)" gives "", " S (", " P " and, from the rest after the loop, ")",
      // with places = 3.
      for (std::size_t at; (at = rest.find("%s")) != std::string_view::npos;
           rest.remove_prefix(at + 2)) {
        all[f].literal[static_cast<std::size_t>(all[f].places++)] = rest.substr(0, at);
      }
      all[f].literal[static_cast<std::size_t>(all[f].places)] = rest;
    }
    return all;
  }();
  return pieces[kind.form];
}

std::span<const Kind> KindsOf(int size, bool allForms) {
  switch (size) {
    case 2:
      return kPairKinds;
    case 3:
      return kTripleKinds;
    default:
      return allForms ? std::span<const Kind>(kQuadrupleKinds)
                      : std::span<const Kind>(kQuadrupleKinds).first(kTableQuadrupleKinds);
  }
}

double KindValue(const Kind& kind, const std::array<double, 4>& values) {
  return StoreDouble(FormValue<Ext>(kind, values, CheckedDivide{}));
}

// Every division's result only ever meets sums, so a division that faults (by zero, 0 / 0)
// leaves an infinity or NaN in the stored double; only then are the checks run, and they
// raise the fault that the checked computation meets first.
double FastKindValue(const Kind& kind, const std::array<double, 4>& values) {
  // A finite extended result too large for a double turns infinite here, so it takes the checked
  // path as well.
  const auto stored = static_cast<double>(FormValue<Ext>(kind, values, PlainDivide{}));
  if (std::isfinite(stored)) [[likely]]
    return stored;
  return KindValue(kind, values);
}

bool IsMarked(std::span<const double> values, double tolerance) {
  for (std::size_t x = 0; x < values.size(); ++x) {
    for (std::size_t y = 0; y < values.size(); ++y) {
      // With a tolerance of 0.05, 100 beside 4 marks the row because 5 > 4, while 100 beside 6
      // does not.
      if (x != y && Ext{values[x]} * tolerance > values[y]) return true;
    }
  }
  return false;
}

bool IsEnabled(FormGroup group, int size, const FourResistorOptions& options) {
  if (size != 4) return true;
  switch (group) {
    case FormGroup::Series:
      return options.series;
    case FormGroup::Parallel:
      return options.parallel;
    case FormGroup::Mixed:
      return options.mixed;
  }
  return false;
}

std::vector<uint8_t> DistinctKinds(int size, unsigned pattern, const FourResistorOptions& options,
                                   bool allForms) {
  // Resistors joined by the pattern share one label; a row's text is its form and the labels
  // in its places.
  std::array<uint8_t, 4> label{0, 1, 2, 3};
  for (std::size_t p = 1; p < static_cast<std::size_t>(size); ++p) {
    // Copying the previous label chains through longer repeats: pattern 0b011 for three resistors
    // gives the labels 0, 0, 0, and 0b001 gives 0, 0, 2.
    if (pattern & (1u << (p - 1))) label[p] = label[p - 1];
  }
  const std::span<const Kind> kinds = KindsOf(size, allForms);
  std::vector<std::array<uint8_t, 5>> seen;
  std::vector<uint8_t> distinct;
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    if (!IsEnabled(FormOf(kinds[k]).group, size, options)) continue;
    std::array<uint8_t, 5> text{kinds[k].form};
    for (std::size_t p = 0; p < static_cast<std::size_t>(size); ++p) {
      text[p + 1] = label[kinds[k].places[p]];
    }
    // The first kind with a given text wins, so the result stays in ascending order. With the
    // labels 0, 0, 2, places {0, 1, 2} and {1, 0, 2} of one form both read 0, 0, 2, and the later
    // one is skipped.
    if (std::find(seen.begin(), seen.end(), text) != seen.end()) continue;
    seen.push_back(text);
    distinct.push_back(static_cast<uint8_t>(k));
  }
  return distinct;
}

}  // namespace kw::combined
