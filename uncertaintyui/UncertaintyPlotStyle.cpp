// SPDX-License-Identifier: GPL-3.0-or-later
#include "uncertaintyui/UncertaintyPlotStyle.h"

#include <QApplication>
#include <QPainter>

#include <cmath>

#include "model/CNumericLocale.h"
#include "chart/CChart2D.h"
#include "report/FormatResult.h"
#include "uncertainty/ResultsCsv.h"

namespace uncertaintyplot {

// Gives the uncertainty plots a common look: one font, the names and units of the outputs, the
// text of numbers, and the painting of background, grid and messages. The text functions build on
// each other, with OutputTitle joining description and unit and NumberWithUnit going through
// Number. The painting helpers read positions and resolution from the chart's layout, and restore
// the painter's state after changing its pen.
ChartFont PlotFont() {
  ChartFont font;
  font.face = QApplication::font().family();
  font.points = 9;
  return font;
}

// No range check: the output must be a real one, below kOutputCount.
QString OutputName(UncertainOutput output) { return QString::fromLatin1(kOutputNames[output]); }

QString OutputDescription(UncertainOutput output) {
  // In the order of UncertainOutput, which indexes it. A missing text would still compile and
  // leave a null entry.
  static const char* const kDescriptions[kOutputCount] = {"Hoek-Brown constant mb",
                                                          "Hoek-Brown constant s",
                                                          "Hoek-Brown constant a",
                                                          "Cohesion c",
                                                          "Friction angle phi",
                                                          "Tensile strength sigt",
                                                          "Uniaxial compressive strength sigc",
                                                          "Global rock mass strength sigcm",
                                                          "Deformation modulus Em",
                                                          "Upper limit of confinement sig3max"};
  return QString::fromLatin1(kDescriptions[output]);
}

QString OutputUnit(UncertainOutput output, const std::string& stressUnit) {
  // The leading :: reaches the global function, which has the same name as this one.
  return QString::fromStdString(::OutputUnit(output, stressUnit));
}

QString OutputTitle(UncertainOutput output, const std::string& stressUnit) {
  const QString unit = uncertaintyplot::OutputUnit(output, stressUnit);
  return unit.isEmpty() ? OutputDescription(output) : OutputDescription(output) + QStringLiteral(" (") + unit + ')';
}

QString Number(double value) {
  // Whole numbers from ten thousand up (a modulus of 23846 MPa, not 2.385e4),
  // four significant digits below; the true minus sign, as the axes show it.
  const double size = std::fabs(value);
  // The test is on the magnitude, so -23846 is shown whole as well. From 1e9 up the text returns
  // to four significant digits, which keeps huge values short; 12.3456 becomes 12.35.
  QString text = QString::fromStdString(size >= 1e4 && size < 1e9 ? FormatC("%.0f", value)
                                                                   : TidyExponent(FormatC("%.4g", value)));
  // Only a leading minus is exchanged; this line leaves one inside an exponent alone.
  if (text.startsWith('-')) text.replace(0, 1, QChar(0x2212));
  return text;
}

QString NumberWithUnit(double value, const QString& unit) {
  return unit.isEmpty() ? Number(value) : Number(value) + ' ' + unit;
}

double Pixels(const CChart2D& chart, double pixelsAt96) {
  // Scaling by the chart's resolution keeps line widths in proportion when a plot is drawn at
  // another dpi.
  return pixelsAt96 * CChartDevice::PixelScale(chart.Layout().Dpi());
}

void DrawBackgroundAndGrid(QPainter& painter, const CChart2D& chart, bool verticalLines, bool horizontalLines) {
  const CChartLayout& layout = chart.Layout();
  // The whole area is filled, not just the plot, because the plot widget is marked opaque and Qt
  // does not erase behind it.
  painter.fillRect(layout.Area(), Qt::white);
  const QRectF plot(layout.PlotArea());
  QPen pen(kGrid, Pixels(chart, 1));
  // Qt's default square cap would carry each line half a pen width past the edge of the plot.
  pen.setCapStyle(Qt::FlatCap);
  painter.save();
  painter.setPen(pen);
  if (verticalLines) {
    for (double t : layout.XTicks()) {
      const std::optional<double> x = layout.XMap().Transform(t);
      // A tick the axis cannot map has no position and is skipped.
      if (x) painter.drawLine(QPointF(*x, plot.top()), QPointF(*x, plot.bottom()));
    }
  }
  if (horizontalLines) {
    for (double t : layout.YTicks()) {
      const std::optional<double> y = layout.YMap().Transform(t);
      if (y) painter.drawLine(QPointF(plot.left(), *y), QPointF(plot.right(), *y));
    }
  }
  painter.restore();
}

CChartData UnseenPoints(const std::vector<QPointF>& points) {
  CChartData data(1, static_cast<int>(points.size()));
  for (std::size_t i = 0; i < points.size(); ++i) data.SetPoint(0, static_cast<int>(i), points[i].x(), points[i].y());
  ChartDataStyle none;
  // The points stay in the series as data, but no line joins them.
  none.pattern = LinePattern::None;
  data.SetStyle(0, none);
  return data;
}

void DrawMessage(QPainter& painter, const QRect& area, const QString& text) {
  painter.save();
  painter.fillRect(area, Qt::white);
  painter.setPen(QColor(0x70, 0x70, 0x70));
  // The margin is a plain 12 pixels a side, not scaled by resolution: an area of 260 by 200 leaves
  // 236 by 176 for the wrapped text.
  painter.drawText(area.adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap, text);
  painter.restore();
}

}  // namespace uncertaintyplot
