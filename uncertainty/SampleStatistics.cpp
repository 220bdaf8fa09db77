// SPDX-License-Identifier: GPL-3.0-or-later
#include "uncertainty/SampleStatistics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>

namespace {

// Below this many values a selection works on all of them at once.
constexpr std::size_t kBucketThreshold = 4096;
constexpr std::size_t kBuckets = 4096;
constexpr std::uint32_t kUnusedSegment = std::numeric_limits<std::uint32_t>::max();

// Puts the order statistics `ranks` (ascending, distinct, < n) of v[0..n) in
// place, reordering v.
void SelectInPlace(double* v, std::size_t n, const std::size_t* ranks, std::size_t count) {
  std::size_t lo = 0;
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t r = ranks[k];
    if (r == lo)
      std::iter_swap(v + r, std::min_element(v + r, v + n));
    else
      std::nth_element(v + lo, v + r, v + n);
    lo = r + 1;
  }
}

// Selection through equal buckets between the extremes: one pass counts the
// values per bucket, a second gathers the values of the buckets that hold a
// wanted rank, and only those are selected among. Exact for any data; a
// bucket that holds nearly everything only costs time and memory.
class CBucketSelection {
 public:
  // False when the values are too few or span no finite range; select directly then.
  bool Start(double lo, double hi, std::size_t n) {
    const double span = hi - lo;
    if (n < kBucketThreshold || !(span > 0) || !std::isfinite(span)) return false;
    lo_ = lo;
    scale_ = static_cast<double>(kBuckets) / span;
    first_.assign(kBuckets + 1, 0);
    return true;
  }
  void Count(double x) { ++first_[Of(x) + 1]; }
  std::size_t Of(double x) const {
    // x >= lo: the position is never negative, and a signed conversion needs no test.
    const auto b = static_cast<std::int64_t>((x - lo_) * scale_);
    return static_cast<std::size_t>(b < static_cast<std::int64_t>(kBuckets - 1) ? b : kBuckets - 1);
  }
  // After counting every value: the order statistics `ranks` into `selected`.
  void Select(const double* values, std::size_t n, const std::vector<std::size_t>& ranks,
              std::vector<double>& selected) {
    for (std::size_t b = 0; b < kBuckets; ++b) first_[b + 1] += first_[b];
    std::vector<std::uint32_t> segment(kBuckets, kUnusedSegment);
    std::vector<std::size_t> wanted, offset;
    std::size_t used = 0;
    for (std::size_t r : ranks) {
      const std::size_t b =
          static_cast<std::size_t>(std::upper_bound(first_.begin(), first_.end(), r) - first_.begin()) - 1;
      if (segment[b] != kUnusedSegment) continue;
      segment[b] = static_cast<std::uint32_t>(wanted.size());
      wanted.push_back(b);
      offset.push_back(used);
      used += first_[b + 1] - first_[b];
    }
    std::vector<double> gathered(used);
    std::vector<std::size_t> fill(offset);
    for (std::size_t i = 0; i < n; ++i) {
      const std::uint32_t s = segment[Of(values[i])];
      if (s != kUnusedSegment) gathered[fill[s]++] = values[i];
    }
    for (std::size_t s = 0; s < wanted.size(); ++s) {
      const std::size_t lo = first_[wanted[s]], hi = first_[wanted[s] + 1];
      std::vector<std::size_t> local;
      for (std::size_t r : ranks)
        if (r >= lo && r < hi) local.push_back(r - lo);
      double* v = gathered.data() + offset[s];
      SelectInPlace(v, hi - lo, local.data(), local.size());
      for (std::size_t k = 0; k < ranks.size(); ++k)
        if (ranks[k] >= lo && ranks[k] < hi) selected[k] = v[ranks[k] - lo];
    }
  }

 private:
  double lo_ = 0, scale_ = 0;
  std::vector<std::uint32_t> first_;  // values below each bucket, once counted (n < 2^32)
};

// The ranks type 7 needs: floor(h) and, when h has a fraction, the next one.
std::vector<std::size_t> NeededRanks(std::size_t n, const double* probabilities, std::size_t count) {
  std::vector<std::size_t> ranks;
  for (std::size_t i = 0; i < count; ++i) {
    const double h = static_cast<double>(n - 1) * probabilities[i];
    const auto j = static_cast<std::size_t>(h);
    ranks.push_back(j);
    if (h > static_cast<double>(j) && j + 1 < n) ranks.push_back(j + 1);
  }
  std::sort(ranks.begin(), ranks.end());
  ranks.erase(std::unique(ranks.begin(), ranks.end()), ranks.end());
  return ranks;
}

