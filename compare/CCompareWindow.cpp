// SPDX-License-Identifier: GPL-3.0-or-later
#include "compare/CCompareWindow.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "compare/CCompareCanvas.h"
#include "compare/ComparePicture.h"
#include "document/CTessaraDoc.h"
#include "picture/CImageExporter.h"

CCompareWindow::CCompareWindow(const DisplaySettings* settings, QWidget* parent)
    : QWidget(parent, Qt::Window), scene_(settings) {
  setObjectName(QStringLiteral("CCompareWindow"));
  setWindowTitle(tr("Compare Open Analyses"));
  canvas_ = new CCompareCanvas(&scene_, this);
  canvas_->setObjectName(QStringLiteral("compareCanvas"));

  // The picture is the one on the screen, at its size and sharpness.
  const auto picture = [this] { return ComparePicture(scene_, canvas_->devicePixelRatioF()); };
  copyButton_ = new QPushButton(tr("&Copy"), this);
  copyButton_->setObjectName(QStringLiteral("copyButton"));
  copyButton_->setToolTip(tr("Copy the comparison to the clipboard as a picture"));
  // The picture is made at the click, not here, so it holds the scene as it is then.
  connect(copyButton_, &QPushButton::clicked, this, [picture] { CImageExporter::CopyToClipboard(picture()); });
  exportButton_ = new QPushButton(tr("&Export..."), this);
  exportButton_->setObjectName(QStringLiteral("exportButton"));
  exportButton_->setToolTip(tr("Save the comparison as a JPEG, BMP, PNG, SVG or PDF file"));
  connect(exportButton_, &QPushButton::clicked, this, [this, picture] { CImageExporter::Export(this, picture()); });
  auto* close = new QPushButton(tr("Close"), this);
  connect(close, &QPushButton::clicked, this, &QWidget::close);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(copyButton_);
  buttons->addWidget(exportButton_);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 6);
  layout->addWidget(canvas_, 1);
  auto* row = new QWidget(this);
  row->setLayout(buttons);
  buttons->setContentsMargins(6, 0, 6, 0);
  layout->addWidget(row);
}

// The documents are shared and may outlive the window, so they must not keep a pointer to it.
CCompareWindow::~CCompareWindow() { ObserveAll(false); }

void CCompareWindow::ObserveAll(bool observe) {
  for (const ComparedAnalysis& a : scene_.Analyses()) {
    if (observe)
      a.document->AddObserver(this);
    else
      a.document->RemoveObserver(this);
  }
}

void CCompareWindow::SetAnalyses(std::vector<ComparedAnalysis> analyses) {
  ObserveAll(false);
  scene_.SetAnalyses(std::move(analyses));
  ObserveAll(true);
  canvas_->update();
}

void CCompareWindow::OnDocumentChanged(CTessaraDoc&, UpdateHint) {
  // A burst of notices (every document told of a settings change) draws once.
  if (replotPending_) return;
  replotPending_ = true;
  QMetaObject::invokeMethod(this, &CCompareWindow::ReplotNow, Qt::QueuedConnection);
}

void CCompareWindow::ReplotNow() {
  // Cleared first, so a notice that arrives during Replot queues another round instead of being
  // lost.
  replotPending_ = false;
  scene_.Replot();
  canvas_->update();
}
