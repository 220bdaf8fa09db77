// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PickDialogs.h"

#include "app/CMainFrame.h"
#include "pick/CDisturbanceDlg.h"
#include "pick/CGsiDlg.h"
#include "pick/CIntactStrengthDlg.h"
#include "pick/CMiDlg.h"
#include "widgets/RunMemory.h"
#include "sidebar/CDockForm.h"
#include "widgets/NumberEntry.h"

// Gives the side bar's form four handlers, for GSI, mi, D and sigci. Each one builds its dialog
// over the frame, seeds it from the request and runs it through the frame; an accept writes
// `chosen` and returns true, and anything else returns false with `chosen` untouched. The handlers
// hold the frame's pointer and two of them a reference to the memory, so both must outlive them.
void InstallPickDialogs(CMainFrame& frame, RunMemory& memory) {
  CMainFrame* owner = &frame;
  CDockForm* form = frame.dockForm();
  using Request = CDockForm::PickRequest;

  form->SetPickFunction(CDockForm::kGSI, [owner](const Request& request, double& chosen) {
    CGsiDlg dialog(owner);
    // The dialog starts from an int made of the field's value, so OK can return another number
    // than the one typed.
    dialog.SetGsi(TruncateToInt(request.value));
    if (owner->RunDialog(dialog) != QDialog::Accepted) return false;
    chosen = dialog.Gsi();
    return true;
  });
  form->SetPickFunction(CDockForm::kMi, [owner](const Request& request, double& chosen) {
    CMiDlg dialog(owner);
    dialog.SetMi(TruncateToInt(request.value));
    if (owner->RunDialog(dialog) != QDialog::Accepted) return false;
    chosen = dialog.Mi();
    return true;
  });
  form->SetPickFunction(CDockForm::kD, [owner, &memory](const Request& request, double& chosen) {
    CDisturbanceDlg dialog(memory, owner);
    dialog.SetD(request.value);
    dialog.PresetApplication(request.application);
    if (owner->RunDialog(dialog) != QDialog::Accepted) return false;
    chosen = dialog.D();
    return true;
  });
  form->SetPickFunction(CDockForm::kSigci, [owner, &memory](const Request& request, double& chosen) {
    CIntactStrengthDlg dialog(memory, owner);
    dialog.SetSigci(request.value);
    // Sigci is a stress, so its number means nothing without the unit system it is in.
    dialog.SetUnits(request.units);
    if (owner->RunDialog(dialog) != QDialog::Accepted) return false;
    chosen = dialog.Sigci();
    return true;
  });
}
