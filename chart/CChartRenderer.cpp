// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/CChartRenderer.h"

#include "chart/CChart2D.h"
#include "chart/CTickEngine.h"
#include "chart/ChartMetrics.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Pixel coordinates handed to QPainter stay within this range; anything farther is
// off the picture and would only strain the rasteriser.
constexpr double kMaxPixel = 1e6;

bool SaneWidth(double w) { return std::isfinite(w) && w > 0.0; }

double Width(double w96, double unit) { return (SaneWidth(w96) ? std::min(w96, 50.0) : 1.0) * unit; }

// Centre of a line of width w whose pixels end at (before) edge, so it sits crisp.
double CrispBefore(double edge, double w) { return edge - w / 2; }
double CrispAfter(double edge, double w) { return edge + w / 2; }
// Centre of a crisp line through the pixel that contains p.
double CrispAt(double p, double w) {
  const long n = std::lround(w);
  return (n % 2 == 1) ? std::floor(p) + 0.5 : std::round(p);
}

// Liang-Barsky clipping of segment a-b to r; false when nothing is left.
bool ClipSegment(QPointF& a, QPointF& b, const QRectF& r) {
  const double dx = b.x() - a.x();
  const double dy = b.y() - a.y();
  double t0 = 0.0;
  double t1 = 1.0;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0.0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  const QPointF start(a.x() + t0 * dx, a.y() + t0 * dy);
  const QPointF end(a.x() + t1 * dx, a.y() + t1 * dy);
  a = start;
  b = end;
  return true;
}

QPen LinePen(const ChartDataStyle& style, double unit) {
  QPen pen(style.lineColor, Width(style.lineWidth, unit));
  // Bevel joins: on a dense curve they look like round ones at a fraction of the
  // stroking cost (round joins need an arc at every vertex).
  pen.setJoinStyle(Qt::BevelJoin);
  pen.setCapStyle(Qt::RoundCap);
  // Dash lengths are in pen widths.
  switch (style.pattern) {
    case LinePattern::Dashed:
      pen.setDashPattern({6.0, 4.0});
      pen.setCapStyle(Qt::FlatCap);
      break;
    case LinePattern::Dotted:
      pen.setDashPattern({1.0, 2.5});
      pen.setCapStyle(Qt::FlatCap);
      break;
    case LinePattern::DashDot:
      pen.setDashPattern({6.0, 3.0, 1.0, 3.0});
      pen.setCapStyle(Qt::FlatCap);
      break;
    case LinePattern::None:
    case LinePattern::Solid:
      break;
  }
  return pen;
}

// Draws a long polyline in short pieces: Qt's raster engine strokes and fills a
// wide antialiased polyline much faster piece by piece than whole. Round caps hide
// the seams; the dash offset carries a pattern on across them.
void DrawPolyline(QPainter& painter, QPen pen, const QPolygonF& line) {
  constexpr int kPiece = 16;
  const bool dashed = pen.style() == Qt::CustomDashLine;
  const double width = pen.widthF() > 0.0 ? pen.widthF() : 1.0;
  double offset = 0.0;
  for (int start = 0; start + 1 < line.size(); start += kPiece) {
    const int count = std::min(kPiece + 1, static_cast<int>(line.size()) - start);
    if (dashed) {
      pen.setDashOffset(offset);
      painter.setPen(pen);
    }
    painter.drawPolyline(line.constData() + start, count);
    if (dashed) {
      for (int i = start + 1; i < start + count; ++i) {
        const QPointF d = line[i] - line[i - 1];
        offset += std::hypot(d.x(), d.y()) / width;
      }
    }
  }
}

