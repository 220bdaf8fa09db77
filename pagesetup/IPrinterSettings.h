// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application's printer settings as the page setup sees them: the paper and
// its unprintable border, the orientation, and the paper sizes the user may
// choose, named by their keys (PaperSizes.h). Plain C++, so the page rules can
// be exercised without a printer.

#include <string>
#include <vector>

struct PrinterMetrics {
  double width = 0;  // of the physical paper, inches, in the current orientation
  double height = 0;
  double offsetX = 0;  // unprintable offset at the left edge, inches
  double offsetY = 0;  // at the top edge
  bool portrait = true;
};

class IPrinterSettings {
 public:
  virtual ~IPrinterSettings() = default;
  // False, leaving `metrics` as it was, when there is no usable printer.
  virtual bool ReadMetrics(PrinterMetrics& metrics) const = 0;
  // False when there is no usable printer or it keeps its orientation.
  virtual bool SetOrientation(bool landscape) = 0;

  // The paper sizes the printer lets the user choose from, in the order they
  // are offered; empty when it offers no choice.
  virtual std::vector<std::string> PaperChoices() const { return {}; }
  // The key of the printer's paper; empty for a size of no name or no printer.
  virtual std::string CurrentPaper() const { return {}; }
  // False, changing nothing, when the printer has no such paper.
  virtual bool SetPaper(const std::string& /*key*/) { return false; }
};
