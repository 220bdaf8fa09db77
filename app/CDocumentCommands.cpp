// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CDocumentCommands.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QObject>

#include "app/CDocumentManager.h"
#include "app/COpenDocument.h"
#include "app/CProjectSettingsDialog.h"
#include "app/CUncertaintyCommand.h"
#include "app/CUnitsChangeDlg.h"
#include "app/IDocumentShell.h"
#include "commands/CommandIds.h"
#include "document/CTessaraDoc.h"
#include "estimatedialogs/CQuantifiedGsiDlg.h"
#include "estimatedialogs/CRockMassModulusDlg.h"
#include "labdata/CLabDataDlg.h"
#include "model/UnitConversion.h"
#include "plot/TitleText.h"
#include "settings/DisplaySettings.h"
#include "sidebar/CDockForm.h"
#include "widgets/CUserFolder.h"
#include "widgets/CUserMessages.h"

namespace {

const QString kExtension = QStringLiteral(".qzl");

QString tr(const char* text) { return QObject::tr(text); }

}  // namespace

CDocumentCommands::CDocumentCommands(IDocumentShell& shell, CDocumentManager& documents, CDockForm& sideBar,
                                     RunMemory& memory, const DisplaySettings* settings)
    : shell_(shell),
      documents_(documents),
      sideBar_(sideBar),
      memory_(memory),
      settings_(settings),
      uncertainty_(std::make_unique<CUncertaintyCommand>()) {}

CDocumentCommands::~CDocumentCommands() = default;

bool CDocumentCommands::IsCommandEnabled(int id) const {
  switch (id) {
    case ID_FILE_CLOSE:
    case ID_FILE_SAVE:
    case ID_FILE_SAVE_AS:
    case ID_PROJECT_SETTINGS:
    case ID_USE_LAB_DATA:
    case ID_ROCK_MASS_MODULUS:
    case ID_QUANTIFIED_GSI:
    case ID_UNCERTAINTY:
      return !bound_.expired();
    default:
      return false;
  }
}

bool CDocumentCommands::IsCommandChecked(int) const { return false; }

bool CDocumentCommands::ExecuteCommand(int id) {
  const std::shared_ptr<COpenDocument> document = bound_.lock();
  if (!document || !IsCommandEnabled(id)) return false;
  switch (id) {
    case ID_FILE_CLOSE: Close(document); return true;
    case ID_FILE_SAVE: Save(*document, false); return true;
    case ID_FILE_SAVE_AS: Save(*document, true); return true;
    case ID_PROJECT_SETTINGS: projectSettings(*document); return true;
    case ID_USE_LAB_DATA: useLabData(document); return true;
    case ID_ROCK_MASS_MODULUS: rockMassModulus(*document); return true;
    case ID_QUANTIFIED_GSI: quantifiedGsi(); return true;
    case ID_UNCERTAINTY:
      uncertainty_->Run(shell_.DialogParent(), *document, decimalPlaces());
      return true;
    default: return false;
  }
}

int CDocumentCommands::decimalPlaces() const { return settings_ ? settings_->num_decimal_places : -1; }

// ---------------------------------------------------------------------------
// Saving and closing

bool CDocumentCommands::Save(COpenDocument& document, bool saveAs) {
  QWidget* parent = shell_.DialogParent();
  QString path = document.path();
  // A file opened though it held no sound analysis is not written over unasked
  // (its own name with the document extension is proposed), and a file the user
  // may not write (an installed example, a folder since removed) is saved
  // elsewhere: Save asks where, as Save As does.
  if (saveAs || path.isEmpty() || document.SavesUnderNewName() || !CUserFolder::CanWriteFile(path)) {
    const QString named =
        path.isEmpty() ? QDir::current().filePath(document.name() + kExtension)
        : document.SavesUnderNewName()
            ? QFileInfo(path).dir().filePath(QFileInfo(path).completeBaseName() + kExtension)
            : path;
    const QString proposed = CUserFolder::WritableProposal(named);
    path = shell_.ChooseSaveFile(tr("Save As"), proposed, tr(kFileFilter));
    if (path.isEmpty()) return false;
    if (QFileInfo(path).suffix().isEmpty()) path += kExtension;
    // Two open documents with one file: opening it again would show the other,
    // stale one, and saving that would overwrite this work.
    const std::shared_ptr<COpenDocument> other = documents_.FindOpen(path);
    if (other && other.get() != &document) {
      CUserMessages::Show(parent, CUserMessages::Kind::Warning,
                          tr("Cannot save \"%1\": it is open in another window.\n"
                             "Close that window first, or save under another name.")
                              .arg(QDir::toNativeSeparators(path)));
      return false;
    }
  }
  QString error;
  if (!documents_.Save(document, path, error)) {
    CUserMessages::Show(parent, CUserMessages::Kind::Warning,
                        tr("Cannot save \"%1\".\n%2\nThe previous file, if there was one, is unchanged.")
                            .arg(QDir::toNativeSeparators(path), error));
    return false;
  }
  QDir::setCurrent(QFileInfo(document.path()).absolutePath());
  shell_.DocumentSaved(document);
  return true;
}

