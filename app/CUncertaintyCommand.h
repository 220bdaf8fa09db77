// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Uncertainty command of a document: runs the uncertainty dialog on the
// document's analysis and keeps, per open document, what the dialog held when
// it closed, so that it opens again as it was left, and the settings of the
// last run that completed, for the report's uncertainty section. Nothing of it
// goes into the document's file; a document that closes is forgotten.

#include <QString>

#include <map>

#include "uncertaintyui/UncertaintyDialogState.h"

class COpenDocument;
class QWidget;

class CUncertaintyCommand {
 public:
  // Shows the dialog for `document` through the installed IUserInteraction;
  // decimalPlaces is the display setting for its table.
  void Run(QWidget* parent, const COpenDocument& document, int decimalPlaces);
  void Forget(const COpenDocument* document);
  // What is remembered for the document, or null.
  const UncertaintyDialogState* Remembered(const COpenDocument* document) const;
  // The settings of the document's last completed run, as run, or null.
  const UncertaintySettings* LastRun(const COpenDocument* document) const;

 private:
  std::map<const COpenDocument*, UncertaintyDialogState> states_;
  std::map<const COpenDocument*, UncertaintySettings> runs_;
};
