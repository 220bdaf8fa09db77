// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The quick run the tests give every benchmark program (QUARZEL_BENCH_QUICK=1
// in the environment, with --benchmark_min_time=0): each benchmark runs once
// on a small case, so that a hang or a crash fails the tests within seconds.
// The figures of a quick run mean nothing.
#include <cstdlib>

inline bool BenchQuickRun() {
  const char* value = std::getenv("QUARZEL_BENCH_QUICK");
  return value && *value && *value != '0';
}

// `full` in a measuring run, `quick` in a quick one.
template <class T>
T BenchSize(T full, T quick) {
  return BenchQuickRun() ? quick : full;
}
