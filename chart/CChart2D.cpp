// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/CChart2D.h"

#include "chart/CChartRenderer.h"
#include "chart/CTickEngine.h"
#include "chart/ChartMetrics.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The order left, right, top, bottom is also the order in which SetMargins fills margins_, so the
// two must change together.
int SideIndex(ChartSide side) {
  switch (side) {
    case ChartSide::Left: return 0;
    case ChartSide::Right: return 1;
    case ChartSide::Top: return 2;
    case ChartSide::Bottom: return 3;
  }
  // Reached just for a value outside the enumerators; it keeps the index inside margins_.
  return 0;
}

// Margins are clamped so that a bad value cannot push the plot area to absurd places.
constexpr int kMaxMargin = 100000;

// Rounds up so that text never loses a fraction of a pixel. The 1e-9 absorbs floating-point noise:
// 12.0000000001 stays 12, while 12.1 becomes 13. A negative size becomes 0.
int CeilPixels(double v) { return std::clamp(static_cast<int>(std::ceil(v - 1e-9)), 0, kMaxMargin); }

// Measures the formatted text, so decimals and a minus sign count towards the width. No ticks give
// 0.
double MaxLabelWidth(const QFontMetricsF& fm, const std::vector<double>& ticks, int decimals) {
  double w = 0.0;
  for (double t : ticks) w = std::max(w, fm.horizontalAdvance(CChart2D::FormatTickLabel(t, decimals)));
  return w;
}

}  // namespace

// --- Area and drawing ----------------------------------------------------------

void CChart2D::SetGeometry(const QRect& area, double dpi) {
  // Replacing NaN here also keeps the comparison below working, since NaN never equals itself and
  // would drop the layout on every call.
  if (!std::isfinite(dpi) || dpi < 1.0) dpi = CChartDevice::kDefaultDpi;
  // Repainting at the same place and resolution keeps the cached layout.
  if (area == area_ && dpi == dpi_) return;
  area_ = area;
  dpi_ = dpi;
  Invalidate();
}

// The area and the painter's resolution are stored, so later queries such as AxisScale or
// FrameBounds answer for the chart as last drawn.
void CChart2D::Draw(QPainter& painter, const QRect& area) {
  if (!painter.isActive()) return;
  SetGeometry(area, CChartDevice::EffectiveDpi(painter));
  CChartRenderer::Draw(painter, *this, Layout());
}

void CChart2D::Draw(QPainter& painter) { Draw(painter, area_); }

// --- Data ------------------------------------------------------------------------

void CChart2D::SetData(ChartLayer layer, const CChartData& data) {
  DataRef(layer) = data;
  // DataExtents reads the main layer alone, so new overlay or marks data moves neither scales nor
  // margins.
  if (layer == ChartLayer::Main) InvalidateData();
}

void CChart2D::ClearData(ChartLayer layer) { SetData(layer, CChartData()); }

const CChartData& CChart2D::Data(ChartLayer layer) const {
  switch (layer) {
    case ChartLayer::Overlay: return overlay_;
    case ChartLayer::Marks: return marks_;
    case ChartLayer::Main: break;
  }
  return main_;
}

// Gives write access without touching the caches: a caller that changes the main layer's points
// must call InvalidateData itself.
CChartData& CChart2D::DataRef(ChartLayer layer) {
  switch (layer) {
    case ChartLayer::Overlay: return overlay_;
    case ChartLayer::Marks: return marks_;
    case ChartLayer::Main: break;
  }
  return main_;
}

bool CChart2D::SetPoint(ChartLayer layer, int set, int index, double x, double y) {
  const bool ok = DataRef(layer).SetPoint(set, index, x, y);
  // A refused change leaves the data caches as they are.
  if (ok && layer == ChartLayer::Main) InvalidateData();
  return ok;
}

bool CChart2D::UnsetPoint(ChartLayer layer, int set, int index) {
  const bool ok = DataRef(layer).UnsetPoint(set, index);
  if (ok && layer == ChartLayer::Main) InvalidateData();
  return ok;
}

bool CChart2D::SetDataStyle(ChartLayer layer, int set, const ChartDataStyle& style) {
  return DataRef(layer).SetStyle(set, style);  // styles do not move the layout
}

