// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Compare Open Analyses: one window for every open document, kept up to date
// as documents open, change and close. The window is made when the command
// first runs and goes when the user closes it.

#include <QPointer>

#include <memory>

class CCompareWindow;
class CDocumentManager;
class DisplaySettings;
class QWidget;

class CCompareCommand {
 public:
  // The window opens over `owner` and shows the documents of `documents`.
  CCompareCommand(DisplaySettings* settings, CDocumentManager& documents, QWidget* owner);
  ~CCompareCommand();

  // Shows the window (made first if need be) with the open documents, in front.
  void Run();
  // The open documents to the window, when it is open.
  void Feed();
  // The window; null until the command first runs or after it was closed.
  CCompareWindow* window() const;

 private:
  DisplaySettings* settings_;
  CDocumentManager& documents_;
  QWidget* owner_;
  QPointer<CCompareWindow> window_;
};
