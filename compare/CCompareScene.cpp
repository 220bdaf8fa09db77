// SPDX-License-Identifier: GPL-3.0-or-later
#include "compare/CCompareScene.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

#include "document/CTessaraDoc.h"
#include "model/CFailureEnvelope.h"
#include "model/InputRanges.h"
#include "model/UnitFactors.h"
#include "plot/CPlotScaling.h"
#include "plot/TitleText.h"
#include "chart/CChartDevice.h"
#include "chart/CChartRenderer.h"
#include "report/AxisTitles.h"
#include "report/ResultFormats.h"
#include "settings/DisplaySettings.h"

namespace {

// Indexed by the unit system's number; Replot keeps units_ within 0 to 2 so that this lookup stays
// inside the array.
const char* const kUnitNames[3] = {"MPa", "ksf", "ksi"};

// The scene is not a QObject and has no tr() of its own. The context name is part of the key of
// each translation, so changing it would lose them.
QString Tr(const char* text) { return QCoreApplication::translate("CCompareScene", text); }

// The table's input columns, then its result columns, in their order; the
// application follows the inputs.
constexpr InputField kInputColumns[] = {InputField::kSigci, InputField::kGSI, InputField::kMi, InputField::kD};
constexpr int kInputColumnCount = static_cast<int>(sizeof kInputColumns / sizeof kInputColumns[0]);
constexpr Result kColumns[] = {Result::kMb,  Result::kS,     Result::kA,  Result::kC,
                               Result::kPhi, Result::kSigcm, Result::kEm};
constexpr int kResultColumnCount = static_cast<int>(sizeof kColumns / sizeof kColumns[0]);
// The name columns (the legend and the file) come first.
constexpr int kNameColumnCount = 2;
// 4 inputs, the application and 7 results make 12 value columns, 14 with the names. TableHeader
// and TableCells must both give that many texts, because DrawTable indexes them by column without
// checking.
constexpr int kValueColumnCount = kInputColumnCount + 1 + kResultColumnCount;

// Knows just the fields in kInputColumns. A field added there needs a case here too, or its column
// shows 0 for every analysis.
double InputValue(const ReportValues& v, InputField field) {
  switch (field) {
    case InputField::kSigci: return v.sigci;
    case InputField::kGSI: return v.GSI;
    case InputField::kMi: return v.mi;
    case InputField::kD: return v.D;
    default: break;
  }
  return 0;
}

// Used for the envelopes in both charts and for the line in the table, which is what makes the
// table a legend.
ChartDataStyle LineStyle(const ComparisonStyle& s) {
  ChartDataStyle style;
  style.pattern = s.pattern;
  style.lineColor = s.color;
  style.pointColor = s.color;
  style.lineWidth = s.width;
  style.point = PointStyle::None;
  return style;
}

// Stresses of a model in `units` into the stress unit of `common`.
double StressFactor(int units, int common) {
  // Converts by way of MPa: from ksi to ksf, 1 ksi is about 6.895 MPa and 1 MPa about 20.89 ksf,
  // which gives 144. Equal units return exactly 1.0, free of rounding, and Replot relies on that
  // to tell whether an analysis was converted.
  return units == common ? 1.0 : FactorsOf(units).toMPa * FactorsOf(common).fromMPa;
}

}  // namespace

// The charts are transparent so that the white painted by Draw shows through. Replot already works
// without analyses and leaves an empty but laid-out scene at the default size.
CCompareScene::CCompareScene(const DisplaySettings* settings) : settings_(settings) {
  principal_.SetBackground(Qt::transparent);
  shear_.SetBackground(Qt::transparent);
  Replot();
}

// Each document pointer must be set, since Replot dereferences it. Holding the shared pointers
// keeps the documents alive until the next call replaces them.
void CCompareScene::SetAnalyses(std::vector<ComparedAnalysis> analyses) {
  analyses_ = std::move(analyses);
  Replot();
}

void CCompareScene::Layout(const QSize& size, double dpi) {
  size_ = size;
  // A resolution of zero or less, infinity or NaN would spoil every font and margin computed from
  // it, so the default takes its place.
  dpi_ = dpi > 0 && std::isfinite(dpi) ? dpi : CChartDevice::kDefaultDpi;
  LayoutParts();
}

