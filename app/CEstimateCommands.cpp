// The main window's estimate commands: Rock Mass Modulus and Quantified GSI,
// each on the active analysis.

#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/COpenDocument.h"
#include "document/CTessaraDoc.h"
#include "estimatedialogs/CQuantifiedGsiDlg.h"
#include "estimatedialogs/CRockMassModulusDlg.h"
#include "plot/TitleText.h"
#include "settings/DisplaySettings.h"
#include "sidebar/CDockForm.h"

void CMainFrame::onRockMassModulus() {
  CChildFrame* child = activeChild();
  if (!child) return;
  const CTessaraDoc& doc = child->openDocument()->doc();
  CRockMassModulusDlg dialog(doc.model(), TitleText(doc.title()), settings_ ? settings_->num_decimal_places : -1,
                             this);
  runDialog_(dialog);
}

void CMainFrame::onQuantifiedGsi() {
  if (!activeChild()) return;
  CQuantifiedGsiDlg dialog(this);
  // As a GSI picked from the chart: the side bar takes it and computes.
  if (runDialog_(dialog) == QDialog::Accepted) dockForm_->TakePickedValue(CDockForm::kGSI, dialog.Gsi());
}