void DrawLines(QPainter& painter, const CChartData& data, int set, const CScaleMap& xMap, const CScaleMap& yMap,
               const QRectF& plot, double unit) {
  const ChartDataStyle style = data.Style(set);
  if (style.pattern == LinePattern::None) return;
  const QPen pen = LinePen(style, unit);
  // Clip in doubles first (a little outside the plot area, which the painter's clip
  // then trims exactly), so far-away points never reach QPainter.
  const double slack = pen.widthF() + 2.0;
  const QRectF bounds = plot.adjusted(-slack, -slack, slack, slack);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);

  QPolygonF run;
  auto flush = [&] {
    if (run.size() == 2) {
      // A lone vertical or horizontal segment (a sampler line) goes through pixel
      // centres, so it is crisp; it stays on the pixels the map gives.
      if (run[0].x() == run[1].x()) run[0].rx() = run[1].rx() = CrispAt(run[0].x(), pen.widthF());
      if (run[0].y() == run[1].y()) run[0].ry() = run[1].ry() = CrispAt(run[0].y(), pen.widthF());
    }
    if (run.size() >= 2) DrawPolyline(painter, pen, run);
    run.clear();
  };
  std::optional<QPointF> previous;
  for (int i = 0; i < data.PointCount(); ++i) {
    std::optional<QPointF> current;
    if (data.IsSet(set, i)) {
      const std::optional<double> px = xMap.Transform(data.X(set, i));
      const std::optional<double> py = yMap.Transform(data.Y(set, i));
      if (px && py) current = QPointF(*px, *py);
    }
    if (!current) {  // an unset point breaks the line
      flush();
      previous.reset();
      continue;
    }
    if (previous) {
      QPointF a = *previous;
      QPointF b = *current;
      if (ClipSegment(a, b, bounds)) {
        if (run.isEmpty() || run.back() != a) {
          flush();
          run << a;
        }
        run << b;
      } else {
        flush();
      }
    }
    previous = current;
  }
  flush();
}

void DrawMarker(QPainter& painter, PointStyle style, const QPointF& c, double half) {
  const QRectF box(c.x() - half, c.y() - half, 2 * half, 2 * half);
  switch (style) {
    case PointStyle::None: break;
    case PointStyle::Dot:
    case PointStyle::FilledCircle:
    case PointStyle::Circle: painter.drawEllipse(c, half, half); break;
    case PointStyle::FilledSquare:
    case PointStyle::Square: painter.drawRect(box); break;
    case PointStyle::FilledTriangle:
    case PointStyle::Triangle: {
      const QPointF tri[3] = {{c.x(), c.y() - half}, {c.x() + half, c.y() + half}, {c.x() - half, c.y() + half}};
      painter.drawPolygon(tri, 3);
      break;
    }
    case PointStyle::FilledDiamond:
    case PointStyle::Diamond: {
      const QPointF dia[4] = {{c.x(), c.y() - half}, {c.x() + half, c.y()}, {c.x(), c.y() + half}, {c.x() - half, c.y()}};
      painter.drawPolygon(dia, 4);
      break;
    }
    case PointStyle::Cross:
      painter.drawLine(box.topLeft(), box.bottomRight());
      painter.drawLine(box.topRight(), box.bottomLeft());
      break;
    case PointStyle::Plus:
      painter.drawLine(QPointF(box.left(), c.y()), QPointF(box.right(), c.y()));
      painter.drawLine(QPointF(c.x(), box.top()), QPointF(c.x(), box.bottom()));
      break;
  }
}

bool IsFilled(PointStyle s) {
  return s == PointStyle::Dot || s == PointStyle::FilledSquare || s == PointStyle::FilledCircle ||
         s == PointStyle::FilledTriangle || s == PointStyle::FilledDiamond;
}

void DrawMarkers(QPainter& painter, const CChartData& data, int set, const CScaleMap& xMap, const CScaleMap& yMap,
                 const QRectF& plot, double unit) {
  const ChartDataStyle style = data.Style(set);
  if (style.point == PointStyle::None) return;
  const double size = (std::isfinite(style.pointSize) && style.pointSize > 0.0) ? std::min(style.pointSize, 100.0) : 3.0;
  // Dots are small; the other markers span 2 * size + 1 pixels.
  const double half = style.point == PointStyle::Dot ? std::max(1.0, size / 2) * unit : (size + 0.5) * unit;
  const bool filled = IsFilled(style.point);
  QPen pen(style.pointColor, filled ? 0.0 : unit);
  if (filled) pen.setStyle(Qt::NoPen);
  painter.setPen(pen);
  painter.setBrush(filled ? QBrush(style.pointColor) : QBrush(Qt::NoBrush));
  // Markers are not clipped, but only points inside the plot area get one.
  const QRectF inside = plot.adjusted(-0.01, -0.01, 0.01, 0.01);
  for (int i = 0; i < data.PointCount(); ++i) {
    if (!data.IsSet(set, i)) continue;
    const std::optional<double> px = xMap.Transform(data.X(set, i));
    const std::optional<double> py = yMap.Transform(data.Y(set, i));
    if (!px || !py) continue;
    if (!inside.contains(QPointF(*px, *py))) continue;
    // Centred on the pixel the map gives, so square edges fall on pixel edges;
    // an outline lies on the marker's outermost pixels, so it is crisp.
    DrawMarker(painter, style.point, QPointF(CrispAt(*px, 2 * half), CrispAt(*py, 2 * half)),
               filled ? half : half - pen.widthF() / 2);
  }
}