void Interpolate(std::size_t n, const double* probabilities, std::size_t count, const std::vector<std::size_t>& ranks,
                 const std::vector<double>& selected, double* out) {
  const auto at = [&](std::size_t rank) {
    return selected[static_cast<std::size_t>(std::lower_bound(ranks.begin(), ranks.end(), rank) - ranks.begin())];
  };
  for (std::size_t i = 0; i < count; ++i) {
    const double h = static_cast<double>(n - 1) * probabilities[i];
    const auto j = static_cast<std::size_t>(h);
    const double frac = h - static_cast<double>(j);
    if (!(frac > 0 && j + 1 < n)) {
      out[i] = at(j);
      continue;
    }
    const double lower = at(j), upper = at(j + 1);
    const double step = upper - lower;
    // Neighbours of opposite sign near the largest double differ by more than
    // a double holds; the weighted form stays between them.
    out[i] = std::isfinite(step) ? lower + frac * step : (1 - frac) * lower + frac * upper;
  }
}

void SelectDirectly(const double* values, std::size_t n, const std::vector<std::size_t>& ranks,
                    std::vector<double>& selected) {
  std::vector<double> copy(values, values + n);
  SelectInPlace(copy.data(), n, ranks.data(), ranks.size());
  for (std::size_t k = 0; k < ranks.size(); ++k) selected[k] = copy[ranks[k]];
}

// Below this sum of squares, single squares may have lost digits to underflow.
constexpr double kSmallestFullSumOfSquares = 0x1p-960;

// The mean of values whose sum overflows: every value scaled by the power of
// two of the larger extreme (exact but for the smallest values, whose share
// of the sum is below rounding), summed in index order and scaled back. Kept
// inside the extremes, as a mean is.
double ScaledMean(const double* values, std::size_t n, double lo, double hi) {
  const int e = std::ilogb(std::max(std::fabs(lo), std::fabs(hi)));
  double sum = 0;
  for (std::size_t i = 0; i < n; ++i) sum += std::ldexp(values[i], -e);
  const double mean = std::ldexp(sum / static_cast<double>(n), e);
  return std::min(std::max(mean, lo), hi);
}

// The standard deviation from deviations scaled by the power of two of the
// largest one, so that their squares neither overflow nor underflow; not
// finite when the deviation itself exceeds the largest double. Needs lo < hi.
double ScaledStandardDeviation(const double* values, std::size_t n, double lo, double hi, double mean) {
  double spread = std::max(hi - mean, mean - lo);
  int e = 0;
  if (std::isfinite(spread)) {
    e = std::ilogb(spread);
  } else {
    spread = std::max(0.5 * hi - 0.5 * mean, 0.5 * mean - 0.5 * lo);
    e = std::ilogb(spread) + 1;
  }
  double sum = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double d = values[i] - mean;
    const double scaled = std::isfinite(d) ? std::ldexp(d, -e) : std::ldexp(values[i], -e) - std::ldexp(mean, -e);
    sum += scaled * scaled;
  }
  return std::ldexp(std::sqrt(sum / static_cast<double>(n - 1)), e);
}

}  // namespace

void Fractiles(const double* values, std::size_t n, const double* probabilities, std::size_t count, double* out) {
  const std::vector<std::size_t> ranks = NeededRanks(n, probabilities, count);
  std::vector<double> selected(ranks.size());
  const auto [lo, hi] = std::minmax_element(values, values + n);
  CBucketSelection buckets;
  if (buckets.Start(*lo, *hi, n)) {
    for (std::size_t i = 0; i < n; ++i) buckets.Count(values[i]);
    buckets.Select(values, n, ranks, selected);
  } else {
    SelectDirectly(values, n, ranks, selected);
  }
  Interpolate(n, probabilities, count, ranks, selected, out);
}

bool Summarise(const double* values, std::size_t n, int bins, Summary& s) {
  // The first value as the shift: the mean is exact for constant data.
  FirstPass first;
  first.shift = values[0];
  first.AddRange(values, n);
  return Summarise(values, n, bins, first, s);
}

