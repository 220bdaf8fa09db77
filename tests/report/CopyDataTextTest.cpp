// SPDX-License-Identifier: GPL-3.0-or-later
// The Copy Data text, byte for byte.

#include <gtest/gtest.h>

#include "model/CHoekBrownModel.h"
#include "report/ReportValues.h"

namespace {

// Each test sets up a model, turns it into report text or values and compares the result with
// literals, tabs and CRLF line ends included. The first pins the whole text of a fresh model. The
// parameterised test then varies units and application and looks only at the range section and the
// final unit, and the remaining tests cover the line count, a refused application and the derived
// values.
TEST(CopyDataText, NewDocumentIsTwentyExactLines) {
  CHoekBrownModel m;
  EXPECT_EQ(CopyDataText(m, 100),
            "Hoek Brown Classification\r\n"
            "\tsigci\t30\tMPa\r\n"
            "\tGSI\t50\r\n"
            "\tmi\t10\r\n"
            "\tD\t0\r\n"
            "Hoek Brown Criterion\r\n"
            "\tmb\t1.67677\r\n"
            "\ts\t0.00386592\r\n"
            "\ta\t0.505734\r\n"
            "Failure Envelope Range\r\n"
            "\tApplication\tGeneral\r\n"
            "\tsig3max\t7.5\tMPa\r\n"
            "Mohr-Coulomb Fit\r\n"
            "\tc\t1.49414\tMPa\r\n"
            "\tphi\t30.5151\tdegrees\r\n"
            "Rock Mass Parameters\r\n"
            "\tsigt\t-0.0691672\tMPa\r\n"
            "\tsigc\t1.80682\tMPa\r\n"
            "\tsigcm\t5.23\tMPa\r\n"
            "\tEm\t5477.23\tMPa\r\n");
}

// Units 0, 1 and 2 mean MPa, ksf and ksi; applications 1, 2 and 3 are Tunnels, Slopes and Custom.
// The expected lines leave the sig3max value out, so two tabs meet there.
struct ApplicationCase {
  int units;
  int application;
  const char* expectedLines;  // the range section as written
};

class ReportApplications : public ::testing::TestWithParam<ApplicationCase> {};

TEST_P(ReportApplications, RangeSectionAndUnits) {
  const ApplicationCase& c = GetParam();
  CHoekBrownModel m;
  m.SetUnits(c.units);
  int application;
  double sig3max, gamma, H;
  // Read after SetUnits so that gamma and H are the ones that go with the units: 0.026 and 50 for
  // MPa, 0.166 and 150 for ksi. Only the application and sig3max are then changed.
  m.GetApplication(application, sig3max, gamma, H);
  m.SetApplication(c.application, 2.5, gamma, H);
  const std::string text = CopyDataText(m, 100);
  const size_t from = text.find("Failure Envelope Range\r\n");
  const size_t to = text.find("Mohr-Coulomb Fit\r\n");
  ASSERT_NE(from, std::string::npos);
  // Ends just before the next heading, so an extra or missing line in the range section shows up.
  std::string section = text.substr(from, to - from);
  // sig3max differs per case; compare without its value.
  const size_t s = section.find("\tsig3max\t");
  // The label with its two tabs is 9 characters long, so s + 9 is where the value starts and e is
  // the tab before the unit.
  const size_t e = section.find('\t', s + 9);
  section.erase(s + 9, e - (s + 9));
  EXPECT_EQ(section, c.expectedLines);
  const std::string unit = c.units == 2 ? "\tksi\r\n" : c.units == 1 ? "\tksf\r\n" : "\tMPa\r\n";
  EXPECT_NE(text.find("\tEm\t"), std::string::npos);
  // Em is the last line of the report, so the text must end with its stress unit.
  EXPECT_EQ(text.substr(text.size() - unit.size()), unit);
}

INSTANTIATE_TEST_SUITE_P(
    All, ReportApplications,
    ::testing::Values(
        ApplicationCase{0, 1,
                        "Failure Envelope Range\r\n\tApplication\tTunnels\r\n\tsig3max\t\tMPa\r\n"
                        "\tUnit Weight\t0.026\tMN/m3\r\n\tTunnel Depth\t50\tm\r\n"},
        ApplicationCase{2, 2,
                        "Failure Envelope Range\r\n\tApplication\tSlopes\r\n\tsig3max\t\tksi\r\n"
                        "\tUnit Weight\t0.166\tkip/ft3\r\n\tSlope Height\t150\tft\r\n"},
        ApplicationCase{1, 3, "Failure Envelope Range\r\n\tApplication\tCustom\r\n\tsig3max\t\tksf\r\n"}));

// Tunnels adds Unit Weight and Tunnel Depth to the 20 lines of a new document. The sig3max passed
// in is 0, yet the text shows 0.664224, so the model works it out from the weight and depth.
TEST(CopyDataText, TunnelsHasTwentyTwoLines) {
  CHoekBrownModel m;
  m.SetApplication(1, 0, 0.026, 50);
  const std::string text = CopyDataText(m, 100);
  size_t lines = 0;
  for (size_t p = text.find("\r\n"); p != std::string::npos; p = text.find("\r\n", p + 2)) ++lines;
  EXPECT_EQ(lines, 22u);
  EXPECT_NE(text.find("\tsig3max\t0.664224\tMPa\r\n"), std::string::npos);
}

// 7 is no known application, and the refusal must give an empty text rather than a report with a
// gap.
TEST(CopyDataText, ApplicationOutsideRangeGivesNothing) {
  CHoekBrownModel m;
  m.SetApplication(7, 3, 0.026, 50);
  EXPECT_EQ(CopyDataText(m, 100), "");
  ReportValues v;
  EXPECT_FALSE(GatherReportValues(m, 100, v));
}

TEST(ReportValues, DerivedFields) {
  CHoekBrownModel m;
  ReportValues v;
  ASSERT_TRUE(GatherReportValues(m, 200, v));
  // One point fewer than asked for: 200 gives 199.
  EXPECT_EQ(v.envelopeCount, 199);
  // Compared exactly, so the factors must be multiplied in this same order; another order could
  // change the last bit.
  EXPECT_EQ(v.phiRadians, v.phi * 3.141592653589793 * 0.005555555555555556);
  EXPECT_EQ(v.c, m.FitMohrCoulomb().cohesion);
}

}  // namespace
