/*
 * Chains the run's printing objects: the settings get a pointer to the printer, the page setup one
 * to the settings, so member order matters.
 */
#include "print/CApplicationPrinter.h"

#include <QPrinter>

#include "pagesetup/PageSetupLocale.h"

CApplicationPrinter::CApplicationPrinter(const CRegistryKey& sharedStore, const QLocale& locale)
    : printer_(CPrinterSettings::CreateApplicationPrinter(locale)),
      settings_(printer_.get()),
      setup_(&settings_, DefaultPageLayout(locale)),
      formats_(sharedStore) {}

CApplicationPrinter::~CApplicationPrinter() = default;
