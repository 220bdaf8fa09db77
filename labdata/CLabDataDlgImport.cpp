// The lab data dialog's Import button: the file, the reader of its kind, the
// units question for Corevex files, and the messages of a failed import.
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "document/CTessaraDoc.h"
#include "document/LabDataReaders.h"
#include "labdata/CLabDataDlg.h"
#include "labdata/CLabDataPrompts.h"

namespace {

std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString ShownPath(const QString& path) { return QDir::toNativeSeparators(path); }

}  // namespace

void CLabDataDlg::Import() {
  QString path;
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
  path = prompts_->ChooseImportFile(this);
  if (path.isEmpty()) return kLabFileNone;
  return LabFileKindOf(LocalPath(path));
}

bool CLabDataDlg::ImportCorevexFile(const QString& path) {
  CorevexReadResult read;
  errno = 0;
  if (!ReadCorevexFile(LocalPath(path), currentUnits_, read)) {
    CannotOpen(path);
    return false;
  }
  if (read.status == kCorevexHeaderIncomplete) return false;
  if (read.status == kCorevexNotIntactTriaxial) {
    ShowMessage(QString::fromUtf8(CorevexMessage(read.status)));
    return false;
  }
  const int choice =
      read.askUnits ? prompts_->AskUnits(this, QString::fromStdString(read.question)) : int(kChoiceMatchData);
  const CorevexImport import = ApplyUnitsChoice(read, currentUnits_, choice);
  // The switch stands even when no data line can be read.
  if (import.newUnits != kNoUnitsChange) SwitchUnits(import.newUnits);
  if (read.status == kCorevexNoData) {
    ShowMessage(QString::fromUtf8(CorevexMessage(read.status)));
    return false;
  }
  TakeImportedPairs(import.pairs, path);
  return true;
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

bool CLabDataDlg::ImportPlainFile(const QString& path, bool (*read)(const std::string&, LabPairs&),
                                  const char* nothingFound) {
  LabPairs pairs;
  errno = 0;
  if (!read(LocalPath(path), pairs)) {
    CannotOpen(path);
    return false;
  }
  if (pairs.empty()) {
    ShowMessage(QStringLiteral("No test data were found in \"%1\": %2.\nThe grid is left as it was.")
                    .arg(ShownPath(path), QLatin1String(nothingFound)));
    return false;
  }
  TakeImportedPairs(pairs, path);
  return true;
}

void CLabDataDlg::TakeImportedPairs(const LabPairs& pairs, const QString& path) {
  const int n = static_cast<int>(std::min<size_t>(pairs.size(), kMaxTests));
  std::vector<double> sig3(static_cast<size_t>(n));
  std::vector<double> sig1(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    sig3[static_cast<size_t>(i)] = pairs[static_cast<size_t>(i)].sig3;
    sig1[static_cast<size_t>(i)] = pairs[static_cast<size_t>(i)].sig1;
  }
  document_.model().SetLabData(n, sig3.data(), sig1.data());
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
  document_.model().SetUnits(units);
  currentUnits_ = units;
  unitsSwitched_ = true;
  UpdateUnitLabels();
  DrawFitChart();
}

void CLabDataDlg::CannotOpen(const QString& path) {
  const int error = errno != 0 ? errno : EIO;
  ShowMessage(QStringLiteral("The file \"%1\" cannot be opened:\n%2.\nThe grid is left as it was.")
                  .arg(ShownPath(path), QString::fromLocal8Bit(std::strerror(error))));
}
