// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printer of a page printed to PDF by the command-line tool: a sheet of
// paper with no unprintable border, turned as the page setup asks.

#include <utility>

#include "pagesetup/IPrinterSettings.h"

class CPaperSheet : public IPrinterSettings {
 public:
  // The paper's size upright, in inches.
  CPaperSheet(double width, double height) : width_(width), height_(height) {}

  bool Landscape() const { return landscape_; }

  bool ReadMetrics(PrinterMetrics& metrics) const override {
    metrics.width = landscape_ ? height_ : width_;
    metrics.height = landscape_ ? width_ : height_;
    metrics.offsetX = 0;
    metrics.offsetY = 0;
    metrics.portrait = !landscape_;
    return true;
  }
  bool SetOrientation(bool landscape) override {
    landscape_ = landscape;
    return true;
  }

 private:
  double width_;
  double height_;
  bool landscape_ = false;
};
