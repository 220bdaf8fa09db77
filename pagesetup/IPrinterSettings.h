#pragma once
// The application's printer settings as the page setup sees them: the paper and
// its unprintable border, and the orientation. Plain C++, so the page rules can
// be exercised without a printer.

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
};
