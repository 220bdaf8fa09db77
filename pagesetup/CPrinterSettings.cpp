#include "pagesetup/CPrinterSettings.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPrinter>
#include <QPageSize>
#include <QSizeF>

#include "pagesetup/PageSetupLocale.h"

namespace {

// Inches per unit, so that lengths are read as the paper and the layout define
// them and not through Qt's rounded conversions (A4 in whole points, say).
double InchesPer(QPageLayout::Unit unit) {
  switch (unit) {
    case QPageLayout::Millimeter:
      return 1 / 25.4;
    case QPageLayout::Point:
      return 1 / 72.0;
    case QPageLayout::Inch:
      return 1;
    case QPageLayout::Pica:
      return 1 / 6.0;
    case QPageLayout::Didot:
      return 0.375 / 25.4;
    case QPageLayout::Cicero:
      return 4.5 / 25.4;
  }
  return 1 / 72.0;
}

double InchesPer(QPageSize::Unit unit) {
  switch (unit) {
    case QPageSize::Millimeter:
      return InchesPer(QPageLayout::Millimeter);
    case QPageSize::Point:
      return InchesPer(QPageLayout::Point);
    case QPageSize::Inch:
      return InchesPer(QPageLayout::Inch);
    case QPageSize::Pica:
      return InchesPer(QPageLayout::Pica);
    case QPageSize::Didot:
      return InchesPer(QPageLayout::Didot);
    case QPageSize::Cicero:
      return InchesPer(QPageLayout::Cicero);
  }
  return InchesPer(QPageLayout::Point);
}

}  // namespace

bool CPrinterSettings::ReadMetrics(PrinterMetrics& metrics) const {
  if (printer_ == nullptr || !printer_->isValid()) return false;
  const QPageLayout layout = printer_->pageLayout();
  if (!layout.isValid()) return false;
  // The paintable rectangle is the full page less the layout's margins, which
  // hold the printer's unprintable border: the offsets are those margins.
  const QPageSize paper = layout.pageSize();
  const QSizeF size = paper.size(paper.definitionUnits()) * InchesPer(paper.definitionUnits());
  const bool portrait = layout.orientation() == QPageLayout::Portrait;
  const QMarginsF border = layout.margins() * InchesPer(layout.units());
  metrics.width = portrait ? size.width() : size.height();
  metrics.height = portrait ? size.height() : size.width();
  metrics.offsetX = border.left();
  metrics.offsetY = border.top();
  metrics.portrait = portrait;
  return true;
}

bool CPrinterSettings::SetOrientation(bool landscape) {
  if (printer_ == nullptr || !printer_->isValid()) return false;
  const QPageLayout::Orientation wanted = landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
  return printer_->setPageOrientation(wanted) && printer_->pageLayout().orientation() == wanted;
}

std::unique_ptr<QPrinter> CPrinterSettings::CreateApplicationPrinter(const QLocale& locale) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  // Qt falls back to PDF output when no printer is installed.
  if (printer->outputFormat() == QPrinter::PdfFormat) UsePdfOutput(*printer, locale);
  return printer;
}

void CPrinterSettings::UsePdfOutput(QPrinter& printer, const QLocale& locale) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageSize(QPageSize(LocalePaperSize(locale)));
  printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}
