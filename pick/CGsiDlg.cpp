// SPDX-License-Identifier: GPL-3.0-or-later
#include "pick/CGsiDlg.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QShowEvent>

#include "pick/CGsiPlacer.h"
#include "widgets/CUserMessages.h"

CGsiDlg::CGsiDlg(QWidget* parent) : QDialog(parent), placer_(new CGsiPlacer(this)) {
  setWindowTitle(tr("Pick GSI Value"));
  placer_->move(0, 0);
  placer_->SetPickedGsi(gsi_);
  connect(placer_, &CGsiPlacer::chartChanged, this, &CGsiDlg::FitToPicture);
  connect(placer_, &CGsiPlacer::okRequested, this, &CGsiDlg::accept);
  setFixedSize(placer_->size());
}

void CGsiDlg::SetGsi(int gsi) {
  gsi_ = gsi;
  placer_->SetPickedGsi(gsi);
}

void CGsiDlg::accept() {
  gsi_ = placer_->PickedGsi();
  if (gsi_ <= 0 || gsi_ > 100) {
    CUserMessages::Show(this, CUserMessages::Kind::Warning, CGsiPlacer::RangeMessage());
    return;
  }
  QDialog::accept();
}

void CGsiDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  FitToPicture();
  // Typing a value at once, or Tab to the list, works from the edit.
  placer_->Edit()->setFocus(Qt::OtherFocusReason);
  placer_->Edit()->selectAll();
}

void CGsiDlg::FitToPicture() {
  setFixedSize(placer_->PictureSize());
  // The frame's margins are known once the window is shown; before that there are none.
  const QMargins frame(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                       frameGeometry().right() - geometry().right(), frameGeometry().bottom() - geometry().bottom());
  QRect outer(QPoint(0, 0), size().grownBy(frame));
  const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
  QScreen* where = owner ? owner->screen() : screen();
  if (!where) where = QGuiApplication::primaryScreen();
  if (!where) return;
  const QRect work = where->availableGeometry();
  outer.moveCenter(owner ? owner->frameGeometry().center() : work.center());
  // Back inside the work area: right, down, left, up, in that order.
  if (outer.left() < work.left()) outer.moveLeft(work.left());
  if (outer.top() < work.top()) outer.moveTop(work.top());
  if (outer.right() > work.right()) outer.moveRight(work.right());
  if (outer.bottom() > work.bottom()) outer.moveBottom(work.bottom());
  move(outer.topLeft());
}
