// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Page Setup, Print and Print Preview on the application's printer. The main
// window owns one; each plot view gets the print commands of its window as its
// command extension (printing is a view command, but needs what lies above the
// plot). A page-layout change is announced with pageLayoutChanged, which the
// main window answers by repainting and letting an open preview follow it.

#include <QObject>
#include <QPointer>

#include <memory>

#include "print/CPrintPreviewFrame.h"

class CApplicationPrinter;
class CChildFrame;
class ICommandTarget;
class QPainter;
class QPrinter;
class QWidget;

class CPrintCommands : public QObject {
  Q_OBJECT

 public:
  // `printer` (not owned) may be null: then nothing is printed and the commands
  // are disabled. `window` is the main window, the parent of dialogs and preview.
  CPrintCommands(CApplicationPrinter* printer, QWidget* window);
  ~CPrintCommands() override;

  bool Available() const { return printer_ != nullptr; }

  // Page Setup, asked for from `parent` (the main window or the preview).
  void PageSetup(QWidget* parent);
  // The print dialog, then the page of the window's view on the chosen printer.
  // False when cancelled or when the page could not be printed (the user is told).
  bool Print(CChildFrame* frame);
  // Opens the preview of the window's page (or brings the open one forward).
  void Preview(CChildFrame* frame);
  CPrintPreviewFrame* OpenPreview() const { return preview_; }
  // An open preview lays its page out anew.
  void ResynchronisePreview();

  // The Print and Print Preview commands of the window's view.
  std::unique_ptr<ICommandTarget> ViewCommands(CChildFrame* frame);

 signals:
  // The application's page layout was replaced (by Page Setup).
  void pageLayoutChanged();

 private:
  bool PrintOn(QPrinter& printer, CChildFrame& frame);
  void PaintPage(QPainter& painter, CChildFrame& frame);

  CApplicationPrinter* printer_;
  QPointer<QWidget> window_;
  QPointer<CPrintPreviewFrame> preview_;
};
