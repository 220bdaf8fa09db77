// SPDX-License-Identifier: GPL-3.0-or-later
// The lab data dialog's Import button: the file, the reader of its kind, the
// units question for Corevex files, and the messages of a failed import.
#include <QDir>
#include <QFile>

#include <algorithm>
#include <string>
#include <vector>

#include "document/CTessaraDoc.h"
#include "document/LabDataReaders.h"
#include "labdata/CLabDataDlg.h"
#include "labdata/CUnitsDlg.h"
#include "model/UnitConversion.h"
#include "widgets/IUserInteraction.h"

namespace {

// The readers take the path as a byte string, so it is converted with the encoding Qt uses for
// local file names; messages use ShownPath instead.
std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString ShownPath(const QString& path) { return QDir::toNativeSeparators(path); }

}  // namespace

void CLabDataDlg::Import() {
  QString path;
  // The readers' results can be ignored here: each one that returns false has already shown its
  // own message. A cancelled choice or another kind of file ends without one.
  switch (ChooseImportFile(path)) {
    case kLabFileCorevex:
      ImportCorevexFile(path);
      break;
    case kLabFileComma:
      ImportCommaFile(path);
      break;
    case kLabFileTab:
      ImportTabFile(path);
      break;
    case kLabFileDocument:
      ImportDocumentFile(path);
      break;
    default:
      break;
  }
}

int CLabDataDlg::ChooseImportFile(QString& path) {
  // The four kinds of file in their order, Corevex first and selected,
  // starting in the process's working directory.
  path = IUserInteraction::Current().ChooseOpenFile(
      this, QStringLiteral("Open"), QDir::currentPath(),
      QStringLiteral("Corevex (*.cvx);;CSV (comma delimited) (*.csv);;Text (tab delimited) (*.txt);;"
                     "Quarzel (*.qzl)"));
  if (path.isEmpty()) return kLabFileNone;
  return LabFileKindOf(LocalPath(path));
}

bool CLabDataDlg::ImportCorevexFile(const QString& path) {
  CorevexReadResult read;
  std::string error;
  if (!ReadCorevexFile(LocalPath(path), currentUnits_, read, error)) {
    CannotOpen(path, error);
    return false;
  }
  if (read.status == kCorevexHeaderIncomplete) {
    // Said like any other file without tests, so that the import is not
    // mistaken for one still at work.
    NothingFound(path, "no header line with the five fields of a Corevex file was found");
    return false;
  }
  if (read.status == kCorevexNotIntactTriaxial) {
    ShowMessage(QString::fromUtf8(CorevexMessage(read.status)));
    return false;
  }
  const int choice = read.askUnits ? AskUnits(QString::fromStdString(read.question)) : int(kChoiceMatchData);
  const CorevexImport import = ApplyUnitsChoice(read, currentUnits_, choice);
  // The switch stands even when no data line can be read.
  if (import.newUnits != kNoUnitsChange) SwitchUnits(import.newUnits);
  if (read.status == kCorevexNoData) {
    if (import.newUnits != kNoUnitsChange) RefreshFit();
    ShowMessage(QString::fromUtf8(CorevexMessage(read.status)));
    return false;
  }
  TakeImportedPairs(import.pairs, path);
  return true;
}

int CLabDataDlg::AskUnits(const QString& question) {
  CUnitsDlg dialog(question, this);
  IUserInteraction::Current().RunDialog(dialog);
  return dialog.Choice();
}

bool CLabDataDlg::ImportCommaFile(const QString& path) {
  return ImportPlainFile(path, ReadCommaFile, "no line holds two numbers separated by a comma");
}

bool CLabDataDlg::ImportTabFile(const QString& path) {
  return ImportPlainFile(path, ReadTabFile, "no line holds two numbers separated by tabs or blanks");
}

bool CLabDataDlg::ImportDocumentFile(const QString& path) {
  return ImportPlainFile(path, ReadLabDocumentFile, "the document holds no laboratory tests");
}

// The pairs are collected in a local list and reach the document only through TakeImportedPairs,
// so both failures leave the old data in place. A reader returning false means the file could not
// be read; true with an empty list means it was read but held no tests.
bool CLabDataDlg::ImportPlainFile(const QString& path,
                                  bool (*read)(const std::string&, LabPairs&, std::string&),
                                  const char* nothingFound) {
  LabPairs pairs;
  std::string error;
  if (!read(LocalPath(path), pairs, error)) {
    CannotOpen(path, error);
    return false;
  }
  if (pairs.empty()) {
    NothingFound(path, nothingFound);
    return false;
  }
  TakeImportedPairs(pairs, path);
  return true;
}

void CLabDataDlg::TakeImportedPairs(const LabPairs& pairs, const QString& path) {
  // With 200001 pairs, the first 200000 are stored here and the message at the end reports the
  // rest as left out.
  if (pairs.size() > static_cast<size_t>(kMaxTests))
    document_.model().SetLabData(LabPairs(pairs.begin(), pairs.begin() + kMaxTests));
  else
    document_.model().SetLabData(pairs);
  // The order matters: FillGrid builds the rows from the pairs just stored, and RefreshFit writes
  // the grid's rows back to the document. Refreshing first would overwrite the import with the old
  // rows.
  FillGrid();
  WriteTestCount();
  RefreshFit();
  if (pairs.size() > static_cast<size_t>(kMaxTests))
    ShowMessage(QStringLiteral("\"%1\" holds %2 tests, and the grid takes at most %3: the first %3 were taken "
                               "and the rest left out.")
                    .arg(ShownPath(path))
                    .arg(static_cast<qulonglong>(pairs.size()))
                    .arg(kMaxTests));
}

void CLabDataDlg::SwitchUnits(int units) {
  // The analysis goes along in the new units: taking that system's defaults
  // would put its unit weight and depth in place of the user's, and leave a
  // Custom sig3max and the tests in the grid with their numbers under the new
  // units. sigci is converted too, until Apply stores the fit.
  // The tests left out of the fit stay left out in the new units.
  const std::vector<bool> leftOut = document_.model().LabLeftOut();
  ConvertToUnitSystem(document_.model(), units);
  document_.model().SetLabLeftOut(leftOut);
  currentUnits_ = units;
  unitsSwitched_ = true;
  // The grid shows the converted tests; an import replaces them next, and a
  // file without data lines leaves them (and refits them).
  FillGrid();
  WriteTestCount();
  DrawFitChart();
}

void CLabDataDlg::NothingFound(const QString& path, const char* reason) {
  // Both texts go into one arg call, so a "%2" inside the file name is not taken for a
  // placeholder.
  ShowMessage(QStringLiteral("No test data were found in \"%1\": %2.\nThe grid is left as it was.")
                  .arg(ShownPath(path), QLatin1String(reason)));
}

void CLabDataDlg::CannotOpen(const QString& path, const std::string& reason) {
  ShowMessage(QStringLiteral("The file \"%1\" cannot be opened:\n%2.\nThe grid is left as it was.")
                  .arg(ShownPath(path), QString::fromLocal8Bit(reason.c_str())));
}
