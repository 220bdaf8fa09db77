// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The statistics of a laboratory fit as rows of named values: one home for
// how quarzel-cli fit prints them (text, CSV, JSON) and how the workbook's lab
// section lists them. Each row has a machine name (CSV, JSON, text) and a
// label (the workbook):
//   n           "Tests used"                          count of tests fitted
//   r2          "r² of (sig1-sig3)² on sig3"          coefficient of determination
//   rmse        "RMS deviation of sig1"               stress unit
//   mi_low, mi_high         "mi 95 % range"           when there are ranges
//   sigci_low, sigci_high   "sigci 95 % range"        when there are ranges and sigci was fitted
//   ranges      "95 % ranges"                         text, why there are none, when there are none
//   outliers    "Possible outliers"                   text: test numbers from 1 ("3, 7") or "none"

#include <string>
#include <vector>

#include "report/ResultTable.h"

struct LabFitStatistics;

struct LabFitRow {
  const char* name;
  const char* label;
  bool isText;
  double number;
  std::string text;
  std::string unit;
};

std::vector<LabFitRow> LabFitRows(const LabFitStatistics& statistics, const std::string& stressUnit);
// mi and sigci, then the rows above, as the fit command's --format tables.
ValueTable LabFitValueTable(const LabFitStatistics& statistics, const std::string& stressUnit);
// The rows above as "name\tvalue\n" lines, numbers as ShortestNumber writes them.
std::string LabFitRowsText(const LabFitStatistics& statistics, const std::string& stressUnit);
// Test numbers from 1, comma-separated ("3, 7"), or "none".
std::string LabTestNumbersText(const std::vector<int>& indices);