ChartFont CCompareScene::Font(double scale) const {
  ChartFont font;
  font.face = QString::fromStdString(settings_->chart_font.FaceName());
  // The minimum of 8 points applies before scaling: a setting of 6 gives 8 for the table and 10
  // for the title at 1.25.
  font.points = std::max(8, static_cast<int>(settings_->font_point_size)) * scale;
  font.bold = settings_->chart_font.weight >= 700;
  font.italic = settings_->chart_font.italic != 0;
  return font;
}

// Rebuilds rows, curves and axes from the documents, then the layout. The documents are only read;
// conversion happens on the copies in rows_ and in the chart data.
void CCompareScene::Replot() {
  units_ = analyses_.empty() ? 0 : analyses_.front().document->model().GetUnits();
  if (units_ < 0 || units_ > 2) units_ = 0;
  const int N = settings_->PointCount();
  const int n = static_cast<int>(analyses_.size());
  rows_.clear();
  CChartData principal(n, N), shear(n, N);
  double xMin = std::numeric_limits<double>::infinity();
  for (int i = 0; i < n; ++i) {
    const CHoekBrownModel& model = analyses_[static_cast<std::size_t>(i)].document->model();
    const double f = StressFactor(model.GetUnits(), units_);
    Row row;
    GatherReportValues(model, N, row.values);
    // Walks the members that carry a stress unit, the modulus Em among them, and scales each in
    // place. mb, s, a and phi have none and stay as they are. A further stress shown in the table
    // must be added to this list, or it appears in its analysis's own unit under the common
    // heading.
    for (double ReportValues::*stress : {&ReportValues::sigci, &ReportValues::c, &ReportValues::sigt,
                                         &ReportValues::sigc, &ReportValues::sigcm, &ReportValues::Em,
                                         &ReportValues::sig3max})
      row.values.*stress *= f;
    row.values.stressUnit = kUnitNames[units_];
    // The style follows the position in the list, so removing or reordering analyses can change
    // the line of those after it.
    row.style = ComparisonStyleOf(i, settings_->grayscale);
    QString legend = TitleText(analyses_[static_cast<std::size_t>(i)].document->title()).simplified();
    if (legend.isEmpty()) legend = analyses_[static_cast<std::size_t>(i)].name;
    // An analysis in ksf shown among others in MPa gets a legend such as "Slope A (from ksf)".
    if (f != 1.0) legend += QStringLiteral(" (from %1)").arg(QString::fromStdString(model.StressUnitLabel(false)));
    row.legend = legend;
    row.file = analyses_[static_cast<std::size_t>(i)].name;

    // The envelope is computed in the model's own units and each point is converted as it is
    // stored, so stresses on both charts agree with the scaled row.
    const CFailureEnvelope envelope(model, N);
    const std::vector<EnvelopePoint>& points = envelope.Points();
    for (std::size_t p = 0; p < points.size(); ++p) {
      principal.SetPoint(i, static_cast<int>(p), points[p].sig3 * f, points[p].sig1 * f);
      shear.SetPoint(i, static_cast<int>(p), points[p].sigN * f, points[p].tau * f);
    }
    principal.SetStyle(i, LineStyle(row.style));
    shear.SetStyle(i, LineStyle(row.style));
    // sigt is already in the common unit here, so the values can be compared: -0.2 and -0.5 give
    // -0.5, and the longest envelope fits. Values that are not finite are passed over; with none
    // left, xMin stays infinite.
    if (std::isfinite(row.values.sigt)) xMin = std::min(xMin, row.values.sigt);
    rows_.push_back(row);
  }

  // Shared axes: every envelope from its tensile strength; shear and stress from 0.
  const AxisTitles titles =
      AxisTitlesOf(analyses_.empty() ? CHoekBrownModel() : analyses_.front().document->model());
  // Taken from the first model, whose units the picture uses, so the axis titles name the unit the
  // points were converted to.
  const QString xTitles[2] = {QString::fromStdString(titles.principalX), QString::fromStdString(titles.shearX)};
  const QString yTitles[2] = {QString::fromStdString(titles.principalY), QString::fromStdString(titles.shearY)};
  CChart2D* charts[2] = {&principal_, &shear_};
  const CChartData* data[2] = {&principal, &shear};
  // Both charts get the same left limit. The data go in before FitToData, which fits the axes to
  // them.
  for (int c = 0; c < 2; ++c) {
    CChart2D& chart = *charts[c];
    chart.ResetLayout();
    chart.SetData(ChartLayer::Main, *data[c]);
    chart.SetAxisTitle(ChartAxisId::X, xTitles[c]);
    chart.SetAxisTitle(ChartAxisId::Y, yTitles[c]);
    const bool grid = settings_->grid_overlay != 0;
    chart.SetGridVisible(ChartAxisId::X, grid);
    chart.SetGridVisible(ChartAxisId::Y, grid);
    chart.SetAxisLineWidth(ChartAxisId::X, settings_->axes_line_width);
    chart.SetAxisLineWidth(ChartAxisId::Y, settings_->axes_line_width);
    chart.SetPlotBorder(settings_->bounding_box != 0);
    CPlotScaling::FitToData(chart, xMin);
  }
  // The number of rows sets the height of the table and so what is left for the charts.
  LayoutParts();
}

