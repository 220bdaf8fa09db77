// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Compare Open Analyses": one window with the comparison scene of the
// analyses it is given. It observes each of their documents, so every change
// of one (a new input, a new title, a settings change that reaches every view)
// draws the comparison again once the event loop is idle; the main window
// gives it the new list whenever a document opens or closes.

#include <QWidget>

#include <memory>
#include <vector>

#include "compare/CCompareScene.h"
#include "document/IDocumentObserver.h"

class CCompareCanvas;
class DisplaySettings;
class QPushButton;

class CCompareWindow : public QWidget, private IDocumentObserver {
  Q_OBJECT

 public:
  // settings must outlive the window. A top-level window of its own; with a
  // parent it stays over it and goes with it.
  explicit CCompareWindow(const DisplaySettings* settings, QWidget* parent = nullptr);
  ~CCompareWindow() override;

  // The analyses to compare, in order; the documents are shared while shown.
  void SetAnalyses(std::vector<ComparedAnalysis> analyses);

  CCompareScene& scene() { return scene_; }
  CCompareCanvas* canvas() const { return canvas_; }
  // The comparison as the window shows it, as a picture file (JPEG, BMP, PNG,
  // SVG or PDF) and on the clipboard.
  QPushButton* ExportButton() const { return exportButton_; }
  QPushButton* CopyButton() const { return copyButton_; }

 private:
  void OnDocumentChanged(CTessaraDoc& document, UpdateHint hint) override;
  void ObserveAll(bool observe);
  void ReplotNow();

  CCompareScene scene_;
  CCompareCanvas* canvas_ = nullptr;
  QPushButton* exportButton_ = nullptr;
  QPushButton* copyButton_ = nullptr;
  bool replotPending_ = false;
};
