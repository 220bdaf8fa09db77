// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The workbook of the data report: the values of one analysis cell by cell,
// then the laboratory tests and the failure envelopes of the charts shown, each
// as a table with its scatter chart. It writes only through CExcelReport, so
// the same layout goes to the .xlsx writer or to a recording driver.

#include <string>
#include <vector>

#include "report/LabFitTable.h"
#include "report/ReportValues.h"

class CExcelReport;
class CHoekBrownModel;

// Everything the layout reads. From the analysis: the report snapshot (its
// envelopeCount is the plot view's point count less one) and the laboratory
// pairs. From the plot view: which charts it shows, whether it draws the
// Mohr-Coulomb line, and the axis titles its two charts hold.
struct ExcelExportInput {
  ReportValues values;
  std::vector<double> labSig3, labSig1;  // pair i is (labSig3[i], labSig1[i])
  // The fit of mi and sigci to the tests used, as rows beside the tests
  // (LabFitTable.h), or why there is none; the tests left out, marked in the table.
  std::vector<bool> labLeftOut;
  double labFitMi = 0, labFitSigci = 0;
  std::vector<LabFitRow> labFit;
  std::string labNoFit;

  bool showPrincipal = true;  // principal-stress chart shown
  bool showShear = true;      // normal-shear chart shown
  bool mcOverlay = false;     // Mohr-Coulomb line drawn
  std::string principalXTitle, principalYTitle;
  std::string shearXTitle, shearYTitle;
};

// Fills the values and the laboratory pairs from the model (fitting its
// Mohr-Coulomb line on the way, as GatherReportValues does, and mi and sigci
// to the tests used, with the fit's statistics) and the axis
// titles the plot view gives its charts; the plot flags keep their defaults.
// False, with nothing to export, for an application outside 0..3.
bool GatherExcelExportInput(const CHoekBrownModel& model, int plotPointCount, ExcelExportInput& input);

// Writes the workbook through the driver. The envelope tables have
// values.envelopeCount + 1 rows: the tension point, then the envelope of
// values.envelopeCount points that the model itself builds from sigci, mb, s,
// a and sig3max.
void WriteExcelExport(const ExcelExportInput& input, CExcelReport& report);

// The workbook written by the .xlsx driver at path, whole when it closes;
// false with the reason. Callers that must keep an older file give a
// temporary path beside it (the safe file writer's).
bool WriteExcelWorkbook(const ExcelExportInput& input, const std::string& path, std::string& error);
