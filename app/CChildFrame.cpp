#include "app/CChildFrame.h"

#include <QCloseEvent>
#include <QIcon>

#include <utility>

#include "app/COpenDocument.h"
#include "plot/CTessaraView.h"

CChildFrame::CChildFrame(std::shared_ptr<COpenDocument> document, DisplaySettings* settings, QWidget* parent)
    : QMdiSubWindow(parent), document_(std::move(document)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowIcon(QIcon(QStringLiteral(":/icons/document.svg")));
  view_ = new CTessaraView(&document_->doc(), settings, this);
  setWidget(view_);
  SetCaption(0);
}

CChildFrame::~CChildFrame() {
  // The view goes with the frame; whoever points at it must let go first.
  if (!closingSent_) emit frameClosing(this);
}

void CChildFrame::closeEvent(QCloseEvent* event) {
  QMdiSubWindow::closeEvent(event);
  // Closed windows are deleted later; the others should see the change now.
  if (event->isAccepted() && !closingSent_) {
    closingSent_ = true;
    emit frameClosing(this);
  }
}

void CChildFrame::SetCaption(int windowNumber) {
  QString caption = document_->name();
  if (windowNumber > 0) caption += QLatin1Char(':') + QString::number(windowNumber);
  setWindowTitle(caption);
}
