// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/CProjectDataPainter.h"

#include "settings/DisplaySettings.h"
#include "model/CHoekBrownModel.h"
#include "report/ChartRects.h"
#include "report/ReportValues.h"
#include "plot/CGraphIcons.h"
#include "report/FormatResult.h"
#include "report/ResultFormats.h"
#include "plot/TitleText.h"
#include "chart/CChart2D.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kSample = "ABCDEFGHIJKLMOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int kIndent = 25;       // lines under a heading
constexpr int kBoxPadding = 30;   // box width beyond the cohesion line
constexpr int kOriginGap = 20;    // box start right of the origin (normal-shear alone)
constexpr int kFramePadding = 6;
const QColor kFrameColor(0xA8, 0xA8, 0xA8);

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The principal chart wins when both are shown. In every other case the shear chart is
// dereferenced, so it must be set even if neither flag is on.
const CChart2D& FontChart(const CProjectDataPainter::Scene& scene) {
  return scene.flags.showPrincipal ? *scene.principal : *scene.shear;
}

ChartFont Bold(ChartFont font) {
  font.bold = true;
  return font;
}

// The box's font: the chart font at the box's scale.
ChartFont BoxFont(const CProjectDataPainter::Scene& scene) {
  ChartFont font = FontChart(scene).Font();
  if (scene.boxScale > 0.0 && scene.boxScale < 1.0) font.points *= scene.boxScale;
  return font;
}

// A length of the box that follows its text size.
int BoxLength(int pixels, double scale) {
  return scale > 0.0 && scale < 1.0 ? static_cast<int>(std::lround(pixels * scale)) : pixels;
}

// The height of a line of text in the font (the sample holds ascenders and descenders).
int LineHeight(const QFontMetricsF& fm) {
  // The small subtraction absorbs rounding noise before the ceiling: a height of 15.0000000001
  // gives 15, while 15.2 still gives 16.
  return static_cast<int>(std::ceil(fm.size(Qt::TextSingleLine, QString::fromLatin1(kSample)).height() - 1e-9));
}

}  // namespace

std::vector<CProjectDataPainter::Line> CProjectDataPainter::BoxLines(const ReportValues& r, int d, int cy) {
  const double sigci = r.sigci, mi = r.mi, GSI = r.GSI, D = r.D;
  const std::string& u = r.stressUnit;
  // The inputs always in their own form; the results follow the decimal places.
  auto in = [](double v) { return FormatResult("%g", v, -1); };
  auto out = [&r, d](Result result) { return FormatShownResult(result, ResultValue(r, result), d); };
  const int g = cy / 3;
  return {
      {QStringLiteral("Hoek-Brown Classification"), true, 3 * cy},
      {Q("intact uniaxial compressive strength = " + in(sigci) + " " + u), false, 4 * cy},
      {Q("GSI = " + in(GSI) + "    mi = " + in(mi) + "    Disturbance factor = " + in(D)), false, 5 * cy},
      {QStringLiteral("Hoek-Brown Criterion"), true, 6 * cy + g},
      {Q("mb = " + out(Result::kMb) + "    s = " + out(Result::kS) + "    a = " + out(Result::kA)), false, 7 * cy + g},
      {QStringLiteral("Mohr-Coulomb Fit"), true, 8 * cy + 2 * g},
      {Q("cohesion = " + out(Result::kC) + " " + u + "    friction angle = " + out(Result::kPhi) + " deg"), false,
       9 * cy + 2 * g},
      {QStringLiteral("Rock Mass Parameters"), true, 10 * cy + 3 * g},
      {Q("tensile strength = " + out(Result::kSigt) + " " + u), false, 11 * cy + 3 * g},
      {Q("uniaxial compressive strength = " + out(Result::kSigc) + " " + u), false, 12 * cy + 3 * g},
      {Q("global strength = " + out(Result::kSigcm) + " " + u), false, 13 * cy + 3 * g},
      {Q("modulus of deformation = " + out(Result::kEm) + " " + u), false, 14 * cy + 3 * g},
  };
}

