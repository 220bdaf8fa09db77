// SPDX-License-Identifier: GPL-3.0-or-later
#include "pagesetup/CPageSetup.h"

#include <utility>

#include "pagesetup/IPrinterSettings.h"

namespace {

// A margin that is not a number counts as below the minimum, so it is raised
// like any other and no NaN reaches the page geometry.
bool RaiseToMinimum(double& margin, double minimum) {
  if (margin >= minimum) return false;
  margin = minimum;
  return true;
}

// The paper must keep some room between two opposite margins: the far margin
// falls to the minimum first, then, if that is not enough, the near one.
bool FitBetween(double& nearMargin, double& farMargin, double paper, double minimum) {
  bool changed = false;
  if (nearMargin + farMargin >= paper - minimum) {
    farMargin = minimum;
    changed = true;
  }
  if (nearMargin + farMargin >= paper - minimum) {
    nearMargin = minimum;
    changed = true;
  }
  return changed;
}

}  // namespace

CPageSetup::CPageSetup(IPrinterSettings* printer, const PageLayout& initial) : printer_(printer), layout_(initial) {}

bool CPageSetup::ReadPrinterMetrics(PageLayout& layout) const {
  if (printer_ == nullptr) return false;
  PrinterMetrics metrics;
  if (!printer_->ReadMetrics(metrics)) return false;
  layout.portrait = metrics.portrait ? 1 : 0;
  layout.width = metrics.width;
  layout.height = metrics.height;
  layout.minMarginX = metrics.offsetX;
  layout.minMarginY = metrics.offsetY;
  return true;
}

bool CPageSetup::SetPrinterOrientation(bool landscape) {
  return printer_ != nullptr && printer_->SetOrientation(landscape);
}

std::vector<std::string> CPageSetup::PaperChoices() const {
  return printer_ != nullptr ? printer_->PaperChoices() : std::vector<std::string>();
}

std::string CPageSetup::PrinterPaper() const { return printer_ != nullptr ? printer_->CurrentPaper() : std::string(); }

bool CPageSetup::SetPrinterPaper(const std::string& key) { return printer_ != nullptr && printer_->SetPaper(key); }

bool CPageSetup::ClampMargins(PageLayout& layout) {
  bool changed = false;
  changed |= RaiseToMinimum(layout.top, layout.minMarginY);
  changed |= RaiseToMinimum(layout.bottom, layout.minMarginY);
  changed |= RaiseToMinimum(layout.left, layout.minMarginX);
  changed |= RaiseToMinimum(layout.right, layout.minMarginX);
  changed |= FitBetween(layout.top, layout.bottom, layout.height, layout.minMarginY);
  changed |= FitBetween(layout.left, layout.right, layout.width, layout.minMarginX);
  if (changed) layout.autoFormat = -1;
  return changed;
}

void CPageSetup::ValidateMargins(PageLayout& layout, const UserFormatLookup& userFormats) {
  if (firstValidation_) {
    // ApplyPageLayout clears the flag before it validates again.
    ApplyPageLayout(layout, userFormats);
    return;
  }
  ClampMargins(layout);
}

void CPageSetup::ApplyAutoFormat(PageLayout& layout, int index, bool toPrinter, const UserFormatLookup& userFormats) {
  if (IsBuiltInAutoFormat(index)) {
    const BuiltInAutoFormat& format = kBuiltInAutoFormats[static_cast<std::size_t>(index)];
    if (toPrinter) {
      SetPrinterOrientation(!format.portrait);
      ReadPrinterMetrics(layout);
    } else {
      ReadPrinterMetrics(layout);
      // The page as it would be with the printer turned to the format's orientation.
      if ((layout.portrait != 0) != format.portrait) {
        std::swap(layout.height, layout.width);
        std::swap(layout.minMarginX, layout.minMarginY);
      }
    }
    if (format.fullPage) {
      layout.left = layout.right = layout.minMarginX;
      layout.top = layout.bottom = layout.minMarginY;
    } else {
      layout.left = format.left;
      layout.top = format.top;
      layout.right = format.right;
      layout.bottom = format.bottom;
    }
    layout.portrait = format.portrait ? 1 : 0;
  } else if (IsUserAutoFormat(index)) {
    if (!toPrinter) ReadPrinterMetrics(layout);
    const std::optional<UserAutoFormat> format = userFormats ? userFormats(index) : std::nullopt;
    if (format) {
      layout.top = format->top.value_or(layout.top);
      layout.bottom = format->bottom.value_or(layout.bottom);
      layout.left = format->left.value_or(layout.left);
      layout.right = format->right.value_or(layout.right);
      layout.portrait = format->portrait.value_or(1) != 0 ? 1 : 0;
    }
    if (toPrinter) {
      SetPrinterOrientation(layout.portrait == 0);
      ReadPrinterMetrics(layout);
    }
  }
  ValidateMargins(layout, userFormats);
}

void CPageSetup::ApplyPageLayout(PageLayout& layout, const UserFormatLookup& userFormats) {
  firstValidation_ = false;
  // Any index below the list is the user's own margins.
  if (layout.autoFormat < 0) {
    SetPrinterOrientation(layout.portrait == 0);
    ReadPrinterMetrics(layout);
    ValidateMargins(layout, userFormats);
  } else {
    ApplyAutoFormat(layout, layout.autoFormat, true, userFormats);
  }
}

void CPageSetup::PreparePageLayout() {
  ReadPrinterMetrics(layout_);
  ValidateMargins(layout_);
}
