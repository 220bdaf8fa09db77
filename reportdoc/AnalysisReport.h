// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The analysis report: a document to hand in, for one analysis or several, as
// PDF, ODF text (.odt) or one self-contained HTML file.
//
// A report has a title block (the project title, the file, the date when asked,
// and the author, company, project number and logo of the report settings),
// then, with several analyses, a comparison section (the comparison table and
// figure), then one section per analysis: the inputs with their units and the
// application with its depth rule and sig3max, the method (the generalised
// Hoek-Brown criterion of 2002, its equations as text), the results in the one
// table of result formats, both plots as the plot scene draws them with the
// display settings given (grayscale when on), the laboratory tests and their
// fit when the analysis has tests, the modulus estimates when asked, the
// uncertainty run when asked; and the references last.
//
// The same request gives the same bytes on every run: no time stamp is
// written unless a date is asked for, and the date is SOURCE_DATE_EPOCH's when
// that is set (ReportDate). The file is written through the safe writer.
//
// Usage:
//   ReportRequest request;
//   request.analyses.push_back({doc, "north.qzl"});   // doc: a shared CTessaraDoc
//   request.settings.author = "A. Engineer";
//   request.modulus = true;
//   std::string error;
//   if (!WriteReport(request, "north.pdf", ReportFormat::kPdf, error)) ... show error
//
// Needs a QGuiApplication (fonts, pictures); widgets are never made.

#include <QImage>
#include <QPageSize>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "settings/DisplaySettings.h"
#include "uncertainty/UncertaintyRun.h"

class CTessaraDoc;

enum class ReportFormat { kPdf, kOdt, kHtml };

// The format a report path's suffix names (.pdf, .odt, .html or .htm, in any
// case); nullopt for any other.
std::optional<ReportFormat> ReportFormatOfPath(const std::string& path);

// Who the report is by, as File > Report Settings keeps it. Empty fields are
// left out of the title block; a null logo shows none.
struct ReportSettings {
  QString author;
  QString company;
  QString projectNumber;
  QImage logo;
};

// One analysis of the report.
struct ReportAnalysis {
  std::shared_ptr<CTessaraDoc> document;
  QString file;  // the name shown for it (the file's name, or the window's)
  // The uncertainty run's settings (the dialog's last run, or the command
  // line's distributions); the section is written only when the request asks
  // for it and these are given.
  std::optional<UncertaintySettings> uncertainty;
};

struct ReportRequest {
  std::vector<ReportAnalysis> analyses;  // one section each; with two or more, a comparison first
  QString title;                         // the report's title; empty: the first analysis's project title
  ReportSettings settings;
  DisplaySettings display;  // the plots' colours, fonts, point count and grayscale
  QPageSize::PageSizeId paper = QPageSize::A4;  // PDF pages (A4 or Letter as Page Setup or --paper gives)
  bool date = false;         // write the date in the title block
  bool modulus = false;      // the modulus estimates (Hoek and Diederichs 2006) beside Em
  bool uncertainty = false;  // the uncertainty section of each analysis that has settings
};

// The date a report shows when a date is asked: SOURCE_DATE_EPOCH (seconds
// since 1970, UTC) when set to a whole number, else today's date; ISO form
// "2027-01-05".
QString ReportDate();

// Writes the report of `request` to `path` in `format`. False with the reason
// in `error` ("no analysis to report", an analysis whose results are not
// finite, the uncertainty run's refusal, the writer's system error); the old
// file is then untouched.
bool WriteReport(const ReportRequest& request, const std::string& path, ReportFormat format, std::string& error);

// The report's bytes, as WriteReport writes them (for tests and the benchmark).
bool ReportBytes(const ReportRequest& request, ReportFormat format, std::string& bytes, std::string& error);
