// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application's printer for the run: one QPrinter, the page setup's view of
// it, the page rules holding the run's page layout, and the user's margin
// auto-formats. The application object owns one; printing, print preview and
// Page Setup all use it. A paper the user chose in Page Setup is remembered in
// the settings store (PaperSizes.h) and taken again by the next run's printer
// when it offers that paper.

#include <QLocale>

#include <functional>
#include <memory>

#include "pagesetup/CAutoFormatStore.h"
#include "pagesetup/CPageSetup.h"
#include "pagesetup/CPrinterSettings.h"
#include "settings/CRegistryKey.h"

class QPrinter;
class QWidget;

class CApplicationPrinter {
 public:
  // `sharedStore` selects where the auto-formats and the chosen paper live (the
  // user's own store, or a folder for tests). Give it a key of its own, not a copy of one whose writes
  // may be held: a saved or deleted format must reach the store at once.
  // `locale` gives the units the margins are shown in and, without a printer
  // installed, the paper of the PDF output.
  explicit CApplicationPrinter(const CRegistryKey& sharedStore = CRegistryKey(),
                               const QLocale& locale = QLocale::system());
  ~CApplicationPrinter();
  CApplicationPrinter(const CApplicationPrinter&) = delete;
  CApplicationPrinter& operator=(const CApplicationPrinter&) = delete;

  QPrinter& Printer() { return *printer_; }
  CPageSetup& PageSetup() { return setup_; }
  const PageLayout& Layout() const { return setup_.Layout(); }
  const CAutoFormatStore& AutoFormats() const { return formats_; }

  // The Page Setup command (CPageSetupDlg::Run); a paper chosen there and kept
  // with OK is remembered.
  int RunPageSetup(QWidget* parent, const std::function<void()>& layoutChanged = {});

 private:
  CRegistryKey store_;
  std::unique_ptr<QPrinter> printer_;
  CPrinterSettings settings_;
  CPageSetup setup_;
  CAutoFormatStore formats_;
};
