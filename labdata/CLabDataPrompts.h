#pragma once
// What the lab data dialog asks of the user outside its own window: the file
// to import, the answer to the units question, and the messages it must show.
// The dialog owns one; tests put in their own to answer without a modal box.

#include <QString>

class QFileDialog;
class QWidget;

class CLabDataPrompts {
 public:
  virtual ~CLabDataPrompts();

  // The chosen file, or an empty text when the user cancelled.
  virtual QString ChooseImportFile(QWidget* parent);
  // Shows the question in the Units dialog and returns its choice.
  virtual int AskUnits(QWidget* parent, const QString& question);
  // A message box with an OK button (through CUserMessages).
  virtual void ShowMessage(QWidget* parent, const QString& text);

  // The open-file dialog of ChooseImportFile: the four kinds of file in their
  // order (Corevex first and selected), existing files only, starting in the
  // process's working directory.
  static QFileDialog* MakeImportFileDialog(QWidget* parent);
};
