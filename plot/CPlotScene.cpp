// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/CPlotScene.h"

#include "commands/CommandIds.h"
#include "document/CTessaraDoc.h"
#include "model/CFailureEnvelope.h"
#include "plot/CProjectDataPainter.h"
#include "plot/ColorRef.h"
#include "plot/LabTestMarks.h"
#include "plot/PlotMath.h"
#include "plot/PlotZoom.h"
#include "report/AxisTitles.h"
#include "report/ChartRects.h"
#include "report/ReportValues.h"
#include "settings/DisplaySettings.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Mogi's line sigma1 = 3.4 sigma3 (Mogi 1966), drawn as sigma3 = sigma1 / 3.4.
constexpr double kMogiFactor = 0.29411764705882354;

ChartDataStyle EnvelopeStyle(std::uint32_t color, int width, LinePattern pattern = LinePattern::Solid) {
  ChartDataStyle style;
  style.pattern = pattern;
  style.lineColor = FromColorRef(color);
  style.pointColor = style.lineColor;
  style.lineWidth = width;
  style.point = PointStyle::None;
  return style;
}

// One data set of an envelope: the tensile point on the X axis, then the point
// xy gives for every envelope point.
template <typename XY>
void SetEnvelopeSet(CChartData& layer, int set, double sigt, const std::vector<EnvelopePoint>& points, XY xy) {
  // The extra point takes index 0 and shifts the envelope points up by one, so a layer needs one
  // point more than the envelope has.
  layer.SetPoint(set, 0, sigt, 0.0);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const QPointF p = xy(points[i]);
    layer.SetPoint(set, static_cast<int>(i) + 1, p.x(), p.y());
  }
}

// Chart font size for a view of the given size: smaller views get smaller text.
double ScaledPoints(int pointSize, int width, int height) {
  // The mean of width and height selects the factor, and the result is cut to whole points: a 400
  // x 300 view gives 350, factor 0.75, so 10 points become 7. From 500 upwards the size is
  // unchanged.
  const int s = (width + height) / 2;
  double factor = 1.0;
  if (s < 100) factor = 0.375;
  else if (s < 200) factor = 0.5;
  else if (s < 300) factor = 0.625;
  else if (s < 400) factor = 0.75;
  else if (s < 500) factor = 0.875;
  return static_cast<double>(static_cast<int>(pointSize * factor));
}

// In grey levels the Mohr-Coulomb line is dashed and the instantaneous lines
// dotted, so that on paper they are told from the solid Hoek-Brown envelope by
// more than a shade; in colour every line is solid.
LinePattern MohrCoulombPattern(const DisplaySettings& s) {
  return s.grayscale ? LinePattern::Dashed : LinePattern::Solid;
}
LinePattern MogiPattern(const DisplaySettings& s) { return s.grayscale ? LinePattern::Dotted : LinePattern::Solid; }

}  // namespace

CPlotScene::CPlotScene(CTessaraDoc* doc, const DisplaySettings* settings)
    : doc_(doc), settings_(settings), sampler_(view_.principal, view_.shear, view_.flags, view_.sampler, doc->model(), *settings) {
  // Draw() fills the whole picture white once; the charts paint over it.
  view_.principal.SetBackground(Qt::transparent);
  view_.shear.SetBackground(Qt::transparent);
}

std::unique_ptr<CPlotScene> CPlotScene::Clone() const {
  auto copy = std::make_unique<CPlotScene>(doc_, settings_);
  // The charts carry the samplers' overlay and readouts, the state the rest of
  // the samplers.
  copy->view_ = view_;
  return copy;
}

// --- Updates -----------------------------------------------------------------------

void CPlotScene::EnsureInitialised() {
  if (view_.initialised) return;
  view_.initialised = true;
  LayoutCharts();
  Replot(UpdateHint::ResetAxes);
}

void CPlotScene::Layout(const QSize& size, double dpi, int pointCount) {
  view_.size = size;
  view_.dpi = dpi;
  view_.pointCountOverride = pointCount;
  if (!view_.initialised) return;
  // A new size needs new axes, even while they are locked.
  const bool locked = view_.axesLocked;
  view_.axesLocked = false;
  ApplyChartFonts(kBothCharts);
  LayoutCharts();
  Replot(UpdateHint::ResetAxes);
  view_.axesLocked = locked;
}

void CPlotScene::OnUpdate(UpdateHint hint) {
  view_.initialised = true;
  LayoutCharts();
  Replot(hint);
}

