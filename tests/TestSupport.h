#pragma once
// Shared numeric assertions: compare against a published or analytic value
// with a stated relative tolerance.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cmath>
#include <cstdlib>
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

// A fresh folder under /tmp, removed with everything in it when the object goes.
class TempFolder {
 public:
  TempFolder() {
    char name[] = "/tmp/quarzel-test-XXXXXX";
    if (::mkdtemp(name)) path_ = name;
  }
  ~TempFolder() {
    if (!path_.empty()) std::system(("rm -rf '" + path_ + "'").c_str());
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// A test with its own temporary folder dir_.
class TempFolderTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(temp_.path().empty()); }
  TempFolder temp_;
  const std::string& dir_ = temp_.path();
};

inline std::string DataPath(const std::string& name) { return std::string(QUARZEL_TEST_DATA_DIR) + "/" + name; }

}  // namespace quarzel_test

// EXPECT_REL_NEAR(actual, expected, relTol): |actual-expected| <= relTol*|expected|
// (an absolute tolerance of relTol when expected is 0).
#define EXPECT_REL_NEAR(actual, expected, relTol) \
  EXPECT_PRED_FORMAT3(::quarzel_test::RelNear, actual, expected, relTol)
