// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared pieces of the lab data dialog tests: answers without a modal box
// that record what the dialog asked, and short ways to set up a
// document and read the grid.
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "document/CTessaraDoc.h"
#include "document/LabDataReaders.h"
#include "labdata/CLabDataDlg.h"
#include "labdata/CLabDataTable.h"
#include "labdata/CUnitsDlg.h"
#include "tests/AnsweringInteraction.h"

namespace labdata_test {

// Answers the units question in `dialog` with `choice` and keeps the
// question in `questions`; false when `dialog` is another dialog.
inline bool AnswerUnits(QDialog& dialog, int choice, QStringList& questions, int& result) {
  auto* units = qobject_cast<CUnitsDlg*>(&dialog);
  if (!units) return false;
  questions.append(units->QuestionLabel()->text());
  (choice == kChoiceConvertData ? units->ConvertDataButton() : units->MatchDataButton())->setChecked(true);
  units->accept();
  result = units->result();
  return true;
}

// What the dialog showed or asked, through a test interaction installed
// while this lives.
struct Asked {
  Asked() {
    interaction.SetOpenFileChooser([this](QWidget*, const QString& caption, const QString& where,
                                          const QString& filter) {
      chooser = {caption, where, filter};
      return file;
    });
    interaction.SetDialogRunner([this](QDialog& dialog) {
      int result = 0;
      return AnswerUnits(dialog, choice, questions, result) ? result : dialog.exec();
    });
  }

  AnsweringInteraction interaction;
  QStringList& messages = interaction.messages;
  QStringList questions;
  QString file;                    // the answer to the file chooser
  int choice = kChoiceMatchData;   // the answer to the units question
  QStringList chooser;             // the file chooser's caption, folder and filter
};

inline void SetPairs(CTessaraDoc& doc, const std::vector<double>& sig3, const std::vector<double>& sig1) {
  LabPairs pairs;
  for (size_t i = 0; i < sig3.size() && i < sig1.size(); ++i) pairs.push_back({sig3[i], sig1[i]});
  doc.model().SetLabData(pairs);
}

// The five tests whose fit is mi 27.29, sigci 100.41 MPa.
inline void FivePairs(CTessaraDoc& doc) { SetPairs(doc, {0, 2, 5, 10, 15}, {95, 130, 160, 205, 240}); }

// A dialog on `doc` while `asked` answers; `changes` counts the
// document-changed calls.
inline std::unique_ptr<CLabDataDlg> MakeDialog(CTessaraDoc& doc, Asked&, int* changes = nullptr) {
  return std::make_unique<CLabDataDlg>(doc, [changes] {
    if (changes) ++*changes;
  });
}

inline bool ShowAndWait(CLabDataDlg& dialog) {
  dialog.show();
  return QTest::qWaitForWindowExposed(&dialog);
}

// The text on the clipboard, then the Paste button.
inline void PasteClipboard(CLabDataDlg& dialog, const QString& text) {
  QApplication::clipboard()->setText(text);
  dialog.Paste();
}

// The grid's rows as "sig3|sig1" texts.
inline QStringList Rows(const CLabDataTable& table) {
  QStringList rows;
  for (int r = 0; r < table.Rows(); ++r)
    rows.append(table.DisplayText(r, CLabDataTable::kSig3) + "|" + table.DisplayText(r, CLabDataTable::kSig1));
  return rows;
}

// The document's pairs as "%g|%g" texts.
inline QStringList Pairs(const CTessaraDoc& doc) {
  QStringList pairs;
  const auto& sig3 = doc.model().LabSig3();
  const auto& sig1 = doc.model().LabSig1();
  for (int i = 0; i < doc.model().GetLabCount(); ++i)
    pairs.append(QString::asprintf("%g|%g", sig3[static_cast<size_t>(i)], sig1[static_cast<size_t>(i)]));
  return pairs;
}

inline QString DataFile(const char* name) { return QStringLiteral(QUARZEL_TEST_DATA_DIR "/") + name; }

}  // namespace labdata_test