void CPlotScene::LayoutCharts() {
  const ChartRects rects = LayOutChartRects(view_.size.width(), view_.size.height(), view_.flags.showPrincipal, view_.flags.showShear);
  const auto toQt = [](const PixelRect& r) { return QRect(r.x, r.y, r.width, r.height); };
  view_.principal.SetGeometry(toQt(rects.principal), view_.dpi);
  view_.shear.SetGeometry(toQt(rects.shear), view_.dpi);
}

void CPlotScene::Replot(UpdateHint hint) {
  if (AxesReset(hint)) LeaveStaleWindows();
  if (view_.flags.showPrincipal || view_.flags.showShear) {
    // Both plots draw the same envelope: it is worked out once for the two.
    const CFailureEnvelope envelope(doc_->model(), PlotPointCount());
    const bool reset = AxesReset(hint);
    if (reset) {
      view_.principal.SetTopInset(0);
      view_.shear.SetTopInset(0);
      view_.boxScale = 1.0;
    }
    PlotCharts(hint, envelope.Points());
    if (reset) {
      view_.boxScale = FittingBoxScale(false);
      // Axes that ran into the title or the box are fitted again below them.
      for (int pass = 0; pass < 3 && KeepChartsClear(); ++pass) PlotCharts(hint, envelope.Points());
    }
  }
  KeepReadoutsClear();
  RequestRepaint();
}

void CPlotScene::PlotCharts(UpdateHint hint, const std::vector<EnvelopePoint>& points) {
  if (view_.flags.showPrincipal) PlotPrincipal(hint, points);
  if (view_.flags.showShear) PlotNormalShear(hint, points);
}

namespace {

CProjectDataPainter::Scene MakeScene(const CTessaraDoc* doc, const DisplaySettings* settings, const CChart2D& principal,
                                     const CChart2D& shear, const PlotFlags& flags, int width, double boxScale) {
  CProjectDataPainter::Scene scene;
  scene.model = &doc->model();
  scene.title = doc->title();
  scene.settings = settings;
  scene.principal = &principal;
  scene.shear = &shear;
  scene.flags = flags;
  scene.viewWidth = width;
  scene.boxScale = boxScale;
  return scene;
}

// The title and the box as drawn over the charts.
std::vector<QRect> OverCharts(const CProjectDataPainter::Layout& layout) {
  std::vector<QRect> rects;
  if (layout.drawTitle && !layout.titleBounds.isEmpty()) rects.push_back(layout.titleBounds);
  if (layout.drawBox && !layout.frame.isEmpty()) rects.push_back(layout.frame);
  return rects;
}

bool Shown(const CChart2D& chart, bool flag) { return flag && chart.Geometry().width() > 0; }

// Free axes show the chart's own data when the extents are the surface at its own size.
bool OwnDataFit(bool zoomToSurface, double zoomFactor) { return zoomToSurface && zoomFactor == 1.0; }

}  // namespace

// The box's text size: full unless the box would not fit the picture, or, when
// the charts must go below it, would take more than the picture's upper half.
double CPlotScene::FittingBoxScale(bool besideCharts) const {
  constexpr double kStep = 0.9;
  constexpr int kSteps = 12;
  double scale = 1.0;
  for (int i = 0; i < kSteps; ++i, scale *= kStep) {
    const CProjectDataPainter::Layout layout = CProjectDataPainter::ComputeLayout(
        MakeScene(doc_, settings_, view_.principal, view_.shear, view_.flags, view_.size.width(), scale));
    if (!layout.drawBox) return 1.0;
    const QRect& frame = layout.frame;
    const int bottom = frame.top() + frame.height();
    const int limit = besideCharts ? view_.size.height() / 2 : view_.size.height();
    if (frame.left() >= 0 && frame.left() + frame.width() <= view_.size.width() && bottom <= limit) return scale;
  }
  return scale;
}

