// SPDX-License-Identifier: GPL-3.0-or-later
#include "uncertaintyui/CHistogramPlot.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "chart/ChartMetrics.h"
#include "uncertaintyui/CPlotLegend.h"
#include "uncertaintyui/UncertaintyPlotStyle.h"

using namespace uncertaintyplot;

namespace {

// Room above the tallest bar for the legend and the fractile labels.
constexpr double kHeadroom = 1.35;

struct FractileLine {
  double value;
  const char* label;
  Qt::PenStyle style;
};

}  // namespace

// Sets what is the same for every output. The transparent background lets the grid and bars,
// painted before the chart, show through.
CHistogramPlot::CHistogramPlot() {
  chart_.SetFont(PlotFont());
  chart_.SetBackground(Qt::transparent);
  chart_.SetAxisTitle(ChartAxisId::Y, QStringLiteral("Share of samples (%)"));
  chart_.SetAxisMin(ChartAxisId::Y, 0);
}

// Stores the output and sets the axis extents. The bars are not chart data: the chart only gets
// unseen points, and DrawBars paints from the stored summary.
void CHistogramPlot::SetOutput(const Summary& summary, double analysisValue, std::size_t samples,
                               const QString& title, const QString& unit) {
  summary_ = summary;
  analysis_ = analysisValue;
  samples_ = samples;
  unit_ = unit;
  hasOutput_ = samples > 0 && !summary.histogram.counts.empty();
  chart_.SetAxisTitle(ChartAxisId::X, title);
  barLo_ = summary.histogram.lo;
  barHi_ = summary.histogram.hi;
  // Written as a negation so that a NaN limit lands here too.
  if (!(barHi_ > barLo_)) {
    // One value only: a narrow bar in a range around it.
    const double half = barLo_ != 0 ? std::fabs(barLo_) * 0.02 : 1e-3;
    // A single value of 50 gives half = 1 and a range of 49 to 51. Two per cent of zero would be
    // no range at all, so zero gets 0.001 on either side.
    barLo_ -= half;
    barHi_ += half;
  }
  std::int64_t tallest = 0;
  for (std::int64_t c : summary.histogram.counts) tallest = std::max(tallest, c);
  // The tallest bar in per cent: 250 of 1000 samples give 25, and with the headroom the axis has
  // to reach 33.75. The test on samples_ avoids a division by zero.
  const double top = samples_ > 0 ? 100.0 * static_cast<double>(tallest) / static_cast<double>(samples_) : 1;
  // Unseen points that set the extents: the bars, the headroom and the analysis value.
  chart_.SetData(ChartLayer::Main, UnseenPoints({{barLo_, 0}, {barHi_, top * kHeadroom}, {analysis_, 0}}));
}

void CHistogramPlot::Clear(const QString& message) {
  hasOutput_ = false;
  message_ = message;
  chart_.ClearData(ChartLayer::Main);
}

// The geometry is set first because every later step converts data to pixels through the chart's
// layout. Then the layers go from back to front: grid, bars, chart, fractile lines with the
// legend.
void CHistogramPlot::Draw(QPainter& painter, const QRect& area) {
  if (!hasOutput_) {
    DrawMessage(painter, area, message_);
    return;
  }
  chart_.SetGeometry(area, CChartDevice::EffectiveDpi(painter));
  painter.save();
  painter.setClipRect(area, Qt::IntersectClip);
  DrawBackgroundAndGrid(painter, chart_, false, true);
  DrawBars(painter);
  chart_.Draw(painter, area);
  DrawFractiles(painter);
  painter.restore();
}

void CHistogramPlot::DrawBars(QPainter& painter) const {
  const CChartLayout& layout = chart_.Layout();
  const std::vector<std::int64_t>& counts = summary_.histogram.counts;
  // Tested on the summary's own limits, since barLo_ and barHi_ have been widened by now and
  // always differ in this case.
  const bool single = !(summary_.histogram.hi > summary_.histogram.lo);
  // For the single value 50 the range of 2 gives a bar 0.2 wide, centred on 50. Otherwise the bins
  // share the range evenly: 0 to 10 in 5 bins makes each 2 wide, and bin 3 spans 6 to 8.
  const double width = single ? (barHi_ - barLo_) / 10 : (barHi_ - barLo_) / static_cast<double>(counts.size());
  painter.save();
  painter.setClipRect(QRectF(layout.PlotArea()), Qt::IntersectClip);
  painter.setRenderHint(QPainter::Antialiasing, false);
  // Whole pixels and at least one, which with antialiasing off keeps the bar edges even.
  painter.setPen(QPen(kBarEdge, std::max(1.0, std::floor(Pixels(chart_, 1)))));
  painter.setBrush(kBar);
  for (std::size_t i = 0; i < counts.size(); ++i) {
    // An empty bin would still leave its outline as a line on the axis.
    if (counts[i] == 0) continue;
    const double share = 100.0 * static_cast<double>(counts[i]) / static_cast<double>(samples_);
    const double x0 = single ? summary_.histogram.lo - width / 2 : barLo_ + static_cast<double>(i) * width;
    const std::optional<QPointF> a = layout.DataToPixel(x0, 0);
    const std::optional<QPointF> b = layout.DataToPixel(x0 + width, share);
    // Pixel y grows downwards, so b lies above a and the rectangle has a negative height until
    // normalized.
    if (a && b) painter.drawRect(QRectF(*a, *b).normalized());
  }
  painter.restore();
}

