// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A printer for the page rules: paper and unprintable offsets given for portrait,
// turned as a real sheet turns when the orientation is landscape, and the paper
// sizes it offers (none: no choice).

#include <string>
#include <utility>
#include <vector>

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
  struct Paper {
    std::string key;
    double width;  // portrait, inches
    double height;
  };
  std::vector<Paper> papers;
  std::string paper = "Letter";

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
  std::vector<std::string> PaperChoices() const override {
    std::vector<std::string> keys;
    for (const Paper& p : papers) keys.push_back(p.key);
    return keys;
  }
  std::string CurrentPaper() const override { return paper; }
  bool SetPaper(const std::string& key) override {
    for (const Paper& p : papers) {
      if (p.key != key) continue;
      paper = key;
      paperWidth = p.width;
      paperHeight = p.height;
      return true;
    }
    return false;
  }
  bool SetOrientation(bool toLandscape) override {
    ++orientationCalls;
    if (!turns) return false;
    landscape = toLandscape;
    return true;
  }
};