// Charts whose axes, labels or titles run into the title or the box leave a band
// at their top empty, down to the lowest of those they ran into (side by side
// both charts leave the same band, so they keep one scale); a box the charts ran
// into is made to fit the upper half of the picture. True when the charts must be
// fitted again. only: the one chart that may move (a zoom with the mouse refits
// one chart and leaves the other as it is).
bool CPlotScene::KeepChartsClear(const CChart2D* only) {
  const auto over = [this] {
    return OverCharts(CProjectDataPainter::ComputeLayout(
        MakeScene(doc_, settings_, view_.principal, view_.shear, view_.flags, view_.size.width(), view_.boxScale)));
  };
  const auto hits = [this](const CChart2D& chart, bool shown, const QRect& r) {
    return Shown(chart, shown) && chart.FrameBounds().intersects(QRectF(r));
  };
  std::vector<QRect> rects = over();
  bool boxHit = false;
  bool anyHit = false;
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const bool hit = hits(view_.principal, view_.flags.showPrincipal, rects[i]) || hits(view_.shear, view_.flags.showShear, rects[i]);
    anyHit = anyHit || hit;
    // The box comes last.
    boxHit = boxHit || (hit && i + 1 == rects.size() && settings_->project_data != 0);
  }
  if (!anyHit) return false;
  if (boxHit) {
    view_.boxScale = FittingBoxScale(true);
    rects = over();
  }
  const auto band = [&](const CChart2D& chart, bool shown) {
    int bottom = chart.TopInset();
    const QRect area = chart.Geometry();
    for (const QRect& r : rects) {
      const bool across = r.left() < area.left() + area.width() && r.left() + r.width() > area.left();
      if (across && hits(chart, shown, r))
        bottom = std::max(bottom, r.top() + r.height() - area.top());
    }
    return bottom;
  };
  int principalBand = band(view_.principal, view_.flags.showPrincipal);
  int shearBand = band(view_.shear, view_.flags.showShear);
  if (only == &view_.principal) shearBand = view_.shear.TopInset();
  else if (only == &view_.shear) principalBand = view_.principal.TopInset();
  else if (view_.flags.showPrincipal && view_.flags.showShear) principalBand = shearBand = std::max(principalBand, shearBand);
  if (principalBand == view_.principal.TopInset() && shearBand == view_.shear.TopInset()) return false;
  view_.principal.SetTopInset(principalBand);
  view_.shear.SetTopInset(shearBand);
  return true;
}

// The readouts keep clear of the icons, the title and the box.
void CPlotScene::KeepReadoutsClear() {
  const CProjectDataPainter::Scene scene =
      MakeScene(doc_, settings_, view_.principal, view_.shear, view_.flags, view_.size.width(), view_.boxScale);
  std::vector<QRectF> rects;
  for (const QRect& r : OverCharts(CProjectDataPainter::ComputeLayout(scene))) rects.emplace_back(r);
  for (bool principal : {true, false}) {
    const QRect icon = CProjectDataPainter::IconRect(scene, principal);
    if (!icon.isEmpty()) rects.emplace_back(icon);
  }
  sampler_.SetKeepOut(rects);
}

std::vector<CPlotScene::Part> CPlotScene::Parts() const {
  std::vector<Part> parts;
  const CProjectDataPainter::Scene scene =
      MakeScene(doc_, settings_, view_.principal, view_.shear, view_.flags, view_.size.width(), view_.boxScale);
  const CProjectDataPainter::Layout layout = CProjectDataPainter::ComputeLayout(scene);
  if (layout.drawTitle) parts.push_back({QStringLiteral("title"), QRectF(layout.titleBounds), nullptr, false});
  if (layout.drawBox) parts.push_back({QStringLiteral("box"), QRectF(layout.frame), nullptr, false});
  const struct {
    const CChart2D* chart;
    bool shown;
    CStressSampler::Which which;
    const char* name;
  } charts[] = {{&view_.principal, view_.flags.showPrincipal, CStressSampler::Which::Principal, "principal"},
                {&view_.shear, view_.flags.showShear, CStressSampler::Which::Shear, "shear"}};
  for (const auto& c : charts) {
    if (!Shown(*c.chart, c.shown)) continue;
    const QString name = QString::fromLatin1(c.name);
    parts.push_back({name + QStringLiteral(" chart"), c.chart->FrameBounds(), c.chart, false});
    const QRect icon = CProjectDataPainter::IconRect(scene, c.chart == &view_.principal);
    if (!icon.isEmpty()) parts.push_back({name + QStringLiteral(" icon"), QRectF(icon), c.chart, true});
    if (const auto readout = sampler_.ReadoutBounds(c.which))
      parts.push_back({name + QStringLiteral(" readout"), *readout, c.chart, true});
  }
  return parts;
}

bool CPlotScene::AxesReset(UpdateHint hint) const {
  return !view_.axesLocked &&
         (hint == UpdateHint::ResetAxes || (view_.zoomToSurface && hint == UpdateHint::KeepAxes));
}

int CPlotScene::PlotPointCount() const {
  if (view_.pointCountOverride > 0) return view_.pointCountOverride;
  return settings_->PointCount();
}