CProjectDataPainter::Layout CProjectDataPainter::ComputeLayout(const Scene& scene) {
  Layout layout;
  const DisplaySettings& settings = *scene.settings;
  layout.drawBox = settings.project_data != 0;
  layout.drawTitle = settings.show_title != 0 && !scene.title.empty();
  if (!layout.drawBox && !layout.drawTitle) return layout;

  const CChart2D& chart = FontChart(scene);
  const ChartFont boxFont = BoxFont(scene);
  const QFontMetricsF regular = CChartDevice::Metrics(boxFont, chart.Dpi());
  const QFontMetricsF titleFont = CChartDevice::Metrics(Bold(chart.Font()), chart.Dpi());
  const int cy = LineHeight(regular);
  layout.lineHeight = cy;
  const int W = scene.viewWidth;
  int titleBottom = 0;

  if (layout.drawTitle) {
    layout.title = TitleText(scene.title);
    int w = static_cast<int>(std::ceil(titleFont.horizontalAdvance(layout.title)));
    // A title wider than the picture ends in an ellipsis rather than being cut at both edges.
    if (w > W - 2 && W > 2) {
      layout.title = titleFont.elidedText(layout.title, Qt::ElideRight, W - 2);
      w = static_cast<int>(std::ceil(titleFont.horizontalAdvance(layout.title)));
    }
    const int h = static_cast<int>(std::ceil(titleFont.height()));
    layout.titleRect = QRect(QPoint((W - w) / 2, h), QPoint(W - 1, 2 * h - 1));
    layout.titleBounds = QRect(layout.titleRect.left(), h, w, h);
    titleBottom = 2 * h;
  }
  if (layout.drawBox) {
    ReportValues values;
    GatherReportValues(*scene.model, 0, values);
    layout.lines = BoxLines(values, settings.num_decimal_places, cy);
    // A box made smaller starts below the title (at full size 3cy is below it).
    const int shift = std::max(0, titleBottom + 1 + kFramePadding / 2 - 3 * cy);
    for (Line& line : layout.lines) line.top += shift;
    const bool shearAlone = scene.flags.showShear && !scene.flags.showPrincipal;
    // The box is centred over the shear chart's share of the width.
    int bandLeft = static_cast<int>(std::floor(kPrincipalChartShare * W));
    if (shearAlone) {
      const auto origin = scene.shear->DataToPixel(0.0, 0.0);
      bandLeft = origin && std::fabs(origin->x()) < 1e6 ? static_cast<int>(std::floor(origin->x())) + kOriginGap : 0;
    }
    const int bandWidth = W - bandLeft;
    const int boxWidth = static_cast<int>(std::ceil(regular.horizontalAdvance(layout.lines[6].text))) +
                         BoxLength(kBoxPadding, scene.boxScale);
    int left = shearAlone ? bandLeft : bandLeft + std::max(0, (bandWidth - boxWidth) / 2);
    if (left + boxWidth > W) left = W - boxWidth;
    // The frame reaches a few pixels left of the box: where the view has room for
    // both, it stays inside too.
    if (left < kFramePadding && boxWidth + kFramePadding <= W) left = kFramePadding;
    if (left < 0) left = 0;
    layout.box = QRect(left, 3 * cy + shift, boxWidth, 13 * cy);
    layout.frame = layout.box.adjusted(-kFramePadding, -kFramePadding / 2, 0, kFramePadding / 2);
  }
  return layout;
}

