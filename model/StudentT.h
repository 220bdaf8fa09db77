// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Quantiles of Student's t distribution, for the confidence ranges of fits.

// The two-sided 95 % quantile t(0.975; df) for `df` degrees of freedom, at
// least 1 (12.7062... for 1, 2.2281... for 10, 1.95996... without bound).
// Up to 1000 degrees the exact distribution function (Abramowitz and Stegun
// 26.7.3 and 26.7.4, finite sums in the angle atan(t/sqrt(df))) is solved by
// bisection; beyond, the Cornish-Fisher expansion of Abramowitz and Stegun
// 26.7.5 in powers of 1/df is used, whose error there is below 1e-13. 0 for
// df below 1.
double StudentT975(long long df);