void CPlotScene::ApplyChartFonts(int which) {
  ChartFont font;
  font.face = QString::fromStdString(settings_->chart_font.FaceName());
  font.points = ScaledPoints(settings_->font_point_size, view_.size.width(), view_.size.height());
  font.bold = settings_->chart_font.weight >= 700;
  font.italic = settings_->chart_font.italic != 0;
  if ((which & kPrincipalChart) && view_.flags.showPrincipal) view_.principal.SetFont(font);
  if ((which & kShearChart) && view_.flags.showShear) view_.shear.SetFont(font);
}

void CPlotScene::StyleChart(CChart2D& chart, const std::string& xTitle, const std::string& yTitle) {
  chart.SetAxisLineWidth(ChartAxisId::X, settings_->axes_line_width);
  chart.SetAxisLineWidth(ChartAxisId::Y, settings_->axes_line_width);
  chart.SetAxisTitle(ChartAxisId::X, QString::fromStdString(xTitle));
  chart.SetAxisTitle(ChartAxisId::Y, QString::fromStdString(yTitle));
  const bool grid = settings_->grid_overlay != 0;
  chart.SetGridVisible(ChartAxisId::X, grid);
  chart.SetGridVisible(ChartAxisId::Y, grid);
  chart.SetGridSpacing(ChartAxisId::X, 0.0);
  chart.SetGridSpacing(ChartAxisId::Y, 0.0);
  chart.SetPlotBorder(settings_->bounding_box != 0);
}

void CPlotScene::PlotPrincipal(UpdateHint hint, const std::vector<EnvelopePoint>& points) {
  const CHoekBrownModel& model = doc_->model();
  const DisplaySettings& s = *settings_;
  const int N = PlotPointCount();
  const bool mogi = s.show_mogi != 0;
  const int sets = 1 + (view_.flags.mcOverlay ? 1 : 0) + (mogi ? 1 : 0);
  const bool reset = AxesReset(hint);
  if (reset) view_.principal.ResetLayout();

  CChartData layer(sets, N + 1);
  const double sigt = model.GetSigt();
  SetEnvelopeSet(layer, 0, sigt, points, [](const EnvelopePoint& p) { return QPointF(p.sig3, p.sig1); });
  layer.SetStyle(0, EnvelopeStyle(s.grayscale ? s.hbcolor_gray : s.hbcolor, s.line_width));

  int set = 1;
  if (view_.flags.mcOverlay) {
    const MohrCoulombLine line = model.FitMohrCoulomb();
    SetEnvelopeSet(layer, set, sigt, points,
                   [&line](const EnvelopePoint& p) { return QPointF(p.sig3, line.Sig1AtSig3(p.sig3)); });
    layer.SetStyle(set, EnvelopeStyle(s.grayscale ? s.mccolor_gray : s.mccolor, s.line_width, MohrCoulombPattern(s)));
    ++set;
  }
  if (mogi && !points.empty()) {
    const double S = points.back().sig1;
    layer.SetPoint(set, 0, 0.0, 0.0);
    layer.SetPoint(set, 1, S * kMogiFactor, S);
    layer.SetStyle(set, EnvelopeStyle(s.grayscale ? s.mogiColorGray : s.mogiColor, s.line_width, MogiPattern(s)));
  }

  ApplyChartFonts(kPrincipalChart);
  const AxisTitles titles = AxisTitlesOf(model);
  StyleChart(view_.principal, titles.principalX, titles.principalY);
  view_.principal.SetData(ChartLayer::Main, layer);
  const bool tests = s.show_lab_data != 0;
  view_.principal.SetData(ChartLayer::Marks, tests ? LabPointMarks(model, s.grayscale) : CChartData());

  if (reset) {
    view_.principalExtents = CPlotScaling::PrincipalExtents(model, view_.zoomToSurface, view_.flags.mcOverlay, view_.zoomFactor);
    // Every possible envelope takes in every test too; the current surface is
    // the envelope's alone.
    if (tests && !view_.zoomToSurface) TakeInLabPoints(model, view_.zoomFactor, view_.principalExtents);
    const bool crop = s.crop != 0 && view_.zoomToSurface;
    if (view_.principalWindow)
      view_.principalTicks = CPlotScaling::FitWindowAxes(view_.principal, *view_.principalWindow, EqualScale());
    else if (EqualScale())
      view_.principalTicks = CPlotScaling::FitAxes(view_.principal, view_.principalExtents, std::nullopt, crop);
    else
      view_.principalTicks = CPlotScaling::FitFree(view_.principal, view_.principalExtents, OwnDataFit(view_.zoomToSurface, view_.zoomFactor));
  }
  sampler_.Refresh(CStressSampler::Which::Principal);
}

