// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One 2-D XY chart, drawn with QPainter into any paint device (widget, QImage,
// printer). It is not a widget: its owner gives it an area and draws it with
// Draw(); see CChartWidget for a widget.
//
// Axis scales, ticks, decimals and margins are automatic until set explicitly and
// are resolved lazily for the current area, so reading them back gives what the
// next Draw() at that area uses, and data<->pixel mapping agrees with the drawing.
#include "chart/CChartAxis.h"
#include "chart/CChartData.h"
#include "chart/CChartDevice.h"
#include "chart/CChartLayout.h"
#include "chart/CChartTextArea.h"
#include "chart/ChartEnums.h"
#include "chart/ChartExtents.h"
#include "chart/ChartFont.h"
#include "chart/ChartPick.h"
#include "chart/ChartScale.h"

#include <QColor>
#include <QMargins>
#include <QPointF>
#include <QRect>
#include <QString>

#include <array>
#include <map>
#include <optional>

class QPainter;

class CChart2D {
 public:
  CChart2D() = default;

  // --- Area -----------------------------------------------------------------
  // The area the chart is laid out in, in pixels of the coordinate system it will be
  // drawn in, and that system's resolution (for font points and 96-dpi lengths).
  void SetGeometry(const QRect& area, double dpi = CChartDevice::kDefaultDpi);
  const QRect& Geometry() const { return area_; }
  double Dpi() const { return dpi_; }

  // --- Drawing --------------------------------------------------------------
  // Draws at area; the area and the painter's effective resolution become the
  // chart's geometry, so later mapping queries match what was drawn.
  void Draw(QPainter& painter, const QRect& area);
  // Draws at the current geometry.
  void Draw(QPainter& painter);

  // --- Data -----------------------------------------------------------------
  void SetData(ChartLayer layer, const CChartData& data);
  void ClearData(ChartLayer layer);
  const CChartData& Data(ChartLayer layer) const;
  // Editing in place; false for an index out of range.
  bool SetPoint(ChartLayer layer, int set, int index, double x, double y);
  bool UnsetPoint(ChartLayer layer, int set, int index);
  bool SetDataStyle(ChartLayer layer, int set, const ChartDataStyle& style);
  ChartDataStyle DataStyle(ChartLayer layer, int set) const;
  // Least and greatest X and Y over the set points of the main layer.
  ChartExtents DataExtents() const;

  // --- Axes -----------------------------------------------------------------
  void SetAxisMin(ChartAxisId axis, double value);
  void SetAxisMax(ChartAxisId axis, double value);
  void SetAxisBounds(ChartAxisId axis, double min, double max);
  void SetAxisStep(ChartAxisId axis, double step);
  void SetAxisDecimals(ChartAxisId axis, int decimals);
  void SetAxisMinAuto(ChartAxisId axis);
  void SetAxisMaxAuto(ChartAxisId axis);
  void SetAxisStepAuto(ChartAxisId axis);
  void SetAxisDecimalsAuto(ChartAxisId axis);
  // Min, max, step and decimals of one axis automatic again.
  void ResetAxis(ChartAxisId axis);
  // Both axes and all four margins automatic: the state after the reset switches.
  void ResetLayout();

  // Resolved values for the current geometry (explicit or automatic).
  ChartScale AxisScale(ChartAxisId axis) const;
  double AxisMin(ChartAxisId axis) const { return AxisScale(axis).min; }
  double AxisMax(ChartAxisId axis) const { return AxisScale(axis).max; }
  double AxisStep(ChartAxisId axis) const { return AxisScale(axis).step; }
  int AxisDecimals(ChartAxisId axis) const { return AxisScale(axis).decimals; }
  // The settings as given (which parts are explicit, title, grid, width).
  const CChartAxis& Axis(ChartAxisId axis) const;

  void SetAxisTitle(ChartAxisId axis, const QString& title);
  void SetGridVisible(ChartAxisId axis, bool on);
  // Grid line distance in data units; 0 = at every tick.
  void SetGridSpacing(ChartAxisId axis, double spacing);
  // Axis line width in pixels at 96 dpi.
  void SetAxisLineWidth(ChartAxisId axis, double width);
  // Tick marks and labels of one axis; hidden ones take no margin either.
  void SetAxisTicksVisible(ChartAxisId axis, bool on);

