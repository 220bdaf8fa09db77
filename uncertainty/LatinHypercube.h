// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Latin hypercube sampling (McKay, Beckman and Conover, 1979): for each
// dimension a random permutation of the n strata, sample i taking stratum
// perm[i] and a uniform position inside it. The permutation is a Fisher-Yates
// shuffle driven by the counter-based stream, so it depends only on the seed
// and the dimension.

#include <cstddef>
#include <cstdint>
#include <vector>

// The stratum of each of n samples (n <= 2^32) in one dimension.
std::vector<std::uint32_t> LatinHypercubeStrata(std::uint64_t seed, std::uint32_t dimension, std::size_t n);

// The position in (0, 1) of a sample in stratum `stratum` of n, at relative
// position u in (0, 1) inside it.
inline double StratifiedUnit(std::uint32_t stratum, double u, std::size_t n) {
  const double v = (stratum + u) / static_cast<double>(n);
  // (n - 1 + u)/n can round up to 1 for large n; the largest double below 1 stands in.
  return v < 1 ? v : 1 - 0x1p-53;
}
