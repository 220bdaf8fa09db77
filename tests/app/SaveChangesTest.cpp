// SPDX-License-Identifier: GPL-3.0-or-later
// Closing a changed analysis, offscreen: its window, File > Close and the exit
// ask "Save changes to <name>?", and each answer does what it says. An analysis
// nobody changed closes without a question.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>

#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/COpenDocument.h"
#include "app/CTessaraApp.h"
#include "commands/CommandIds.h"
#include "document/CTessaraDoc.h"
#include "document/DocumentFile.h"
#include "sidebar/CDockForm.h"
#include "widgets/CDoubleSpinButton.h"
#include "widgets/CUserMessages.h"
#include "tests/app/ShellTestBase.h"
#include "tests/settings/StoreWriteCounter.h"

namespace {

using Answer = CUserMessages::Answer;

// A file that is missing or cannot be opened, a folder included, gives an empty array, the same as
// an empty file.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// How the analysis is closed.
enum Route { kWindowClose, kOneOfTwoWindows, kFileClose, kExit };
// What happened to it before.
enum Change { kUntouched, kInput, kInputAndBack, kViewOnly, kTitle };
// Where Save writes: the analysis's own file; a new analysis saved through the
// file chooser to a new file, to a path under a regular file, or not at all
// (Cancel in the chooser); its own file replaced by a folder.
enum Target { kOwnFile, kChosenFile, kUnderARegularFile, kChooserCancelled, kFolderInItsPlace };

}  // namespace

// Lets the enum be a column type in addColumn and QFETCH. It has to stand outside any namespace;
// the enums above avoid the need by travelling as int.
Q_DECLARE_METATYPE(CUserMessages::Answer)

class SaveChangesTest : public ShellTestBase {
  Q_OBJECT

 private:
  // These two are references to the lists in interaction_, not copies: clearing questions_ clears
  // the record itself, and setting answers_ sets what the next questions get.
  QStringList& questions_ = interaction_.questions;
  QList<Answer>& answers_ = interaction_.answers;
  QString startDir_;

  // A copy of an example the test may change.
  QString CopyOfExample() const {
    // QFile::copy does not overwrite, so this expects that no shale.qzl is there yet.
    const QString path = files_->filePath(QStringLiteral("shale.qzl"));
    QFile::copy(QStringLiteral(QUARZEL_EXAMPLES_DIR "/shale-slope.qzl"), path);
    return path;
  }

 private slots:
  void init() {
    // The current directory belongs to the process, not to the shell. One test changes it, so it
    // is noted here and put back in cleanup for the tests that follow.
    startDir_ = QDir::currentPath();
    SetUpShell();
    interaction_.answersToQuestions = true;
  }

  void cleanup() {
    // A test that kept a changed analysis open ends without another question.
    interaction_.answersToQuestions = false;
    // Runs after the questions are switched off, because closing a still changed analysis here
    // would otherwise ask again.
    TearDownShell();
    QDir::setCurrent(startDir_);
  }