// Closing a changed analysis: its last window, File > Close, and the exit ask
// "Save changes to <name>?" first. Save saves as File > Save does (Save As for
// an analysis without a file); a save that fails or is cancelled, and Cancel,
// keep the analysis open (and the program running).
bool CDocumentCommands::AskSaveChanges(COpenDocument& document) {
  if (!document.doc().IsChanged()) return true;
  switch (CUserMessages::AskSaveChanges(shell_.DialogParent(), document.name())) {
    case CUserMessages::Answer::Save:
      return Save(document, false);
    case CUserMessages::Answer::Discard:
      return true;
    case CUserMessages::Answer::Cancel:
      break;
  }
  return false;
}

void CDocumentCommands::Close(const std::shared_ptr<COpenDocument>& document) {
  if (!document || !AskSaveChanges(*document)) return;
  shell_.CloseWindowsOf(*document);
}

void CDocumentCommands::Forget(const COpenDocument* document) { uncertainty_->Forget(document); }

// ---------------------------------------------------------------------------
// The analysis dialogs

// Project Settings: the title and the stress units of the analysis. A change
// of the units asks first whether to convert the analysis to the new units or
// to take their defaults; Cancel there goes back to the settings.
void CDocumentCommands::projectSettings(COpenDocument& document) {
  QWidget* parent = shell_.DialogParent();
  CTessaraDoc& doc = document.doc();
  const int oldUnits = doc.model().GetUnits();
  CProjectSettingsDialog dialog(TitleText(doc.title()), oldUnits, parent);
  // The title as the edit shows it: a title read from a file may be in an 8-bit code
  // page, or be longer than the edit takes. Left as shown, the title keeps its own
  // bytes, so OK without a change changes nothing.
  const QString shownTitle = dialog.Title();
  bool convert = false;
  for (;;) {
    if (shell_.RunDialog(dialog) != QDialog::Accepted) return;
    if (dialog.Units() == oldUnits) break;
    CUnitsChangeDlg question(oldUnits, dialog.Units(), parent);
    if (shell_.RunDialog(question) != QDialog::Accepted) continue;  // back to the settings as they were left
    convert = question.SelectedChoice() == CUnitsChangeDlg::kConvertAnalysis;
    break;
  }
  const bool titleChanged = dialog.Title() != shownTitle;
  const int newUnits = dialog.Units();
  if (!titleChanged && newUnits == oldUnits) return;
  if (titleChanged) doc.setTitle(dialog.Title().toStdString());
  if (convert)
    ConvertToUnitSystem(doc.model(), newUnits);
  else
    doc.model().SetUnits(newUnits);
  shell_.DocumentChanged(doc, tr("Project Settings"));
}

// Use Lab Data: the lab data dialog, modal. The document stays while the
// dialog works on it, whatever happens to its window.
void CDocumentCommands::useLabData(const std::shared_ptr<COpenDocument>& document) {
  const std::shared_ptr<COpenDocument> open = document;
  CTessaraDoc& doc = open->doc();
  // Apply, and a Cancel that switched the unit system back, changed what the
  // side bar and the views show. Each Apply is a step; a Cancel gives back the
  // analysis of the last step, which is none.
  CLabDataDlg dialog(doc, [this, &doc] { shell_.DocumentChanged(doc, tr("Lab Data")); }, shell_.DialogParent());
  shell_.RunDialog(dialog);
}

void CDocumentCommands::rockMassModulus(const COpenDocument& document) {
  const CTessaraDoc& doc = document.doc();
  CRockMassModulusDlg dialog(doc.model(), TitleText(doc.title()), decimalPlaces(), shell_.DialogParent());
  shell_.RunDialog(dialog);
}

void CDocumentCommands::quantifiedGsi() {
  CQuantifiedGsiDlg dialog(memory_, shell_.DialogParent());
  // As a GSI picked from the chart: the side bar takes it and computes.
  if (shell_.RunDialog(dialog) == QDialog::Accepted) sideBar_.TakePickedValue(CDockForm::kGSI, dialog.Gsi());
}