ChartDataStyle CChart2D::DataStyle(ChartLayer layer, int set) const { return Data(layer).Style(set); }

// Computed on first use and kept until the main data changes, because each layout asks for it.
ChartExtents CChart2D::DataExtents() const {
  if (!extents_) extents_ = main_.Extents();
  return *extents_;
}

// --- Axes ------------------------------------------------------------------------

void CChart2D::SetAxisMin(ChartAxisId axis, double value) {
  AxisRef(axis).SetMin(value);
  Invalidate();
}

void CChart2D::SetAxisMax(ChartAxisId axis, double value) {
  AxisRef(axis).SetMax(value);
  Invalidate();
}

void CChart2D::SetAxisBounds(ChartAxisId axis, double min, double max) {
  AxisRef(axis).SetMin(min);
  AxisRef(axis).SetMax(max);
  Invalidate();
}

void CChart2D::SetAxisStep(ChartAxisId axis, double step) {
  AxisRef(axis).SetStep(step);
  Invalidate();
}

void CChart2D::SetAxisDecimals(ChartAxisId axis, int decimals) {
  AxisRef(axis).SetDecimals(decimals);
  Invalidate();
}

void CChart2D::SetAxisMinAuto(ChartAxisId axis) {
  AxisRef(axis).SetMinAuto();
  Invalidate();
}

void CChart2D::SetAxisMaxAuto(ChartAxisId axis) {
  AxisRef(axis).SetMaxAuto();
  Invalidate();
}

void CChart2D::SetAxisStepAuto(ChartAxisId axis) {
  AxisRef(axis).SetStepAuto();
  Invalidate();
}

void CChart2D::SetAxisDecimalsAuto(ChartAxisId axis) {
  AxisRef(axis).SetDecimalsAuto();
  Invalidate();
}

void CChart2D::ResetAxis(ChartAxisId axis) {
  AxisRef(axis).ResetScale();
  Invalidate();
}

// Returns scales and margins to automatic. The font, the top inset and the overlay Y range stay as
// set.
void CChart2D::ResetLayout() {
  xAxis_.ResetScale();
  yAxis_.ResetScale();
  SetMarginsAuto();
  Invalidate();
}

// The scale in use after automatic values are resolved, which depends on the current geometry;
// Axis() gives the settings behind it.
ChartScale CChart2D::AxisScale(ChartAxisId axis) const {
  return axis == ChartAxisId::X ? Layout().XScale() : Layout().YScale();
}

const CChartAxis& CChart2D::Axis(ChartAxisId axis) const { return axis == ChartAxisId::X ? xAxis_ : yAxis_; }

void CChart2D::SetAxisTitle(ChartAxisId axis, const QString& title) {
  if (Axis(axis).Title() == title) return;
  AxisRef(axis).SetTitle(title);
  Invalidate();  // a title takes room in the margin
}

// Grid lines take no room and LayoutFor does not read them, so the layout stays valid. The same
// goes for grid spacing and line width below.
void CChart2D::SetGridVisible(ChartAxisId axis, bool on) { AxisRef(axis).SetGridVisible(on); }

void CChart2D::SetAxisTicksVisible(ChartAxisId axis, bool on) {
  AxisRef(axis).SetTicksVisible(on);
  // Hiding ticks also removes the room for their labels from the margins.
  Invalidate();
}

void CChart2D::SetGridSpacing(ChartAxisId axis, double spacing) { AxisRef(axis).SetGridSpacing(spacing); }

void CChart2D::SetAxisLineWidth(ChartAxisId axis, double width) { AxisRef(axis).SetLineWidth(width); }

// Stored as given; LayoutFor decides whether the pair is usable and otherwise falls back to the Y
// axis range.
void CChart2D::SetOverlayYRange(double min, double max) {
  overlayYMin_ = min;
  overlayYMax_ = max;
  Invalidate();
}

void CChart2D::ResetOverlayYRange() {
  overlayYMin_.reset();
  overlayYMax_.reset();
  Invalidate();
}

// Reports the limit in use, which can differ from the one passed to SetOverlayYRange.
double CChart2D::OverlayYMin() const { return Layout().OverlayYMin(); }

double CChart2D::OverlayYMax() const { return Layout().OverlayYMax(); }

// --- Frame and margins -------------------------------------------------------------