  // Each row gives the way of closing, the change before it, the answer and the place Save writes
  // to, then the three outcomes expected. Rows that expect no question carry Cancel as their
  // answer, so a question asked by mistake would also keep the analysis open and fail the row
  // twice over.
  void closingAnAnalysisAsksOnlyWhenItsFileWouldChange_data() {
    QTest::addColumn<int>("route");
    QTest::addColumn<int>("change");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("writes");
    const Answer save = Answer::Save, discard = Answer::Discard, cancel = Answer::Cancel;

    QTest::newRow("untouched, window") << int(kWindowClose) << int(kUntouched) << cancel << int(kOwnFile) << false
                                       << true << false;
    QTest::newRow("untouched, Close") << int(kFileClose) << int(kUntouched) << cancel << int(kOwnFile) << false
                                      << true << false;
    QTest::newRow("untouched, Exit") << int(kExit) << int(kUntouched) << cancel << int(kOwnFile) << false << true
                                     << false;
    // kChosenFile makes the test start without a file, so this is the empty analysis the program
    // opens with.
    QTest::newRow("untouched new analysis, Exit")
        << int(kExit) << int(kUntouched) << cancel << int(kChosenFile) << false << true << false;
    // One step up and one step down give the same content again, so what counts is the difference
    // from the file, not the number of edits.
    QTest::newRow("changed and changed back") << int(kFileClose) << int(kInputAndBack) << cancel << int(kOwnFile)
                                              << false << true << false;
    QTest::newRow("plot mode only") << int(kFileClose) << int(kViewOnly) << cancel << int(kOwnFile) << false << true
                                    << false;
    // The analysis is changed but stays open in the other window, so nothing is lost and nothing
    // is asked. `closes` speaks of the window here; the test ends this route with checks of its
    // own.
    QTest::newRow("changed, one of two windows")
        << int(kOneOfTwoWindows) << int(kInput) << cancel << int(kOwnFile) << false << true << false;

    QTest::newRow("Close, Save") << int(kFileClose) << int(kInput) << save << int(kOwnFile) << true << true << true;
    QTest::newRow("Close, Discard") << int(kFileClose) << int(kInput) << discard << int(kOwnFile) << true << true
                                    << false;
    QTest::newRow("Close, Cancel") << int(kFileClose) << int(kInput) << cancel << int(kOwnFile) << true << false
                                   << false;
    // Uses the title instead of an input, since the title is part of the file's text too.
    QTest::newRow("window, Save") << int(kWindowClose) << int(kTitle) << save << int(kOwnFile) << true << true
                                  << true;
    QTest::newRow("window, Discard") << int(kWindowClose) << int(kInput) << discard << int(kOwnFile) << true << true
                                     << false;
    QTest::newRow("window, Cancel") << int(kWindowClose) << int(kInput) << cancel << int(kOwnFile) << true << false
                                    << false;
    QTest::newRow("Exit, Save") << int(kExit) << int(kInput) << save << int(kOwnFile) << true << true << true;
    QTest::newRow("Exit, Discard") << int(kExit) << int(kInput) << discard << int(kOwnFile) << true << true << false;
    QTest::newRow("Exit, Cancel") << int(kExit) << int(kInput) << cancel << int(kOwnFile) << true << false << false;

    QTest::newRow("new analysis, Save As") << int(kFileClose) << int(kInput) << save << int(kChosenFile) << true
                                           << true << true;
    QTest::newRow("new analysis, Save As cancelled")
        << int(kFileClose) << int(kInput) << save << int(kChooserCancelled) << true << false << false;
    // After a failed save the analysis must stay open although the user answered Save, or the
    // change would be lost.
    QTest::newRow("window, save under a regular file fails")
        << int(kWindowClose) << int(kInput) << save << int(kUnderARegularFile) << true << false << false;
    QTest::newRow("Close, save onto a folder fails")
        << int(kFileClose) << int(kInput) << save << int(kFolderInItsPlace) << true << false << false;
    QTest::newRow("Exit, save under a regular file fails")
        << int(kExit) << int(kInput) << save << int(kUnderARegularFile) << true << false << false;
  }
  void closingAnAnalysisAsksOnlyWhenItsFileWouldChange() {
    QFETCH(int, route);
    QFETCH(int, change);
    QFETCH(Answer, answer);
    QFETCH(int, target);
    QFETCH(bool, asks);
    QFETCH(bool, closes);
    QFETCH(bool, writes);

    // Only these two targets start from a copy of the example; the other three start with a new
    // analysis that has no file yet.
    const bool fromFile = target == kOwnFile || target == kFolderInItsPlace;
    const QString path = fromFile ? CopyOfExample() : files_->filePath(QStringLiteral("chosen.qzl"));
    // For a new analysis chosen.qzl does not exist, so `before` is empty, and comparing with it
    // later shows that nothing was written there.
    const QByteArray before = ReadAll(path);
    CMainFrame* frame = Start(fromFile ? QStringList{path} : QStringList{});
    CChildFrame* window = frame->activeChild();
    QVERIFY(window);
    // Watches the document without keeping it alive: expired() turns true once the last window and
    // every other owner have let go of it. A shared_ptr here would keep it from ever closing.
    const std::weak_ptr<COpenDocument> document = window->sharedDocument();
    const QString name = window->openDocument()->name();
    // Valid only while the document lives. After the closing it is used just in the branch where
    // the analysis stayed open.
    CTessaraDoc& doc = window->openDocument()->doc();

    QString chosen = path;
    // plain.txt is made as a regular file below, so no file can be created under it, whoever runs
    // the test.
    if (target == kUnderARegularFile) chosen = files_->filePath(QStringLiteral("plain.txt/inside.qzl"));
    if (target == kChooserCancelled) chosen.clear();
    if (target == kUnderARegularFile) {
      QFile plain(files_->filePath(QStringLiteral("plain.txt")));
      QVERIFY(plain.open(QIODevice::WriteOnly));
    }
    // Done after the start has loaded the file, so the analysis is intact in memory while its own
    // path has become a folder.
    if (target == kFolderInItsPlace) QVERIFY(QFile::remove(path) && QDir().mkdir(path));
    interaction_.SetSaveFileChooser([&](QWidget*, const QString&, const QString&, const QString&) { return chosen; });

    switch (change) {
      case kInput:
        Form()->Spin(CDockForm::kGSI)->Step(+1);
        break;
      case kInputAndBack:
        Form()->Spin(CDockForm::kGSI)->Step(+1);
        Form()->Spin(CDockForm::kGSI)->Step(-1);
        break;
      case kViewOnly:
        // Changes only how the plot is shown, which the file does not hold.
        Trigger(ID_PLOT_PRINCIPAL);
        Trigger(ID_ZOOM_IN);
        break;
      case kTitle:
        doc.setTitle("Renamed");
        break;
      default:
        break;
    }
    // Taken after the change and before the closing, as the document may be gone afterwards. It is
    // the exact text a successful Save has to leave in the file.
    const std::string changedText = WriteDocumentText(doc.model(), doc.title());
    answers_ = {answer};

    switch (route) {
      case kWindowClose:
        window->close();
        break;
      case kOneOfTwoWindows:
        // The second window shows the same document, so closing the first leaves the analysis one
        // owner.
        frame->NewWindow(window);
        window->close();
        break;
      case kFileClose:
        Trigger(ID_FILE_CLOSE);
        break;
      case kExit:
        Trigger(ID_APP_EXIT);
        break;
    }
    QCoreApplication::processEvents();

    // The whole list is compared, so a second question, or one with another name, fails as well.
    QCOMPARE(questions_, asks ? QStringList{QStringLiteral("Save changes to %1?").arg(name)} : QStringList());
    if (route == kOneOfTwoWindows) {
      // The other window still shows the analysis.
      QTRY_COMPARE(frame->childFrames().size(), 1);
      QVERIFY(!document.expired());
      QCOMPARE(frame->childFrames().front()->openDocument(), document.lock().get());
      return;
    }
    if (closes) {
      // Retried, because the window and its hold on the document may go only after further turns
      // of the event loop.
      QTRY_VERIFY(document.expired());
      QVERIFY(frame->childFrames().isEmpty());
      // The workspace is as after any last window: side bar empty, default menus.
      QVERIFY(Form()->document() == nullptr);
      QTRY_VERIFY(!frame->action(ID_FILE_SAVE)->isEnabled());
    } else {
      QVERIFY(!document.expired());
      QCOMPARE(frame->activeChild(), window);
      // Neither Cancel nor a failed save may mark the analysis as unchanged, or the next close
      // would drop the change without asking.
      QVERIFY(doc.IsChanged());
    }
    // True only for an exit that went through. In "Exit, Cancel" nothing is saved and the frame
    // stays visible; in "Exit, Discard" both are the other way round.
    QCOMPARE(frame->SavedAtExit(), route == kExit && closes);
    QCOMPARE(frame->isVisible(), !(route == kExit && closes));

    // The folder target is left out of the comparison: its path reads as empty now, while `before`
    // holds the example's text.
    if (writes)
      QCOMPARE(ReadAll(path), QByteArray::fromStdString(changedText));
    else if (target != kFolderInItsPlace)
      QCOMPARE(ReadAll(path), before);
    // A save that fails says why; nothing else is said.
    const bool fails = target == kUnderARegularFile || target == kFolderInItsPlace;
    QCOMPARE(messages_.size(), fails && answer == Answer::Save ? 1 : 0);
    if (fails) QVERIFY(messages_.front().startsWith(QStringLiteral("Cannot save")));
  }