  // Y range of the overlay layer (X is shared); automatic = the Y axis's range.
  void SetOverlayYRange(double min, double max);
  void ResetOverlayYRange();
  double OverlayYMin() const;
  double OverlayYMax() const;

  // --- Frame ----------------------------------------------------------------
  void SetFont(const ChartFont& font);
  const ChartFont& Font() const { return font_; }
  // Frame the whole plot area (the axes are always drawn).
  void SetPlotBorder(bool on) { border_ = on; }
  bool PlotBorder() const { return border_; }
  // A band at the top of the area that the chart leaves empty (pixels), for what
  // its owner draws there: the automatic top margin starts below it and the axis
  // titles stay out of it.
  void SetTopInset(int pixels);
  int TopInset() const { return topInset_; }
  // Fill of the whole area; transparent leaves what is beneath.
  void SetBackground(const QColor& c) { background_ = c; }
  const QColor& Background() const { return background_; }
  void SetAxisColor(const QColor& c) { axisColor_ = c; }
  const QColor& AxisColor() const { return axisColor_; }
  void SetGridColor(const QColor& c) { gridColor_ = c; }
  const QColor& GridColor() const { return gridColor_; }

  // --- Margins (pixels between the area's edges and the plot area) ----------
  void SetMargins(const QMargins& margins);
  void SetMargin(ChartSide side, int pixels);
  void SetMarginAuto(ChartSide side);
  void SetMarginsAuto();
  // Resolved margins for the current geometry.
  QMargins Margins() const { return Layout().Margins(); }
  QRect PlotArea() const { return Layout().PlotArea(); }
  // Where the plot area, the axes, their ticks, labels and titles are drawn.
  QRectF FrameBounds() const;

  // --- Text areas -------------------------------------------------------------
  // Returns an id, valid until the area is removed.
  int AddTextArea();
  // Null for an unknown id. Text areas do not affect the layout; edit them freely.
  CChartTextArea* TextArea(int id);
  const CChartTextArea* TextArea(int id) const;
  void RemoveTextArea(int id);
  const std::map<int, CChartTextArea>& TextAreas() const { return textAreas_; }
  // Where a text area is drawn at the current geometry; empty when it is not.
  std::optional<QRectF> TextAreaBounds(int id) const;

  // --- Mapping ------------------------------------------------------------------
  std::optional<QPointF> DataToPixel(double x, double y, ChartLayer layer = ChartLayer::Main) const {
    return Layout().DataToPixel(x, y, layer);
  }
  std::optional<ChartPick> PixelToData(const QPointF& pixel, ChartLayer layer = ChartLayer::Main) const {
    return Layout().PixelToData(pixel, layer);
  }
  // The layout for the current geometry (cached), or for any other area.
  const CChartLayout& Layout() const;
  CChartLayout LayoutFor(const QRect& area, double dpi) const;

  // A tick label: value with decimals, a true minus sign, never "-0".
  static QString FormatTickLabel(double value, int decimals);

 private:
  CChartAxis& AxisRef(ChartAxisId axis) { return axis == ChartAxisId::X ? xAxis_ : yAxis_; }
  CChartData& DataRef(ChartLayer layer);
  void Invalidate() { layout_.reset(); }
  void InvalidateData() {
    extents_.reset();
    layout_.reset();
  }

  QRect area_{0, 0, 640, 480};
  double dpi_ = CChartDevice::kDefaultDpi;
  CChartData main_;
  CChartData overlay_;
  CChartData marks_;
  CChartAxis xAxis_;
  CChartAxis yAxis_;
  std::optional<double> overlayYMin_;
  std::optional<double> overlayYMax_;
  ChartFont font_;
  bool border_ = false;
  int topInset_ = 0;
  QColor background_ = Qt::white;
  QColor axisColor_ = QColor(0x20, 0x20, 0x20);
  QColor gridColor_ = QColor(0xD4, 0xD4, 0xD4);
  // Left, right, top, bottom; empty = automatic.
  std::array<std::optional<int>, 4> margins_{};
  std::map<int, CChartTextArea> textAreas_;
  int nextTextArea_ = 1;

  mutable std::optional<ChartExtents> extents_;
  mutable std::optional<CChartLayout> layout_;
};