// Places the title at the top, the table at the bottom and the charts in what remains. It measures
// fonts by resolution alone, so it needs no painter and can run before anything is drawn.
void CCompareScene::LayoutParts() {
  const double unit = CChartDevice::PixelScale(dpi_);
  const int margin = static_cast<int>(std::lround(8 * unit));
  const QFontMetricsF title = CChartDevice::Metrics(Font(1.25), dpi_);
  const QFontMetricsF table = CChartDevice::Metrics(Font(1.0), dpi_);
  const int titleHeight = static_cast<int>(std::ceil(title.height() * 1.6));
  const int rowHeight = static_cast<int>(std::ceil(table.height() * 1.5));
  const int w = size_.width(), h = size_.height();
  titleArea_ = QRect(margin, margin, std::max(0, w - 2 * margin), titleHeight);
  // The table has a header and a row an analysis, and takes at most 40 % of the height.
  const int wanted = rowHeight * (1 + std::max<int>(1, static_cast<int>(rows_.size())));
  const int tableHeight = std::min(wanted, static_cast<int>(h * 0.4));
  tableArea_ = QRect(margin, h - margin - tableHeight, std::max(0, w - 2 * margin), tableHeight);
  // Whole rows under the header; when not every analysis fits, the last line
  // says how many were left out instead of cutting a row in half.
  const int room = std::max(0, tableHeight / std::max(1, rowHeight) - 1);
  const int count = static_cast<int>(rows_.size());
  // With a table of 240 pixels and rows of 24, room is 240 / 24 - 1 = 9. Nine analyses all fit; of
  // twelve, 8 are shown and the tenth line reports the other 4.
  shownRows_ = count <= room ? count : std::max(0, room - 1);
  const int chartTop = titleArea_.bottom() + 1;
  const int chartHeight = std::max(0, tableArea_.top() - margin - chartTop);
  // Three margins: left, between the charts and right. A width of 1000 with margins of 8 gives two
  // charts of 488, the second starting at 504. In a tiny window the sizes stop at 0 and Draw
  // leaves the charts out.
  const int chartWidth = std::max(0, (w - 3 * margin) / 2);
  const ChartFont font = Font(1.0);
  principal_.SetFont(font);
  shear_.SetFont(font);
  principal_.SetGeometry(QRect(margin, chartTop, chartWidth, chartHeight), dpi_);
  shear_.SetGeometry(QRect(2 * margin + chartWidth, chartTop, chartWidth, chartHeight), dpi_);
}

void CCompareScene::Draw(QPainter& painter) {
  if (!painter.isActive() || size_.isEmpty()) return;
  painter.save();
  // Has to come first: the charts have no background of their own, and the canvas tells Qt not to
  // clear the widget.
  painter.fillRect(QRect(QPoint(0, 0), size_), Qt::white);
  DrawTitle(painter);
  if (!rows_.empty()) {
    if (principal_.Geometry().width() > 0 && principal_.Geometry().height() > 0) principal_.Draw(painter);
    if (shear_.Geometry().width() > 0 && shear_.Geometry().height() > 0) shear_.Draw(painter);
  }
  DrawTable(painter);
  painter.restore();
}

