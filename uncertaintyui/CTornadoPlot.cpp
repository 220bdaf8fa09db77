// SPDX-License-Identifier: GPL-3.0-or-later
#include "uncertaintyui/CTornadoPlot.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "chart/ChartMetrics.h"
#include "uncertaintyui/CPlotLegend.h"
#include "uncertaintyui/UncertaintyPlotStyle.h"

using namespace uncertaintyplot;

namespace {

// A bar's half height, in rows, and its greatest height at 96 dpi.
constexpr double kHalfBar = 0.3;
// This is a bar's full thickness, while kHalfBar is half of one, so DrawBars halves it before
// comparing the two.
constexpr double kMaxBarPixels = 44;
// Lengths at 96 dpi.
constexpr double kTextGap = 8;

const char* const kRankHeader = "Rank corr.";

// Rounds first and picks the sign from the text: -0.456 becomes a true minus sign and 0.46, while
// -0.004 rounds to "-0.00" and loses its sign. The hyphen is swapped for U+2212 last, because the
// comparison looks for the plain hyphen.
QString Signed(double value) {
  QString text = QString::number(value, 'f', 2);
  if (value > 0) text.prepend('+');
  if (text == QStringLiteral("-0.00")) text = QStringLiteral("0.00");
  return text.replace('-', QChar(0x2212));
}

}  // namespace

CTornadoPlot::CTornadoPlot() {
  chart_.SetFont(PlotFont());
  // Draw paints the grid and the bars before the chart itself, so an opaque chart background would
  // cover them.
  chart_.SetBackground(Qt::transparent);
  // The Y axis only counts rows; DrawRowTexts writes the names where tick labels would stand.
  chart_.SetAxisTicksVisible(ChartAxisId::Y, false);
}

// Prepares what Draw needs: the row texts, the axis title and the axis ranges. rows_ gets one
// entry per bar in the same order, so index r means the same input in DrawBars and DrawRowTexts.
void CTornadoPlot::SetTornado(const TornadoChart& tornado, const std::array<double, kInputCount>& correlations,
                              const QString& title, const QString& unit, const std::string& stressUnit) {
  tornado_ = tornado;
  unit_ = unit;
  // A tornado without bars is a normal result, and Draw then shows the message set on the next
  // line.
  hasTornado_ = !tornado.bars.empty();
  message_ = QStringLiteral("Every input is fixed: nothing to compare.");
  chart_.SetAxisTitle(ChartAxisId::X, title);
  rows_.clear();
  // Starting from the base keeps the analysis value inside the X range even when both ends of each
  // bar lie on one side of it.
  double lo = tornado.base, hi = tornado.base;
  for (const TornadoBar& bar : tornado.bars) {
    const QString inputUnit = bar.input == kInputSigci ? QString::fromStdString(" " + stressUnit) : QString();
    rows_.push_back({QString::fromLatin1(kInputNames[bar.input]),
                     Number(bar.inputLow) + QStringLiteral(" to ") + Number(bar.inputHigh) + inputUnit,
                     QStringLiteral("\u03c1 = ") + Signed(correlations[static_cast<std::size_t>(bar.input)])});
    // Either end may be the larger, since an output can fall as its input rises.
    lo = std::min({lo, bar.outputLow, bar.outputHigh});
    hi = std::max({hi, bar.outputLow, bar.outputHigh});
  }
  // Room beyond the bars' ends for their values.
  const double pad = hi > lo ? 0.22 * (hi - lo) : (lo != 0 ? 0.05 * std::fabs(lo) : 1e-3);
  const int k = static_cast<int>(tornado.bars.size());
  // Two corner points carry the X range into the chart. Outputs from 10 to 20 give a pad of 2.2
  // and a span of 7.8 to 22.2; if both ends are 40 the pad is 2, and if both are 0 it is 0.001, so
  // the span never collapses.
  chart_.SetData(ChartLayer::Main, UnseenPoints({{lo - pad, 0}, {hi + pad, static_cast<double>(k)}}));
  // One unit of Y is one row. The maximum with 1 keeps the axis from having zero length when there
  // are no bars.
  chart_.SetAxisBounds(ChartAxisId::Y, 0, std::max(k, 1));
}