// Sutherland-Hodgman clipping of a polygon to r, in doubles, so that a band
// reaching far beyond the plot area hands QPainter only what can be seen.
QPolygonF ClipPolygon(const QPolygonF& polygon, const QRectF& r) {
  QPolygonF out = polygon;
  // Each edge of r as "inside" and "where a segment crosses it".
  const auto clipEdge = [&out](auto inside, auto cross) {
    if (out.isEmpty()) return;
    const QPolygonF in = out;
    out.clear();
    QPointF previous = in.back();
    for (const QPointF& current : in) {
      if (inside(current)) {
        if (!inside(previous)) out << cross(previous, current);
        out << current;
      } else if (inside(previous)) {
        out << cross(previous, current);
      }
      previous = current;
    }
  };
  const auto atX = [](const QPointF& a, const QPointF& b, double x) {
    return QPointF(x, a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x()));
  };
  const auto atY = [](const QPointF& a, const QPointF& b, double y) {
    return QPointF(a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()), y);
  };
  clipEdge([&](const QPointF& p) { return p.x() >= r.left(); },
           [&](const QPointF& a, const QPointF& b) { return atX(a, b, r.left()); });
  clipEdge([&](const QPointF& p) { return p.x() <= r.right(); },
           [&](const QPointF& a, const QPointF& b) { return atX(a, b, r.right()); });
  clipEdge([&](const QPointF& p) { return p.y() >= r.top(); },
           [&](const QPointF& a, const QPointF& b) { return atY(a, b, r.top()); });
  clipEdge([&](const QPointF& p) { return p.y() <= r.bottom(); },
           [&](const QPointF& a, const QPointF& b) { return atY(a, b, r.bottom()); });
  return out;
}

// The band of one set (its style's fillTo): for each run of indices at which
// both sets have a point, the polygon along this set and back along the other.
void DrawBand(QPainter& painter, const CChartData& data, int set, const CScaleMap& xMap, const CScaleMap& yMap,
              const QRectF& plot) {
  const ChartDataStyle style = data.Style(set);
  const int other = style.fillTo;
  if (other < 0 || other >= data.SetCount() || other == set || style.fillColor.alpha() == 0) return;
  const QRectF bounds = plot.adjusted(-1.0, -1.0, 1.0, 1.0);
  painter.setPen(Qt::NoPen);
  painter.setBrush(style.fillColor);
  QPolygonF along;
  QPolygonF back;
  const auto flush = [&] {
    if (along.size() >= 2) {
      for (auto p = back.crbegin(); p != back.crend(); ++p) along << *p;
      const QPolygonF clipped = ClipPolygon(along, bounds);
      if (clipped.size() >= 3) painter.drawPolygon(clipped);
    }
    along.clear();
    back.clear();
  };
  const auto pixel = [&](int s, int i) -> std::optional<QPointF> {
    if (!data.IsSet(s, i)) return std::nullopt;
    const std::optional<double> px = xMap.Transform(data.X(s, i));
    const std::optional<double> py = yMap.Transform(data.Y(s, i));
    if (!px || !py) return std::nullopt;
    return QPointF(*px, *py);
  };
  for (int i = 0; i < data.PointCount(); ++i) {
    const std::optional<QPointF> a = pixel(set, i);
    const std::optional<QPointF> b = pixel(other, i);
    if (!a || !b) {
      flush();
      continue;
    }
    along << *a;
    back << *b;
  }
  flush();
}

void DrawLayer(QPainter& painter, const CChartData& data, const CScaleMap& xMap, const CScaleMap& yMap,
               const QRectF& plot, double unit) {
  // Bands first, so that every line and marker of the layer lies on top of them.
  for (int set = 0; set < data.SetCount(); ++set) {
    if (data.Style(set).fillTo < 0) continue;
    painter.save();
    painter.setClipRect(plot, Qt::IntersectClip);
    DrawBand(painter, data, set, xMap, yMap, plot);
    painter.restore();
  }
  for (int set = 0; set < data.SetCount(); ++set) {
    painter.save();
    painter.setClipRect(plot, Qt::IntersectClip);
    DrawLines(painter, data, set, xMap, yMap, plot, unit);
    painter.restore();
    DrawMarkers(painter, data, set, xMap, yMap, plot, unit);
  }
}

