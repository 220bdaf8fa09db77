// SPDX-License-Identifier: GPL-3.0-or-later
#include "uncertainty/LatinHypercube.h"

#include <numeric>
#include <utility>

#include "uncertainty/CounterRandom.h"

namespace {

// floor(bits * m / 2^64) for m <= 2^32: a uniform pick from 0 .. m-1 (Lemire's
// multiply-shift, with a bias below m / 2^64).
std::uint64_t Below(std::uint64_t bits, std::uint64_t m) {
  return ((bits >> 32) * m + (((bits & 0xFFFFFFFFu) * m) >> 32)) >> 32;
}

}  // namespace

std::vector<std::uint32_t> LatinHypercubeStrata(std::uint64_t seed, std::uint32_t dimension, std::size_t n) {
  std::vector<std::uint32_t> strata(n);
  std::iota(strata.begin(), strata.end(), 0u);
  for (std::size_t k = n; k > 1; --k) {
    const std::size_t j = static_cast<std::size_t>(Below(RandomBits(seed, k - 1, dimension, kStreamShuffle), k));
    std::swap(strata[k - 1], strata[j]);
  }
  return strata;
}