// tornado_ and unit_ keep their old values, which is harmless because Draw tests hasTornado_
// before it reads them.
void CTornadoPlot::Clear(const QString& message) {
  hasTornado_ = false;
  message_ = message;
  rows_.clear();
  chart_.ClearData(ChartLayer::Main);
}

void CTornadoPlot::Draw(QPainter& painter, const QRect& area) {
  if (!hasTornado_) {
    DrawMessage(painter, area, message_);
    return;
  }
  // Text widths depend on the device, so the margins are worked out again on each call and not
  // kept from the last one.
  const double dpi = CChartDevice::EffectiveDpi(painter);
  const ChartMetrics m(chart_.Font(), dpi);
  // Margins for the row texts at the left, the correlations at the right and
  // the legend at the top.
  double names = 0, correlations = m.fm.horizontalAdvance(QString::fromLatin1(kRankHeader));
  for (const Row& row : rows_) {
    names = std::max({names, m.fm.horizontalAdvance(row.name), m.fm.horizontalAdvance(row.range)});
    correlations = std::max(correlations, m.fm.horizontalAdvance(row.correlation));
  }
  chart_.SetMargin(ChartSide::Left, static_cast<int>(std::ceil(names + 2 * kTextGap * m.unit)));
  chart_.SetMargin(ChartSide::Right, static_cast<int>(std::ceil(correlations + 2 * kTextGap * m.unit)));
  CPlotLegend legend;
  legend.AddSwatch(QStringLiteral("Input at its 5 % fractile"), kLowSide, QPen(kLowSide.darker(130), 1));
  legend.AddSwatch(QStringLiteral("Input at its 95 % fractile"), kHighSide, QPen(kHighSide.darker(130), 1));
  legend.AddLine(QStringLiteral("Analysis: ") + NumberWithUnit(tornado_.base, unit_), QPen(kAnalysis, 1.6));
  // The legend above the plot area: in one row where it fits, else one entry a row.
  legend.SetInOneRow(true);
  // The geometry is set twice. This first pass applies the side margins, which fix the plot's
  // width and so decide whether the legend fits in one row; only then is its height known for the
  // top margin.
  chart_.SetGeometry(area, dpi);
  if (legend.Size(chart_).width() > chart_.PlotArea().width()) legend.SetInOneRow(false);
  const double legendGap = 4 * m.unit;
  chart_.SetMargin(ChartSide::Top,
                   static_cast<int>(std::ceil(legend.Size(chart_).height() + 2 * legendGap + m.labelHeight / 2)));
  // The second pass takes in the top margin. DrawBars and DrawRowTexts read this layout, so it
  // must be final before they run.
  chart_.SetGeometry(area, dpi);

  painter.save();
  painter.setClipRect(area, Qt::IntersectClip);
  DrawBackgroundAndGrid(painter, chart_, true, false);
  DrawBars(painter);
  // Drawn after the bars so that the axes lie over the bars' edges.
  chart_.Draw(painter, area);
  DrawRowTexts(painter);
  const QRectF plot(chart_.PlotArea());
  legend.Draw(painter, chart_, QPointF(std::round(plot.left()), std::round(area.top() + legendGap)));
  painter.restore();
}

