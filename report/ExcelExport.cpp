// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ExcelExport.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "model/CFailureEnvelope.h"
#include "model/CHoekBrownModel.h"
#include "model/LabFitStatistics.h"
#include "report/AxisTitles.h"
#include "report/CExcelReport.h"
#include "report/CXlsxReport.h"
#include "report/ResultFormats.h"

namespace {

// Turns an analysis into worksheet rows and charts. GatherExcelExportInput copies what is needed
// out of the model, and CWorkbookWriter then lays it out through the driver: fixed values,
// laboratory tests, envelope tables. The sections share row_, the first row of the next section,
// so they must run in that order and each must move it past its own last row. The driver calls
// return no status; with the .xlsx driver a failure shows only when WriteExcelWorkbook closes the
// workbook.
enum Column { B = 2, C = 3, D = 4, E = 5, F = 6, G = 7 };

// One envelope table: which coordinates of the points it lists and the
// Mohr-Coulomb line over them.
struct EnvelopeTable {
  const char* title;
  // The titles point into the ExcelExportInput, so a table must not outlive it.
  const std::string* xTitle;
  const std::string* yTitle;
  double (*x)(const EnvelopePoint&);
  double (*y)(const EnvelopePoint&);
  // The Mohr-Coulomb value at x: sig1 at sig3, or the shear stress at sigN.
  double mcA, mcB;  // y = mcA + mcB * x
};

class CWorkbookWriter {
 public:
  // Only references are kept, so the input and the driver must outlive the writer.
  CWorkbookWriter(const ExcelExportInput& in, CExcelReport& report) : in_(in), v_(in.values), report_(report) {}

  void Write() {
    WriteFixedPart();
    if (!in_.labSig3.empty() && !in_.labSig1.empty()) WriteLabData();
    if (in_.showPrincipal || in_.showShear) {
      // More points than a sheet has rows can never be written; the driver
      // reports the table that does not fit instead of this building them all.
      const int count = std::min(v_.envelopeCount, kSheetRows);
      // Both tables are filled from this one envelope, so the same row in each describes the same
      // point.
      const CFailureEnvelope envelope(v_.sigci, v_.mb, v_.s, v_.a, v_.sig3max, count);
      if (in_.showPrincipal) WriteEnvelope(PrincipalTable(), envelope);
      if (in_.showShear) WriteEnvelope(ShearTable(), envelope);
    }
  }

 private:
  void Text(int row, int col, const std::string& text) { report_.WriteText(CCellRange::Cell(row, col), text); }
  void Number(int row, int col, double value) { report_.WriteNumber(CCellRange::Cell(row, col), value); }
  void Value(int row, const char* label, double value, const std::string& unit = std::string()) {
    Text(row, C, label);
    Number(row, D, value);
    if (!unit.empty()) Text(row, E, unit);
  }
  // A result's row, named and with its unit as the table of results gives them.
  void Value(int row, Result result) {
    Value(row, ResultName(result), ResultValue(v_, result), ResultUnit(result, v_.stressUnit));
  }

  void WriteFixedPart() {
    const std::string& su = v_.stressUnit;
    Text(2, B, "Hoek Brown Classification");
    Value(3, "sigci", v_.sigci, su);
    Value(4, "GSI", v_.GSI);
    Value(5, "mi", v_.mi);
    Value(6, "D", v_.D);
    Text(7, B, "Hoek Brown Criterion");
    Value(8, Result::kMb);
    Value(9, Result::kS);
    Value(10, Result::kA);
    Text(11, B, "Failure Envelope Range");
    Text(12, C, "Application");
    Text(12, D, v_.applicationName);
    Value(13, Result::kSig3max);
    // b is the row of the Mohr-Coulomb heading. The two height rows push it and everything below
    // down by two, so the next section starts at row 22 without them and at row 24 with them.
    int b = 14;
    if (!v_.heightLabel.empty()) {
      Value(14, "Unit Weight", v_.gamma, v_.unitWeightUnit);
      Value(15, v_.heightLabel.c_str(), v_.H, v_.lengthUnit);
      b = 16;
    }
    Text(b, B, "Mohr-Coulomb Fit");
    Value(b + 1, Result::kC);
    Value(b + 2, Result::kPhi);
    Text(b + 3, B, "Rock Mass Parameters");
    Value(b + 4, Result::kSigt);
    Value(b + 5, Result::kSigc);
    Value(b + 6, Result::kSigcm);
    Value(b + 7, Result::kEm);
    row_ = b + 8;
  }

