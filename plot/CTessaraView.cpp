#include "plot/CTessaraView.h"

#include "commands/CommandIds.h"
#include "settings/DisplaySettings.h"
#include "document/CTessaraDoc.h"
#include "model/CFailureEnvelope.h"
#include "plot/CProjectDataPainter.h"
#include "plot/ColorRef.h"
#include "plot/PlotMath.h"
#include "report/AxisTitles.h"
#include "report/ReportValues.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

// Mogi's line sigma1 = 3.4 sigma3 (Mogi 1966), drawn as sigma3 = sigma1 / 3.4.
constexpr double kMogiFactor = 0.29411764705882354;
constexpr double kZoomInFactor = 0.95;
constexpr double kZoomOutFactor = 1.05;
// The principal chart's share of the width when both charts are shown.
constexpr double kPrincipalShare = 0.4;

ChartDataStyle EnvelopeStyle(std::uint32_t color, int width) {
  ChartDataStyle style;
  style.pattern = LinePattern::Solid;
  style.lineColor = FromColorRef(color);
  style.pointColor = style.lineColor;
  style.lineWidth = width;
  style.point = PointStyle::None;
  return style;
}

// Chart font size for a view of the given size: smaller views get smaller text.
double ScaledPoints(int pointSize, int width, int height) {
  const int s = (width + height) / 2;
  double factor = 1.0;
  if (s < 100) factor = 0.375;
  else if (s < 200) factor = 0.5;
  else if (s < 300) factor = 0.625;
  else if (s < 400) factor = 0.75;
  else if (s < 500) factor = 0.875;
  return static_cast<double>(static_cast<int>(pointSize * factor));
}

}  // namespace

CTessaraView::CTessaraView(CTessaraDoc* doc, DisplaySettings* settings, QWidget* parent)
    : QWidget(parent),
      m_doc(doc),
      m_settings(settings),
      m_sampler(m_principal, m_shear, m_flags, doc->model(), *settings) {
  // Every paint covers the whole view: no background erase, no flicker while dragging.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setContextMenuPolicy(Qt::CustomContextMenu);
  setFocusPolicy(Qt::ClickFocus);
  // Draw() fills the whole view white once; the charts paint over it.
  m_principal.SetBackground(Qt::transparent);
  m_shear.SetBackground(Qt::transparent);
}

CTessaraView::~CTessaraView() = default;

// --- Updates -----------------------------------------------------------------------

void CTessaraView::EnsureInitialised() {
  if (m_initialised) return;
  m_initialised = true;
  LayoutCharts();
  Replot(m_doc->updateHint());
}

void CTessaraView::OnUpdate() {
  m_initialised = true;
  LayoutCharts();
  Replot(m_doc->updateHint());
}

void CTessaraView::LayoutCharts() {
  const int W = width();
  const int H = height();
  const double dpi = logicalDpiY();
  QRect principal(0, 0, W, H);
  QRect shear(0, 0, W, H);
  if (m_flags.showPrincipal && m_flags.showShear) {
    const int w = static_cast<int>(std::floor(kPrincipalShare * W));
    principal.setWidth(w);
    shear = QRect(w, 0, W - w, H);
  } else if (m_flags.showPrincipal) {
    shear.setWidth(0);
  } else {
    principal.setWidth(0);
  }
  m_principal.SetGeometry(principal, dpi);
  m_shear.SetGeometry(shear, dpi);
}

void CTessaraView::Replot() { Replot(m_doc->updateHint()); }

void CTessaraView::Replot(int hint) {
  if (m_flags.showPrincipal) PlotPrincipal(hint);
  if (m_flags.showShear) PlotNormalShear(hint);
  update();
}

bool CTessaraView::AxesReset(int hint) const {
  return !m_axesLocked &&
         (hint == CTessaraDoc::kHintResetAxes || (m_zoomToSurface && hint == CTessaraDoc::kHintKeepAxes));
}

int CTessaraView::PlotPointCount() const {
  if (m_pointCountOverride > 0) return m_pointCountOverride;
  return m_settings->PointCount();
}

void CTessaraView::ApplyChartFonts(int which) {
  ChartFont font;
  font.face = QString::fromStdString(m_settings->chart_font.FaceName());
  font.points = ScaledPoints(m_settings->font_point_size, width(), height());
  font.bold = m_settings->chart_font.weight >= 700;
  font.italic = m_settings->chart_font.italic != 0;
  if ((which & kPrincipalChart) && m_flags.showPrincipal) m_principal.SetFont(font);
  if ((which & kShearChart) && m_flags.showShear) m_shear.SetFont(font);
}

