// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the document commands need of the window they run in: the parent and
// runner of their dialogs, a file chooser, and where they report what they
// changed. The main window implements it.

#include <QString>

class COpenDocument;
class CTessaraDoc;
class QDialog;
class QWidget;

class IDocumentShell {
 public:
  virtual ~IDocumentShell() = default;
  // The window the dialogs and messages open over.
  virtual QWidget* DialogParent() = 0;
  // Runs a modal dialog and returns its result code.
  virtual int RunDialog(QDialog& dialog) = 0;
  // Asks for a file to write: (caption, proposed path, filter); empty for Cancel.
  virtual QString ChooseSaveFile(const QString& caption, const QString& proposed, const QString& filter) = 0;
  // A command changed the document's model or title: the side bar and the views
  // show it again, and the change becomes a step of its undo history called
  // `step` ("Project Settings").
  virtual void DocumentChanged(CTessaraDoc& document, const QString& step) = 0;
  // The document was saved, perhaps under a new name: its window captions follow.
  virtual void DocumentSaved(const COpenDocument& document) = 0;
  // Closes every window of the document; the question whether to save was asked.
  virtual void CloseWindowsOf(const COpenDocument& document) = 0;
};
