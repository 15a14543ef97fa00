#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace kw::combined {

// Which four-resistor connections the search includes.
struct FourResistorOptions {
  bool series = true;
  bool parallel = true;
  bool mixed = true;
};

// The connection shapes: `connection` is the text between the value field and the mark, with
// one "%s" for each resistor's text.
enum class FormGroup : uint8_t { Series, Parallel, Mixed };

// The forms, in the order of the table of forms; a Kind's `form` is one of them.
enum FormId : uint8_t {
  kTwoSeries,
  kTwoParallel,
  kThreeSeries,
  kSeriesOfParallel3,
  kParallelOfSeries3,
  kThreeParallel,
  kFourSeries,
  kFourParallel,
  kTwoSeriesThenParallel,
  kSeriesThenThreeParallel,
  kParallelPairsInSeries,
  kSeriesThenPairParallelToOne,
  kSeriesPairsInParallel,
  kThreeSeriesInParallel,
  // The two series-parallel layouts of four resistors that the tables do not hold.
  kSeriesPairParallelToTwo,
  kOneParallelToSeriesOfPair,
};

struct Form {
  std::string_view connection;
  FormGroup group;
};

// One row of a combination: a form and which resistor of the combination (0 = smallest)
// fills each of its places, in order.
struct Kind {
  uint8_t form;
  std::array<uint8_t, 4> places;
};

const Form& FormOf(const Kind& kind);

// A form's connection split at its places: literal[0], place 0, literal[1], place 1, ...
struct FormPieces {
  std::array<std::string_view, 5> literal;
  int places = 0;
};

const FormPieces& PiecesOf(const Kind& kind);

// Every row a combination of `size` resistors gives, in the order of generation; with
// `allForms`, four resistors also give the rows of every series-parallel layout the tables do
// not hold, after the tables' own, so that a kind's index is the same in both.
std::span<const Kind> KindsOf(int size, bool allForms = false);

// The value of one row, from the combination's values in ascending order; each value is
// worked out in extended precision in the grouping of its form and stored as a double.
double KindValue(const Kind& kind, const std::array<double, 4>& values);
// The same value for bulk work: the fault checks run only when the plain computation stored a
// value that is not finite.
double FastKindValue(const Kind& kind, const std::array<double, 4>& values);

// Whether one resistor of the combination is smaller than another's tolerance.
bool IsMarked(std::span<const double> values, double tolerance);

// Which resistors of a combination repeat: bit p is set when resistor p + 1 is the same as
// resistor p.
template <typename Index>
unsigned RepeatPattern(std::span<const Index> indices) {
  unsigned pattern = 0;
  for (std::size_t p = 0; p + 1 < indices.size(); ++p) {
    if (indices[p] == indices[p + 1]) pattern |= 1u << p;
  }
  return pattern;
}

// Indices into KindsOf(size) of the rows whose texts differ for a combination with this
// repeat pattern (a repeated resistor makes some rows write the same text), restricted to the
// enabled four-resistor groups.
std::vector<uint8_t> DistinctKinds(int size, unsigned pattern, const FourResistorOptions& options,
                                   bool allForms = false);

bool IsEnabled(FormGroup group, int size, const FourResistorOptions& options);

}  // namespace kw::combined