bool Summarise(const double* values, std::size_t n, int bins, const FirstPass& first, Summary& s) {
  const double lo = first.minimum, hi = first.maximum;
  s.mean = first.shift + first.shiftedSum / static_cast<double>(n);
  if (!std::isfinite(s.mean)) s.mean = ScaledMean(values, n, lo, hi);
  s.minimum = lo;
  s.maximum = hi;

  // Squares, histogram and the selection's bucket counts.
  Histogram& h = s.histogram;
  h.lo = lo;
  h.hi = hi;
  h.counts.assign(static_cast<std::size_t>(std::max(bins, 1)), 0);
  // Extremes of opposite sign near the largest double span more than a
  // double holds: the bins are then placed on the halved values (halving is
  // exact), otherwise on the values themselves (a factor 1 changes no bit).
  const double factor = std::isfinite(hi - lo) ? 1 : 0.5;
  const double base = lo * factor;
  const double scale = hi > lo ? static_cast<double>(h.counts.size()) / (hi * factor - base) : 0;
  const std::size_t lastBin = h.counts.size() - 1;
  const auto binOf = [&](double x) {
    const auto b = static_cast<std::int64_t>((x * factor - base) * scale);
    return static_cast<std::size_t>(b < static_cast<std::int64_t>(lastBin) ? b : lastBin);
  };
  CBucketSelection buckets;
  const bool bucketed = buckets.Start(lo, hi, n);
  // Four sums of squares, of the values i mod 4, added at the end: a single
  // chain of additions would wait on itself at every value.
  double q0 = 0, q1 = 0, q2 = 0, q3 = 0;
  const double mean = s.mean;
  const auto take = [&](double x, double& q) {
    q += (x - mean) * (x - mean);
    ++h.counts[binOf(x)];
    if (bucketed) buckets.Count(x);
  };
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    take(values[i], q0);
    take(values[i + 1], q1);
    take(values[i + 2], q2);
    take(values[i + 3], q3);
  }
  for (std::size_t k = 0; i < n; ++i, ++k) take(values[i], k == 0 ? q0 : k == 1 ? q1 : q2);
  const double sumOfSquares = (q0 + q1) + (q2 + q3);
  s.sd = n > 1 ? std::sqrt(sumOfSquares / static_cast<double>(n - 1)) : 0;
  // Squares that overflowed, or that fell where doubles lose digits, are
  // summed again on deviations scaled to the spread.
  if (n > 1 && hi > lo && !(sumOfSquares >= kSmallestFullSumOfSquares && std::isfinite(sumOfSquares)))
    s.sd = ScaledStandardDeviation(values, n, lo, hi, mean);

  const double probabilities[3] = {0.05, 0.5, 0.95};
  const std::vector<std::size_t> ranks = NeededRanks(n, probabilities, 3);
  std::vector<double> selected(ranks.size());
  if (bucketed)
    buckets.Select(values, n, ranks, selected);
  else
    SelectDirectly(values, n, ranks, selected);
  double f[3];
  Interpolate(n, probabilities, 3, ranks, selected, f);
  s.p5 = f[0];
  s.p50 = f[1];
  s.p95 = f[2];
  return std::isfinite(s.sd);
}

std::vector<double> Ranks(const double* x, std::size_t n) {
  std::vector<std::uint32_t> order(n);
  std::iota(order.begin(), order.end(), 0u);
  std::sort(order.begin(), order.end(),
            [x](std::uint32_t a, std::uint32_t b) { return x[a] < x[b] || (x[a] == x[b] && a < b); });
  std::vector<double> rank(n);
  for (std::size_t i = 0; i < n;) {
    std::size_t j = i;
    while (j + 1 < n && x[order[j + 1]] == x[order[i]]) ++j;
    const double shared = 0.5 * static_cast<double>(i + j);
    for (std::size_t k = i; k <= j; ++k) rank[order[k]] = shared;
    i = j + 1;
  }
  return rank;
}

double CorrelationOfRanks(const std::vector<double>& rx, const std::vector<double>& ry) {
  const std::size_t n = std::min(rx.size(), ry.size());
  if (n < 2) return 0;
  const double centre = 0.5 * static_cast<double>(n - 1);
  double sxy = 0, sxx = 0, syy = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double dx = rx[i] - centre;
    const double dy = ry[i] - centre;
    sxy += dx * dy;
    sxx += dx * dx;
    syy += dy * dy;
  }
  return sxx > 0 && syy > 0 ? sxy / std::sqrt(sxx * syy) : 0;
}

double RankCorrelation(const double* x, const double* y, std::size_t n) {
  if (n < 2) return 0;
  return CorrelationOfRanks(Ranks(x, n), Ranks(y, n));
}