void CTessaraView::StyleChart(CChart2D& chart, const QString& xTitle, const QString& yTitle) {
  chart.SetAxisLineWidth(ChartAxisId::X, m_settings->axes_line_width);
  chart.SetAxisLineWidth(ChartAxisId::Y, m_settings->axes_line_width);
  chart.SetAxisTitle(ChartAxisId::X, xTitle);
  chart.SetAxisTitle(ChartAxisId::Y, yTitle);
  const bool grid = m_settings->grid_overlay != 0;
  chart.SetGridVisible(ChartAxisId::X, grid);
  chart.SetGridVisible(ChartAxisId::Y, grid);
  chart.SetGridSpacing(ChartAxisId::X, 0.0);
  chart.SetGridSpacing(ChartAxisId::Y, 0.0);
  chart.SetPlotBorder(m_settings->bounding_box != 0);
}

void CTessaraView::PlotPrincipal(int hint) {
  const CHoekBrownModel& model = m_doc->model();
  const DisplaySettings& s = *m_settings;
  const int N = PlotPointCount();
  const bool mogi = s.show_mogi != 0;
  const int sets = 1 + (m_flags.mcOverlay ? 1 : 0) + (mogi ? 1 : 0);
  const bool reset = AxesReset(hint);
  if (reset) m_principal.ResetLayout();

  CChartData layer(sets, N + 1);
  const CFailureEnvelope envelope(model, N);
  const std::vector<EnvelopePoint>& points = envelope.Points();
  const double sigt = model.GetSigt();
  layer.SetPoint(0, 0, sigt, 0.0);
  for (std::size_t i = 0; i < points.size(); ++i)
    layer.SetPoint(0, static_cast<int>(i) + 1, points[i].sig3, points[i].sig1);
  layer.SetStyle(0, EnvelopeStyle(s.grayscale ? s.hbcolor_gray : s.hbcolor, s.line_width));

  int set = 1;
  if (m_flags.mcOverlay) {
    const MohrCoulombLine line = model.FitMohrCoulomb();
    layer.SetPoint(set, 0, sigt, 0.0);
    for (std::size_t i = 0; i < points.size(); ++i)
      layer.SetPoint(set, static_cast<int>(i) + 1, points[i].sig3, line.Sig1AtSig3(points[i].sig3));
    layer.SetStyle(set, EnvelopeStyle(s.grayscale ? s.mccolor_gray : s.mccolor, s.line_width));
    ++set;
  }
  if (mogi && !points.empty()) {
    const double S = points.back().sig1;
    layer.SetPoint(set, 0, 0.0, 0.0);
    layer.SetPoint(set, 1, S * kMogiFactor, S);
    layer.SetStyle(set, EnvelopeStyle(s.grayscale ? s.mogiColorGray : s.mogiColor, s.line_width));
  }

  ApplyChartFonts(kPrincipalChart);
  const AxisTitles titles = AxisTitlesOf(model);
  StyleChart(m_principal, QString::fromStdString(titles.principalX), QString::fromStdString(titles.principalY));
  m_principal.SetData(ChartLayer::Main, layer);

  if (reset) {
    m_principalExtents = CPlotScaling::PrincipalExtents(model, m_zoomToSurface, m_flags.mcOverlay, m_zoomFactor);
    const bool crop = s.crop != 0 && m_zoomToSurface;
    m_principalTicks = CPlotScaling::FitAxes(m_principal, m_principalExtents, false, std::nullopt, crop);
  }
  m_sampler.Refresh(CStressSampler::Which::Principal);
}

void CTessaraView::PlotNormalShear(int hint) {
  const CHoekBrownModel& model = m_doc->model();
  const DisplaySettings& s = *m_settings;
  const int N = PlotPointCount();
  const int sets = 1 + (m_flags.mcOverlay ? 1 : 0);
  const bool reset = AxesReset(hint);
  if (reset) m_shear.ResetLayout();

  CChartData layer(sets, N + 1);
  const CFailureEnvelope envelope(model, N);
  const std::vector<EnvelopePoint>& points = envelope.Points();
  const double sigt = model.GetSigt();
  layer.SetPoint(0, 0, sigt, 0.0);
  for (std::size_t i = 0; i < points.size(); ++i)
    layer.SetPoint(0, static_cast<int>(i) + 1, points[i].sigN, points[i].tau);
  layer.SetStyle(0, EnvelopeStyle(s.grayscale ? s.hbcolor_gray : s.hbcolor, s.line_width));
  if (m_flags.mcOverlay) {
    const MohrCoulombLine line = model.FitMohrCoulomb();
    layer.SetPoint(1, 0, sigt, 0.0);
    for (std::size_t i = 0; i < points.size(); ++i)
      layer.SetPoint(1, static_cast<int>(i) + 1, points[i].sigN, line.TauAtSigN(points[i].sigN));
    layer.SetStyle(1, EnvelopeStyle(s.grayscale ? s.mccolor_gray : s.mccolor, s.line_width));
  }

  ApplyChartFonts(kShearChart);
  const AxisTitles titles = AxisTitlesOf(model);
  StyleChart(m_shear, QString::fromStdString(titles.shearX), QString::fromStdString(titles.shearY));
  m_shear.SetData(ChartLayer::Main, layer);

  if (reset) {
    const bool withPrincipal = m_flags.showPrincipal;
    std::optional<double> principalYMax;
    std::optional<CPlotScaling::Ticks> shared;
    if (withPrincipal) {
      principalYMax = m_principal.AxisMax(ChartAxisId::Y);
      // Both charts share one scale and one tick step on all four axes.
      CPlotScaling::Ticks t;
      t.xStep = m_principalTicks.yStep;
      t.yStep = m_principalTicks.xStep;
      t.xDecimals = m_principalTicks.xDecimals;
      t.yDecimals = m_principalTicks.yDecimals;
      shared = t;
    }
    m_shearExtents =
        CPlotScaling::ShearExtents(model, m_zoomToSurface, m_flags.mcOverlay, m_zoomFactor, principalYMax);
    const bool crop = s.crop != 0 && m_zoomToSurface;
    CPlotScaling::FitAxes(m_shear, m_shearExtents, withPrincipal, shared, crop);
  }
  m_sampler.Refresh(CStressSampler::Which::Shear);
}

