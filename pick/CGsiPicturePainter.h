// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing pieces both GSI chart pictures share: the palette and fonts, grid
// lines on whole pixels, text fitted into a box, the surface-condition headings with
// their roughness profiles, the iso-GSI lines with their labels, the hatched cells
// where GSI does not apply and the captioned arrows. Everything is in chart pixels.

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

#include "pick/GsiChart.h"

class QPainter;

class CGsiPicturePainter {
 public:
  // The colour of the iso-GSI lines and their labels; nothing else in a picture is blue.
  static QColor IsoLineColour();
  static QColor HeaderColour();
  static QColor PanelColour();
  static QColor InkColour();

  explicit CGsiPicturePainter(QPainter& painter) : painter_(painter) {}

  static QFont Font(int pixels, bool bold = false, bool italic = false);

  void Fill(const QRectF& box, const QColor& colour);
  // A one-pixel line on pixel row y from column x1 to x2 (both drawn), and the same upright.
  void HorizontalRule(int y, int x1, int x2);
  void VerticalRule(int x, int y1, int y2);

  // One paragraph of a text block.
  struct Paragraph {
    QString text;
    bool bold = false;
    bool italic = false;
  };
  // Draws paragraphs one below the other, word-wrapped inside box and placed by
  // alignment; the font shrinks a pixel at a time (down to minPixels) until the block
  // fits. Returns the pixel size used.
  int DrawParagraphs(const QRectF& box, const std::vector<Paragraph>& paragraphs, int pixels, int minPixels,
                     Qt::Alignment alignment);
  // One line of text fitted the same way.
  int DrawFitted(const QRectF& box, const QString& text, int pixels, int minPixels, bool bold,
                 Qt::Alignment alignment, bool italic = false);

  // The five surface-condition column headings between top and bottom: the quality
  // word and under it a profile of the joint surface, rough to clay-filled.
  void DrawSurfaceHeadings(const std::vector<int>& columnBounds, int top, int bottom);
  // A profile of a joint surface for column 0 (very rough) to 4 (soft clay filling).
  void DrawSurfaceProfile(int column, const QRectF& box);

  // Every iso-line of the chart as tabled, clipped to the field.
  void DrawIsoLines(const GsiChart& chart, const QRectF& field);
  // Labels the lines whose GSI is a multiple of 10 where they cross the straight path
  // from `from` to `to` (moved along the line off any grid rule), each on a white
  // ground that interrupts its line.
  void DrawIsoLabels(const GsiChart& chart, const QPointF& from, const QPointF& to,
                     const std::vector<int>& columnBounds, const std::vector<int>& rowBounds);
  // A cell of the chart record where GSI does not apply, its edges snapped to the
  // nearest grid lines: hatched and marked "N/A", one cell across the columns it spans.
  void DrawNotApplicable(const PixelRect& cell, const std::vector<int>& columnBounds,
                         const std::vector<int>& rowBounds);

  // An arrow from `from` to `to` with a filled head at `to`.
  void DrawArrow(const QPointF& from, const QPointF& to);
  // A caption centred in box with an arrow on either side of it pointing along the
  // box: to the right (horizontal) or downward (vertical, the caption turned).
  void DrawArrowCaption(const QRectF& box, const QString& caption, Qt::Orientation orientation, int pixels);

 private:
  QPainter& painter_;
};
