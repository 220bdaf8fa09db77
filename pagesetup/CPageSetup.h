// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page rules: the application's page layout for the run, the printer it is
// taken from, and the operations that bring margins, orientation and the
// auto-formats into line with that printer. Plain C++, no Qt: the printer is
// reached through IPrinterSettings and user formats through a look-up.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "pagesetup/AutoFormats.h"
#include "pagesetup/PageLayout.h"

class IPrinterSettings;

class CPageSetup {
 public:
  // The values of the user format at a list index (7 and up), or nothing when
  // its key cannot be opened.
  using UserFormatLookup = std::function<std::optional<UserAutoFormat>(int index)>;

  // `printer` may be null (no printer): the printer operations then report
  // failure and layouts keep their paper size and offsets.
  explicit CPageSetup(IPrinterSettings* printer, const PageLayout& initial = PageLayout());

  // The application's record, held for the whole run.
  PageLayout& Layout() { return layout_; }
  const PageLayout& Layout() const { return layout_; }

  IPrinterSettings* Printer() const { return printer_; }
  void SetPrinter(IPrinterSettings* printer) { printer_ = printer; }

  // Paper size, unprintable offsets and orientation from the printer; margins,
  // units and the auto-format stay. False, changing nothing, without a printer.
  bool ReadPrinterMetrics(PageLayout& layout) const;
  bool SetPrinterOrientation(bool landscape);
  // The paper sizes the printer offers (none without a choice or a printer),
  // its paper, and the switch to another, which a layout takes at its next
  // apply; false, changing nothing, for a paper not on offer.
  std::vector<std::string> PaperChoices() const;
  std::string PrinterPaper() const;
  bool SetPrinterPaper(const std::string& key);

  // The first call of a run applies the whole layout instead (so the first print,
  // preview or Page Setup switches the printer to the record's auto-format);
  // afterwards the margins are clamped to the printer's minimums and the paper.
  void ValidateMargins(PageLayout& layout, const UserFormatLookup& userFormats = {});
  // Margins and orientation of the auto-format at `index`; with `toPrinter` the
  // printer is switched to the format's orientation first.
  void ApplyAutoFormat(PageLayout& layout, int index, bool toPrinter, const UserFormatLookup& userFormats = {});
  // The printer follows the layout: its auto-format, or its own orientation and margins.
  void ApplyPageLayout(PageLayout& layout, const UserFormatLookup& userFormats = {});
  // Before a page is laid out (print, preview, Page Setup): the application's
  // record takes the printer's paper and is validated.
  void PreparePageLayout();

  // Steps of ValidateMargins after the first call: margins below the printer's
  // minimum are raised to it, and margins that leave no room on the paper fall to
  // it, bottom (right) first. Any change drops the auto-format; true if one was made.
  static bool ClampMargins(PageLayout& layout);

  bool FirstValidationPending() const { return firstValidation_; }

 private:
  IPrinterSettings* printer_;
  PageLayout layout_;
  bool firstValidation_ = true;
};
