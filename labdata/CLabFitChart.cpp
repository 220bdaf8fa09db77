// SPDX-License-Identifier: GPL-3.0-or-later
#include "labdata/CLabFitChart.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/CFailureEnvelope.h"
#include "model/LabFitStatistics.h"
#include "chart/CChart2D.h"
#include "chart/LabTestStyle.h"

namespace {

// Extents of what the chart shows: X from 0 or the least sig3, Y from 0.
struct Span {
  bool any = false;
  double xMin = 0;
  double xMax = -std::numeric_limits<double>::max();
  double yMax = -std::numeric_limits<double>::max();

  void Add(double x, double y) {
    // Values the chart cannot draw do not stretch the axes either.
    if (!CChartData::IsUsable(x) || !CChartData::IsUsable(y)) return;
    any = true;
    xMax = std::max(xMax, x);
    xMin = std::min(xMin, x);
    yMax = std::max(yMax, y);
  }
};

ChartDataStyle Style(LinePattern pattern, const QColor& color, PointStyle point) {
  ChartDataStyle style;
  style.pattern = pattern;
  style.lineColor = color;
  style.point = point;
  style.pointColor = color;
  style.pointSize = 3;
  return style;
}

// Width over height of the plot area the chart lays out for its data, which
// is what one data unit per pixel on both axes has to match.
double PlotAspect(const CChart2D& chart) {
  const QRect plot = chart.PlotArea();
  if (plot.width() > 0 && plot.height() > 0) return double(plot.width()) / plot.height();
  const QRect area = chart.Geometry();
  if (area.width() > 0 && area.height() > 0) return double(area.width()) / area.height();
  return 1.0;
}

}  // namespace

const QColor CLabFitChart::kBandColor(255, 0, 0, 48);

QString CLabFitChart::XAxisTitle(const QString& unitLabel) {
  return QStringLiteral("Minor principal stress ") + unitLabel;
}

QString CLabFitChart::YAxisTitle(const QString& unitLabel) {
  return QStringLiteral("Major principal stress ") + unitLabel;
}