void CChart2D::SetFont(const ChartFont& font) {
  if (font == font_) return;
  font_ = font;
  Invalidate();
}

void CChart2D::SetMargins(const QMargins& margins) {
  // The order follows SideIndex, not the left, top, right, bottom order of QMargins.
  margins_ = {std::clamp(margins.left(), 0, kMaxMargin), std::clamp(margins.right(), 0, kMaxMargin),
               std::clamp(margins.top(), 0, kMaxMargin), std::clamp(margins.bottom(), 0, kMaxMargin)};
  Invalidate();
}

// A fixed margin replaces the computed one outright, even where the labels need more room.
void CChart2D::SetMargin(ChartSide side, int pixels) {
  margins_[static_cast<std::size_t>(SideIndex(side))] = std::clamp(pixels, 0, kMaxMargin);
  Invalidate();
}

void CChart2D::SetMarginAuto(ChartSide side) {
  margins_[static_cast<std::size_t>(SideIndex(side))].reset();
  Invalidate();
}

void CChart2D::SetMarginsAuto() {
  for (auto& m : margins_) m.reset();
  Invalidate();
}

void CChart2D::SetTopInset(int pixels) {
  // Clamped before the comparison, so -3 on an inset of 0 counts as no change. The inset only
  // matters while the top margin is automatic.
  pixels = std::clamp(pixels, 0, kMaxMargin);
  if (pixels == topInset_) return;
  topInset_ = pixels;
  Invalidate();
}

QRectF CChart2D::FrameBounds() const { return CChartRenderer::FrameBounds(*this, Layout()); }

// Empty for an unknown id, and also when the renderer finds no box for the text.
std::optional<QRectF> CChart2D::TextAreaBounds(int id) const {
  const CChartTextArea* area = TextArea(id);
  if (!area) return std::nullopt;
  const std::optional<CChartRenderer::TextBox> box = CChartRenderer::FitTextArea(*this, Layout(), *area);
  if (!box) return std::nullopt;
  return box->rect;
}

// --- Text areas --------------------------------------------------------------------

int CChart2D::AddTextArea() {
  // Ids only count up, so a removed area's id is not handed out again. Text areas play no part in
  // LayoutFor, hence no Invalidate.
  const int id = nextTextArea_++;
  textAreas_.emplace(id, CChartTextArea());
  return id;
}

// Null for an unknown id. The pointer refers into textAreas_ and must not be used after
// RemoveTextArea for that id.
CChartTextArea* CChart2D::TextArea(int id) {
  const auto it = textAreas_.find(id);
  return it == textAreas_.end() ? nullptr : &it->second;
}

const CChartTextArea* CChart2D::TextArea(int id) const {
  const auto it = textAreas_.find(id);
  return it == textAreas_.end() ? nullptr : &it->second;
}

void CChart2D::RemoveTextArea(int id) { textAreas_.erase(id); }

// --- Layout ------------------------------------------------------------------------

const CChartLayout& CChart2D::Layout() const {
  // The reference belongs to the cache, so fetch it again after any setter that invalidates.
  if (!layout_) layout_ = LayoutFor(area_, dpi_);
  return *layout_;
}

