// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print preview window: a bar of buttons ("&Print...", "Page Set&up...",
// "Zoom &In", "Zoom &Out", "&Close") over the preview of the page. The page is
// painted by the caller's routine for whatever printer the preview asks with;
// printing and page setup are the caller's, asked for with signals.

#include <QDialog>

#include <functional>

class CWSPreviewView;
class QPrinter;
class QPushButton;

class CPrintPreviewFrame : public QDialog {
  Q_OBJECT

 public:
  // Paints the pages for `printer`, which stands for the preview's pages.
  using PagePainter = std::function<void(QPrinter* printer)>;

  // Zoom steps above the whole page, each 1.5 times the one before.
  static constexpr int kMaxZoomSteps = 4;
  static constexpr double kZoomStepFactor = 1.5;

  // `printer` is the application's (not owned); the pages follow its settings.
  CPrintPreviewFrame(QPrinter* printer, PagePainter paintPages, QWidget* parent = nullptr);

  CWSPreviewView* previewView() const { return view_; }
  int ZoomSteps() const { return zoomSteps_; }

  // The pages laid out anew after a page-setup change.
  void Resynchronise();
  void ZoomIn();
  void ZoomOut();

 signals:
  void printRequested();
  void pageSetupRequested();

 private:
  void ShowZoom();

  CWSPreviewView* view_;
  QPushButton* zoomInButton_;
  QPushButton* zoomOutButton_;
  PagePainter paintPages_;
  int zoomSteps_ = 0;
  double wholePageFactor_ = 1.0;
};