// Grid positions: the ticks, or multiples of an explicit spacing.
std::vector<double> GridValues(const CChartAxis& axis, const ChartScale& scale, const std::vector<double>& ticks) {
  const double spacing = axis.GridSpacing();
  if (std::isfinite(spacing) && spacing > 0.0) return CTickEngine::Ticks(scale.min, scale.max, spacing);
  return ticks;
}

// Labels every k-th tick (k counted from 0) when neighbours would touch.
int LabelStride(double labelExtent, double tickDistance) {
  if (!(tickDistance > 0.0)) return 1;
  const double k = std::ceil(labelExtent / tickDistance);
  return k < 1.0 ? 1 : static_cast<int>(std::min(k, 1000.0));
}

bool Labelled(double tick, double step, int stride) {
  if (stride <= 1) return true;
  const double n = std::round(tick / step);
  return std::fmod(std::fabs(n), static_cast<double>(stride)) == 0.0;
}

// Where the axes put their labels: the labelled ticks and the label texts.
struct AxisLabel {
  double value;
  QString text;
  double advance;
};

std::vector<AxisLabel> LabelsFor(const ChartMetrics& m, const std::vector<double>& ticks, int decimals,
                                 double& widest) {
  std::vector<AxisLabel> labels;
  labels.reserve(ticks.size());
  for (double t : ticks) {
    QString text = CChart2D::FormatTickLabel(t, decimals);
    const double advance = m.fm.horizontalAdvance(text);
    widest = std::max(widest, advance);
    labels.push_back({t, std::move(text), advance});
  }
  return labels;
}

// A title longer than a narrow (cropped, equal-scale) plot area is moved along,
// as far as the chart's padding, rather than cut off at the edge of the chart.
double Along(const ChartMetrics& m, double centre, double length, double first, double last) {
  return std::max(first + m.pad + length / 2, std::min(centre, last - m.pad - length / 2));
}

// An axis title longer than its side of the chart (less the padding) is set
// smaller, so that it stays whole.
struct AxisTitleFit {
  ChartFont font;
  double length;
};

AxisTitleFit FitAxisTitle(const CChart2D& chart, double dpi, const ChartMetrics& m, const QString& title, double side) {
  AxisTitleFit fit{chart.Font(), m.fm.horizontalAdvance(title)};
  const double room = side - 2 * m.pad;
  if (!(fit.length > room) || !(room > 0.0)) return fit;
  fit.font.points *= room / fit.length;
  fit.length = CChartDevice::Metrics(fit.font, dpi).horizontalAdvance(title);
  // Hinting may leave it a hair long.
  for (int i = 0; i < 8 && fit.length > room; ++i) {
    fit.font.points *= 0.97;
    fit.length = CChartDevice::Metrics(fit.font, dpi).horizontalAdvance(title);
  }
  return fit;
}

