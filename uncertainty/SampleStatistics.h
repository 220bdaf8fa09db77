// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Summaries of one quantity over the samples of a run. Every sum runs over the
// samples in index order, so a summary depends only on the values, never on
// how a run was split between threads.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

// Equal bins over [lo, hi]; bin i holds lo + i w <= x < lo + (i+1) w, the last
// one also x = hi. When every value is the same (lo = hi) the first bin holds them all.
struct Histogram {
  double lo = 0;
  double hi = 0;
  std::vector<std::int64_t> counts;
};

struct Summary {
  double mean = 0;
  double sd = 0;  // sample standard deviation (divisor n - 1; 0 for one sample)
  double minimum = 0;
  double p5 = 0, p50 = 0, p95 = 0;
  double maximum = 0;
  Histogram histogram;
};

// Fractiles by linear interpolation between order statistics (type 7 of
// Hyndman and Fan, "Sample quantiles in statistical packages", 1996, the
// definition of R's default and of spreadsheet PERCENTILE): with the sorted
// values x(0) <= ... <= x(n-1) and h = (n-1) p,
//   Q(p) = x(floor h) + (h - floor h) (x(floor h + 1) - x(floor h)).
// n >= 1 values, probabilities in [0, 1].
void Fractiles(const double* values, std::size_t n, const double* probabilities, std::size_t count,
               double* fractiles);

// What a first pass over the values gives: the extremes, and the sum of the
// differences from a shift. With the shift one of the values (or any value
// near them) the mean is shift + sum / n, exact when every value is the same.
// A run gathers it while it samples, block by block (AddRange, then Merge in
// block order), so that the summary needs one pass fewer.
struct FirstPass {
  double shift = 0;
  double minimum = std::numeric_limits<double>::infinity();
  double maximum = -std::numeric_limits<double>::infinity();
  double shiftedSum = 0;

  // Values [0, count) in turn, with four sums (of the values at positions 0,
  // 1, 2, 3 mod 4) added at the end, so that no single chain of additions
  // holds the pass up.
  void AddRange(const double* values, std::size_t count) {
    double s[4] = {0, 0, 0, 0};
    double lo = minimum, hi = maximum;
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
      for (std::size_t k = 0; k < 4; ++k) {
        const double x = values[i + k];
        lo = x < lo ? x : lo;
        hi = x > hi ? x : hi;
        s[k] += x - shift;
      }
    }
    for (; i < count; ++i) {
      const double x = values[i];
      lo = x < lo ? x : lo;
      hi = x > hi ? x : hi;
      s[0] += x - shift;
    }
    minimum = lo;
    maximum = hi;
    shiftedSum += (s[0] + s[1]) + (s[2] + s[3]);
  }
  // Takes in the pass over the values that follow, made with the same shift.
  void Merge(const FirstPass& next) {
    minimum = next.minimum < minimum ? next.minimum : minimum;
    maximum = next.maximum > maximum ? next.maximum : maximum;
    shiftedSum += next.shiftedSum;
  }
};

// Mean, standard deviation, extremes, 5/50/95 % fractiles and a histogram of
// `bins` bins, for n >= 1 finite values. Sums that would overflow (or squares
// that would underflow) are taken again on values scaled by a power of two,
// so every summary a double can hold is given; false when the standard
// deviation itself exceeds the largest double (the summary's sd is then not
// finite).
bool Summarise(const double* values, std::size_t n, int bins, Summary& summary);
// The same, with the first pass already made over exactly these values.
bool Summarise(const double* values, std::size_t n, int bins, const FirstPass& first, Summary& summary);

// Spearman's rank correlation of x and y (ties take their mean rank); 0 when
// either side is constant.
double RankCorrelation(const double* x, const double* y, std::size_t n);

// The ranks 0 .. n-1 of x in value order, ties sharing their mean rank.
std::vector<double> Ranks(const double* x, std::size_t n);
// Pearson's coefficient of two rank columns from Ranks, the second half of
// RankCorrelation: a column ranked once serves every pair it is in.
double CorrelationOfRanks(const std::vector<double>& rx, const std::vector<double>& ry);
