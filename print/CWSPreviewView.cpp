// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/CWSPreviewView.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGraphicsView>
#include <QMenu>

// The three actions are made once and belong to the view; each menu only refers to them, and
// triggering one emits the matching signal.
CWSPreviewView::CWSPreviewView(QPrinter* printer, QWidget* parent) : QPrintPreviewWidget(printer, parent) {
  setObjectName(QStringLiteral("previewView"));
  pageSetupAction_ = new QAction(tr("Page Set&up..."), this);
  printAction_ = new QAction(tr("&Print..."), this);
  closeAction_ = new QAction(tr("&Close"), this);
  connect(pageSetupAction_, &QAction::triggered, this, &CWSPreviewView::pageSetupRequested);
  connect(printAction_, &QAction::triggered, this, &CWSPreviewView::printRequested);
  connect(closeAction_, &QAction::triggered, this, &CWSPreviewView::closeRequested);
  // The pages are shown by a graphics view inside, which leaves its right button
  // to this widget.
  for (QGraphicsView* pages : findChildren<QGraphicsView*>()) pages->setContextMenuPolicy(Qt::NoContextMenu);
  // One page, shown whole.
  setViewMode(SinglePageView);
  // CPrintPreviewFrame counts its zoom steps from this fitted state.
  setZoomMode(FitInView);
}

// Makes the widget emit paintRequested again, so the pages are painted anew with the printer's
// current settings.
void CWSPreviewView::Resynchronise() { updatePreview(); }

QList<QAction*> CWSPreviewView::ContextMenuActions() const {
  // The null entry marks the place of a separator, so callers must test each entry before using
  // it.
  return {pageSetupAction_, printAction_, nullptr, closeAction_};
}

QMenu* CWSPreviewView::CreateContextMenu(QWidget* parent) {
  auto* menu = new QMenu(parent);
  for (QAction* action : ContextMenuActions()) {
    if (action)
      menu->addAction(action);
    else
      menu->addSeparator();
  }
  return menu;
}

void CWSPreviewView::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = CreateContextMenu(this);
  // popup() returns at once, so the menu cannot be deleted here. Without this attribute each right
  // click would leave one more menu alive until the view is destroyed.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
  event->accept();
}
