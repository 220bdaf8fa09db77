#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reference statistics of laboratory fits, computed apart from Quarzel's code.

Plain Python: the least-squares line of y = (sig1 - sig3)^2 on x = sig3 from
statistics.linear_regression, the textbook standard errors of an ordinary
least-squares line, first-order propagation to sigci = sqrt(b) and
mi = a/sqrt(b), and the t quantile by Simpson integration of Student's density
and bisection. Prints the figures LabFitStatisticsTest.cpp pins.
"""
import math
import statistics

def t_density(t, df):
    c = math.lgamma((df + 1) / 2) - math.lgamma(df / 2) - 0.5 * math.log(df * math.pi)
    return math.exp(c - (df + 1) / 2 * math.log1p(t * t / df))

def t975(df):
    def central(t):  # P(|T| <= t) by Simpson's rule
        m = 4000
        h = t / m
        s = t_density(0, df) + t_density(t, df)
        for i in range(1, m):
            s += (4 if i % 2 else 2) * t_density(i * h, df)
        return 2 * s * h / 3
    lo, hi = 0.0, 64.0
    for _ in range(60):
        mid = (lo + hi) / 2
        if central(mid) < 0.95:
            lo = mid
        else:
            hi = mid
    return (lo + hi) / 2

def stats(pairs, known=None):
    x = [p[0] for p in pairs]
    y = [(p[1] - p[0]) ** 2 for p in pairs]
    n = len(x)
    mx, my = sum(x) / n, sum(y) / n
    sxx = sum((v - mx) ** 2 for v in x)
    sst = sum((v - my) ** 2 for v in y)
    if known is None:
        a, b = statistics.linear_regression(x, y)
        df = n - 2
    else:
        b = known * known
        a = sum(xi * (yi - b) for xi, yi in zip(x, y)) / sum(xi * xi for xi in x)
        df = n - 1
    e = [yi - a * xi - b for xi, yi in zip(x, y)]
    ssr = sum(v * v for v in e)
    s2 = ssr / df
    t = t975(df)
    r2 = 1 - ssr / sst
    env = [xi + math.sqrt(max(0, a * xi + b)) for xi in x]
    rmse = math.sqrt(sum((p[1] - f) ** 2 for p, f in zip(pairs, env)) / n)
    res = [v / math.sqrt(s2) for v in e]
    if known is None:
        va, vb, cab = s2 / sxx, s2 * (1 / n + mx * mx / sxx), -mx * s2 / sxx
        sigci, mi = math.sqrt(b), a / math.sqrt(b)
        se_s = math.sqrt(vb / (4 * b))
        se_m = math.sqrt(va / b + a * a * vb / (4 * b ** 3) - a * cab / b ** 2)
        # the band at sig3 = 10
        x0 = 10.0
        yh = a * x0 + b
        se_y = math.sqrt(va * x0 * x0 + vb + 2 * x0 * cab)
        half = t * se_y / (2 * math.sqrt(yh))
        band = (x0 + math.sqrt(yh) - half, x0 + math.sqrt(yh) + half)
    else:
        sigci, mi = known, a / known
        se_s = 0
        se_m = math.sqrt(s2 / sum(xi * xi for xi in x)) / known
        band = None
    return dict(n=n, mi=mi, sigci=sigci, r2=r2, rmse=rmse, t=t,
                mi_range=(mi - t * se_m, mi + t * se_m),
                sigci_range=(sigci - t * se_s, sigci + t * se_s),
                residuals=res, band10=band)

EXAMPLES = {
    "published five tests": [(0, 95), (2, 130), (5, 160), (10, 205), (15, 240)],
    "examples/sandstone-lab.qzl": [(0, 92), (2.5, 118), (5, 141), (10, 178), (15, 209), (20, 238)],
    "examples/granite-triaxial.cvx": [(0, 176.4), (0, 184.9), (5, 251.2), (10, 298.7), (15, 347.5), (20, 391.8), (30, 458.3)],
    "examples/marble-triaxial.txt": [(0, 88.6), (0, 92.1), (5, 116.4), (10, 136.2), (20, 177.9), (30, 208.4), (40, 243.0)],
    "examples/sandstone-triaxial.csv": [(0, 68.2), (0, 72.5), (2, 88.1), (5, 107.9), (10, 141.3), (15, 163.8), (20, 190.6)],
}

if __name__ == "__main__":
    for df in (1, 2, 3, 4, 5, 10, 30, 100):
        print("t975", df, repr(t975(df)))
    for name, pairs in EXAMPLES.items():
        print(name, stats(pairs))
    print("mi alone, published five tests, sigci 100", stats(EXAMPLES["published five tests"], 100.0))