  void WriteLabData() {
    // Only complete pairs are listed if the lists differ in length; Write has made sure that there
    // is at least one.
    const int n = static_cast<int>(std::min(in_.labSig3.size(), in_.labSig1.size()));
    // With r = 22 and three tests, the heading is in row 22, the count in 23, the labels in 24,
    // the tests in 25 to 27, and the next section starts at 28.
    const int r = row_;
    Text(r, B, "Lab Data");
    Text(r + 1, C, "Number of Tests");
    Number(r + 1, D, n);
    Text(r + 2, C, "Number");
    Text(r + 2, D, in_.principalXTitle);
    Text(r + 2, E, in_.principalYTitle);
    for (int i = 1; i <= n; ++i) {
      Number(r + 2 + i, C, i);
      Number(r + 2 + i, D, in_.labSig3[static_cast<std::size_t>(i - 1)]);
      Number(r + 2 + i, E, in_.labSig1[static_cast<std::size_t>(i - 1)]);
      const std::size_t k = static_cast<std::size_t>(i - 1);
      // The list of flags may be shorter than the tests; a test without a flag is not marked.
      if (k < in_.labLeftOut.size() && in_.labLeftOut[k]) Text(r + 2 + i, F, "left out");
    }
    // The fit takes columns H to J and does not move row_. It may run further down than the tests,
    // because the sections below stay within columns B to G.
    WriteLabFit(r);
    ChartRequest request;
    // The range starts at the label row, as AddLabeledChart expects, so the label in column E
    // names the series.
    request.ranges.push_back(CCellRange(r + 2, D, r + 2 + n, E));
    request.title = "Lab Data";
    request.xTitle = in_.principalXTitle;
    request.yTitle = in_.principalYTitle;
    report_.AddLabeledChart(request);
    row_ = r + 3 + n;
  }

  // Beside the tests, so that nothing below the lab section moves: the fit of
  // mi and sigci to the tests used and its statistics, label, value, unit.
  void WriteLabFit(int r) {
    // Both are empty when the model has no tests, and then not even the heading is written.
    if (in_.labFit.empty() && in_.labNoFit.empty()) return;
    Text(r, G + 1, "Fit of mi and sigci to the tests used");
    if (in_.labFit.empty()) {
      Text(r + 1, G + 1, in_.labNoFit);
      return;
    }
    int row = r + 1;
    Text(row, G + 1, "mi");
    Number(row++, G + 2, in_.labFitMi);
    Text(row, G + 1, "sigci");
    Number(row, G + 2, in_.labFitSigci);
    // The row advances with the last cell written in it, here the unit; mi has no unit, so its row
    // ends with the number.
    Text(row++, G + 3, v_.stressUnit);
    for (const LabFitRow& fit : in_.labFit) {
      Text(row, G + 1, fit.label);
      if (fit.isText)
        Text(row, G + 2, fit.text);
      else
        Number(row, G + 2, fit.number);
      if (!fit.unit.empty()) Text(row, G + 3, fit.unit);
      ++row;
    }
  }

  EnvelopeTable PrincipalTable() const {
    // The line is sig1 = 2c cos(phi) / (1 - sin(phi)) + sig3 (1 + sin(phi)) / (1 - sin(phi)), with
    // phi in radians and below a right angle, where the divisor would be 0. For c = 1 and phi at
    // 30 degrees it starts at about 3.464 and has slope 3.
    const double phi = v_.phiRadians;
    return EnvelopeTable{"Principal Stresses",
                         &in_.principalXTitle,
                         &in_.principalYTitle,
                         [](const EnvelopePoint& p) { return p.sig3; },
                         [](const EnvelopePoint& p) { return p.sig1; },
                         2 * v_.c * std::cos(phi) / (1 - std::sin(phi)),
                         (1 + std::sin(phi)) / (1 - std::sin(phi))};
  }

  EnvelopeTable ShearTable() const {
    // Here the line is tau = c + sigN tan(phi): with c = 2 and phi at 45 degrees, sigN = 3 gives
    // 5.
    return EnvelopeTable{"Normal Stress vs. Shear Stress",
                         &in_.shearXTitle,
                         &in_.shearYTitle,
                         [](const EnvelopePoint& p) { return p.sigN; },
                         [](const EnvelopePoint& p) { return p.tau; },
                         v_.c,
                         std::tan(v_.phiRadians)};
  }