void CCompareScene::DrawTitle(QPainter& painter) {
  ChartFont font = Font(1.25);
  font.bold = true;
  painter.setFont(CChartDevice::PaintFont(font, dpi_, painter));
  painter.setPen(Qt::black);
  const QString unitName = QLatin1String(kUnitNames[units_]);
  const QString text = rows_.empty()       ? Tr("No analyses are open.")
                       : rows_.size() == 1 ? Tr("One analysis, stresses in %1").arg(unitName)
                                           : Tr("%1 analyses compared, stresses in %2")
                                                 .arg(rows_.size())
                                                 .arg(unitName);
  // Measured with the painter's font, so the font must be set before this line for the shortened
  // text to fit.
  const QString shown = QFontMetricsF(painter.font()).elidedText(text, Qt::ElideRight, titleArea_.width());
  painter.drawText(titleArea_, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

// Names the columns in the same order in which TableCells fills them; the two have to change
// together.
QStringList CCompareScene::TableHeader() const {
  const QString stress = QLatin1String(kUnitNames[units_]);
  QStringList header{Tr("Analysis"), Tr("File")};
  for (InputField field : kInputColumns) {
    const QString name = QString::fromStdString(InputFieldName(field, 0));
    header << (field == InputField::kSigci ? QStringLiteral("%1 (%2)").arg(name, stress) : name);
  }
  header << Tr("Application");
  for (Result column : kColumns) {
    const QLatin1String name(ResultName(column));
    // Stresses and the modulus carry the common unit, as Replot scaled both by the same factor.
    switch (ResultUnitKind(column)) {
      case UnitKind::kStress:
      case UnitKind::kModulus: header << QStringLiteral("%1 (%2)").arg(name, stress); break;
      case UnitKind::kAngle: header << QStringLiteral("%1 (deg)").arg(name); break;
      case UnitKind::kNone: header << name; break;
    }
  }
  return header;
}

QStringList CCompareScene::TableCells(const Row& row) const {
  QStringList cells{row.legend, row.file};
  for (InputField field : kInputColumns)
    cells << QString::fromStdString(FormatShownInput(InputValue(row.values, field)));
  cells << QString::fromStdString(row.values.applicationName);
  // The decimal places of the settings apply to the results only; inputs have their own format.
  const int dp = settings_->num_decimal_places;
  for (Result column : kColumns)
    cells << QString::fromStdString(FormatShownResult(column, ResultValue(row.values, column), dp));
  return cells;
}

void CCompareScene::DrawTable(QPainter& painter) {
  if (rows_.empty() || tableArea_.height() <= 0) return;
  const double unit = CChartDevice::PixelScale(dpi_);
  const ChartFont font = Font(1.0);
  ChartFont boldFont = font;
  boldFont.bold = true;
  const QFont regular = CChartDevice::PaintFont(font, dpi_, painter);
  const QFont bold = CChartDevice::PaintFont(boldFont, dpi_, painter);
  const QFontMetricsF metrics(regular);
  const QFontMetricsF boldMetrics(bold);
  // Must stay the same formula as in LayoutParts, which counted the rows that fit with it.
  const int rowHeight = static_cast<int>(std::ceil(CChartDevice::Metrics(font, dpi_).height() * 1.5));

  // Value columns as wide as their widest text; the legend and the file share the rest.
  const QStringList headers = TableHeader();
  std::vector<QStringList> cells;
  cells.reserve(rows_.size());
  // Rows that will not be drawn are measured too, so the column widths do not depend on how many
  // fit.
  for (const Row& row : rows_) cells.push_back(TableCells(row));
  const int columnCount = kNameColumnCount + kValueColumnCount;
  std::vector<double> widths(static_cast<std::size_t>(columnCount), 0.0);
  const double pad = 10 * unit;
  for (int c = 0; c < columnCount; ++c) {
    double& w = widths[static_cast<std::size_t>(c)];
    w = boldMetrics.horizontalAdvance(headers[c]);
    for (const QStringList& texts : cells) w = std::max(w, metrics.horizontalAdvance(texts[c]));
    w += pad;
  }
  double values = 0;
  for (int c = kNameColumnCount; c < columnCount; ++c) values += widths[static_cast<std::size_t>(c)];
  const double swatch = 40 * unit;
  // The legend and the file as wide as their longest names where there is
  // room; otherwise the file takes at most half of it and the legend the rest.
  // What is left goes to the value columns, so they spread over the width.
  const double legendWanted = swatch + 6 * unit + widths[0] + pad;
  const double fileWanted = widths[1];
  const double available = tableArea_.width() - values;
  double legendWidth = legendWanted, fileWidth = fileWanted;
  // With 300 available, a legend wanting 250 and a file wanting 200 get 150 each. At a unit of 1
  // neither is squeezed below 100 for the legend and 60 for a long file name; with only 100
  // available they take 160, and the clip below cuts the table at its right edge.
  if (legendWanted + fileWanted > available) {
    fileWidth = std::min(fileWanted, std::max(60 * unit, available / 2));
    legendWidth = std::max(swatch + 60 * unit, std::min(legendWanted, available - fileWidth));
  }
  widths[0] = legendWidth;
  widths[1] = fileWidth;
  // If 120 pixels are left over, each of the 12 value columns grows by 10.
  const double spare = std::max(0.0, available - legendWidth - fileWidth) / kValueColumnCount;
  for (int c = kNameColumnCount; c < columnCount; ++c) widths[static_cast<std::size_t>(c)] += spare;

  painter.save();
  painter.setClipRect(tableArea_);
  const double left = tableArea_.left();
  double y = tableArea_.top();
  // Captures y by reference and draws at its current value, so the caller moves y on after each
  // row. It sets font and pen itself, so what was drawn before does not affect the text.
  const auto drawRow = [&](const QStringList& texts, const QFont& f) {
    painter.setFont(f);
    painter.setPen(Qt::black);
    const QFontMetricsF shown(f);
    const QRectF legendCell(left + swatch + 6 * unit, y, widths[0] - swatch - 6 * unit - pad / 2, rowHeight);
    // Elided in the middle, so that "(from ksf)" at its end stays.
    painter.drawText(legendCell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     shown.elidedText(texts[0], Qt::ElideMiddle, legendCell.width()));
    double x = left + widths[0];
    const QRectF fileCell(x, y, widths[1] - pad / 2, rowHeight);
    painter.drawText(fileCell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     shown.elidedText(texts[1], Qt::ElideMiddle, fileCell.width()));
    x += widths[1];
    for (int c = kNameColumnCount; c < columnCount; ++c) {
      const double w = widths[static_cast<std::size_t>(c)];
      // The application is a word, left-aligned as the names; numbers align right.
      const bool word = c == kNameColumnCount + kInputColumnCount;
      // Half of the padding stays free to the left of the word and to the right of each number,
      // which keeps neighbouring columns apart.
      painter.drawText(QRectF(word ? x + pad / 2 : x, y, w - pad / 2, rowHeight),
                       (word ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter | Qt::TextSingleLine, texts[c]);
      x += w;
    }
  };
  drawRow(headers, bold);
  y += rowHeight;
  painter.setPen(QPen(QColor(0x80, 0x80, 0x80), std::max(1.0, unit)));
  painter.drawLine(QPointF(left, y), QPointF(left + tableArea_.width(), y));
  for (std::size_t r = 0; r < static_cast<std::size_t>(shownRows_); ++r) {
    // Shades every second row, starting with the second analysis. The fill has to precede the line
    // and the text, or it would cover them.
    if (r % 2 == 1) painter.fillRect(QRectF(left, y, tableArea_.width(), rowHeight), QColor(0xF2, 0xF4, 0xF7));
    // The legend: the analysis's line, as its envelopes are drawn.
    painter.setPen(CChartRenderer::LinePen(LineStyle(rows_[r].style), unit));
    const double mid = y + rowHeight / 2.0;
    painter.drawLine(QPointF(left + 4 * unit, mid), QPointF(left + swatch, mid));
    drawRow(cells[r], regular);
    y += rowHeight;
  }
  // Cannot wrap below zero: LayoutParts never sets shownRows_ above the number of rows, and Replot
  // runs it after each rebuild.
  const std::size_t leftOut = rows_.size() - static_cast<std::size_t>(shownRows_);
  if (leftOut > 0) {
    painter.setFont(regular);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(left + swatch + 6 * unit, y, tableArea_.width() - swatch - 6 * unit, rowHeight),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     Tr("%1 more not shown: the picture has no room for their rows").arg(leftOut));
  }
  painter.restore();
}