  // Exit asks for each changed analysis in turn, with its window in front;
  // Cancel on any keeps the program and every analysis, and writes nothing back.
  void exitAsksForEachChangedAnalysisAndCancelStopsIt() {
    store_->Plant(QStringLiteral("other"), 1);  // the store's folder, for the counter
    CMainFrame* frame = Start();
    // The side bar edits the active analysis. This step changes the first one, and the later step
    // on kMi changes the third, which is active by then.
    Form()->Spin(CDockForm::kGSI)->Step(+1);
    frame->NewDocument();  // untouched: no question
    CChildFrame* third = frame->NewDocument();
    Form()->Spin(CDockForm::kMi)->Step(+1);
    // Puts the untouched second analysis in front, so finding the third one active after the
    // cancelled exit shows that the exit itself raised it for its question.
    frame->mdiArea()->setActiveSubWindow(frame->childFrames().value(1));
    // The exit stores the current directory as CurDir, so this gives it a known value to look for:
    // absent after the cancelled exit, present after the completed one.
    QDir::setCurrent(files_->path());

    answers_ = {Answer::Discard, Answer::Cancel};
    Trigger(ID_APP_EXIT);
    QCOMPARE(questions_, (QStringList{"Save changes to Quarzel1?", "Save changes to Quarzel3?"}));
    QVERIFY(frame->isVisible());
    QVERIFY(!frame->SavedAtExit());
    QCOMPARE(frame->childFrames().size(), 3);
    QCOMPARE(frame->activeChild(), third);
    QVERIFY(third->openDocument()->doc().IsChanged());
    // The first analysis was answered with Discard, yet it is still open and changed: no answer is
    // carried out until the whole exit is agreed.
    QVERIFY(frame->childFrames().front()->openDocument()->doc().IsChanged());
    QVERIFY(!store_->Stored(QStringLiteral("CurDir")).isValid());

    // Discard for both: the exit goes on and writes the store once.
    StoreWriteCounter counter(store_->FilePath(QStringLiteral("Brenvik"), QStringLiteral("Quarzel 1.0")));
    // Without a working watch the count would say nothing about the file.
    QVERIFY(counter.IsWatching());
    questions_.clear();
    answers_ = {Answer::Discard, Answer::Discard};
    Trigger(ID_APP_EXIT);
    QCOMPARE(questions_.size(), 2);
    QVERIFY(frame->SavedAtExit());
    QVERIFY(frame->childFrames().isEmpty());
    // The application is destroyed before the count is read, so that a write made while it shuts
    // down would be counted too.
    app_.reset();
    QCOMPARE(counter.Writes(), 1);
    // Both sides are made canonical because the temporary folder may be reached through a symbolic
    // link, which would give two spellings of one folder.
    QCOMPARE(QDir(store_->Stored(QStringLiteral("CurDir")).toString()).canonicalPath(),
             QDir(files_->path()).canonicalPath());
  }
};

QTEST_MAIN(SaveChangesTest)
#include "SaveChangesTest.moc"
