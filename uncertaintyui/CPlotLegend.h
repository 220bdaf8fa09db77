// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A legend box for the uncertainty plots: one row per entry, a sample of the
// line (or a filled swatch) and its label, in the chart's font at the chart's
// resolution. Pen widths are pixels at 96 dpi, as the chart's styles are.

#include <QBrush>
#include <QPen>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <vector>

class CChart2D;
class QPainter;

class CPlotLegend {
 public:
  void Clear() { entries_.clear(); }
  void AddLine(const QString& label, const QPen& pen);
  void AddSwatch(const QString& label, const QBrush& brush, const QPen& edge);
  bool IsEmpty() const { return entries_.empty(); }
  // Entries side by side in one row instead of one above the other.
  void SetInOneRow(bool on) { oneRow_ = on; }

  // The box's size in the pixels of the chart's layout.
  QSizeF Size(const CChart2D& chart) const;
  // The box with its top-left corner at `at`.
  void Draw(QPainter& painter, const CChart2D& chart, const QPointF& at) const;
  // Inside the chart's plot area, in one of its corners.
  void DrawInCorner(QPainter& painter, const CChart2D& chart, Qt::Corner corner) const;

 private:
  struct Entry {
    QString label;
    QPen pen;
    QBrush brush;  // Qt::NoBrush: a line sample
  };
  double EntryWidth(const Entry& entry, double unit, const class QFontMetricsF& fm) const;

  std::vector<Entry> entries_;
  bool oneRow_ = false;
};
