// Project Settings: the title and the stress units of the active analysis. A
// change of the units asks first whether to convert the analysis to the new
// units or to take their defaults; Cancel there goes back to the settings.

#include <QDialog>

#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/COpenDocument.h"
#include "app/CProjectSettingsDialog.h"
#include "app/CUnitsChangeDlg.h"
#include "document/CTessaraDoc.h"
#include "model/UnitConversion.h"
#include "plot/TitleText.h"

void CMainFrame::onProjectSettings() {
  CChildFrame* child = activeChild();
  if (!child) return;
  CTessaraDoc& doc = child->openDocument()->doc();
  const int oldUnits = doc.model().GetUnits();
  CProjectSettingsDialog dialog(TitleText(doc.title()), oldUnits, this);
  // The title as the edit shows it: a title read from a file may be in an 8-bit code
  // page, or be longer than the edit takes. Left as shown, the title keeps its own
  // bytes, so OK without a change changes nothing.
  const QString shownTitle = dialog.Title();
  bool convert = false;
  for (;;) {
    if (runDialog_(dialog) != QDialog::Accepted) return;
    if (dialog.Units() == oldUnits) break;
    CUnitsChangeDlg question(oldUnits, dialog.Units(), this);
    if (runDialog_(question) != QDialog::Accepted) continue;  // back to the settings as they were left
    convert = question.SelectedChoice() == CUnitsChangeDlg::kConvertAnalysis;
    break;
  }
  const bool titleChanged = dialog.Title() != shownTitle;
  const int newUnits = dialog.Units();
  if (!titleChanged && newUnits == oldUnits) return;
  if (titleChanged) doc.setTitle(dialog.Title().toStdString());
  if (convert)
    quarzel::ConvertToUnitSystem(doc.model(), newUnits);
  else
    doc.model().SetUnits(newUnits);
  DocumentChanged(doc);
}