void CPlotScene::PlotNormalShear(UpdateHint hint, const std::vector<EnvelopePoint>& points) {
  const CHoekBrownModel& model = doc_->model();
  const DisplaySettings& s = *settings_;
  const int N = PlotPointCount();
  const int sets = 1 + (view_.flags.mcOverlay ? 1 : 0);
  const bool reset = AxesReset(hint);
  if (reset) view_.shear.ResetLayout();

  CChartData layer(sets, N + 1);
  const double sigt = model.GetSigt();
  SetEnvelopeSet(layer, 0, sigt, points, [](const EnvelopePoint& p) { return QPointF(p.sigN, p.tau); });
  layer.SetStyle(0, EnvelopeStyle(s.grayscale ? s.hbcolor_gray : s.hbcolor, s.line_width));
  if (view_.flags.mcOverlay) {
    const MohrCoulombLine line = model.FitMohrCoulomb();
    SetEnvelopeSet(layer, 1, sigt, points,
                   [&line](const EnvelopePoint& p) { return QPointF(p.sigN, line.TauAtSigN(p.sigN)); });
    layer.SetStyle(1, EnvelopeStyle(s.grayscale ? s.mccolor_gray : s.mccolor, s.line_width, MohrCoulombPattern(s)));
  }

  ApplyChartFonts(kShearChart);
  const AxisTitles titles = AxisTitlesOf(model);
  StyleChart(view_.shear, titles.shearX, titles.shearY);
  view_.shear.SetData(ChartLayer::Main, layer);
  const bool circles = s.show_mohr_circles != 0;
  view_.shear.SetData(ChartLayer::Marks, circles ? MohrCircleMarks(model, s.grayscale) : CChartData());

  if (reset) {
    const bool equal = EqualScale();
    // Beside a principal chart fitted to its extents, this chart takes that chart's
    // scale and steps; free axes and a zoom window fit each chart on its own.
    const bool withPrincipal = view_.flags.showPrincipal && equal && !view_.principalWindow;
    std::optional<double> principalYMax;
    std::optional<CPlotScaling::Ticks> shared;
    if (withPrincipal) {
      principalYMax = view_.principal.AxisMax(ChartAxisId::Y);
      // Both charts share one scale and one tick step on all four axes.
      CPlotScaling::Ticks t;
      t.xStep = view_.principalTicks.yStep;
      t.yStep = view_.principalTicks.xStep;
      t.xDecimals = view_.principalTicks.xDecimals;
      t.yDecimals = view_.principalTicks.yDecimals;
      shared = t;
    }
    view_.shearExtents =
        CPlotScaling::ShearExtents(model, view_.zoomToSurface, view_.flags.mcOverlay, view_.zoomFactor, principalYMax);
    // Beside the principal chart the zoom is carried by its maximum already.
    if (circles && !view_.zoomToSurface)
      TakeInMohrCircles(model, withPrincipal ? 1.0 : view_.zoomFactor, view_.shearExtents);
    const bool crop = s.crop != 0 && view_.zoomToSurface;
    if (view_.shearWindow)
      CPlotScaling::FitWindowAxes(view_.shear, *view_.shearWindow, equal);
    else if (equal)
      CPlotScaling::FitAxes(view_.shear, view_.shearExtents, shared, crop);
    else
      CPlotScaling::FitFree(view_.shear, view_.shearExtents, OwnDataFit(view_.zoomToSurface, view_.zoomFactor));
  }
  sampler_.Refresh(CStressSampler::Which::Shear);
}

// --- Drawing -----------------------------------------------------------------------

void CPlotScene::Draw(QPainter& painter) {
  EnsureInitialised();
  sampler_.ProcessPendingMove();
  if (!painter.isActive() || view_.size.isEmpty()) return;
  painter.save();
  painter.fillRect(QRect(QPoint(0, 0), view_.size), Qt::white);
  if (view_.principal.Geometry().width() > 0) view_.principal.Draw(painter);
  if (view_.shear.Geometry().width() > 0) view_.shear.Draw(painter);
  DrawProjectData(painter);
  DrawGraphIcons(painter);
  painter.restore();
}


void CPlotScene::DrawProjectData(QPainter& painter) {
  CProjectDataPainter::DrawProjectData(painter,
                                       MakeScene(doc_, settings_, view_.principal, view_.shear, view_.flags, view_.size.width(), view_.boxScale));
}

