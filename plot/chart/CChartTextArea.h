#pragma once
// A box of text lines anchored at a point in data coordinates (the main layer's).
// The box's corner sits on the anchor, below-right or above-left of it.
#include "plot/chart/ChartEnums.h"
#include "plot/chart/ChartFont.h"

#include <QColor>
#include <QStringList>

#include <optional>

class CChartTextArea {
 public:
  void SetAnchor(double x, double y) {
    m_x = x;
    m_y = y;
  }
  double AnchorX() const { return m_x; }
  double AnchorY() const { return m_y; }

  void SetPlacement(TextPlacement placement) { m_placement = placement; }
  TextPlacement Placement() const { return m_placement; }

  // No lines: nothing is drawn.
  void SetLines(const QStringList& lines) { m_lines = lines; }
  void ClearLines() { m_lines.clear(); }
  const QStringList& Lines() const { return m_lines; }

  void SetVisible(bool on) { m_visible = on; }
  bool IsVisible() const { return m_visible; }

  void SetBackground(const QColor& c) { m_background = c; }
  const QColor& Background() const { return m_background; }
  void SetTextColor(const QColor& c) { m_textColor = c; }
  const QColor& TextColor() const { return m_textColor; }
  // Border colour and width (pixels at 96 dpi; 0 = none).
  void SetBorder(const QColor& c, double width) {
    m_borderColor = c;
    m_borderWidth = width;
  }
  const QColor& BorderColor() const { return m_borderColor; }
  double BorderWidth() const { return m_borderWidth; }

  // Distance from the anchor to the box's corner, along both axes (pixels at 96 dpi).
  void SetGap(double pixels) { m_gap = pixels; }
  double Gap() const { return m_gap; }

  // Shift the box into the plot area where it would cross an edge (a readout near
  // an axis stays whole); off by default.
  void SetKeepInPlotArea(bool on) { m_keepInPlotArea = on; }
  bool KeepInPlotArea() const { return m_keepInPlotArea; }

  // Own font; without one the chart's font is used.
  void SetFont(const ChartFont& font) { m_font = font; }
  void UseChartFont() { m_font.reset(); }
  const std::optional<ChartFont>& Font() const { return m_font; }

 private:
  double m_x = 0.0;
  double m_y = 0.0;
  TextPlacement m_placement = TextPlacement::BelowRight;
  QStringList m_lines;
  bool m_visible = true;
  QColor m_background = Qt::white;
  QColor m_textColor = Qt::black;
  QColor m_borderColor = QColor(0x60, 0x60, 0x60);
  double m_borderWidth = 1.0;
  double m_gap = 0.0;
  bool m_keepInPlotArea = false;
  std::optional<ChartFont> m_font;
};
