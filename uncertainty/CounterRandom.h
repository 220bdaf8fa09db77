// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Counter-based random numbers: each value is a pure function of (seed,
// sample index, dimension, stream), so a sample's numbers do not depend on
// which thread computes it or in which order.
//
// The generator is Philox4x32-10 of Salmon, Moraes, Dror and Shaw, "Parallel
// random numbers: as easy as 1, 2, 3" (SC11, 2011), with the 64-bit seed as its
// key and (index low, index high, dimension, stream) as its counter.

#include <array>
#include <cstdint>

using PhiloxBlock = std::array<std::uint32_t, 4>;
using PhiloxKey = std::array<std::uint32_t, 2>;

// Ten rounds of Philox4x32 on one counter.
inline PhiloxBlock Philox4x32(PhiloxBlock counter, PhiloxKey key) {
  constexpr std::uint32_t kMultiplier0 = 0xD2511F53u, kMultiplier1 = 0xCD9E8D57u;
  constexpr std::uint32_t kWeyl0 = 0x9E3779B9u, kWeyl1 = 0xBB67AE85u;
  for (int round = 0; round < 10; ++round) {
    if (round > 0) {
      key[0] += kWeyl0;
      key[1] += kWeyl1;
    }
    const std::uint64_t p0 = std::uint64_t{kMultiplier0} * counter[0];
    const std::uint64_t p1 = std::uint64_t{kMultiplier1} * counter[2];
    counter = {static_cast<std::uint32_t>(p1 >> 32) ^ counter[1] ^ key[0], static_cast<std::uint32_t>(p1),
               static_cast<std::uint32_t>(p0 >> 32) ^ counter[3] ^ key[1], static_cast<std::uint32_t>(p0)};
  }
  return counter;
}

// Streams of one run: the sample values, and the shuffles of the Latin hypercube.
enum RandomStream : std::uint32_t { kStreamSamples = 0, kStreamShuffle = 1 };

// The block of (seed, index, dimension, stream).
inline PhiloxBlock RandomBlock(std::uint64_t seed, std::uint64_t index, std::uint32_t dimension,
                               std::uint32_t stream) {
  return Philox4x32({static_cast<std::uint32_t>(index), static_cast<std::uint32_t>(index >> 32), dimension, stream},
                    {static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)});
}

// 64 random bits for (seed, index, dimension, stream).
inline std::uint64_t RandomBits(std::uint64_t seed, std::uint64_t index, std::uint32_t dimension,
                                std::uint32_t stream) {
  const PhiloxBlock out = RandomBlock(seed, index, dimension, stream);
  return (std::uint64_t{out[0]} << 32) | out[1];
}

// A uniform number strictly inside (0, 1) from 64 random bits: the top 53
// bits, centred in their cell.
inline double OpenUnitOf(std::uint64_t bits) { return (static_cast<double>(bits >> 11) + 0.5) * 0x1p-53; }

inline double RandomOpenUnit(std::uint64_t seed, std::uint64_t index, std::uint32_t dimension,
                             std::uint32_t stream) {
  return OpenUnitOf(RandomBits(seed, index, dimension, stream));
}

// Two uniform numbers from one block: its first 64 bits (RandomOpenUnit of the
// same counter) and its last 64. A run takes the inputs in pairs this way, one
// Philox block for two inputs.
inline std::array<double, 2> RandomOpenUnitPair(std::uint64_t seed, std::uint64_t index, std::uint32_t dimension,
                                                std::uint32_t stream) {
  const PhiloxBlock out = RandomBlock(seed, index, dimension, stream);
  return {OpenUnitOf((std::uint64_t{out[0]} << 32) | out[1]), OpenUnitOf((std::uint64_t{out[2]} << 32) | out[3])};
}