void DrawGrid(QPainter& painter, const CChart2D& chart, const CChartLayout& layout, const QRectF& plot, double unit) {
  QPen pen(chart.GridColor(), unit);
  pen.setCapStyle(Qt::FlatCap);
  painter.setPen(pen);
  if (chart.Axis(ChartAxisId::X).GridVisible()) {
    for (double v : GridValues(chart.Axis(ChartAxisId::X), layout.XScale(), layout.XTicks())) {
      const auto px = layout.XMap().Transform(v);
      if (!px) continue;
      const double x = CrispAt(*px, pen.widthF());
      painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }
  }
  if (chart.Axis(ChartAxisId::Y).GridVisible()) {
    for (double v : GridValues(chart.Axis(ChartAxisId::Y), layout.YScale(), layout.YTicks())) {
      const auto py = layout.YMap().Transform(v);
      if (!py) continue;
      const double y = CrispAt(*py, pen.widthF());
      painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
  }
}

void DrawAxes(QPainter& painter, const CChart2D& chart, const CChartLayout& layout, const ChartMetrics& m,
              const QRectF& plot) {
  const ChartScale& xs = layout.XScale();
  const ChartScale& ys = layout.YScale();
  const double xWidth = Width(chart.Axis(ChartAxisId::X).LineWidth(), m.unit);
  const double yWidth = Width(chart.Axis(ChartAxisId::Y).LineWidth(), m.unit);
  QPen xPen(chart.AxisColor(), xWidth);
  QPen yPen(chart.AxisColor(), yWidth);
  xPen.setCapStyle(Qt::SquareCap);
  yPen.setCapStyle(Qt::SquareCap);
  painter.setBrush(Qt::NoBrush);

  // The axes cover the plot area's first column and last row, where the minima map.
  const double axisX = CrispBefore(plot.left() + 1.0, yWidth);
  const double axisY = CrispAfter(plot.bottom() - 1.0, xWidth);
  if (chart.PlotBorder()) {
    painter.setPen(xPen);
    const double topY = CrispAfter(plot.top(), xWidth);
    painter.drawLine(QPointF(axisX, topY), QPointF(CrispBefore(plot.right(), yWidth), topY));
    painter.setPen(yPen);
    const double rightX = CrispBefore(plot.right(), yWidth);
    painter.drawLine(QPointF(rightX, topY), QPointF(rightX, axisY));
  }
  painter.setPen(yPen);
  painter.drawLine(QPointF(axisX, CrispAfter(plot.top(), xWidth)), QPointF(axisX, axisY));
  painter.setPen(xPen);
  painter.drawLine(QPointF(axisX, axisY), QPointF(CrispBefore(plot.right(), yWidth), axisY));

  // Tick marks, outward.
  QPen tickPen(chart.AxisColor(), std::min(xWidth, yWidth));
  tickPen.setCapStyle(Qt::FlatCap);
  painter.setPen(tickPen);
  const bool xTicks = chart.Axis(ChartAxisId::X).TicksVisible();
  const bool yTicks = chart.Axis(ChartAxisId::Y).TicksVisible();
  const std::vector<double> none;
  const std::vector<double>& xTickValues = xTicks ? layout.XTicks() : none;
  const std::vector<double>& yTickValues = yTicks ? layout.YTicks() : none;
  const double xTickTop = plot.bottom();
  for (double t : xTickValues) {
    const auto px = layout.XMap().Transform(t);
    if (!px) continue;
    const double x = CrispAt(*px, tickPen.widthF());
    painter.drawLine(QPointF(x, xTickTop - 0.5), QPointF(x, xTickTop + m.tick));
  }
  const double yTickRight = plot.left();
  for (double t : yTickValues) {
    const auto py = layout.YMap().Transform(t);
    if (!py) continue;
    const double y = CrispAt(*py, tickPen.widthF());
    painter.drawLine(QPointF(yTickRight + 0.5, y), QPointF(yTickRight - m.tick, y));
  }

  // Labels.
  painter.setPen(chart.AxisColor());
  painter.setFont(CChartDevice::PaintFont(chart.Font(), layout.Dpi(), painter));
  const double h = m.labelHeight;
  const double ascent = m.fm.ascent();
  // Each label is formatted and measured once, and drawn at its baseline: the
  // rectangle form of drawText lays the text out again on every paint.
  double xLabelWidth = 0.0;
  const std::vector<AxisLabel> xLabels = LabelsFor(m, xTickValues, xs.decimals, xLabelWidth);
  const int xStride = LabelStride(xLabelWidth + 2 * m.labelGap, xs.step * std::fabs(layout.XMap().Factor()));
  // Without ticks the titles come next to the axis line.
  const double labelTop = plot.bottom() + (xTicks ? m.tick + m.labelGap : 0.0);
  for (const AxisLabel& label : xLabels) {
    if (!Labelled(label.value, xs.step, xStride)) continue;
    const auto px = layout.XMap().Transform(label.value);
    if (!px) continue;
    painter.drawText(QPointF(*px - label.advance / 2, labelTop + ascent), label.text);
  }
  double yLabelWidth = 0.0;
  const std::vector<AxisLabel> yLabels = LabelsFor(m, yTickValues, ys.decimals, yLabelWidth);
  const int yStride = LabelStride(h + m.labelGap, ys.step * std::fabs(layout.YMap().Factor()));
  const double labelRight = plot.left() - (yTicks ? m.tick + m.labelGap : 0.0);
  for (const AxisLabel& label : yLabels) {
    if (!Labelled(label.value, ys.step, yStride)) continue;
    const auto py = layout.YMap().Transform(label.value);
    if (!py) continue;
    painter.drawText(QPointF(labelRight - label.advance, *py - h / 2 + ascent), label.text);
  }

  // Titles, centred on the plot area, beyond the labels, out of the top inset.
  const QRectF area(layout.Area());
  const double areaTop = area.top() + chart.TopInset();
  const QString& xTitle = chart.Axis(ChartAxisId::X).Title();
  if (!xTitle.isEmpty()) {
    const AxisTitleFit fit = FitAxisTitle(chart, layout.Dpi(), m, xTitle, area.width());
    const double top = labelTop + (xTicks ? h : 0.0) + m.titleGap;
    const double centreX = Along(m, plot.center().x(), fit.length, area.left(), area.right());
    painter.setFont(CChartDevice::PaintFont(fit.font, layout.Dpi(), painter));
    painter.drawText(QRectF(centreX - plot.width() / 2, top, plot.width(), h),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, xTitle);
  }
  const QString& yTitle = chart.Axis(ChartAxisId::Y).Title();
  if (!yTitle.isEmpty()) {
    const AxisTitleFit fit = FitAxisTitle(chart, layout.Dpi(), m, yTitle, area.bottom() - areaTop);
    const double centreX = labelRight - yLabelWidth - m.titleGap - h / 2;
    painter.save();
    painter.setFont(CChartDevice::PaintFont(fit.font, layout.Dpi(), painter));
    painter.translate(centreX, Along(m, plot.center().y(), fit.length, areaTop, area.bottom()));
    painter.rotate(-90.0);
    painter.drawText(QRectF(-plot.height() / 2, -h / 2, plot.height(), h),
                     Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextDontClip, yTitle);
    painter.restore();
  }
}

void DrawTextAreas(QPainter& painter, const CChart2D& chart, const CChartLayout& layout, double unit) {
  for (const auto& entry : chart.TextAreas()) {
    const CChartTextArea& area = entry.second;
    const std::optional<CChartRenderer::TextBox> fit = CChartRenderer::FitTextArea(chart, layout, area);
    if (!fit) continue;
    const QRectF& box = fit->rect;
    const double border = SaneWidth(area.BorderWidth()) ? Width(area.BorderWidth(), unit) : 0.0;
    painter.setPen(border > 0.0 ? QPen(area.BorderColor(), border) : QPen(Qt::NoPen));
    painter.setBrush(area.Background());
    painter.drawRect(border > 0.0 ? box.adjusted(border / 2, border / 2, -border / 2, -border / 2) : box);
    painter.setPen(area.TextColor());
    painter.setFont(CChartDevice::PaintFont(fit->font, layout.Dpi(), painter));
    double y = box.top() + fit->padY;
    for (const QString& line : fit->lines) {
      painter.drawText(QRectF(box.left() + fit->padX, y, fit->textWidth + 2.0, fit->lineHeight),
                       Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, line);
      y += fit->lineHeight;
    }
  }
}

// Each line broken after every `after` in it, the character kept at the end of
// the first part.
QStringList BreakLines(const QStringList& lines, QChar after) {
  QStringList broken;
  for (const QString& line : lines) {
    qsizetype from = 0;
    for (qsizetype i = 0; i + 1 < line.size(); ++i) {
      if (line[i] != after) continue;
      broken << line.mid(from, i + 1 - from);
      from = i + 1;
    }
    broken << line.mid(from);
  }
  return broken;
}

bool ClearOf(const QRectF& box, const std::vector<QRectF>& keepOut) {
  return std::none_of(keepOut.begin(), keepOut.end(), [&box](const QRectF& r) { return r.intersects(box); });
}

}  // namespace