void CPlotScene::DrawGraphIcons(QPainter& painter) {
  CProjectDataPainter::DrawGraphIcons(painter, MakeScene(doc_, settings_, view_.principal, view_.shear, view_.flags, view_.size.width(), view_.boxScale));
}

// --- The samplers' mouse ------------------------------------------------------------

bool CPlotScene::Press(const QPointF& pos) {
  // With no sampler on, a press neither forces the first plot nor causes a repaint.
  if (!sampler_.IsOn()) return false;
  EnsureInitialised();
  if (!sampler_.Press(pos)) return false;
  RequestRepaint();
  return true;
}

void CPlotScene::DragTo(const QPointF& pos) {
  // Only the last position of a burst is worked out, at the next paint.
  sampler_.SetPendingMove(pos);
  RequestRepaint();
}

void CPlotScene::Release(const QPointF& pos) {
  if (!sampler_.IsDragging()) return;
  // The release position is where the drag ends: process it, not an older move.
  sampler_.SetPendingMove(pos);
  // Worked out at once instead of at the next paint, because the drag ends on the next line.
  sampler_.ProcessPendingMove();
  sampler_.EndDrag();
  RequestRepaint();
}

void CPlotScene::EndDrag() { sampler_.EndDrag(); }

// --- Zooms with the mouse -------------------------------------------------------------

bool CPlotScene::EqualScale() const { return settings_->equal_axis_scale != 0; }

// Windows made under the other Equal Axis Scale setting are left: the change of the
// setting fits the axes anew.
void CPlotScene::LeaveStaleWindows() {
  if (!HasZoomWindow() || view_.windowsEqualScale == EqualScale()) return;
  view_.principalWindow.reset();
  view_.shearWindow.reset();
}

const CChart2D* CPlotScene::ChartAt(const QPointF& pos) const {
  if (Shown(view_.principal, view_.flags.showPrincipal) && view_.principal.Layout().InPlotArea(pos)) return &view_.principal;
  if (Shown(view_.shear, view_.flags.showShear) && view_.shear.Layout().InPlotArea(pos)) return &view_.shear;
  return nullptr;
}

bool CPlotScene::ZoomToBox(const QPointF& from, const QPointF& to) {
  if (!MouseZoomAllowed()) return false;
  EnsureInitialised();
  const CChart2D* chart = ChartAt(from);
  if (!chart) return false;
  const std::optional<CPlotScaling::Bounds> window = ZoomBoxWindow(*chart, from, to);
  return window && ApplyZoomWindow(chart == &view_.principal, *window, std::nullopt);
}

bool CPlotScene::WheelZoom(const QPointF& at, double notches) {
  if (!MouseZoomAllowed()) return false;
  EnsureInitialised();
  const CChart2D* chart = ChartAt(at);
  const double factor = WheelZoomFactor(notches);
  if (!chart || factor == 1.0) return false;
  const std::optional<CPlotScaling::Bounds> window = WheelZoomWindow(*chart, at, factor);
  return window && ApplyZoomWindow(chart == &view_.principal, *window, at);
}

