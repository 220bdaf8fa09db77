// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture that compares analyses, for any device: the failure envelopes of
// every analysis on shared axes, as major against minor principal stress and as
// shear against normal stress side by side, each in its own line
// (ComparisonPalette.h), over a table whose rows name the analyses beside the
// line that draws them (the legend) and their files, with their inputs (sigci,
// GSI, mi, D, the application) and then mb, s, a, c, phi, sigcm and Em.
//
// Stresses are shown in the unit system of the first analysis; an analysis in
// another is converted with the model's unit factors, and its row says so.
// Like the plot scene, it is laid out for a size and resolution it is given
// (Layout) and drawn with Draw; the window, quarzel-cli and picture exports
// lay out scenes of their own. It reads the documents and changes nothing.

#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include "compare/ComparisonPalette.h"
#include "chart/CChart2D.h"
#include "report/ReportValues.h"

class CTessaraDoc;
class DisplaySettings;
class QPainter;

// One analysis of a comparison: the document, shared so it lives while it is
// drawn, and its file's name (the untitled name of an unsaved one), shown
// beside its title and in its place when the title is empty.
struct ComparedAnalysis {
  std::shared_ptr<CTessaraDoc> document;
  QString name;
};

class CCompareScene {
 public:
  // One row of the table, in the common unit system.
  struct Row {
    QString legend;  // the title (or name), and the unit it was converted from
    QString file;    // the analysis's name
    ReportValues values;
    ComparisonStyle style;
  };

  // settings must outlive the scene.
  explicit CCompareScene(const DisplaySettings* settings);

  void SetAnalyses(std::vector<ComparedAnalysis> analyses);
  const DisplaySettings* Settings() const { return settings_; }
  const std::vector<ComparedAnalysis>& Analyses() const { return analyses_; }

  // The picture's size in pixels and its resolution (dots per inch, for the fonts).
  void Layout(const QSize& size, double dpi);
  const QSize& Size() const { return size_; }
  double Dpi() const { return dpi_; }

  // Reads every analysis again: after a change of any of them or of the settings.
  void Replot();
  // Paints the whole picture with its top-left corner at the painter's origin.
  void Draw(QPainter& painter);

  // The unit system the picture shows (that of the first analysis; MPa without one).
  int Units() const { return units_; }
  const std::vector<Row>& Rows() const { return rows_; }
  const CChart2D& PrincipalChart() const { return principal_; }
  const CChart2D& ShearChart() const { return shear_; }
  // The table's text as it is drawn: the header, and the cells of a row
  // (legend, file, the inputs, then the results), after the display settings.
  QStringList TableHeader() const;
  QStringList TableCells(const Row& row) const;
  // Where the table is drawn, below the charts.
  const QRect& TableArea() const { return tableArea_; }
  // The rows the table has room for; when some are left out, its last line says
  // how many.
  int ShownRows() const { return shownRows_; }

 private:
  void LayoutParts();
  void DrawTitle(QPainter& painter);
  void DrawTable(QPainter& painter);
  ChartFont Font(double scale) const;

  const DisplaySettings* settings_;
  std::vector<ComparedAnalysis> analyses_;
  std::vector<Row> rows_;
  int units_ = 0;
  QSize size_{800, 600};
  double dpi_ = 96.0;
  CChart2D principal_;
  CChart2D shear_;
  QRect titleArea_;
  QRect tableArea_;
  int shownRows_ = 0;
};