void CLabFitChart::Draw(CChart2D& chart, const Picture& picture) {
  chart.ResetLayout();
  ChartFont font;
  font.face = QStringLiteral("Arial");
  font.points = 7;
  chart.SetFont(font);
  chart.SetAxisTitle(ChartAxisId::X, XAxisTitle(picture.unitLabel));
  chart.SetAxisTitle(ChartAxisId::Y, YAxisTitle(picture.unitLabel));

  const int n = picture.sig3 && picture.sig1 ? static_cast<int>(std::min(picture.sig3->size(), picture.sig1->size()))
                                             : 0;
  if (n < 1) {
    chart.ClearData(ChartLayer::Main);
    return;
  }

  // A failed fit has no envelope to show (its constants would be 0 and 0).
  const bool envelope = n >= 2 && picture.fitted && std::isfinite(picture.mi) && std::isfinite(picture.sigci) &&
                        picture.sigci > 0;
  const auto leftOut = [&picture](int i) {
    return picture.leftOut && static_cast<size_t>(i) < picture.leftOut->size() &&
           (*picture.leftOut)[static_cast<size_t>(i)];
  };
  bool anyLeftOut = false;
  for (int i = 0; i < n && !anyLeftOut; ++i) anyLeftOut = leftOut(i);

  // The tests first, as the envelope ends at the largest sig3 of them.
  Span span;
  std::vector<double> xs(static_cast<size_t>(n)), ys(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    xs[static_cast<size_t>(i)] = (*picture.sig3)[static_cast<size_t>(i)];
    ys[static_cast<size_t>(i)] = (*picture.sig1)[static_cast<size_t>(i)];
    span.Add(xs[static_cast<size_t>(i)], ys[static_cast<size_t>(i)]);
  }
  std::vector<EnvelopePoint> curve;
  if (envelope && span.any)
    curve = CFailureEnvelope(picture.sigci, picture.mi, 1.0, 0.5, span.xMax, kEnvelopePoints).Points();
  // The band along the envelope's points, where the fit gives it.
  std::vector<double> low(curve.size()), high(curve.size());
  std::vector<bool> banded(curve.size(), false);
  bool band = false;
  if (picture.band) {
    for (size_t i = 0; i < curve.size(); ++i) {
      banded[i] = LabFitBand(*picture.band, curve[i].sig3, low[i], high[i]) && CChartData::IsUsable(low[i]) &&
                  CChartData::IsUsable(high[i]);
      band = band || banded[i];
    }
  }

  const int sets = 1 + (curve.empty() ? 0 : 1) + (band ? 2 : 0) + (anyLeftOut ? 1 : 0) + (picture.showMogi ? 1 : 0);
  CChartData data(sets, std::max({n, kEnvelopePoints, static_cast<int>(curve.size())}));
  int nextSet = 1;
  for (int i = 0; i < n; ++i)
    if (!leftOut(i)) data.SetPoint(0, i, xs[static_cast<size_t>(i)], ys[static_cast<size_t>(i)]);
  data.SetStyle(0, LabTestStyle());

  if (!curve.empty()) {
    int i = 0;
    for (const EnvelopePoint& p : curve) {
      data.SetPoint(nextSet, i++, p.sig3, p.sig1);
      span.Add(p.sig3, p.sig1);
    }
    data.SetStyle(nextSet, Style(LinePattern::Solid, QColor(255, 0, 0), PointStyle::None));
    ++nextSet;
  }
  if (band) {
    for (size_t i = 0; i < curve.size(); ++i) {
      if (!banded[i]) continue;
      data.SetPoint(nextSet, static_cast<int>(i), curve[i].sig3, low[i]);
      data.SetPoint(nextSet + 1, static_cast<int>(i), curve[i].sig3, high[i]);
      span.Add(curve[i].sig3, high[i]);
    }
    ChartDataStyle edge = Style(LinePattern::None, kBandColor, PointStyle::None);
    data.SetStyle(nextSet + 1, edge);
    edge.fillTo = nextSet + 1;
    edge.fillColor = kBandColor;
    data.SetStyle(nextSet, edge);
    nextSet += 2;
  }
  if (anyLeftOut) {
    for (int i = 0; i < n; ++i)
      if (leftOut(i)) data.SetPoint(nextSet, i, xs[static_cast<size_t>(i)], ys[static_cast<size_t>(i)]);
    data.SetStyle(nextSet, LabTestLeftOutStyle());
    ++nextSet;
  }
  chart.SetData(ChartLayer::Main, data);
  if (!span.any) return;

  // The largest stresses sit a little inside the frame rather than on it,
  // where their points would be cut in half.
  const double xRight = span.xMax + kHeadroom * (span.xMax - span.xMin);
  const double yTop = span.yMax + kHeadroom * std::fabs(span.yMax);

  // Equal scale: the X span over the plot area's aspect is the height one
  // data unit per pixel needs; whichever axis then falls short is widened.
  const double aspect = PlotAspect(chart);
  const double o = (xRight - span.xMin) / aspect;
  double xMax = xRight;
  double yMax = o;
  if (!(o > yTop)) {
    xMax = span.xMin + yTop * aspect;
    yMax = yTop;
  }
  if (xMax > span.xMin && yMax > 0 && std::isfinite(xMax) && std::isfinite(yMax)) {
    chart.SetAxisBounds(ChartAxisId::X, span.xMin, xMax);
    chart.SetAxisBounds(ChartAxisId::Y, 0.0, yMax);
  }

  if (picture.showMogi) {
    const double top = chart.AxisMax(ChartAxisId::Y);
    chart.SetPoint(ChartLayer::Main, nextSet, 0, 0.0, 0.0);
    chart.SetPoint(ChartLayer::Main, nextSet, 1, top * kMogiFactor, top);
    chart.SetDataStyle(ChartLayer::Main, nextSet, Style(LinePattern::Dashed, QColor(0, 255, 0), PointStyle::None));
  }

  // One tick step on both axes: the coarser of the two.
  const double xStep = chart.AxisStep(ChartAxisId::X);
  const double yStep = chart.AxisStep(ChartAxisId::Y);
  if (xStep > yStep) {
    const int decimals = chart.AxisDecimals(ChartAxisId::X);
    chart.SetAxisStep(ChartAxisId::Y, xStep);
    chart.SetAxisDecimals(ChartAxisId::Y, decimals);
  } else if (yStep > xStep) {
    const int decimals = chart.AxisDecimals(ChartAxisId::Y);
    chart.SetAxisStep(ChartAxisId::X, yStep);
    chart.SetAxisDecimals(ChartAxisId::X, decimals);
  }
}
