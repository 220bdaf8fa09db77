// SPDX-License-Identifier: GPL-3.0-or-later
// The Uncertainty command in the shell: enabled with a document, the dialog on
// the active document's analysis, its state remembered per open document for
// the session, and forgotten when the document closes.
#include <QAction>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/COpenDocument.h"
#include "app/CTessaraApp.h"
#include "app/CUncertaintyCommand.h"
#include "commands/CommandIds.h"
#include "tests/AnsweringInteraction.h"
#include "tests/settings/TempSettingsStore.h"
#include "uncertaintyui/CDistributionInputs.h"
#include "uncertaintyui/CUncertaintyDlg.h"

// These tests run the Uncertainty command in a real application object whose settings and files
// live in temporary places. Start builds the application around interaction_, which hands each
// dialog to a runner set by the test instead of waiting for a user. The runner reads what the
// dialog shows and changes it, and the test then checks what the command remembered for that
// document. init must come before Start, because Start takes its paths from store_ and files_.
class UncertaintyCommandTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TempSettingsStore> store_;
  std::unique_ptr<QTemporaryDir> files_;
  AnsweringInteraction interaction_;
  // Declared last, so it is destroyed first: the application holds a pointer to interaction_ and
  // uses the folders of the other members.
  std::unique_ptr<CTessaraApp> app_;

  CMainFrame* Start() {
    CTessaraApp::Options options;
    options.settingsRoot = store_->Root();
    options.executableDir = files_->path();
    options.showSplash = false;
    options.registerDesktop = false;
    options.maximise = false;
    options.interaction = &interaction_;
    app_ = std::make_unique<CTessaraApp>(options);
    app_->Start({});
    return app_->mainFrame();
  }

 private slots:
  void init() {
    store_ = std::make_unique<TempSettingsStore>();
    files_ = std::make_unique<QTemporaryDir>();
    interaction_.Reset();
  }
  // Ends the application before the next init replaces the store and folder it was started with.
  void cleanup() { app_.reset(); }

  void runsOnTheActiveDocumentAndRemembersItsDialog() {
    CMainFrame* frame = Start();
    QAction* action = frame->action(ID_UNCERTAINTY);
    QVERIFY(action);
    QVERIFY(!action->icon().isNull());
    QVERIFY(action->isEnabled());  // the new analysis
    CChildFrame* granite = frame->OpenDocumentFile(QStringLiteral(QUARZEL_EXAMPLES_DIR "/granite-tunnel.qzl"));
    QVERIFY(granite);
    QString shownMean;
    int shownSamples = 0;
    // The runner stays set for every later trigger and overwrites the two captured values each
    // time. It returns Rejected, so the 2500 samples must be remembered even from a cancelled
    // dialog.
    interaction_.SetDialogRunner([&](QDialog& dialog) {
      auto& uncertainty = dynamic_cast<CUncertaintyDlg&>(dialog);
      shownMean = uncertainty.Inputs()->Field(kInputSigci, CDistributionInputs::kMean)->text();
      shownSamples = uncertainty.SamplesBox()->value();
      uncertainty.SamplesBox()->setValue(2500);
      return int(QDialog::Rejected);
    });
    action->trigger();
    QCOMPARE(shownMean, QStringLiteral("150"));
    QCOMPARE(shownSamples, 10000);
    // Kept for the check after closing, where it serves only as the key to look up.
    const COpenDocument* document = granite->openDocument();
    const UncertaintyDialogState* kept = frame->uncertaintyCommand()->Remembered(document);
    QVERIFY(kept);
    QCOMPARE(kept->samples, 2500);

    // Opened again on the same document: as it was left.
    action->trigger();
    QCOMPARE(shownSamples, 2500);
    // Another document has its own.
    frame->NewDocument();
    action->trigger();
    // The new document shows the default 10000 and its own mean of 30, so neither the 2500 nor
    // granite's 150 has carried over.
    QCOMPARE(shownSamples, 10000);
    QCOMPARE(shownMean, QStringLiteral("30"));

    // A closed document is forgotten.
    frame->CloseDocument(granite);
    // Retried while events are processed, since the document may go only after CloseDocument has
    // returned.
    QTRY_VERIFY(frame->uncertaintyCommand()->Remembered(document) == nullptr);
  }

  void disabledWithoutADocument() {
    CMainFrame* frame = Start();
    for (CChildFrame* child : frame->childFrames()) frame->CloseDocument(child);
    QTRY_VERIFY(frame->childFrames().isEmpty());
    // Refreshes the command states at once, so the check does not depend on when the shell would
    // do it.
    frame->UpdateCommandStates();
    QVERIFY(!frame->IsCommandEnabled(ID_UNCERTAINTY));
    QVERIFY(!frame->ExecuteCommand(ID_UNCERTAINTY));
  }
};

QTEST_MAIN(UncertaintyCommandTest)
#include "UncertaintyCommandTest.moc"
