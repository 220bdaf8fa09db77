#pragma once
// Shared numeric assertions: compare against a published or analytic value
// with a stated relative tolerance.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace quarzel_test {

inline ::testing::AssertionResult RelNear(const char* actualExpr, const char* expectedExpr, const char*,
                                          double actual, double expected, double relTol) {
  const double scale = std::fabs(expected) > 0 ? std::fabs(expected) : 1.0;
  if (std::fabs(actual - expected) <= relTol * scale) return ::testing::AssertionSuccess();
  char buf[256];
  std::snprintf(buf, sizeof buf, "%.17g vs %.17g (relative error %.3g)", actual, expected,
                std::fabs(actual - expected) / scale);
  return ::testing::AssertionFailure() << actualExpr << " and " << expectedExpr << " differ: " << buf;
}

inline std::string DataPath(const std::string& name) { return std::string(QUARZEL_TEST_DATA_DIR) + "/" + name; }

}  // namespace quarzel_test

// EXPECT_REL_NEAR(actual, expected, relTol): |actual-expected| <= relTol*|expected|
// (an absolute tolerance of relTol when expected is 0).
#define EXPECT_REL_NEAR(actual, expected, relTol) \
  EXPECT_PRED_FORMAT3(::quarzel_test::RelNear, actual, expected, relTol)
