// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CUncertaintyCommand.h"

#include "app/COpenDocument.h"
#include "uncertaintyui/CUncertaintyDlg.h"
#include "widgets/IUserInteraction.h"

void CUncertaintyCommand::Run(QWidget* parent, const COpenDocument& document, int decimalPlaces) {
  const CHoekBrownModel& analysis = document.doc().model();
  const auto known = states_.find(&document);
  // The analysis may have changed since the dialog last closed on it.
  const UncertaintyDialogState state =
      known == states_.end() ? StartingState(analysis) : RestoredState(known->second, analysis);
  CUncertaintyDlg dialog(analysis, document.name(), state, decimalPlaces, parent);
  IUserInteraction::Current().RunDialog(dialog);
  states_[&document] = dialog.State();
  // A dialog closed without a run of its own keeps the run before.
  if (const UncertaintyOutcome* shown = dialog.ShownOutcome()) runs_[&document] = shown->result.settings;
}

void CUncertaintyCommand::Forget(const COpenDocument* document) {
  states_.erase(document);
  runs_.erase(document);
}

const UncertaintySettings* CUncertaintyCommand::LastRun(const COpenDocument* document) const {
  const auto it = runs_.find(document);
  return it == runs_.end() ? nullptr : &it->second;
}

const UncertaintyDialogState* CUncertaintyCommand::Remembered(const COpenDocument* document) const {
  const auto it = states_.find(document);
  return it == states_.end() ? nullptr : &it->second;
}