// --- Drawing -----------------------------------------------------------------------

void CTessaraView::Draw(QPainter& painter, const QRect& area) {
  EnsureInitialised();
  m_sampler.ProcessPendingMove();
  if (!painter.isActive() || area.isEmpty()) return;
  painter.save();
  painter.translate(area.topLeft());
  if (area.size() != size() && width() > 0 && height() > 0)
    painter.scale(static_cast<double>(area.width()) / width(), static_cast<double>(area.height()) / height());
  painter.fillRect(QRect(0, 0, width(), height()), Qt::white);
  if (m_principal.Geometry().width() > 0) m_principal.Draw(painter);
  if (m_shear.Geometry().width() > 0) m_shear.Draw(painter);
  DrawProjectData(painter);
  DrawGraphIcons(painter);
  painter.restore();
}

namespace {

CProjectDataPainter::Scene MakeScene(CTessaraDoc* doc, const DisplaySettings* settings, const CChart2D& principal,
                                     const CChart2D& shear, const PlotFlags& flags, int width) {
  CProjectDataPainter::Scene scene;
  scene.model = &doc->model();
  scene.title = doc->title();
  scene.settings = settings;
  scene.principal = &principal;
  scene.shear = &shear;
  scene.flags = flags;
  scene.viewWidth = width;
  return scene;
}

}  // namespace

void CTessaraView::DrawProjectData(QPainter& painter) {
  CProjectDataPainter::DrawProjectData(painter,
                                       MakeScene(m_doc, m_settings, m_principal, m_shear, m_flags, width()));
}

void CTessaraView::DrawGraphIcons(QPainter& painter) {
  CProjectDataPainter::DrawGraphIcons(painter, MakeScene(m_doc, m_settings, m_principal, m_shear, m_flags, width()));
}

void CTessaraView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Draw(painter, rect());
}

void CTessaraView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (!m_initialised) return;
  // A new size needs new axes, even while they are locked.
  const bool locked = m_axesLocked;
  m_axesLocked = false;
  ApplyChartFonts(kBothCharts);
  LayoutCharts();
  Replot(CTessaraDoc::kHintResetAxes);
  m_axesLocked = locked;
}

// --- Mouse (the samplers) ---------------------------------------------------------------

void CTessaraView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && m_sampler.IsOn()) {
    EnsureInitialised();
    if (m_sampler.Press(event->position())) {
      setCursor(Qt::SizeHorCursor);
      // Moves without the button must reach the view too: they end a drag whose
      // release went elsewhere.
      setMouseTracking(true);
      update();
      return;
    }
  }
  QWidget::mousePressEvent(event);
}

void CTessaraView::mouseMoveEvent(QMouseEvent* event) {
  if (!m_sampler.IsOn() || !m_sampler.IsDragging()) {
    QWidget::mouseMoveEvent(event);
    return;
  }
  if (event->buttons() & Qt::LeftButton) {
    // Only the last position of a burst is worked out, at the next paint.
    m_sampler.SetPendingMove(event->position());
    update();
  } else {
    m_sampler.EndDrag();
    setMouseTracking(false);
    unsetCursor();
  }
}

void CTessaraView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && m_sampler.IsDragging()) {
    // The release position is where the drag ends: process it, not an older move.
    m_sampler.SetPendingMove(event->position());
    m_sampler.ProcessPendingMove();
    m_sampler.EndDrag();
    setMouseTracking(false);
    update();
  }
  unsetCursor();
  QWidget::mouseReleaseEvent(event);
}

