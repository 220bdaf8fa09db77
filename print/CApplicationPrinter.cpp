// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/CApplicationPrinter.h"

#include <QDialog>
#include <QPrinter>

#include <optional>
#include <string>

#include "pagesetup/CPageSetupDlg.h"
#include "pagesetup/PageSetupLocale.h"
#include "pagesetup/PaperSizes.h"

// Members are built in the order the class declares them, and it matters: settings_ takes the
// pointer from printer_, and setup_ the address of settings_.
CApplicationPrinter::CApplicationPrinter(const CRegistryKey& sharedStore, const QLocale& locale)
    : store_(sharedStore),
      printer_(CPrinterSettings::CreateApplicationPrinter(locale)),
      settings_(printer_.get()),
      setup_(&settings_, DefaultPageLayout(locale)),
      formats_(sharedStore) {
  // Nothing remembered, or a paper this printer does not offer: its own stays.
  if (const std::optional<QPageSize::PageSizeId> paper = RememberedPaper(store_))
    settings_.SetPaper(PaperKey(*paper).toStdString());
}

// Defined here, where QPrinter is a complete type, as the unique_ptr needs to delete it.
CApplicationPrinter::~CApplicationPrinter() = default;

int CApplicationPrinter::RunPageSetup(QWidget* parent, const std::function<void()>& layoutChanged) {
  const std::string before = settings_.CurrentPaper();
  const int result = CPageSetupDlg::Run(setup_, formats_, parent, layoutChanged);
  const std::string after = settings_.CurrentPaper();
  // A paper merely left as it was is not stored, so the printer's own default does not turn into a
  // remembered choice.
  if (result == QDialog::Accepted && after != before) {
    // A paper whose key has no page size id is not stored, and the one remembered before stays.
    if (const std::optional<QPageSize::PageSizeId> paper = PaperForKey(QString::fromStdString(after)))
      RememberPaper(store_, *paper);
  }
  return result;
}