void CHistogramPlot::DrawFractiles(QPainter& painter) const {
  const CChartLayout& layout = chart_.Layout();
  const QRectF plot(layout.PlotArea());
  const ChartMetrics m(chart_.Font(), layout.Dpi());
  const FractileLine lines[] = {
      {summary_.p5, "5 %", Qt::DashLine}, {summary_.p50, "50 %", Qt::SolidLine}, {summary_.p95, "95 %", Qt::DashLine}};
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setFont(CChartDevice::PaintFont(chart_.Font(), layout.Dpi(), painter));
  // Draws one vertical line and returns its pixel x, or nothing if the value falls outside the
  // plot. The line starts below the strip that holds the labels.
  const auto vertical = [&](double value, const QPen& pen) -> std::optional<double> {
    const std::optional<double> x = layout.XMap().Transform(value);
    if (!x || *x < plot.left() || *x > plot.right()) return std::nullopt;
    painter.setPen(pen);
    painter.drawLine(QPointF(*x, plot.top() + m.labelHeight + 2 * m.unit), QPointF(*x, plot.bottom()));
    return x;
  };
  QPen analysisPen(kAnalysis, 1.6 * m.unit);
  // Drawn first, so a fractile line at the same place covers it. Its x is ignored because this
  // line has no label, only a legend entry.
  vertical(analysis_, analysisPen);
  // Far to the left of any plot, so the first label always has room.
  double lastRight = -1e9;
  for (const FractileLine& line : lines) {
    QPen pen(kFractile, 1.6 * m.unit, line.style);
    pen.setCapStyle(Qt::FlatCap);
    const std::optional<double> x = vertical(line.value, pen);
    if (!x) continue;
    // Each line's label above it, unless it would run into the one before.
    const QString text = QString::fromLatin1(line.label);
    const double w = m.fm.horizontalAdvance(text);
    const double left = *x - w / 2;
    // With labels 30 wide, one at x = 100 covers 85 to 115, and the next at 120 would begin at 105
    // and is left out. Its line is already drawn, and lastRight stays at 115 for the one after.
    if (left < lastRight + 2 * m.unit) continue;
    painter.setPen(kFractile);
    painter.drawText(QPointF(left, plot.top() + m.fm.ascent()), text);
    lastRight = left + w;
  }
  CPlotLegend legend;
  // Legend pens carry plain 96 dpi widths because CPlotLegend scales them itself; multiplying by
  // m.unit here as above would scale them twice.
  QPen dashed(kFractile, 1.6, Qt::DashLine);
  dashed.setCapStyle(Qt::FlatCap);
  legend.AddLine(QStringLiteral("5 % fractile: ") + NumberWithUnit(summary_.p5, unit_), dashed);
  legend.AddLine(QStringLiteral("Median: ") + NumberWithUnit(summary_.p50, unit_), QPen(kFractile, 1.6));
  legend.AddLine(QStringLiteral("95 % fractile: ") + NumberWithUnit(summary_.p95, unit_), dashed);
  legend.AddLine(QStringLiteral("Analysis: ") + NumberWithUnit(analysis_, unit_), QPen(kAnalysis, 1.6));
  // The side of the plot with the shorter bars, so the legend covers least.
  const std::vector<std::int64_t>& counts = summary_.histogram.counts;
  // Adds up the samples in each half of the bins. With 5 bins, 0 to 2 count as left and 3 and 4 as
  // right. On a tie the legend goes to the right.
  std::int64_t leftMass = 0, rightMass = 0;
  for (std::size_t i = 0; i < counts.size(); ++i) (2 * i < counts.size() ? leftMass : rightMass) += counts[i];
  legend.DrawInCorner(painter, chart_, rightMass <= leftMass ? Qt::TopRightCorner : Qt::TopLeftCorner);
  painter.restore();
}
