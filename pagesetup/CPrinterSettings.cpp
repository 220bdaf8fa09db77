// SPDX-License-Identifier: GPL-3.0-or-later
#include "pagesetup/CPrinterSettings.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSizeF>

#include <algorithm>
#include <optional>

#include "pagesetup/PageSetupLocale.h"
#include "pagesetup/PaperSizes.h"

// Translates between the page setup's plain values, in inches and string keys, and a QPrinter it
// does not own. The instance calls check for a null or invalid printer, directly or through
// PaperChoices, and then report false or an empty result. The two setters read the printer's state
// back, so true means that the change took effect. The static functions prepare a printer before
// such an object uses it.
bool CPrinterSettings::ReadMetrics(PrinterMetrics& metrics) const {
  if (printer_ == nullptr || !printer_->isValid()) return false;
  const QPageLayout layout = printer_->pageLayout();
  if (!layout.isValid()) return false;
  // The paintable rectangle is the full page less the layout's margins, which
  // hold the printer's unprintable border: the offsets are those margins.
  const QSizeF size = PaperInches(layout.pageSize());
  const bool portrait = layout.orientation() == QPageLayout::Portrait;
  // The margins come in the layout's own unit; 18 points, for example, become 18 / 72 = 0.25
  // inches.
  const QMarginsF border = layout.margins() / UnitsPerInch(layout.units());
  // The page size is kept upright and is swapped here for landscape: Letter, 8.5 by 11, is
  // reported as 11 wide and 8.5 high.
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

std::vector<std::string> CPrinterSettings::PaperChoices() const {
  if (printer_ == nullptr || !printer_->isValid()) return {};
  const QList<QPageSize::PageSizeId> sizes = printer_->outputFormat() == QPrinter::PdfFormat
                                                 ? KnownPaperSizes()
                                                 : OrderedPaperSizes(QPrinterInfo(*printer_).supportedPageSizes());
  // One size is no choice.
  if (sizes.size() < 2) return {};
  std::vector<std::string> keys;
  for (QPageSize::PageSizeId id : sizes) keys.push_back(PaperKey(id).toStdString());
  return keys;
}

std::string CPrinterSettings::CurrentPaper() const {
  if (printer_ == nullptr || !printer_->isValid()) return {};
  return PaperKey(printer_->pageLayout().pageSize().id()).toStdString();
}

bool CPrinterSettings::SetPaper(const std::string& key) {
  const std::vector<std::string> choices = PaperChoices();
  // Only a key on offer is accepted. The list is empty without a usable printer, so printer_ is
  // known to be valid below; it is also empty when there is just one size, so even the current
  // paper's key is then refused.
  if (std::find(choices.begin(), choices.end(), key) == choices.end()) return false;
  const std::optional<QPageSize::PageSizeId> id = PaperForKey(QString::fromStdString(key));
  return id && printer_->setPageSize(QPageSize(*id)) && printer_->pageLayout().pageSize().id() == *id;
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
  // With zero margins ReadMetrics reports offsets of 0, so the minimum margins have no printer
  // border to respect.
  printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}