void CProjectDataPainter::DrawProjectData(QPainter& painter, const Scene& scene) {
  const Layout layout = ComputeLayout(scene);
  if (!layout.drawBox && !layout.drawTitle) return;
  const CChart2D& chart = FontChart(scene);
  const ChartFont boxFont = BoxFont(scene);
  const QFont regular = CChartDevice::PaintFont(boxFont, chart.Dpi(), painter);
  const QFont bold = CChartDevice::PaintFont(Bold(boxFont), chart.Dpi(), painter);
  const QFont titleFont = CChartDevice::PaintFont(Bold(chart.Font()), chart.Dpi(), painter);
  const int indent = BoxLength(kIndent, scene.boxScale);

  painter.save();
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setPen(Qt::black);
  if (layout.drawTitle) {
    painter.setFont(titleFont);
    painter.drawText(layout.titleRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
                     layout.title);
  }
  if (layout.drawBox) {
    // A hairline frame a few pixels outside the text block sets the box off from
    // the grid it may cover; the text keeps its positions.
    const QRect& frame = layout.frame;
    painter.fillRect(frame, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(kFrameColor, 0));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.setPen(Qt::black);
    painter.setClipRect(layout.box, Qt::IntersectClip);
    // Each line is drawn at its baseline, centred in its row: the rectangle form
    // of drawText lays every line out again on each paint.
    const QFontMetricsF regularMetrics(regular, painter.device());
    const QFontMetricsF boldMetrics(bold, painter.device());
    for (const Line& line : layout.lines) {
      const int x = layout.box.left() + (line.heading ? 0 : indent);
      const QFontMetricsF& fm = line.heading ? boldMetrics : regularMetrics;
      painter.setFont(line.heading ? bold : regular);
      const double baseline = line.top + (layout.lineHeight - fm.height()) / 2 + fm.ascent();
      painter.drawText(QPointF(x, baseline), line.text);
    }
  }
  painter.restore();
}

bool CProjectDataPainter::IconPosition(const CChart2D& chart, QPoint& topLeft) {
  const auto p = chart.DataToPixel(chart.AxisMax(ChartAxisId::X), 0.0);
  if (!p || std::fabs(p->x()) > 1e6 || std::fabs(p->y()) > 1e6) return false;
  const QRect plot = chart.PlotArea();
  if (plot.width() < CGraphIcons::kSize || plot.height() < CGraphIcons::kSize) return false;
  topLeft = QPoint(static_cast<int>(std::floor(p->x())) - CGraphIcons::kSize, static_cast<int>(std::floor(p->y())) - 58);
  // A short plot area keeps the icon whole inside it.
  topLeft.setX(std::clamp(topLeft.x(), plot.left(), plot.left() + plot.width() - CGraphIcons::kSize));
  topLeft.setY(std::clamp(topLeft.y(), plot.top(), plot.top() + plot.height() - CGraphIcons::kSize));
  return true;
}

QRect CProjectDataPainter::IconRect(const Scene& scene, bool principal) {
  if (scene.settings->show_icons == 0) return QRect();
  const CChart2D& chart = principal ? *scene.principal : *scene.shear;
  const bool shown = principal ? scene.flags.showPrincipal : scene.flags.showShear;
  QPoint at;
  if (!shown || chart.Geometry().width() <= 0 || !IconPosition(chart, at)) return QRect();
  return QRect(at, QSize(CGraphIcons::kSize, CGraphIcons::kSize));
}

void CProjectDataPainter::DrawGraphIcons(QPainter& painter, const Scene& scene) {
  if (scene.settings->show_icons == 0) return;
  const bool gray = scene.settings->grayscale;
  const CGraphIcons& icons = CGraphIcons::Instance();
  const double pixels = CChartDevice::DevicePixelsPerUnit(painter);
  const QRect shear = IconRect(scene, false);
  if (!shear.isEmpty())
    painter.drawImage(shear.topLeft(), icons.Icon(gray ? CGraphIcons::kShearGray : CGraphIcons::kShear, pixels));
  const QRect principal = IconRect(scene, true);
  if (!principal.isEmpty())
    painter.drawImage(principal.topLeft(),
                      icons.Icon(gray ? CGraphIcons::kPrincipalGray : CGraphIcons::kPrincipal, pixels));
}
