// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spreadsheet export of a plot view: the analysis with the tables and
// charts of the plots the view shows, written as an .xlsx workbook where the
// user chooses, then opened in the desktop's spreadsheet program.

#include <QString>

class CPlotScene;
class QWidget;

class CWorkbookExport {
 public:
  static constexpr const char* kCaption = "Export Data to Excel";
  static constexpr const char* kFilter = "Excel Workbook (*.xlsx)";

  // Gathers the report values (nothing at all happens for an application the
  // report does not know), asks where to save with `DefaultPath(documentFile)`
  // proposed, writes the workbook through the safe file writer and opens it.
  // A failed write is reported with its reason and leaves an older file as it
  // was; when nothing opens the workbook a message says where it was saved.
  // True when the workbook was written.
  static bool Export(QWidget* parent, const CPlotScene& scene, const QString& documentFile);

  // Writes the workbook of the scene's plots at path; false with the reason.
  static bool Write(const CPlotScene& scene, const QString& path, QString& error);

  // The document's file with the extension .xlsx, as CSaveFileDialog::ProposedPath
  // proposes it.
  static QString DefaultPath(const QString& documentFile);
};