QPen CChartRenderer::LinePen(const ChartDataStyle& style, double unit) { return ::LinePen(style, unit); }

void CChartRenderer::Draw(QPainter& painter, const CChart2D& chart, const CChartLayout& layout) {
  const ChartMetrics m(chart.Font(), layout.Dpi());
  const QRectF plot(layout.PlotArea());
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setClipRect(layout.Area(), Qt::IntersectClip);
  if (chart.Background().alpha() > 0) painter.fillRect(layout.Area(), chart.Background());

  DrawGrid(painter, chart, layout, plot, m.unit);
  DrawLayer(painter, chart.Data(ChartLayer::Main), layout.XMap(), layout.YMap(ChartLayer::Main), plot, m.unit);
  DrawLayer(painter, chart.Data(ChartLayer::Marks), layout.XMap(), layout.YMap(ChartLayer::Marks), plot, m.unit);
  DrawLayer(painter, chart.Data(ChartLayer::Overlay), layout.XMap(), layout.YMap(ChartLayer::Overlay), plot, m.unit);
  DrawAxes(painter, chart, layout, m, plot);
  DrawTextAreas(painter, chart, layout, m.unit);
  painter.restore();
}

// The same positions DrawAxes draws at, as one rectangle.
QRectF CChartRenderer::FrameBounds(const CChart2D& chart, const CChartLayout& layout) {
  const ChartMetrics m(chart.Font(), layout.Dpi());
  const QRectF plot(layout.PlotArea());
  const QRectF area(layout.Area());
  const ChartScale& xs = layout.XScale();
  const ChartScale& ys = layout.YScale();
  const bool xTicks = chart.Axis(ChartAxisId::X).TicksVisible();
  const bool yTicks = chart.Axis(ChartAxisId::Y).TicksVisible();
  const double h = m.labelHeight;
  QRectF bounds = plot;
  const auto add = [&bounds](const QRectF& r) { bounds = bounds.united(r); };
  if (xTicks) add(QRectF(plot.left(), plot.bottom(), plot.width(), m.tick));
  if (yTicks) add(QRectF(plot.left() - m.tick, plot.top(), m.tick, plot.height()));

  const std::vector<double> none;
  double xLabelWidth = 0.0;
  const std::vector<AxisLabel> xLabels = LabelsFor(m, xTicks ? layout.XTicks() : none, xs.decimals, xLabelWidth);
  const int xStride = LabelStride(xLabelWidth + 2 * m.labelGap, xs.step * std::fabs(layout.XMap().Factor()));
  const double labelTop = plot.bottom() + (xTicks ? m.tick + m.labelGap : 0.0);
  for (const AxisLabel& label : xLabels) {
    if (!Labelled(label.value, xs.step, xStride)) continue;
    const auto px = layout.XMap().Transform(label.value);
    if (px) add(QRectF(*px - label.advance / 2, labelTop, label.advance, h));
  }
  double yLabelWidth = 0.0;
  const std::vector<AxisLabel> yLabels = LabelsFor(m, yTicks ? layout.YTicks() : none, ys.decimals, yLabelWidth);
  const int yStride = LabelStride(h + m.labelGap, ys.step * std::fabs(layout.YMap().Factor()));
  const double labelRight = plot.left() - (yTicks ? m.tick + m.labelGap : 0.0);
  for (const AxisLabel& label : yLabels) {
    if (!Labelled(label.value, ys.step, yStride)) continue;
    const auto py = layout.YMap().Transform(label.value);
    if (py) add(QRectF(labelRight - label.advance, *py - h / 2, label.advance, h));
  }
  const QString& xTitle = chart.Axis(ChartAxisId::X).Title();
  if (!xTitle.isEmpty()) {
    const double length = FitAxisTitle(chart, layout.Dpi(), m, xTitle, area.width()).length;
    const double centreX = Along(m, plot.center().x(), length, area.left(), area.right());
    add(QRectF(centreX - length / 2, labelTop + (xTicks ? h : 0.0) + m.titleGap, length, h));
  }
  const QString& yTitle = chart.Axis(ChartAxisId::Y).Title();
  if (!yTitle.isEmpty()) {
    const double areaTop = area.top() + chart.TopInset();
    const double length = FitAxisTitle(chart, layout.Dpi(), m, yTitle, area.bottom() - areaTop).length;
    const double centreX = labelRight - yLabelWidth - m.titleGap - h / 2;
    const double centreY = Along(m, plot.center().y(), length, areaTop, area.bottom());
    add(QRectF(centreX - h / 2, centreY - length / 2, h, length));
  }
  return bounds;
}

