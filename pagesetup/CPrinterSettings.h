// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page setup's view of a QPrinter: paper size, orientation and the
// unprintable border (the full page against its paintable rectangle), the
// orientation switch and the paper sizes on offer: those the printer supports,
// and every size of the list for the PDF output. The printer is the
// application's and is not owned here.

#include <QLocale>

#include <memory>

#include "pagesetup/IPrinterSettings.h"

class QPrinter;

class CPrinterSettings : public IPrinterSettings {
 public:
  explicit CPrinterSettings(QPrinter* printer = nullptr) : printer_(printer) {}

  QPrinter* Printer() const { return printer_; }
  void SetPrinter(QPrinter* printer) { printer_ = printer; }

  bool ReadMetrics(PrinterMetrics& metrics) const override;
  bool SetOrientation(bool landscape) override;
  std::vector<std::string> PaperChoices() const override;
  std::string CurrentPaper() const override;
  bool SetPaper(const std::string& key) override;

  // The application's printer: the system's default printer at its own
  // resolution or, with none installed, PDF output on the locale's paper (Letter
  // or A4) with no unprintable border, so that page setup and printing still work.
  static std::unique_ptr<QPrinter> CreateApplicationPrinter(const QLocale& locale = QLocale::system());
  // Paper and border of the printer-less setup.
  static void UsePdfOutput(QPrinter& printer, const QLocale& locale);

 private:
  QPrinter* printer_;
};
