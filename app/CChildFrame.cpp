// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CChildFrame.h"

#include <QCloseEvent>
#include <QIcon>
#include <QMdiArea>
#include <QResizeEvent>

#include <algorithm>
#include <utility>

#include "app/CMdiLayout.h"
#include "app/COpenDocument.h"
#include "plot/CTessaraView.h"

namespace {
// Shown as a window of its own size: neither maximised nor minimised (active or not).
bool IsNormal(Qt::WindowStates state) {
  return !(state & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
}
}  // namespace

CChildFrame::CChildFrame(std::shared_ptr<COpenDocument> document, DisplaySettings* settings, QWidget* parent)
    : QMdiSubWindow(parent), document_(std::move(document)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowIcon(QIcon(QStringLiteral(":/icons/document.svg")));
  view_ = new CTessaraView(&document_->doc(), settings, this);
  view_->SetDocumentFileSource([document = document_.get()] {
    return document->path().isEmpty() ? document->name() : document->path();
  });
  setWidget(view_);
  SetCaption(0);
}

CChildFrame::~CChildFrame() {
  // The view goes with the frame; whoever points at it must let go first.
  if (!closingSent_) emit frameClosing(this);
  // The view observes the document, which this frame may hold last: the view
  // goes first, while the document it leaves still exists.
  delete view_;
  view_ = nullptr;
}

void CChildFrame::closeEvent(QCloseEvent* event) {
  if (!closingSent_ && closeCheck_ && !closeCheck_(*this)) {
    event->ignore();
    return;
  }
  QMdiSubWindow::closeEvent(event);
  // Closed windows are deleted later; the others should see the change now.
  if (event->isAccepted() && !closingSent_) {
    closingSent_ = true;
    emit frameClosing(this);
  }
}

void CChildFrame::SetCaption(int windowNumber) {
  caption_ = document_->name();
  if (windowNumber > 0) caption_ += QLatin1Char(':') + QString::number(windowNumber);
  // A "[*]" of the name itself is doubled, which the title shows as it is.
  QString title = caption_;
  title.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
  setWindowTitle(title + QLatin1String("[*]"));
  setWindowModified(document_->doc().IsChanged());
}

QString CChildFrame::ShownCaption() const { return isWindowModified() ? caption_ + QLatin1Char('*') : caption_; }

QSize CChildFrame::sizeHint() const {
  if (const QMdiArea* area = mdiArea()) return CMdiLayout::DefaultSize(area->viewport()->size());
  return QMdiSubWindow::sizeHint();
}

void CChildFrame::changeEvent(QEvent* event) {
  if (event->type() != QEvent::WindowStateChange) {
    QMdiSubWindow::changeEvent(event);
    return;
  }
  // The base class puts a restored window back at the geometry it had before it was
  // maximised: for a window made maximised that is the few pixels it had then.
  changingState_ = true;
  QMdiSubWindow::changeEvent(event);
  changingState_ = false;
  if (IsNormal(windowState()) && !hasNormalSize_ && mdiArea()) {
    const QRect area = mdiArea()->viewport()->rect();
    QRect placed(geometry().topLeft(), sizeHint());
    placed.moveTo(std::clamp(placed.left(), 0, std::max(0, area.width() - placed.width())),
                  std::clamp(placed.top(), 0, std::max(0, area.height() - placed.height())));
    setGeometry(placed);
    hasNormalSize_ = true;
  }
}

void CChildFrame::resizeEvent(QResizeEvent* event) {
  QMdiSubWindow::resizeEvent(event);
  if (!changingState_ && isVisible() && IsNormal(windowState())) hasNormalSize_ = true;
}
