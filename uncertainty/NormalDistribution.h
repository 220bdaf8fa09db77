// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The standard normal distribution: its distribution function, the upper tail
// and the inverse.

// P(Z <= x), from erfc so that the lower tail keeps its relative precision.
double NormalCdf(double x);
// P(Z > x) = NormalCdf(-x), precise in the upper tail.
double NormalUpperTail(double x);
// The x with NormalCdf(x) = p, to about machine precision; -inf at 0, +inf at
// 1, NaN outside [0, 1].
double InverseNormalCdf(double p);