// Works from the given area and resolution rather than the stored ones, and does not store the
// result. The order matters: vertical margins, Y scale, Y label width, then horizontal margins
// together with the X scale.
CChartLayout CChart2D::LayoutFor(const QRect& area, double dpi) const {
  const ChartMetrics m(font_, dpi);
  const ChartExtents ext = DataExtents();
  const bool xTitle = !xAxis_.Title().isEmpty();
  const bool yTitle = !yAxis_.Title().isEmpty();
  auto margin = [&](ChartSide side, double computed) {
    const auto& fixed = margins_[static_cast<std::size_t>(SideIndex(side))];
    return fixed ? *fixed : CeilPixels(computed);
  };

  // Top and bottom do not depend on the scales; the Y scale then follows the height.
  const int top = margin(ChartSide::Top, topInset_ + m.pad + m.labelHeight / 2);
  const bool xTicks = xAxis_.TicksVisible();
  const bool yTicks = yAxis_.TicksVisible();
  const int bottom = margin(ChartSide::Bottom, m.pad + (xTicks ? m.tick + m.labelGap + m.labelHeight : 0.0) +
                                                   (xTitle ? m.titleGap + m.labelHeight : 0.0));
  // At least one pixel, even when the margins exceed the area: height 40 with margins 30 and 25
  // gives 1, not -15.
  const int plotHeight = std::max(1, area.height() - top - bottom);
  const ChartScale y = yAxis_.Resolve(ext.yMin, ext.yMax, ext.valid, plotHeight / m.unit);
  // Needs the resolved Y scale, since its step and decimals decide which labels exist and how wide
  // they are.
  const double yLabels =
      yTicks ? MaxLabelWidth(m.fm, CTickEngine::Ticks(y.min, y.max, y.step), y.decimals) + m.labelGap + m.tick : 0.0;
  const double leftForY = m.pad + (yTitle ? m.labelHeight + m.titleGap : 0.0) + yLabels;

  // Left and right also hold half of the outermost X labels, which depend on the
  // X scale, which depends on the width: a few passes settle it.
  int left = margin(ChartSide::Left, leftForY);
  int right = margin(ChartSide::Right, m.pad);
  ChartScale x;
  // The limit matters because a new margin can change the step and labels, which can change the
  // margin again.
  for (int pass = 0; pass < 3; ++pass) {
    const int plotWidth = std::max(1, area.width() - left - right);
    x = xAxis_.Resolve(ext.xMin, ext.xMax, ext.valid, plotWidth / m.unit);
    const std::vector<double> ticks = CTickEngine::Ticks(x.min, x.max, x.step);
    double overLeft = 0.0;
    double overRight = 0.0;
    if (xTicks && !ticks.empty()) {
      // Pixels per data unit, with the first and last pixel columns standing for min and max: 401
      // pixels over 0 to 10 give 40.
      const double perUnit = (plotWidth - 1) / (x.max - x.min);
      // How far the first label, centred on its tick, sticks out past the plot's left edge. A
      // 30-pixel label on a tick 4 pixels inside sticks out by 15 - 4 = 11; a negative result
      // means it fits.
      overLeft = m.fm.horizontalAdvance(FormatTickLabel(ticks.front(), x.decimals)) / 2 -
                 (ticks.front() - x.min) * perUnit;
      overRight = m.fm.horizontalAdvance(FormatTickLabel(ticks.back(), x.decimals)) / 2 -
                  (x.max - ticks.back()) * perUnit;
    }
    const int newLeft = margin(ChartSide::Left, std::max(leftForY, m.pad + overLeft));
    // A label that fits gives a negative overhang, which must not eat into the padding. On the
    // left, leftForY already sets that lower limit.
    const int newRight = margin(ChartSide::Right, m.pad + std::max(0.0, overRight));
    if (newLeft == left && newRight == right) break;
    left = newLeft;
    right = newRight;
  }

  CChartLayout layout(area, QMargins(left, top, right, bottom), dpi);
  // The last pass may have moved the margins after resolving X, so X is resolved once more for the
  // final plot width.
  x = xAxis_.Resolve(ext.xMin, ext.xMax, ext.valid, layout.PlotArea().width() / m.unit);
  double overlayMin = overlayYMin_.value_or(y.min);
  double overlayMax = overlayYMax_.value_or(y.max);
  // An unusable pair is dropped as a whole, even if only one end was set.
  if (!CTickEngine::IsUsableSpan(overlayMin, overlayMax)) {
    overlayMin = y.min;
    overlayMax = y.max;
  }
  layout.SetScales(x, y, overlayMin, overlayMax);
  return layout;
}

QString CChart2D::FormatTickLabel(double value, int decimals) {
  decimals = std::clamp(decimals, 0, CTickEngine::kMaxDecimals);
  QString text = QString::number(value, 'f', decimals);
  // A small negative value can round to zero: -0.001 with 2 decimals gives "-0.00", shown as
  // "0.00". Other negatives get the typographic minus U+2212 in place of the hyphen.
  if (text.startsWith(QLatin1Char('-'))) {
    const bool allZero = std::all_of(text.begin() + 1, text.end(), [](QChar c) {
      return c == QLatin1Char('0') || c == QLatin1Char('.');
    });
    text = allZero ? text.mid(1) : QChar(0x2212) + text.mid(1);
  }
  return text;
}
