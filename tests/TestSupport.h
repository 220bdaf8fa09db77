// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared numeric assertions: compare against a published or analytic value
// with a stated relative tolerance.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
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

inline std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A fresh folder under /tmp for each test, removed with everything in it afterwards.
class TempDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/quarzel-test-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    dir_ = name;
  }
  // Best effort: a folder left behind fails no test. (The result is looked
  // at, as glibc's checked build asks of system().)
  void TearDown() override {
    if (std::system(("chmod -R u+rwx '" + dir_ + "' 2>/dev/null; rm -rf '" + dir_ + "'").c_str()) != 0) return;
  }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }

  std::string dir_;
};

}  // namespace quarzel_test

// EXPECT_REL_NEAR(actual, expected, relTol): |actual-expected| <= relTol*|expected|
// (an absolute tolerance of relTol when expected is 0).
#define EXPECT_REL_NEAR(actual, expected, relTol) \
  EXPECT_PRED_FORMAT3(::quarzel_test::RelNear, actual, expected, relTol)
