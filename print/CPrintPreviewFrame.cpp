// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/CPrintPreviewFrame.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

#include "print/CWSPreviewView.h"

// Builds the view first, then the bar, and routes the view's menu requests and the bar's buttons
// to the same signals, so the caller connects once for both.
CPrintPreviewFrame::CPrintPreviewFrame(QPrinter* printer, PagePainter paintPages, QWidget* parent)
    : QDialog(parent), paintPages_(std::move(paintPages)) {
  setObjectName(QStringLiteral("printPreview"));
  setWindowTitle(tr("Print Preview"));
  setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
  setSizeGripEnabled(true);

  view_ = new CWSPreviewView(printer, this);
  connect(view_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* pages) {
    // Calling an empty std::function would throw, so without a routine nothing is painted.
    if (paintPages_) paintPages_(pages);
  });
  connect(view_, &CWSPreviewView::pageSetupRequested, this, &CPrintPreviewFrame::pageSetupRequested);
  connect(view_, &CWSPreviewView::printRequested, this, &CPrintPreviewFrame::printRequested);
  connect(view_, &CWSPreviewView::closeRequested, this, &CPrintPreviewFrame::close);

  auto* bar = new QWidget(this);
  bar->setObjectName(QStringLiteral("previewBar"));
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(2, 2, 2, 2);
  const auto button = [bar, row](const QString& text, const char* name) {
    auto* b = new QPushButton(text, bar);
    b->setObjectName(QLatin1String(name));
    // Push buttons in a QDialog are auto-default, so Enter could otherwise press one, such as
    // Print.
    b->setAutoDefault(false);
    row->addWidget(b);
    return b;
  };
  QPushButton* print = button(tr("&Print..."), "printButton");
  QPushButton* pageSetup = button(tr("Page Set&up..."), "pageSetupButton");
  zoomInButton_ = button(tr("Zoom &In"), "zoomInButton");
  zoomOutButton_ = button(tr("Zoom &Out"), "zoomOutButton");
  QPushButton* closeButton = button(tr("&Close"), "closeButton");
  row->addStretch(1);
  connect(print, &QPushButton::clicked, this, &CPrintPreviewFrame::printRequested);
  connect(pageSetup, &QPushButton::clicked, this, &CPrintPreviewFrame::pageSetupRequested);
  connect(zoomInButton_, &QPushButton::clicked, this, &CPrintPreviewFrame::ZoomIn);
  connect(zoomOutButton_, &QPushButton::clicked, this, &CPrintPreviewFrame::ZoomOut);
  connect(closeButton, &QPushButton::clicked, this, &CPrintPreviewFrame::close);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(bar);
  layout->addWidget(view_, 1);
  // Needs both zoom buttons to exist. At step 0 it leaves Zoom Out disabled.
  ShowZoom();
}

void CPrintPreviewFrame::Resynchronise() { view_->Resynchronise(); }

void CPrintPreviewFrame::ZoomIn() {
  if (zoomSteps_ >= kMaxZoomSteps) return;
  // The whole-page factor depends on the window's size, so it is read at the moment the view
  // leaves the fitted state, and the later steps build on it.
  if (zoomSteps_ == 0) wholePageFactor_ = view_->zoomFactor();
  ++zoomSteps_;
  // Computed from the base and the step count. With a whole-page factor of 0.6, the steps give
  // 0.9, 1.35, 2.025 and about 3.04.
  view_->setZoomFactor(wholePageFactor_ * std::pow(kZoomStepFactor, zoomSteps_));
  ShowZoom();
}

void CPrintPreviewFrame::ZoomOut() {
  if (zoomSteps_ <= 0) return;
  --zoomSteps_;
  // Back at step 0 the view is fitted again instead of given the stored factor, so the page
  // follows the window's size once more, even if it was resized while zoomed.
  if (zoomSteps_ == 0)
    view_->fitInView();
  else
    view_->setZoomFactor(wholePageFactor_ * std::pow(kZoomStepFactor, zoomSteps_));
  ShowZoom();
}

// Must run after each change of zoomSteps_, so the buttons match the limits that ZoomIn and
// ZoomOut test themselves.
void CPrintPreviewFrame::ShowZoom() {
  zoomInButton_->setEnabled(zoomSteps_ < kMaxZoomSteps);
  zoomOutButton_->setEnabled(zoomSteps_ > 0);
}
