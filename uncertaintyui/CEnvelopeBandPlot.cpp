// SPDX-License-Identifier: GPL-3.0-or-later
#include "uncertaintyui/CEnvelopeBandPlot.h"

#include <QPainter>
#include <QPolygonF>

#include "uncertaintyui/CPlotLegend.h"
#include "uncertaintyui/UncertaintyPlotStyle.h"

using namespace uncertaintyplot;

namespace {

// Numbers the data sets of each chart. The pointer array in SetBand follows this order, and kSets
// is their count.
enum Set { kDeterministic, kMedian, kLow, kHigh, kSets };

ChartDataStyle Style(const QColor& colour, double width, LinePattern pattern) {
  ChartDataStyle s;
  s.lineColor = colour;
  s.lineWidth = width;
  s.pattern = pattern;
  return s;
}

}  // namespace

// The charts get a transparent background because DrawCurve paints the band first and the chart
// over it; an opaque one would hide the band.
CEnvelopeBandPlot::CEnvelopeBandPlot() {
  for (CChart2D& chart : charts_) {
    chart.SetFont(PlotFont());
    chart.SetBackground(Qt::transparent);
  }
}

// Keeps a copy of both curves, since DrawCurve needs the fractiles again for the filled polygon,
// and loads each chart with its four lines. Both curves must have points for the band to count as
// present.
void CEnvelopeBandPlot::SetBand(const EnvelopeBand& band, const QString& sig3Title, const QString& sig1Title,
                                const QString& sigNTitle, const QString& tauTitle) {
  curves_ = {band.principal, band.shear};
  hasBand_ = !band.principal.x.empty() && !band.shear.x.empty();
  charts_[kPrincipal].SetAxisTitle(ChartAxisId::X, sig3Title);
  charts_[kPrincipal].SetAxisTitle(ChartAxisId::Y, sig1Title);
  charts_[kShear].SetAxisTitle(ChartAxisId::X, sigNTitle);
  charts_[kShear].SetAxisTitle(ChartAxisId::Y, tauTitle);
  for (int c = 0; c < 2; ++c) {
    const BandCurve& curve = curves_[static_cast<std::size_t>(c)];
    const int points = static_cast<int>(curve.x.size());
    CChartData data(kSets, points);
    // In the order of Set. Each of these vectors is read at every index of x, so it must be at
    // least as long.
    const std::vector<double>* ys[kSets] = {&curve.deterministic, &curve.p50, &curve.p5, &curve.p95};
    for (int s = 0; s < kSets; ++s)
      for (int i = 0; i < points; ++i)
        data.SetPoint(s, i, curve.x[static_cast<std::size_t>(i)], (*ys[s])[static_cast<std::size_t>(i)]);
    data.SetStyle(kDeterministic, Style(kAnalysis, 1.8, LinePattern::Solid));
    data.SetStyle(kMedian, Style(kSpread, 1.6, LinePattern::Dashed));
    data.SetStyle(kLow, Style(kSpread, 1.0, LinePattern::Solid));
    data.SetStyle(kHigh, Style(kSpread, 1.0, LinePattern::Solid));
    charts_[static_cast<std::size_t>(c)].SetData(ChartLayer::Main, data);
    charts_[static_cast<std::size_t>(c)].SetAxisMin(ChartAxisId::Y, 0);
  }
}

// The curves stay stored, but with hasBand_ false Draw shows the message and never reaches them.
void CEnvelopeBandPlot::Clear(const QString& message) {
  hasBand_ = false;
  message_ = message;
  for (CChart2D& chart : charts_) chart.ClearData(ChartLayer::Main);
}

void CEnvelopeBandPlot::Draw(QPainter& painter, const QRect& area) {
  if (!hasBand_) {
    DrawMessage(painter, area, message_);
    return;
  }
  painter.save();
  // Intersecting keeps a clip the caller has already set.
  painter.setClipRect(area, Qt::IntersectClip);
  painter.fillRect(area, Qt::white);
  if (shown_ != kBoth) {
    DrawCurve(painter, shown_ == kPrincipalOnly ? kPrincipal : kShear, area);
  } else if (area.width() >= area.height()) {
    // The second chart takes the remainder, so no column is lost to integer division: a width of
    // 801 splits into 400 and 401. A square area also goes side by side.
    const int half = area.width() / 2;
    DrawCurve(painter, kPrincipal, QRect(area.left(), area.top(), half, area.height()));
    DrawCurve(painter, kShear, QRect(area.left() + half, area.top(), area.width() - half, area.height()));
  } else {
    const int half = area.height() / 2;
    DrawCurve(painter, kPrincipal, QRect(area.left(), area.top(), area.width(), half));
    DrawCurve(painter, kShear, QRect(area.left(), area.top() + half, area.width(), area.height() - half));
  }
  painter.restore();
}

void CEnvelopeBandPlot::DrawCurve(QPainter& painter, Curve which, const QRect& area) {
  CChart2D& chart = charts_[which];
  const BandCurve& curve = curves_[which];
  // Has to come first: DataToPixel and PlotArea below depend on the area and resolution set here,
  // which differ between devices.
  chart.SetGeometry(area, CChartDevice::EffectiveDpi(painter));
  DrawBackgroundAndGrid(painter, chart, true, true);
  // The band: up along the 95 % fractile, back along the 5 %.
  QPolygonF band;
  // Points without a pixel position are skipped. With three points the polygon runs p95 at 0, 1, 2
  // and then p5 at 2, 1, 0, six corners that drawPolygon closes.
  for (std::size_t i = 0; i < curve.x.size(); ++i)
    if (const auto p = chart.DataToPixel(curve.x[i], curve.p95[i])) band << *p;
  // The test comes before the decrement, so the body sees size - 1 down to 0 and the unsigned
  // index is never used after wrapping, even for an empty curve.
  for (std::size_t i = curve.x.size(); i-- > 0;)
    if (const auto p = chart.DataToPixel(curve.x[i], curve.p5[i])) band << *p;
  painter.save();
  // Limits the fill to the plot area where the curve runs past the axis ranges.
  painter.setClipRect(QRectF(chart.PlotArea()), Qt::IntersectClip);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kSpreadFill);
  painter.drawPolygon(band);
  painter.restore();
  // Drawn after the fill, so that the median, the fractile edges and the analysis line lie on top
  // of it.
  chart.Draw(painter, area);

  CPlotLegend legend;
  // Colours and widths here repeat the styles given in SetBand; change both together or the legend
  // no longer matches the lines.
  legend.AddLine(QStringLiteral("Analysis"), QPen(kAnalysis, 1.8));
  QPen median(kSpread, 1.6, Qt::DashLine);
  // Qt's default square cap would lengthen each dash into the gaps.
  median.setCapStyle(Qt::FlatCap);
  legend.AddLine(QStringLiteral("Median"), median);
  legend.AddSwatch(QStringLiteral("5 % to 95 %"), kSpreadFill, QPen(kSpread, 1.0));
  legend.DrawInCorner(painter, chart, Qt::TopLeftCorner);
}