std::optional<CChartRenderer::TextBox> CChartRenderer::FitTextArea(const CChart2D& chart, const CChartLayout& layout,
                                                                   const CChartTextArea& area) {
  if (!area.IsVisible() || area.Lines().isEmpty()) return std::nullopt;
  const std::optional<QPointF> anchor = layout.DataToPixel(area.AnchorX(), area.AnchorY());
  if (!anchor || std::fabs(anchor->x()) > kMaxPixel || std::fabs(anchor->y()) > kMaxPixel) return std::nullopt;
  const double unit = CChartDevice::PixelScale(layout.Dpi());
  TextBox box;
  box.font = area.Font().value_or(chart.Font());
  box.lines = area.Lines();
  box.padX = 4.0 * unit;
  box.padY = 2.0 * unit;
  const auto measure = [&box, &layout] {
    const ChartMetrics m(box.font, layout.Dpi());
    box.lineHeight = m.labelHeight;
    box.textWidth = 0.0;
    for (const QString& line : box.lines) box.textWidth = std::max(box.textWidth, m.fm.horizontalAdvance(line));
  };
  const auto width = [&box] { return std::ceil(box.textWidth + 2 * box.padX); };
  const auto height = [&box] { return std::ceil(box.lines.size() * box.lineHeight + 2 * box.padY); };
  measure();
  const QRectF plot(layout.PlotArea());
  // Beside a narrow plot area: the margins above and right of it, where no axis
  // labels are.
  const QRectF areaRect(layout.Area());
  const double areaTop = areaRect.top() + chart.TopInset();
  const QRectF wholeArea(plot.left(), areaTop, std::max(plot.width(), areaRect.right() - plot.left()),
                         std::max(plot.height(), plot.bottom() - areaTop));
  const bool keepIn = area.KeepInPlotArea();
  // A narrow plot: the lines broken; a box still too large for the plot area
  // goes into the margins above and right of it too, and only a box too large
  // for those as well gets smaller text (down to about a third).
  const auto fits = [&](const QRectF& r) { return width() <= r.width() && height() <= r.height(); };
  if (keepIn) {
    if (width() > plot.width() && area.BreakAfter()) {
      box.lines = BreakLines(box.lines, *area.BreakAfter());
      measure();
    }
    for (int i = 0; i < 10 && !fits(plot) && !fits(wholeArea); ++i) {
      box.font.points *= 0.9;
      measure();
    }
  }
  const double gap = std::isfinite(area.Gap()) ? std::clamp(area.Gap(), 0.0, 1000.0) * unit : 0.0;
  const bool belowRight = area.Placement() == TextPlacement::BelowRight;
  const std::vector<QRectF>& keepOut = area.KeepOut();
  // Places the box: at its corner of the anchor, else at the nearest free place
  // (the other corners, then beside each rectangle to keep clear of), in the
  // plot area and then beside it. False when every place covers one.
  const auto placeBox = [&]() {
    const bool inPlot = fits(plot);
    const double w = width();
    const double h = height();
    // Whole pixels, so the border is crisp.
    const double right = std::round(anchor->x() + gap);
    const double below = std::round(anchor->y() + gap);
    const double left = std::round(anchor->x() - gap) - w;
    const double above = std::round(anchor->y() - gap) - h;
    QRectF bounds = inPlot ? plot : wholeArea;
    const auto place = [&](double x, double y) {
      if (keepIn) {
        x = std::max(bounds.left(), std::min(x, bounds.right() - w));
        y = std::max(bounds.top(), std::min(y, bounds.bottom() - h));
      }
      return QRectF(x, y, w, h);
    };
    box.rect = belowRight ? place(right, below) : place(left, above);
    if (!keepIn || ClearOf(box.rect, keepOut)) return true;
    const QPointF start = box.rect.topLeft();
    std::optional<QRectF> best;
    double bestDistance = 0.0;
    for (const QRectF& within : {inPlot ? plot : wholeArea, wholeArea}) {
      bounds = within;
      std::vector<QRectF> candidates = {place(right, below), place(left, above), place(right, above),
                                        place(left, below)};
      for (const QRectF& r : keepOut) {
        candidates.push_back(place(start.x(), std::floor(r.top()) - h));
        candidates.push_back(place(start.x(), std::ceil(r.bottom())));
        candidates.push_back(place(std::floor(r.left()) - w, start.y()));
        candidates.push_back(place(std::ceil(r.right()), start.y()));
      }
      for (const QRectF& c : candidates) {
        if (!ClearOf(c, keepOut)) continue;
        const QPointF d = c.topLeft() - start;
        const double distance = d.x() * d.x() + d.y() * d.y();
        if (!best || distance < bestDistance) {
          best = c;
          bestDistance = distance;
        }
      }
      if (best) break;
    }
    if (best) box.rect = *best;
    return best.has_value();
  };
  // Where no place is free, smaller text may find one.
  bool placed = placeBox();
  for (int i = 0; i < 10 && !placed; ++i) {
    box.font.points *= 0.9;
    measure();
    placed = placeBox();
  }
  return box;
}
