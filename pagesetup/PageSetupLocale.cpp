// SPDX-License-Identifier: GPL-3.0-or-later
#include "pagesetup/PageSetupLocale.h"

// LocaleUsesInches decides both paper and display units, so the two always agree; the C locale is
// answered first, whatever measurement system Qt reports for it.
bool LocaleUsesInches(const QLocale& locale) {
  if (locale.language() == QLocale::C) return true;
  return locale.measurementSystem() == QLocale::ImperialUSSystem;
}

QPageSize::PageSizeId LocalePaperSize(const QLocale& locale) {
  return LocaleUsesInches(locale) ? QPageSize::Letter : QPageSize::A4;
}

PageLayout DefaultPageLayout(const QLocale& locale) {
  PageLayout layout;
  layout.inches = LocaleUsesInches(locale) ? 1 : 0;
  return layout;
}
