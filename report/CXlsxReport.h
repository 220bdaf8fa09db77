// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spreadsheet driver that writes an .xlsx workbook with libxlsxwriter: one
// worksheet "Sheet1" holding every cell and chart. Nothing reaches the disk
// until Close, which writes the whole file at the path given on construction;
// callers that must not lose an older file give a temporary path beside it and
// rename the result over the old one.

#include <string>

#include "report/CExcelReport.h"

struct lxw_workbook;
struct lxw_worksheet;

class CXlsxReport : public CExcelReport {
 public:
  explicit CXlsxReport(const std::string& path);
  // Without a successful Close nothing is written.
  ~CXlsxReport() override;

  void WriteText(const CCellRange& range, const std::string& text) override;

  // Writes the workbook. False, with the reason, when any earlier operation
  // failed (then nothing is written) or the file could not be written.
  bool Close(std::string& error);

 protected:
  void WriteNumberCells(const CCellRange& range, const std::string& text, double value) override;
  void WriteBlockValues(const CCellRange& range, const std::vector<double>& values) override;
  void AddChart(const ChartDrawing& chart) override;

 private:
  bool Usable(const CCellRange& range, const char* what);
  void Check(int lxwError, const char* what, const CCellRange& range);
  void Fail(const std::string& reason);

  std::string path_;
  lxw_workbook* workbook_ = nullptr;
  lxw_worksheet* worksheet_ = nullptr;
  std::string error_;  // the first failure; later operations are skipped
};
