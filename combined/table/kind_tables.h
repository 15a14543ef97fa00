/*
 * Lists the ways to connect two, three or four resistors, each row pairing a form with the places
 * its operands are taken from. FormValue reads the places as w, x, y and z, and A to D index the
 * combination's values in ascending order. A row's position is its kind index, by which
 * last_resistor_values.cpp makes one loop per row, so inserting or reordering rows changes what an
 * index means.
 */
#pragma once

#include <cstdint>

#include "combined/table/combination_forms.h"

namespace kw::combined::kinds {

// Every row of a combination by its size, in the order of generation: known while compiling,
// so that a loop over many combinations can be made for each row's form and places.
inline constexpr uint8_t A = 0, B = 1, C = 2, D = 3;

// Places left out are zero, so FormValue's unconditional reads of y and z stay inside the value
// array.
inline constexpr Kind kPairKinds[] = {
    {kTwoSeries, {A, B}},
    {kTwoParallel, {A, B}},
};

// In both mixed forms the first place is the resistor standing alone, so each takes three rows:
// {B, A, C} is B in series with A and C in parallel, or B in parallel with A and C in series.
inline constexpr Kind kTripleKinds[] = {
    {kThreeSeries, {A, B, C}},       {kSeriesOfParallel3, {A, B, C}},
    {kSeriesOfParallel3, {B, A, C}}, {kSeriesOfParallel3, {C, A, B}},
    {kParallelOfSeries3, {A, B, C}}, {kParallelOfSeries3, {B, A, C}},
    {kParallelOfSeries3, {C, A, B}}, {kThreeParallel, {A, B, C}},
};

// Arrangements that differ only by swapping equivalent operands appear once:
// kParallelPairsInSeries needs three rows, while kSeriesThenPairParallelToOne needs twelve, four
// choices of w times three of z. For values 10, 20, 40 and 60, its row {A, B, C, D} gives (20 +
// 40) × 60 / 120 + 10 = 40.
inline constexpr Kind kQuadrupleKinds[] = {
    {kFourSeries, {A, B, C, D}},
    {kFourParallel, {A, B, C, D}},
    {kTwoSeriesThenParallel, {A, B, C, D}},
    {kTwoSeriesThenParallel, {A, C, B, D}},
    {kTwoSeriesThenParallel, {A, D, B, C}},
    {kTwoSeriesThenParallel, {B, C, A, D}},
    {kTwoSeriesThenParallel, {B, D, A, C}},
    {kTwoSeriesThenParallel, {C, D, A, B}},
    {kSeriesThenThreeParallel, {A, B, C, D}},
    {kSeriesThenThreeParallel, {B, A, C, D}},
    {kSeriesThenThreeParallel, {C, A, B, D}},
    {kSeriesThenThreeParallel, {D, A, B, C}},
    {kParallelPairsInSeries, {A, B, C, D}},
    {kParallelPairsInSeries, {A, C, B, D}},
    {kParallelPairsInSeries, {A, D, B, C}},
    {kSeriesThenPairParallelToOne, {A, B, C, D}},
    {kSeriesThenPairParallelToOne, {A, B, D, C}},
    {kSeriesThenPairParallelToOne, {A, C, D, B}},
    {kSeriesThenPairParallelToOne, {B, A, C, D}},
    {kSeriesThenPairParallelToOne, {B, A, D, C}},
    {kSeriesThenPairParallelToOne, {B, C, D, A}},
    {kSeriesThenPairParallelToOne, {C, A, B, D}},
    {kSeriesThenPairParallelToOne, {C, A, D, B}},
    {kSeriesThenPairParallelToOne, {C, B, D, A}},
    {kSeriesThenPairParallelToOne, {D, A, B, C}},
    {kSeriesThenPairParallelToOne, {D, A, C, B}},
    {kSeriesThenPairParallelToOne, {D, B, C, A}},
    {kSeriesPairsInParallel, {A, B, C, D}},
    {kSeriesPairsInParallel, {A, C, B, D}},
    {kSeriesPairsInParallel, {A, D, B, C}},
    {kThreeSeriesInParallel, {A, B, C, D}},
    {kThreeSeriesInParallel, {A, B, D, C}},
    {kThreeSeriesInParallel, {A, C, D, B}},
    {kThreeSeriesInParallel, {B, C, D, A}},
    // Rows the tables do not hold, after theirs.
    {kSeriesPairParallelToTwo, {A, B, C, D}},
    {kSeriesPairParallelToTwo, {A, C, B, D}},
    {kSeriesPairParallelToTwo, {A, D, B, C}},
    {kSeriesPairParallelToTwo, {B, C, A, D}},
    {kSeriesPairParallelToTwo, {B, D, A, C}},
    {kSeriesPairParallelToTwo, {C, D, A, B}},
    {kOneParallelToSeriesOfPair, {A, B, C, D}},
    {kOneParallelToSeriesOfPair, {A, C, B, D}},
    {kOneParallelToSeriesOfPair, {A, D, B, C}},
    {kOneParallelToSeriesOfPair, {B, A, C, D}},
    {kOneParallelToSeriesOfPair, {B, C, A, D}},
    {kOneParallelToSeriesOfPair, {B, D, A, C}},
    {kOneParallelToSeriesOfPair, {C, A, B, D}},
    {kOneParallelToSeriesOfPair, {C, B, A, D}},
    {kOneParallelToSeriesOfPair, {C, D, A, B}},
    {kOneParallelToSeriesOfPair, {D, A, B, C}},
    {kOneParallelToSeriesOfPair, {D, B, A, C}},
    {kOneParallelToSeriesOfPair, {D, C, A, B}},
};

}  // namespace kw::combined::kinds
