#pragma once
// A printer for the page rules: paper and unprintable offsets given for portrait,
// turned as a real sheet turns when the orientation is landscape.

#include <utility>

#include "pagesetup/IPrinterSettings.h"

class FakePrinter : public IPrinterSettings {
 public:
  double paperWidth = 8.5;  // portrait
  double paperHeight = 11;
  double offsetLeft = 0;  // portrait
  double offsetTop = 0;
  bool landscape = false;
  bool turns = true;  // supports orientation
  int orientationCalls = 0;

  bool ReadMetrics(PrinterMetrics& metrics) const override {
    metrics.portrait = !landscape;
    metrics.width = paperWidth;
    metrics.height = paperHeight;
    metrics.offsetX = offsetLeft;
    metrics.offsetY = offsetTop;
    if (landscape) {
      std::swap(metrics.width, metrics.height);
      std::swap(metrics.offsetX, metrics.offsetY);
    }
    return true;
  }
  bool SetOrientation(bool toLandscape) override {
    ++orientationCalls;
    if (!turns) return false;
    landscape = toLandscape;
    return true;
  }
};