  // The tension row, then one row per envelope point: Number, x, y, and with
  // the Mohr-Coulomb line x again and the line's value.
  void WriteEnvelope(const EnvelopeTable& t, const CFailureEnvelope& envelope) {
    const std::vector<EnvelopePoint>& points = envelope.Points();
    // The extra row is the tension point: 99 envelope points make 100 rows, and with r = 22 the
    // block runs from row 24 to row 123.
    const int rows = static_cast<int>(points.size()) + 1;
    const int r = row_;
    Text(r, B, t.title);
    Text(r + 1, C, "Number");
    Text(r + 1, D, *t.xTitle);
    Text(r + 1, E, *t.yTitle);

    const int first = r + 2, last = r + 1 + rows;
    // Rows and columns passed to SetBlockValue count from the block's corner, so column 0 is C.
    // The overlay widens the block from three columns to five.
    report_.BeginBlock(CCellRange(first, C, last, in_.mcOverlay ? G : E));
    report_.SetBlockValue(1, 0, 0);
    report_.SetBlockValue(v_.sigt, 0, 1);
    report_.SetBlockValue(0, 0, 2);
    if (in_.mcOverlay) {
      // The overlay repeats x in its own column because a chart series is read from two
      // neighbouring columns. Both series start at the same tension point.
      report_.SetBlockValue(v_.sigt, 0, 3);
      report_.SetBlockValue(0, 0, 4);
    }
    for (int k = 1; k < rows; ++k) {
      // Block row 0 is taken by the tension point, so row k holds point k - 1 and carries the
      // number k + 1.
      const EnvelopePoint& p = points[static_cast<std::size_t>(k - 1)];
      const double x = t.x(p);
      report_.SetBlockValue(k + 1, k, 0);
      report_.SetBlockValue(x, k, 1);
      report_.SetBlockValue(t.y(p), k, 2);
      if (in_.mcOverlay) {
        report_.SetBlockValue(x, k, 3);
        report_.SetBlockValue(t.mcA + t.mcB * x, k, 4);
      }
    }
    report_.WriteBlock();

    ChartRequest request;
    // The Number column stays out of the chart, and so does the label row, since AddSeriesChart
    // takes its names from the request.
    request.ranges.push_back(CCellRange(first, D, last, E));
    // Each range needs its name even when it stands alone; AddSeriesChart adds no chart if the
    // counts differ.
    request.names.push_back("Hoek-Brown");
    if (in_.mcOverlay) {
      request.ranges.push_back(CCellRange(first, F, last, G));
      request.names.push_back("Mohr-Coulomb");
    }
    request.title = t.title;
    request.xTitle = *t.xTitle;
    request.yTitle = *t.yTitle;
    report_.AddSeriesChart(request);
    row_ = r + 2 + rows;
  }

  const ExcelExportInput& in_;
  const ReportValues& v_;
  CExcelReport& report_;
  int row_ = 22;
};

}  // namespace

bool GatherExcelExportInput(const CHoekBrownModel& model, int plotPointCount, ExcelExportInput& input) {
  if (!GatherReportValues(model, plotPointCount, input.values)) return false;
  input.labSig3 = model.LabSig3();
  input.labSig1 = model.LabSig1();
  input.labLeftOut = model.LabLeftOut();
  // An input used before may still hold an earlier fit or reason. The two fitted numbers need no
  // reset, as they are read only when labFit has rows.
  input.labFit.clear();
  input.labNoFit.clear();
  if (model.GetLabCount() > 0) {
    const LabFitResult fit = FitLabTests(model, std::nullopt, "");
    if (fit.fitted) {
      input.labFitMi = fit.statistics.mi;
      input.labFitSigci = fit.statistics.sigci;
      input.labFit = LabFitRows(fit.statistics, input.values.stressUnit);
    } else {
      input.labNoFit = "No fit: " + fit.reason;
    }
  }
  const AxisTitles titles = AxisTitlesOf(model);
  input.principalXTitle = titles.principalX;
  input.principalYTitle = titles.principalY;
  input.shearXTitle = titles.shearX;
  input.shearYTitle = titles.shearY;
  return true;
}

void WriteExcelExport(const ExcelExportInput& input, CExcelReport& report) {
  CWorkbookWriter(input, report).Write();
}

bool WriteExcelWorkbook(const ExcelExportInput& input, const std::string& path, std::string& error) {
  CXlsxReport workbook(path);
  WriteExcelExport(input, workbook);
  return workbook.Close(error);
}
