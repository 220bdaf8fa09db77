// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A box of text lines anchored at a point in data coordinates (the main layer's).
// The box's corner sits on the anchor, below-right or above-left of it.
#include "chart/ChartEnums.h"
#include "chart/ChartFont.h"

#include <QChar>
#include <QColor>
#include <QRectF>
#include <QStringList>

#include <optional>
#include <vector>

class CChartTextArea {
 public:
  void SetAnchor(double x, double y) {
    x_ = x;
    y_ = y;
  }
  double AnchorX() const { return x_; }
  double AnchorY() const { return y_; }

  void SetPlacement(TextPlacement placement) { placement_ = placement; }
  TextPlacement Placement() const { return placement_; }

  // No lines: nothing is drawn.
  void SetLines(const QStringList& lines) { lines_ = lines; }
  void ClearLines() { lines_.clear(); }
  const QStringList& Lines() const { return lines_; }

  void SetVisible(bool on) { visible_ = on; }
  bool IsVisible() const { return visible_; }

  void SetBackground(const QColor& c) { background_ = c; }
  const QColor& Background() const { return background_; }
  void SetTextColor(const QColor& c) { textColor_ = c; }
  const QColor& TextColor() const { return textColor_; }
  // Border colour and width (pixels at 96 dpi; 0 = none).
  void SetBorder(const QColor& c, double width) {
    borderColor_ = c;
    borderWidth_ = width;
  }
  const QColor& BorderColor() const { return borderColor_; }
  double BorderWidth() const { return borderWidth_; }

  // Distance from the anchor to the box's corner, along both axes (pixels at 96 dpi).
  void SetGap(double pixels) { gap_ = pixels; }
  double Gap() const { return gap_; }

  // Shift the box into the plot area where it would cross an edge (a readout near
  // an axis stays whole); off by default.
  void SetKeepInPlotArea(bool on) { keepInPlotArea_ = on; }
  bool KeepInPlotArea() const { return keepInPlotArea_; }

  // Rectangles in the chart's pixel coordinates that the box keeps clear of (what
  // its owner draws over the chart): when its own place would cover one, the box
  // takes the nearest free place in the plot area. Used with KeepInPlotArea.
  void SetKeepOut(const std::vector<QRectF>& rects) { keepOut_ = rects; }
  const std::vector<QRectF>& KeepOut() const { return keepOut_; }

  // A line wider than the plot area is broken after this character (none by
  // default); when even the broken lines do not fit, the text is made smaller.
  // Used with KeepInPlotArea.
  void SetBreakAfter(QChar c) { breakAfter_ = c; }
  const std::optional<QChar>& BreakAfter() const { return breakAfter_; }

  // Own font; without one the chart's font is used.
  void SetFont(const ChartFont& font) { font_ = font; }
  void UseChartFont() { font_.reset(); }
  const std::optional<ChartFont>& Font() const { return font_; }

 private:
  double x_ = 0.0;
  double y_ = 0.0;
  TextPlacement placement_ = TextPlacement::BelowRight;
  QStringList lines_;
  bool visible_ = true;
  QColor background_ = Qt::white;
  QColor textColor_ = Qt::black;
  QColor borderColor_ = QColor(0x60, 0x60, 0x60);
  double borderWidth_ = 1.0;
  double gap_ = 0.0;
  bool keepInPlotArea_ = false;
  std::vector<QRectF> keepOut_;
  std::optional<QChar> breakAfter_;
  std::optional<ChartFont> font_;
};