// Gives one chart its window and fits that chart again; the other keeps its axes
// and, at the first mouse zoom, takes the range it shows as its window. keepAt: the
// wheel's cursor, whose data point stays under it while the scale changes by the
// window's factor exactly, although the fit may move the plot area's edges (the
// labels of the new range, the margins a crop had grown).
bool CPlotScene::ApplyZoomWindow(bool principal, const CPlotScaling::Bounds& window, const std::optional<QPointF>& keepAt) {
  CChart2D& chart = principal ? view_.principal : view_.shear;
  LeaveStaleWindows();
  std::optional<ChartPick> kept;
  double xScale = 0.0, yScale = 0.0;  // pixels per data unit the window asks for
  if (keepAt) {
    kept = chart.PixelToData(*keepAt);
    const CPlotScaling::Bounds now = AxisWindow(chart);
    xScale = std::fabs(chart.Layout().XMap().Factor()) * (now.xMax - now.xMin) / (window.xMax - window.xMin);
    yScale = std::fabs(chart.Layout().YMap().Factor()) * (now.yMax - now.yMin) / (window.yMax - window.yMin);
    // One scale on both axes, exactly (a crop's whole pixels leave it a hair off).
    if (EqualScale()) yScale = xScale;
    if (!(std::isfinite(xScale) && xScale > 0.0 && std::isfinite(yScale) && yScale > 0.0)) kept.reset();
  }
  if (!HasZoomWindow()) {
    view_.windowsEqualScale = EqualScale();
    if (principal && Shown(view_.shear, view_.flags.showShear)) view_.shearWindow = AxisWindow(view_.shear);
    if (!principal && Shown(view_.principal, view_.flags.showPrincipal)) view_.principalWindow = AxisWindow(view_.principal);
  }
  std::optional<CPlotScaling::Bounds>& own = principal ? view_.principalWindow : view_.shearWindow;
  own = window;
  const CFailureEnvelope envelope(doc_->model(), PlotPointCount());
  const auto refit = [&] {
    if (principal) PlotPrincipal(UpdateHint::ResetAxes, envelope.Points());
    else PlotNormalShear(UpdateHint::ResetAxes, envelope.Points());
  };
  refit();
  // Axes that now run into the title or the box go below them, as on a replot.
  for (int pass = 0; pass < 3 && KeepChartsClear(&chart); ++pass) refit();
  if (kept) {
    // The plot area as fitted, its ends mapped to pixels; the axes are set to the
    // asked scale about the kept point.
    chart.SetMargins(chart.Margins());
    const CPlotScaling::Bounds fitted = AxisWindow(chart);
    const auto low = chart.DataToPixel(fitted.xMin, fitted.yMin);
    const auto high = chart.DataToPixel(fitted.xMax, fitted.yMax);
    if (low && high) {
      CPlotScaling::Bounds b;
      b.xMin = kept->x - (keepAt->x() - low->x()) / xScale;
      b.xMax = kept->x + (high->x() - keepAt->x()) / xScale;
      b.yMin = kept->y - (low->y() - keepAt->y()) / yScale;
      b.yMax = kept->y + (keepAt->y() - high->y()) / yScale;
      if (ZoomWindowAllowed(chart, b)) {
        chart.SetAxisBounds(ChartAxisId::X, b.xMin, b.xMax);
        chart.SetAxisBounds(ChartAxisId::Y, b.yMin, b.yMax);
        CPlotScaling::WindowSteps(chart, EqualScale());
        own = b;
      }
    }
    sampler_.Refresh(principal ? CStressSampler::Which::Principal : CStressSampler::Which::Shear);
  }
  KeepReadoutsClear();
  CommandDone();
  return true;
}

// --- Commands ------------------------------------------------------------------------

void CPlotScene::RequestRepaint() {
  // Calling an empty std::function throws, and a scene drawn without a view, such as a clone, may
  // have no callback set.
  if (repaintRequest_) repaintRequest_();
}

void CPlotScene::CommandDone() {
  RequestRepaint();
  if (commandStateNotice_) commandStateNotice_();
}

void CPlotScene::SetPlotMode(bool principal, bool shear) {
  view_.flags.showPrincipal = principal;
  view_.flags.showShear = shear;
  EnsureInitialised();
  LayoutCharts();
  Replot(UpdateHint::ResetAxes);
  CommandDone();
}

// The view's own commands change what is shown, so they reset the axes.
void CPlotScene::ReplotAfterCommand() {
  EnsureInitialised();
  Replot(UpdateHint::ResetAxes);
  CommandDone();
}

void CPlotScene::PlotPrincipalOnly() { SetPlotMode(true, false); }
void CPlotScene::PlotNormalShearOnly() { SetPlotMode(false, true); }
void CPlotScene::PlotBoth() { SetPlotMode(true, true); }

void CPlotScene::ToggleMohrCoulomb() {
  view_.flags.mcOverlay = !view_.flags.mcOverlay;
  ReplotAfterCommand();
}

void CPlotScene::ZoomExtents() {
  if (view_.axesLocked) return;
  view_.principalWindow.reset();
  view_.shearWindow.reset();
  view_.zoomFactor = 1.0;
  view_.zoomToSurface = false;
  ReplotAfterCommand();
}

void CPlotScene::ZoomSurface() {
  if (view_.axesLocked) return;
  view_.principalWindow.reset();
  view_.shearWindow.reset();
  view_.zoomFactor = 1.0;
  view_.zoomToSurface = true;
  ReplotAfterCommand();
}

void CPlotScene::ZoomIn() {
  if (view_.axesLocked) return;
  if (HasZoomWindow()) ScaleWindows(kZoomInFactor);
  else view_.zoomFactor *= kZoomInFactor;
  ReplotAfterCommand();
}