// --- Commands ------------------------------------------------------------------------

void CTessaraView::CommandDone() {
  update();
  emit commandStateChanged();
}

void CTessaraView::SetPlotMode(bool principal, bool shear) {
  m_flags.showPrincipal = principal;
  m_flags.showShear = shear;
  EnsureInitialised();
  LayoutCharts();
  Replot(CTessaraDoc::kHintResetAxes);
  CommandDone();
}

// The view's own commands change what is shown, so they reset the axes.
void CTessaraView::ReplotAfterCommand() {
  EnsureInitialised();
  Replot(CTessaraDoc::kHintResetAxes);
  CommandDone();
}

void CTessaraView::PlotPrincipalOnly() { SetPlotMode(true, false); }
void CTessaraView::PlotNormalShearOnly() { SetPlotMode(false, true); }
void CTessaraView::PlotBoth() { SetPlotMode(true, true); }

void CTessaraView::ToggleMohrCoulomb() {
  m_flags.mcOverlay = !m_flags.mcOverlay;
  ReplotAfterCommand();
}

void CTessaraView::ZoomExtents() {
  if (m_axesLocked) return;
  m_zoomFactor = 1.0;
  m_zoomToSurface = false;
  ReplotAfterCommand();
}

void CTessaraView::ZoomSurface() {
  if (m_axesLocked) return;
  m_zoomFactor = 1.0;
  m_zoomToSurface = true;
  ReplotAfterCommand();
}

void CTessaraView::ZoomIn() {
  if (m_axesLocked) return;
  m_zoomFactor *= kZoomInFactor;
  ReplotAfterCommand();
}

void CTessaraView::ZoomOut() {
  if (m_axesLocked) return;
  m_zoomFactor *= kZoomOutFactor;
  ReplotAfterCommand();
}

void CTessaraView::ToggleLockAxes() {
  m_axesLocked = !m_axesLocked;
  CommandDone();
}

void CTessaraView::StressSamplerCommand() {
  EnsureInitialised();
  m_sampler.StressSamplerCommand();
  SamplerCommandDone();
}

void CTessaraView::InstantaneousSamplerCommand() {
  EnsureInitialised();
  m_sampler.InstantaneousSamplerCommand();
  SamplerCommandDone();
}

// Switching passes through off, which ends any drag.
void CTessaraView::SamplerCommandDone() {
  if (!m_sampler.IsDragging()) {
    setMouseTracking(false);
    unsetCursor();
  }
  CommandDone();
}

bool CTessaraView::HandlesCommand(int id) {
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
    case ID_STRESS_SAMPLER:
    case ID_INSTANTANEOUS_SAMPLER:
    case ID_COPY_DATA:
    case ID_EXCEL:
      return true;
    default:
      return false;
  }
}

bool CTessaraView::ExecuteCommand(int id) {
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
    case ID_STRESS_SAMPLER: StressSamplerCommand(); return true;
    case ID_INSTANTANEOUS_SAMPLER: InstantaneousSamplerCommand(); return true;
    case ID_COPY_DATA: ExportData(false); return true;
    case ID_EXCEL: ExportData(true); return true;
    default: return false;
  }
}

bool CTessaraView::IsCommandChecked(int id) const {
  switch (id) {
    case ID_PLOT_PRINCIPAL: return m_flags.showPrincipal && !m_flags.showShear;
    case ID_PLOT_NORMAL_SHEAR: return !m_flags.showPrincipal && m_flags.showShear;
    case ID_PLOT_BOTH: return m_flags.showPrincipal && m_flags.showShear;
    case ID_MOHR_COULOMB: return m_flags.mcOverlay;
    case ID_LOCK_AXES: return m_axesLocked;
    case ID_STRESS_SAMPLER: return m_sampler.StressSamplerChecked();
    case ID_INSTANTANEOUS_SAMPLER: return m_sampler.InstantaneousSamplerChecked();
    default: return false;
  }
}

bool CTessaraView::IsCommandEnabled(int id) const {
  switch (id) {
    case ID_ZOOM_EXTENTS:
    case ID_ZOOM_SURFACE:
    case ID_ZOOM_IN:
    case ID_ZOOM_OUT:
      return !m_axesLocked;
    case ID_EXCEL:
      return false;  // the spreadsheet export is not built yet
    default:
      return HandlesCommand(id);
  }
}

// --- Data export -----------------------------------------------------------------------

void CTessaraView::ExportData(bool toExcel) {
  if (toExcel) return;
  const std::string text = CopyDataText(m_doc->model(), PlotPointCount());
  if (!text.empty()) CopyTextToClipboard(text);
}

bool CTessaraView::CopyTextToClipboard(const std::string& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) return false;
  clipboard->setText(QString::fromLatin1(text.data(), static_cast<int>(text.size())), QClipboard::Clipboard);
  return true;
}