// Works from the layout that Draw has just set, and maps both bar ends and row positions through
// it.
void CTornadoPlot::DrawBars(QPainter& painter) const {
  const CChartLayout& layout = chart_.Layout();
  const ChartMetrics m(chart_.Font(), layout.Dpi());
  const int k = static_cast<int>(tornado_.bars.size());
  // At most kMaxBarPixels thick, however few the rows.
  const double rowPixels = layout.PlotArea().height() / std::max(k, 1);
  // Converts the pixel limit to rows. With m.unit at 1, two rows of 150 pixels give 22 / 150 =
  // 0.147, a bar of 44 pixels; rows of 50 pixels give 0.44, so kHalfBar wins and the bar is 30
  // pixels.
  const double halfBar = std::min(kHalfBar, kMaxBarPixels * m.unit / 2 / std::max(rowPixels, 1.0));
  painter.save();
  painter.setClipRect(QRectF(layout.PlotArea()), Qt::IntersectClip);
  painter.setFont(CChartDevice::PaintFont(chart_.Font(), layout.Dpi(), painter));
  for (int r = 0; r < k; ++r) {
    const TornadoBar& bar = tornado_.bars[static_cast<std::size_t>(r)];
    // The first bar gets the highest Y: of four bars, r = 0 sits at 3.5 and r = 3 at 0.5.
    const double centre = k - r - 0.5;
    // Draws one side, from the analysis value to the given end. The end may lie left or right of
    // that value, so the rectangle is normalized and the label's place is chosen by comparison.
    const auto side = [&](double end, const QColor& colour) {
      const std::optional<QPointF> a = layout.DataToPixel(tornado_.base, centre + halfBar);
      const std::optional<QPointF> b = layout.DataToPixel(end, centre - halfBar);
      if (!a || !b) return;
      painter.setPen(QPen(colour.darker(130), m.unit));
      painter.setBrush(colour);
      painter.drawRect(QRectF(*a, *b).normalized());
      // A side without length would only repeat the analysis value, so it gets no label.
      if (end == tornado_.base) return;
      // The output's value beyond the bar's end.
      const QString text = Number(end);
      const double w = m.fm.horizontalAdvance(text);
      const double x =
          end >= tornado_.base ? std::max(a->x(), b->x()) + 3 * m.unit : std::min(a->x(), b->x()) - 3 * m.unit - w;
      painter.setPen(kText);
      painter.drawText(QPointF(x, (a->y() + b->y()) / 2 - m.labelHeight / 2 + m.fm.ascent()), text);
    };
    // The low side goes first; where both ends fall on the same side of the analysis value, the
    // high side is painted over it.
    side(bar.outputLow, kLowSide);
    side(bar.outputHigh, kHighSide);
  }
  // The analysis value through all bars.
  const std::optional<double> x = layout.XMap().Transform(tornado_.base);
  if (x) {
    painter.setPen(QPen(kAnalysis, 1.6 * m.unit));
    const QRectF plot(layout.PlotArea());
    painter.drawLine(QPointF(*x, plot.top()), QPointF(*x, plot.bottom()));
  }
  painter.restore();
}

// Writes into the margins that Draw has measured, so it must not be clipped to the plot area as
// DrawBars is.
void CTornadoPlot::DrawRowTexts(QPainter& painter) const {
  const CChartLayout& layout = chart_.Layout();
  const ChartMetrics m(chart_.Font(), layout.Dpi());
  const QRectF plot(layout.PlotArea());
  const int k = static_cast<int>(rows_.size());
  QFont font = CChartDevice::PaintFont(chart_.Font(), layout.Dpi(), painter);
  QFont bold = font;
  bold.setBold(true);
  const double gap = kTextGap * m.unit;
  painter.save();
  for (int r = 0; r < k; ++r) {
    const Row& row = rows_[static_cast<std::size_t>(r)];
    // The same row centre as in DrawBars, which keeps the texts level with their bars.
    const std::optional<double> y = layout.YMap().Transform(k - r - 0.5);
    if (!y) continue;
    // The name above the fractiles, right-aligned against the axis.
    painter.setFont(bold);
    // Bold text has its own widths, so right-aligning the name needs metrics of the bold font.
    const QFontMetricsF boldMetrics(bold, painter.device());
    painter.setPen(kText);
    // Raising the baseline by the descent puts the name just above the row's centre; the range
    // below is lowered by the ascent and hangs from the same centre.
    painter.drawText(QPointF(plot.left() - gap - boldMetrics.horizontalAdvance(row.name), *y - m.fm.descent()),
                     row.name);
    painter.setFont(font);
    painter.setPen(QColor(0x60, 0x60, 0x60));
    painter.drawText(QPointF(plot.left() - gap - m.fm.horizontalAdvance(row.range), *y + m.fm.ascent()), row.range);
    painter.setPen(kText);
    painter.drawText(QPointF(plot.right() + gap, *y - m.labelHeight / 2 + m.fm.ascent()), row.correlation);
  }
  painter.setPen(QColor(0x60, 0x60, 0x60));
  painter.drawText(QPointF(plot.right() + gap, plot.top() - m.fm.descent() - 2 * m.unit),
                   QString::fromLatin1(kRankHeader));
  painter.restore();
}
