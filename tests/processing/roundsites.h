#pragma once
// Sites built in code as consultants sample them, for the fit benchmarks and the tests that
// compare their fits bit for bit with the single solve.

#include "model/project.h"

namespace strativa::test {

// `wells` wells sampled in `rounds` rounds (the position of a well wanders by half a foot
// from round to round, so the groundwater sets differ by parameter) and `borings` borings
// of `samplesPerBoring` soil samples each.
SiteData RoundsSite(int wells, int rounds, int borings, int samplesPerBoring);

// `points` groundwater samples, each at a position of its own (20 ft apart, beyond the
// reach within which samples are one well).
SiteData DistinctPointsSite(int points);

}  // namespace strativa::test
