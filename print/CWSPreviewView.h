// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pages of a print preview, drawn off screen and shown in one step (the
// preview widget renders its pages into pictures), with the preview's context
// menu: "Page Set&up...", "&Print..." and "&Close". Resynchronise() lays the
// pages out anew from the printer, so a page-setup change made while the preview
// is open (paper, orientation) shows at once.

#include <QList>
#include <QPrintPreviewWidget>

class QAction;
class QMenu;
class QPrinter;

class CWSPreviewView : public QPrintPreviewWidget {
  Q_OBJECT

 public:
  // `printer` is the application's, not owned; the pages follow its settings.
  explicit CWSPreviewView(QPrinter* printer, QWidget* parent = nullptr);

  void Resynchronise();

  // The context menu's entries in order (a null entry for the separator).
  QList<QAction*> ContextMenuActions() const;
  // The context menu; the caller owns it (parent).
  QMenu* CreateContextMenu(QWidget* parent);

 signals:
  void pageSetupRequested();
  void printRequested();
  void closeRequested();

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  QAction* pageSetupAction_;
  QAction* printAction_;
  QAction* closeAction_;
};