void CPlotScene::ZoomOut() {
  if (view_.axesLocked) return;
  if (HasZoomWindow()) ScaleWindows(kZoomOutFactor);
  else view_.zoomFactor *= kZoomOutFactor;
  ReplotAfterCommand();
}

// On a mouse zoom Zoom In and Out act on what is shown: each window about its centre.
void CPlotScene::ScaleWindows(double factor) {
  const auto scale = [factor](std::optional<CPlotScaling::Bounds>& window, const CChart2D& chart) {
    if (!window) return;
    const CPlotScaling::Bounds scaled = ScaleZoomWindow(*window, factor);
    if (ZoomWindowAllowed(chart, scaled)) window = scaled;
  };
  scale(view_.principalWindow, view_.principal);
  scale(view_.shearWindow, view_.shear);
}

void CPlotScene::ToggleZoomBox() {
  view_.zoomBox = !view_.zoomBox;
  CommandDone();
}

void CPlotScene::ToggleLockAxes() {
  view_.axesLocked = !view_.axesLocked;
  CommandDone();
}

void CPlotScene::StressSamplerCommand() {
  EnsureInitialised();
  sampler_.StressSamplerCommand();
  CommandDone();
}

void CPlotScene::InstantaneousSamplerCommand() {
  EnsureInitialised();
  sampler_.InstantaneousSamplerCommand();
  CommandDone();
}

bool CPlotScene::HandlesCommand(int id) {
  switch (id) {
    case ID_PLOT_PRINCIPAL:
    case ID_PLOT_NORMAL_SHEAR:
    case ID_PLOT_BOTH:
    case ID_MOHR_COULOMB:
    case ID_ZOOM_EXTENTS:
    case ID_ZOOM_SURFACE:
    case ID_ZOOM_IN:
    case ID_ZOOM_OUT:
    case ID_LOCK_AXES:
    case ID_ZOOM_BOX:
    case ID_STRESS_SAMPLER:
    case ID_INSTANTANEOUS_SAMPLER:
      return true;
    default:
      return false;
  }
}

bool CPlotScene::ExecuteCommand(int id) {
  if (!IsCommandEnabled(id)) return false;
  switch (id) {
    case ID_PLOT_PRINCIPAL: PlotPrincipalOnly(); return true;
    case ID_PLOT_NORMAL_SHEAR: PlotNormalShearOnly(); return true;
    case ID_PLOT_BOTH: PlotBoth(); return true;
    case ID_MOHR_COULOMB: ToggleMohrCoulomb(); return true;
    case ID_ZOOM_EXTENTS: ZoomExtents(); return true;
    case ID_ZOOM_SURFACE: ZoomSurface(); return true;
    case ID_ZOOM_IN: ZoomIn(); return true;
    case ID_ZOOM_OUT: ZoomOut(); return true;
    case ID_LOCK_AXES: ToggleLockAxes(); return true;
    case ID_ZOOM_BOX: ToggleZoomBox(); return true;
    case ID_STRESS_SAMPLER: StressSamplerCommand(); return true;
    case ID_INSTANTANEOUS_SAMPLER: InstantaneousSamplerCommand(); return true;
    default: return false;
  }
}

bool CPlotScene::IsCommandChecked(int id) const {
  switch (id) {
    case ID_PLOT_PRINCIPAL: return view_.flags.showPrincipal && !view_.flags.showShear;
    case ID_PLOT_NORMAL_SHEAR: return !view_.flags.showPrincipal && view_.flags.showShear;
    case ID_PLOT_BOTH: return view_.flags.showPrincipal && view_.flags.showShear;
    case ID_MOHR_COULOMB: return view_.flags.mcOverlay;
    case ID_LOCK_AXES: return view_.axesLocked;
    case ID_ZOOM_BOX: return view_.zoomBox;
    case ID_STRESS_SAMPLER: return sampler_.StressSamplerChecked();
    case ID_INSTANTANEOUS_SAMPLER: return sampler_.InstantaneousSamplerChecked();
    default: return false;
  }
}

bool CPlotScene::IsCommandEnabled(int id) const {
  switch (id) {
    case ID_ZOOM_EXTENTS:
    case ID_ZOOM_SURFACE:
    case ID_ZOOM_IN:
    case ID_ZOOM_OUT:
    case ID_ZOOM_BOX:
      return !view_.axesLocked;
    default:
      return HandlesCommand(id);
  }
}

// --- Data export -----------------------------------------------------------------------

std::string CPlotScene::CopyDataText() const { return ::CopyDataText(doc_->model(), PlotPointCount()); }
