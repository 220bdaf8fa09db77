// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop shell end to end, offscreen: start-up with and without a file,
// documents and windows, saving and opening through the commands, command
// states, the side bar, Project Settings and what is remembered at exit.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QMimeData>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include <cmath>
#include <functional>
#include <memory>

#include "app/CAboutDialog.h"
#include "app/CChildFrame.h"
#include "app/CDocumentManager.h"
#include "app/CHelpLauncher.h"
#include "app/CMainFrame.h"
#include "plot/ColorRef.h"
#include "app/COpenDocument.h"
#include "app/CProjectSettingsDialog.h"
#include "app/CRecentFileList.h"
#include "app/CUnitsChangeDlg.h"
#include "app/CSplashWindow.h"
#include "app/CTessaraApp.h"
#include "widgets/CUserMessages.h"
#include "commands/CommandIds.h"
#include "document/CTessaraDoc.h"
#include "plot/CTessaraView.h"
#include "report/ReportValues.h"
#include "sidebar/CDockForm.h"
#include "widgets/CDoubleSpinButton.h"
#include "tests/app/ShellTestBase.h"
#include "tests/settings/StoreWriteCounter.h"

namespace {

// Runs the main window with its questions answered by callbacks: file choosers, dialogs and opened
// links go through interaction_, so a test sets its answer first, triggers a command, and then
// checks what the callback captured, what messages_ collected and what reached the disk or the
// store. Effects that pass through the event loop, such as windows going away and command states
// settling, are awaited with the QTRY macros; direct effects are compared at once. Resetting app_
// ends a run, and a further Start on the same store plays the next one. The helpers ahead of the
// class turn files and menus into values that can be compared.
QString Example(const char* name) { return QStringLiteral(QUARZEL_EXAMPLES_DIR "/") + QLatin1String(name); }

// An unreadable file gives the same empty array as an empty one, so a test that compares contents
// before and after should first check that the earlier one is not empty.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Titles come in the order shown. The set depends on whether a document is open, which lets a test
// recognise the state from this list.
QStringList MenuTitles(const CMainFrame& frame) {
  QStringList titles;
  for (QMenu* menu : frame.visibleMenus()) titles.append(menu->title());
  return titles;
}

// A menu as it shows: hidden entries left out, runs of separators shown as one and
// none at either end; "-" for a separator, the shortcut after a tab.
QStringList MenuEntries(const QMenu* menu) {
  QStringList entries;
  for (const QAction* action : menu->actions()) {
    // Hidden entries are skipped before separators are looked at, so the separators around them
    // meet: A, -, hidden, -, B gives A, -, B.
    if (!action->isVisible()) continue;
    if (action->isSeparator()) {
      // With nothing listed yet a separator would stand at the top, and after another "-" it would
      // double it; both are dropped.
      if (!entries.isEmpty() && entries.last() != QLatin1String("-")) entries.append(QStringLiteral("-"));
      continue;
    }
    QString entry = action->text();
    // toString() gives the portable form by default, so "Ctrl+N" does not depend on the platform's
    // way of writing shortcuts.
    if (!action->shortcut().isEmpty()) entry += QLatin1Char('\t') + action->shortcut().toString();
    entries.append(entry);
  }
  // Runs were already reduced to one, so removing a single separator is enough here.
  if (!entries.isEmpty() && entries.last() == QLatin1String("-")) entries.removeLast();
  return entries;
}

// Runs Project Settings through `settings`; the units question, when it comes,
// is answered with `choice`, or cancelled when `choice` is negative.
AnsweringInteraction::DialogRunner SettingsRunner(std::function<int(CProjectSettingsDialog&)> settings,
                                        int choice = CUnitsChangeDlg::kTakeDefaults) {
  // Both arguments are captured by value, because the runner is called long after this function
  // has returned.
  return [settings, choice](QDialog& dialog) {
    // Accepting Project Settings with other units brings up a second dialog, and the same runner
    // is called for both. The pointer cast gives null for the settings dialog, which then falls
    // through to `settings`.
    if (auto* question = dynamic_cast<CUnitsChangeDlg*>(&dialog)) {
      if (choice < 0) return int(QDialog::Rejected);
      (choice == CUnitsChangeDlg::kTakeDefaults ? question->DefaultsButton() : question->ConvertButton())
          ->setChecked(true);
      return int(QDialog::Accepted);
    }
    // A dialog of a third kind makes this reference cast throw instead of being answered by
    // mistake.
    return settings(dynamic_cast<CProjectSettingsDialog&>(dialog));
  };
}

// Project Settings choosing `units`, the question answered with `choice`.
AnsweringInteraction::DialogRunner UnitsRunner(int units, int choice = CUnitsChangeDlg::kTakeDefaults) {
  // Picks the units and accepts. A test that needs to look at the dialog as well uses
  // SettingsRunner directly.
  return SettingsRunner(
      [units](CProjectSettingsDialog& settings) {
        // The list index is the number of the unit system: 0 is MPa, 1 ksf and 2 ksi, as the rows
        // of projectSettings show.
        settings.UnitsList()->setCurrentIndex(units);
        return int(QDialog::Accepted);
      },
      choice);
}

}  // namespace

// Each slot works on a shell of its own. The working directory is the one piece of state that
// belongs to the whole process, so init and cleanup save and restore it around the shell.
class MainFrameTest : public ShellTestBase {
  Q_OBJECT

 private:
  // The directory the test program was started in. Starting the shell changes the current
  // directory, and relative paths in later tests would otherwise resolve elsewhere.
  QString startDir_;

 private slots:
  void init() {
    startDir_ = QDir::currentPath();
    SetUpShell();
  }

  void cleanup() {
    // The shell goes first, because a run records the current directory as it ends; changing back
    // earlier would alter what it records.
    TearDownShell();
    QDir::setCurrent(startDir_);
  }

  void startsWithNewAnalysisAndSplash() {
    // The second argument asks for the splash window, which the other tests leave out.
    CMainFrame* frame = Start({}, true);
    QCOMPARE(frame->childFrames().size(), 1);
    // "[*]" is Qt's placeholder for the modified mark; windowTitle() returns it unreplaced.
    QCOMPARE(frame->activeChild()->windowTitle(), QStringLiteral("Quarzel1[*]"));
    QCOMPARE(Form()->document(), &ActiveDoc());
    QCOMPARE(Form()->FieldEdit(CDockForm::kMb)->text(), QStringLiteral("1.677"));
    QCOMPARE(MenuTitles(*frame),
             (QStringList{"&File", "&Edit", "&View", "&Analysis", "&Window", "&Help"}));
    QVERIFY(app_->splash() && app_->splash()->isVisible());
    // A key press anywhere closes the splash at once.
    QTest::keyClick(frame, Qt::Key_Space);
    // The window is taken down through the event loop, so its absence has to be waited for.
    QTRY_VERIFY(!app_->splash());
  }

  void splashClosesOnAnyKeyOrClick_data() {
    QTest::addColumn<int>("button");  // 0 for a key press
    QTest::newRow("key") << 0;
    QTest::newRow("left click") << int(Qt::LeftButton);
    QTest::newRow("right click") << int(Qt::RightButton);
    QTest::newRow("middle click") << int(Qt::MiddleButton);
  }
  void splashClosesOnAnyKeyOrClick() {
    QFETCH(int, button);
    Start({}, true);
    // A QPointer turns null when its object is deleted, so the last check proves that the splash
    // is destroyed and not merely hidden.
    QPointer<CSplashWindow> splash = app_->splash();
    QVERIFY(splash && splash->isVisible());
    if (button == 0)
      QTest::keyClick(splash.data(), Qt::Key_Escape);
    else
      QTest::mouseClick(splash.data(), Qt::MouseButton(button));
    QTRY_VERIFY(!splash);
  }

  // The key or click that closes the splash still does what it was meant for.
  void eventThatClosesTheSplashReachesItsTarget_data() {
    QTest::addColumn<bool>("click");
    QTest::newRow("click on a spin arrow") << true;
    QTest::newRow("key in a field") << false;
  }
  // A splash that swallowed the event would close as well, so each branch first checks the effect
  // on the target and then that the splash is gone.
  void eventThatClosesTheSplashReachesItsTarget() {
    QFETCH(bool, click);
    Start({}, true);
    QPointer<CSplashWindow> splash = app_->splash();
    QVERIFY(splash && splash->isVisible());
    if (click) {
      CDoubleSpinButton* spin = Form()->Spin(CDockForm::kGSI);
      // A quarter of the height from the top lies in the upper arrow, which counts up: 50 becomes
      // 51.
      QTest::mouseClick(spin, Qt::LeftButton, Qt::NoModifier, QPoint(spin->width() / 2, spin->height() / 4));
      QCOMPARE(Form()->FieldEdit(CDockForm::kGSI)->text(), QStringLiteral("51"));
    } else {
      QLineEdit* edit = Form()->FieldEdit(CDockForm::kMi);
      edit->setFocus();
      // The cursor is placed behind the default 10, so typing 5 gives 105 and not 510.
      edit->setCursorPosition(edit->text().size());
      QTest::keyClick(edit, Qt::Key_5);
      QCOMPARE(edit->text(), QStringLiteral("105"));
    }
    QTRY_VERIFY(!splash);
  }

  void newAnalysisTakesTheUnitsOfTheLastClosedOne() {
    CMainFrame* frame = Start();
    // Unit system 2 is ksi, with the question answered by taking that system's defaults.
    interaction_.SetDialogRunner(UnitsRunner(2));
    Trigger(ID_PROJECT_SETTINGS);
    // Held weakly, since a shared pointer here would keep the document alive and the units would
    // not be stored.
    std::weak_ptr<COpenDocument> closed = frame->activeChild()->sharedDocument();
    Trigger(ID_FILE_CLOSE);
    QTRY_VERIFY(closed.expired());  // the units are remembered when the document goes
    frame->NewDocument();
    // This is the ksi default and not a conversion: 30 MPa would be about 4.35 ksi.
    QCOMPARE(Form()->FieldEdit(CDockForm::kSigci)->text(), QStringLiteral("4"));
    QCOMPARE(Form()->UnitLabel(CDockForm::kSigci)->text(), QStringLiteral("ksi"));
    QCOMPARE(Form()->UnitLabel(CDockForm::kH)->text(), QStringLiteral("ft"));
  }

  void startsWithFileArgumentAndNoSplash_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("GSI");
    // The position in the application list, 1 for the tunnel file and 3 for the custom one.
    QTest::addColumn<int>("application");
    QTest::addColumn<QString>("title");
    QTest::newRow("tunnel") << "granite-tunnel.qzl" << "65" << 1 << "Headrace tunnel in granite, chainage 2+350";
    QTest::newRow("custom") << "limestone-custom.qzl" << "45" << 3 << "Foundation on limestone, custom stress range";
  }
  void startsWithFileArgumentAndNoSplash() {
    QFETCH(QString, file);
    QFETCH(QString, GSI);
    QFETCH(int, application);
    QFETCH(QString, title);
    // The splash is asked for here too, so its absence below is due to the file argument. The
    // temporary behind qPrintable lives to the end of the statement, by which time Example has
    // made its own string.
    CMainFrame* frame = Start({Example(qPrintable(file))}, true);
    QVERIFY(!app_->splash());
    QCOMPARE(frame->childFrames().size(), 1);
    QCOMPARE(frame->activeChild()->windowTitle(), file + QStringLiteral("[*]"));
    QCOMPARE(Form()->FieldEdit(CDockForm::kGSI)->text(), GSI);
    QCOMPARE(Form()->ApplicationList()->currentIndex(), application);
    QCOMPARE(QString::fromStdString(ActiveDoc().title()), title);
    // Recent files are kept as absolute paths, so the expected one is made absolute before
    // comparing.
    QCOMPARE(frame->recentFiles()->Files().value(0), QFileInfo(Example(qPrintable(file))).absoluteFilePath());
    // An analysis just read counts as computed; a dirty model here would leave Compute enabled
    // after opening.
    QVERIFY(!ActiveDoc().model().IsDirty());
  }

  void unreadableFileArgumentIsReported() {
    CMainFrame* frame = Start({files_->filePath(QStringLiteral("missing.qzl"))});
    QCOMPARE(messages_.size(), 1);
    QVERIFY(messages_.front().startsWith(QStringLiteral("Cannot open")));
    // No blank analysis takes the place of the file that failed, so the window is left with the
    // two menus shown without a document.
    QVERIFY(frame->childFrames().isEmpty());
    QCOMPARE(MenuTitles(*frame), (QStringList{"&File", "&Help"}));
    QVERIFY(!frame->action(ID_FILE_SAVE)->isEnabled());
  }

  void workingDirectoryAtStart_data() {
    QTest::addColumn<bool>("remembered");
    QTest::newRow("first run: examples beside the program") << false;
    QTest::newRow("remembered CurDir") << true;
  }
  void workingDirectoryAtStart() {
    QFETCH(bool, remembered);
    // Both folders exist in both rows, so the stored value alone decides which one is taken.
    QVERIFY(QDir(files_->path()).mkpath(QStringLiteral("examples")));
    QVERIFY(QDir(files_->path()).mkpath(QStringLiteral("elsewhere")));
    // Canonical paths resolve symbolic links; a temporary folder reached through a link would
    // otherwise compare unequal to itself.
    const QString elsewhere = QDir(files_->filePath(QStringLiteral("elsewhere"))).canonicalPath();
    // Has to be in the store before Start, which is when the directory is chosen.
    if (remembered) store_->Plant(QStringLiteral("CurDir"), elsewhere);
    Start();
    const QString expected =
        remembered ? elsewhere : QDir(files_->filePath(QStringLiteral("examples"))).canonicalPath();
    QCOMPARE(QDir::current().canonicalPath(), expected);
  }

  void closingRemembersWorkingDirectoryAndBarState() {
    CMainFrame* frame = Start();
    // Moves away from the directory chosen at start, so the value stored at closing can only come
    // from the current one.
    QDir::setCurrent(files_->path());
    frame->close();
    QCOMPARE(QDir(store_->Stored(QStringLiteral("CurDir")).toString()).canonicalPath(),
             QDir(files_->path()).canonicalPath());
    const QByteArray state = store_->Raw(QString())->value(QStringLiteral("Tessara.BarState")).toByteArray();
    QVERIFY(!state.isEmpty());
    // Closing the main window takes its document windows with it.
    QVERIFY(frame->childFrames().isEmpty());
  }

  // The working directory, the window state, the unit system of each analysis and
  // the display settings all go into the store together: however large the store
  // (another program may have left a huge value in it), it is written once.
  void exitWritesTheStoreOnce_data() {
    QTest::addColumn<bool>("closeFirst");
    QTest::newRow("main window closed, then the application ends") << true;
    QTest::newRow("the application ends with its window open") << false;
  }
  void exitWritesTheStoreOnce() {
    QFETCH(bool, closeFirst);
    // A large foreign value makes each write of the store heavy, the situation in which repeated
    // writes would matter.
    store_->Plant(QStringLiteral("other"), QByteArray(100000, 'x'));
    CMainFrame* frame = Start();
    frame->NewDocument();
    // Together with the line width and the directory change below, this gives the exit several
    // different things to store: units, display settings, directory and window state.
    interaction_.SetDialogRunner(UnitsRunner(1));
    Trigger(ID_PROJECT_SETTINGS);
    app_->settings().line_width = 6;
    QDir::setCurrent(files_->path());
    // Created after the setup, so writes made while the application was starting are not counted.
    StoreWriteCounter counter(store_->FilePath(QStringLiteral("Brenvik"), QStringLiteral("Quarzel 1.0")));
    // Without a working watch, a count of zero would say nothing about the application.
    QVERIFY(counter.IsWatching());
    if (closeFirst) frame->close();
    // In the first row the window is already closed, and ending the application must not add a
    // second write. In the other row this line does the whole exit.
    app_.reset();
    QCOMPARE(counter.Writes(), 1);
    QCOMPARE(QDir(store_->Stored(QStringLiteral("CurDir")).toString()).canonicalPath(),
             QDir(files_->path()).canonicalPath());
    QVERIFY(!store_->Raw(QString())->value(QStringLiteral("Tessara.BarState")).toByteArray().isEmpty());
    // Numbers are stored as four bytes with the lowest first, so 1 reads 1, 0, 0, 0.
    QCOMPARE(store_->Stored(QStringLiteral("Units Type")).toByteArray(), Bytes({1, 0, 0, 0}));
    QCOMPARE(store_->Stored(QStringLiteral("line_width")).toByteArray(), Bytes({6, 0, 0, 0}));
  }

  // Equal Axis Scale is checked by default; unchecked, every view's charts are
  // fitted to their own data, and the choice is stored with the display settings.
  void equalAxisScaleReachesEveryViewAndIsStored() {
    CMainFrame* frame = Start();
    CChildFrame* first = frame->activeChild();
    // A second document, because the switch must reach views beyond those of the active one.
    CChildFrame* other = frame->NewDocument();
    QVERIFY(frame->IsCommandChecked(ID_EQUAL_AXIS_SCALE));
    // Checked at first, so one run of the command switches it off.
    QVERIFY(frame->ExecuteCommand(ID_EQUAL_AXIS_SCALE));
    QVERIFY(!frame->IsCommandChecked(ID_EQUAL_AXIS_SCALE));
    QCOMPARE(app_->settings().equal_axis_scale, 0);
    for (CChildFrame* child : {first, other}) {
      const CChart2D& chart = child->view()->scene().PrincipalChart();
      // Fitted to its data: the axis ends at the first round value above the data.
      QVERIFY(chart.AxisMax(ChartAxisId::Y) - chart.DataExtents().yMax <= chart.AxisStep(ChartAxisId::Y));
      // With a step of 10 and data up to 43, the axis ends at 50 and the gap of 7 is within one
      // step. An axis stretched to match the other one could leave more.
      QVERIFY(chart.AxisMax(ChartAxisId::X) - chart.DataExtents().xMax <= chart.AxisStep(ChartAxisId::X));
    }
    frame->close();
    app_.reset();
    QCOMPARE(store_->Stored(QStringLiteral("equal_axis_scale")).toByteArray(), Bytes({0, 0, 0, 0}));
  }

  void barStateIsRestored() {
    CMainFrame* frame = Start();
    // Moves the side bar before closing; the place found in the second run then has to come from
    // the stored window state.
    frame->addDockWidget(Qt::RightDockWidgetArea, frame->sideBar());
    frame->close();
    // The first run has to be over before the next Start, so that two applications do not exist at
    // once.
    app_.reset();
    frame = Start();
    QCOMPARE(frame->dockWidgetArea(frame->sideBar()), Qt::RightDockWidgetArea);
  }

  void newDocumentsAndWindowsAreNamed() {
    CMainFrame* frame = Start();
    frame->NewDocument();
    CChildFrame* third = frame->NewDocument();
    // The start already made number 1 and the line before made number 2.
    QCOMPARE(third->windowTitle(), QStringLiteral("Quarzel3[*]"));
    // A second window shares the open document instead of copying it, and from then on the titles
    // of both carry a window number.
    CChildFrame* second = frame->NewWindow(third);
    QCOMPARE(second->openDocument(), third->openDocument());
    QCOMPARE(third->windowTitle(), QStringLiteral("Quarzel3:1[*]"));
    QCOMPARE(second->windowTitle(), QStringLiteral("Quarzel3:2[*]"));
    // A new analysis after closing one keeps counting.
    frame->CloseDocument(third);
    // Closing the document closed both of its windows: four less two leaves two.
    QTRY_COMPARE(frame->childFrames().size(), 2);
    // The number comes from a running count and not from the documents open at the moment, so 3 is
    // not given out again.
    QCOMPARE(frame->NewDocument()->windowTitle(), QStringLiteral("Quarzel4[*]"));
  }

  void documentLivesWhileAnyOfItsWindowsDoes() {
    CMainFrame* frame = Start();
    CChildFrame* first = frame->activeChild();
    // A weak pointer shows when the document goes without keeping it alive itself.
    std::weak_ptr<COpenDocument> document = first->sharedDocument();
    CChildFrame* second = frame->NewWindow(first);
    // The new window becomes the active one and the side bar follows it; both windows lead to the
    // same document.
    QCOMPARE(Form()->document(), &second->openDocument()->doc());
    first->close();
    QTRY_COMPARE(frame->childFrames().size(), 1);
    QVERIFY(!document.expired());
    // With one window left, the window number disappears from the title.
    QCOMPARE(second->windowTitle(), QStringLiteral("Quarzel1[*]"));
    QTRY_COMPARE(Form()->document(), &second->openDocument()->doc());
    second->close();
    QTRY_VERIFY(document.expired());
    // The side bar must let go of a document that no longer exists, or its next access would go
    // through a dangling pointer.
    QVERIFY(Form()->document() == nullptr);
    QTRY_COMPARE(MenuTitles(*frame), (QStringList{"&File", "&Help"}));
  }

  // The step is made in the side bar and the value is read back through the other window, which
  // works because both hold one document.
  void spinStepUpdatesEveryViewOfTheDocument() {
    CMainFrame* frame = Start();
    CChildFrame* second = frame->NewWindow(frame->activeChild());
    Form()->Spin(CDockForm::kGSI)->Step(+1);
    double sigci = 0, mi = 0, GSI = 0, D = 0;
    second->openDocument()->doc().model().GetInputs(sigci, mi, GSI, D);
    QCOMPARE(GSI, 51.0);
  }

  void saveAndOpenThroughTheCommands() {
    CMainFrame* frame = Start();
    const QString base = files_->filePath(QStringLiteral("first"));
    QString proposed, saveFilter;
    interaction_.SetSaveFileChooser([&](QWidget*, const QString&, const QString& where, const QString& filter) {
      proposed = where;
      saveFilter = filter;
      // The answer has no extension; the command adds ".qzl", as the path below expects.
      return base;
    });
    Trigger(ID_FILE_SAVE);
    QVERIFY(proposed.endsWith(QStringLiteral("Quarzel1.qzl")));
    QCOMPARE(saveFilter, QStringLiteral("Quarzel Files (*.qzl)"));
    const QString path = base + QStringLiteral(".qzl");
    // The whole file is compared, which fixes the order of the lines, the number format and the
    // plain line feeds. These are the values of a new analysis.
    QCOMPARE(ReadAll(path), QByteArray("Version: 1\nProject Title: Analysis of Rock Strength using Quarzel\n"
                                       "Units: 0\nsigci: 30\nGSI: 50\nmi: 10\nD: 0\nFit Type: 0\nsig3max: 7.5\n"
                                       "gamma: 0.026\nH: 50\nNum Lab Data: 0\n"));
    QCOMPARE(frame->activeChild()->windowTitle(), QStringLiteral("first.qzl[*]"));
    QCOMPARE(frame->recentFiles()->Files().value(0), QFileInfo(path).absoluteFilePath());

    // Save again writes to the same file without asking.
    proposed.clear();
    // Changes the analysis, so that the second save has something new to write: GSI goes from 50
    // to 51.
    Form()->Spin(CDockForm::kGSI)->Step(+1);
    Trigger(ID_FILE_SAVE);
    // The chooser would have filled this string, so an empty one shows that it was not asked.
    QVERIFY(proposed.isEmpty());
    QVERIFY(ReadAll(path).contains("GSI: 51\n"));

    Trigger(ID_FILE_CLOSE);
    QTRY_VERIFY(frame->childFrames().isEmpty());
    QString openFilter;
    interaction_.SetOpenFileChooser([&](QWidget*, const QString&, const QString&, const QString& filter) {
      openFilter = filter;
      return path;
    });
    Trigger(ID_FILE_OPEN);
    // Compared by its beginning, since the open filter may list further file types after this one.
    QVERIFY(openFilter.startsWith(QStringLiteral("Quarzel Files (*.qzl)")));
    QCOMPARE(frame->childFrames().size(), 1);
    QCOMPARE(Form()->FieldEdit(CDockForm::kGSI)->text(), QStringLiteral("51"));
    // Opening it again only brings its window forward.
    Trigger(ID_FILE_OPEN);
    // The file is recognised as open already; a second document on the same path would let two
    // windows overwrite each other's work.
    QCOMPARE(frame->childFrames().size(), 1);
    QVERIFY(messages_.isEmpty());
  }

  // Save As never proposes a folder nothing can be saved in, and Save asks
  // where instead of failing; here the folder was removed since the analysis
  // was saved there (the read-only cases are in the user folder's own test,
  // as an unprivileged user).
  void saveAsProposesAFolderThatCanBeWritten() {
    // A home folder inside the temporary one, so the proposed user folder is predictable and the
    // real home is not touched.
    const QString home = files_->filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(home));
    // Environment variables belong to the process, so the old values are kept and put back for the
    // tests that follow.
    const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
    // Started after the variables are set, so the run sees the new home from its beginning.
    Start();
    const QString work = files_->filePath(QStringLiteral("work"));
    QVERIFY(QDir().mkpath(work));
    QString proposed;
    QString answer = QDir(work).filePath(QStringLiteral("tunnel.qzl"));
    interaction_.SetSaveFileChooser([&](QWidget*, const QString&, const QString& where, const QString&) {
      proposed = where;
      return answer;
    });
    // The first save goes to work/tunnel.qzl, which gives the document a path whose folder is then
    // removed.
    Trigger(ID_FILE_SAVE);
    const QString first = proposed;
    QVERIFY(QDir(work).removeRecursively());
    // An empty answer stands for a cancelled chooser; from here on it matters what is proposed and
    // not what is saved.
    answer.clear();
    Trigger(ID_FILE_SAVE_AS);
    const QString saveAs = proposed;
    // Save, too, asks where instead of failing on a file it cannot write.
    proposed.clear();
    Trigger(ID_FILE_SAVE);
    // Put back before the comparisons, because a failing QCOMPARE leaves the function and would
    // skip the lines after it.
    qputenv("HOME", oldHome);
    // qgetenv returns a null array for a variable that is not set, so an unset variable is unset
    // again instead of becoming an empty one.
    if (oldConfig.isNull())
      qunsetenv("XDG_CONFIG_HOME");
    else
      qputenv("XDG_CONFIG_HOME", oldConfig);
    QCOMPARE(QFileInfo(first).fileName(), QStringLiteral("Quarzel1.qzl"));
    // The file name is kept and the folder replaced: work/tunnel.qzl becomes
    // Documents/Quarzel/tunnel.qzl under the home folder.
    QCOMPARE(saveAs, QDir(home).filePath(QStringLiteral("Documents/Quarzel/tunnel.qzl")));
    // `proposed` was cleared before Save, so this also proves that Save opened the chooser.
    QCOMPARE(proposed, saveAs);
    QVERIFY(messages_.isEmpty());
  }

  void failedSaveIsReportedAndKeepsThePreviousFile() {
    CMainFrame* frame = Start();
    const QString good = files_->filePath(QStringLiteral("good.qzl"));
    const QString bad = files_->filePath(QStringLiteral("good.qzl/inside.qzl"));  // a file is no folder
    QString answer = good;
    interaction_.SetSaveFileChooser([&](QWidget*, const QString&, const QString&, const QString&) { return answer; });
    Trigger(ID_FILE_SAVE_AS);
    const QByteArray saved = ReadAll(good);
    // An empty array here would make the later comparison pass even if the file had been lost.
    QVERIFY(!saved.isEmpty());
    answer = bad;
    // Makes the analysis differ from what is on disk, so a stray write to the good file would
    // show.
    Form()->Spin(CDockForm::kMi)->Step(+1);
    Trigger(ID_FILE_SAVE_AS);
    QCOMPARE(messages_.size(), 1);
    QVERIFY(messages_.front().startsWith(QStringLiteral("Cannot save")));
    QCOMPARE(ReadAll(good), saved);
    // After the failure the document still belongs to its earlier file, and a plain Save would go
    // there.
    QCOMPARE(frame->activeChild()->openDocument()->path(), QFileInfo(good).absoluteFilePath());
  }

  void saveAsOntoAnotherOpenDocumentIsRefused() {
    CMainFrame* frame = Start();
    const QString path = files_->filePath(QStringLiteral("shared.qzl"));
    // Gives the same path to both documents, which creates the conflict.
    interaction_.SetSaveFileChooser([&](QWidget*, const QString&, const QString&, const QString&) { return path; });
    Trigger(ID_FILE_SAVE_AS);
    const QByteArray saved = ReadAll(path);
    Trigger(ID_FILE_NEW);
    // The second analysis must differ from the first, or overwriting the file would leave
    // identical bytes.
    Form()->Spin(CDockForm::kGSI)->Step(+1);
    Trigger(ID_FILE_SAVE_AS);
    QCOMPARE(messages_.size(), 1);
    QVERIFY(messages_.front().contains(QStringLiteral("open in another window")));
    QCOMPARE(ReadAll(path), saved);
    // The refused document has not taken over the path, so it still counts as not saved.
    QVERIFY(frame->activeChild()->openDocument()->path().isEmpty());
    // The document that has the file saves to it as before.
    frame->mdiArea()->setActiveSubWindow(frame->childFrames().first());
    Trigger(ID_FILE_SAVE_AS);
    // Still the one earlier message: choosing a document's own file is not a conflict.
    QCOMPARE(messages_.size(), 1);
  }

  void commandStates_data() {
    QTest::addColumn<int>("id");
    // Whether the command stays enabled once the last document is closed.
    QTest::addColumn<bool>("withoutDocument");
    QTest::newRow("New") << int(ID_FILE_NEW) << true;
    QTest::newRow("Open") << int(ID_FILE_OPEN) << true;
    QTest::newRow("Close") << int(ID_FILE_CLOSE) << false;
    QTest::newRow("Save") << int(ID_FILE_SAVE) << false;
    QTest::newRow("Save As") << int(ID_FILE_SAVE_AS) << false;
    QTest::newRow("Copy Data") << int(ID_COPY_DATA) << false;
    QTest::newRow("Project Settings") << int(ID_PROJECT_SETTINGS) << false;
    QTest::newRow("Zoom In") << int(ID_ZOOM_IN) << false;
    QTest::newRow("Plot Both") << int(ID_PLOT_BOTH) << false;
    QTest::newRow("New Window") << int(ID_WINDOW_NEW) << false;
    QTest::newRow("Tile Vertically") << int(ID_WINDOW_TILE_VERT) << false;
    QTest::newRow("Side Bar") << int(ID_SIDE_BAR) << true;
    QTest::newRow("About") << int(ID_APP_ABOUT) << true;
    QTest::newRow("Exit") << int(ID_APP_EXIT) << true;
  }
  void commandStates() {
    QFETCH(int, id);
    QFETCH(bool, withoutDocument);
    CMainFrame* frame = Start();
    // With a document open the listed commands are enabled in both kinds of row, so the later
    // difference comes from closing it.
    QVERIFY(frame->action(id)->isEnabled());
    Trigger(ID_FILE_CLOSE);
    QTRY_VERIFY(frame->childFrames().isEmpty());
    // Command states are refreshed when the event loop is idle, which makes this a wait and not a
    // direct comparison.
    QTRY_COMPARE(frame->action(id)->isEnabled(), withoutDocument);
  }

  void computeIsEnabledWhileTheModelIsDirty() {
    CMainFrame* frame = Start();
    QAction* compute = frame->action(ID_COMPUTE);
    // A new analysis arrives computed, so there is nothing to compute until a field is edited.
    QVERIFY(!compute->isEnabled());
    QVERIFY(!Form()->ComputeButton()->isEnabled());
    Type(CDockForm::kGSI, QStringLiteral("60"));
    // The side bar's button follows the typing at once, while the menu action below has to wait
    // for the idle refresh.
    QVERIFY(Form()->ComputeButton()->isEnabled());
    QTRY_VERIFY(compute->isEnabled());  // command states settle when the event loop is idle
    compute->trigger();
    // Computing clears the dirty state, which switches the command off again.
    QTRY_VERIFY(!compute->isEnabled());
    double sigci = 0, mi = 0, GSI = 0, D = 0;
    ActiveDoc().model().GetInputs(sigci, mi, GSI, D);
    // Confirms that Compute carried the typed value into the model, and did more than clear the
    // state.
    QCOMPARE(GSI, 60.0);
  }

  void plotModeChecksFollowTheView() {
    CMainFrame* frame = Start();
    Trigger(ID_PLOT_PRINCIPAL);
    // Waits for the idle refresh; the other action is updated in the same pass and can then be
    // checked directly.
    QTRY_VERIFY(frame->action(ID_PLOT_PRINCIPAL)->isChecked());
    QVERIFY(!frame->action(ID_PLOT_BOTH)->isChecked());
    Trigger(ID_PLOT_BOTH);
    QTRY_VERIFY(frame->action(ID_PLOT_BOTH)->isChecked());
    QVERIFY(!frame->action(ID_PLOT_PRINCIPAL)->isChecked());
  }

  void sideBarTogglesAndKeepsItsPlace_data() {
    QTest::addColumn<int>("area");
    QTest::newRow("left") << int(Qt::LeftDockWidgetArea);
    QTest::newRow("right") << int(Qt::RightDockWidgetArea);
  }
  void sideBarTogglesAndKeepsItsPlace() {
    QFETCH(int, area);
    CMainFrame* frame = Start();
    // Docks the bar explicitly, so the test does not rest on the default place.
    frame->addDockWidget(Qt::DockWidgetArea(area), frame->sideBar());
    QAction* toggle = frame->action(ID_SIDE_BAR);
    QVERIFY(toggle->isChecked());
    QCOMPARE(frame->sideBar()->windowTitle(), QStringLiteral("Quarzel Data"));
    toggle->trigger();
    // isHidden() tells whether the bar itself was hidden, whatever the visibility of the windows
    // around it.
    QVERIFY(frame->sideBar()->isHidden());
    QVERIFY(!toggle->isChecked());
    toggle->trigger();
    QVERIFY(!frame->sideBar()->isHidden());
    QVERIFY(toggle->isChecked());
    QCOMPARE(int(frame->dockWidgetArea(frame->sideBar())), area);
  }

  void projectSettings_data() {
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("sigci");
    QTest::addColumn<QString>("stressUnit");
    QTest::addColumn<QString>("GSI");  // typed 55 survives unless the form refreshes
    const QString same = QStringLiteral("Analysis of Rock Strength using Quarzel");
    // 600 is the default of the ksf system and not 30 MPa converted, because the runner's choice
    // is to take the defaults.
    QTest::newRow("units to ksf") << true << same << 1 << "600" << "ksf" << "50";
    QTest::newRow("units to ksi") << true << same << 2 << "4" << "ksi" << "50";
    QTest::newRow("title only") << true << "Pit wall, bench 4" << 0 << "30" << "MPa" << "50";
    // Accepting without a change must leave the form alone, so the typed 55 stays, just as after
    // Cancel.
    QTest::newRow("OK without change") << true << same << 0 << "30" << "MPa" << "55";
    QTest::newRow("Cancel") << false << "Ignored" << 2 << "30" << "MPa" << "55";
  }
  void projectSettings() {
    QFETCH(bool, accept);
    QFETCH(QString, title);
    QFETCH(int, units);
    QFETCH(QString, sigci);
    QFETCH(QString, stressUnit);
    QFETCH(QString, GSI);
    Start();
    // Typed but not computed, so the model still holds 50. A refresh of the form from the model
    // puts 50 back, and the field thereby tells whether a refresh took place.
    Type(CDockForm::kGSI, QStringLiteral("55"));
    interaction_.SetDialogRunner(SettingsRunner([&](CProjectSettingsDialog& settings) {
      // Assertion macros cannot be used in here, so a wrong caption ends the dialog with Cancel,
      // and the rows that expect a change then fail.
      if (settings.windowTitle() != QStringLiteral("Project Settings")) return int(QDialog::Rejected);
      settings.TitleEdit()->setText(title);
      settings.UnitsList()->setCurrentIndex(units);
      return accept ? int(QDialog::Accepted) : int(QDialog::Rejected);
    }));
    Trigger(ID_PROJECT_SETTINGS);
    QCOMPARE(Form()->FieldEdit(CDockForm::kSigci)->text(), sigci);
    QCOMPARE(Form()->UnitLabel(CDockForm::kSigci)->text(), stressUnit);
    QCOMPARE(Form()->FieldEdit(CDockForm::kGSI)->text(), GSI);
    // Skipped for Cancel, where the title typed into the dialog must not reach the document.
    if (accept) QCOMPARE(QString::fromStdString(ActiveDoc().title()), title);
  }

  // The default answer converts: sigci, the Custom sig3max, unit weight, depth
  // and the tests keep their meaning in the new units, and so do the results.
  void projectSettingsConvertsTheAnalysis_data() {
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("sigci");
    QTest::addColumn<QString>("sig3max");
    QTest::addColumn<QString>("stressUnit");
    // The file's sigci of 60 MPa times 0.14503773773 gives 8.7022642638, and its sig3max of 4
    // gives 0.58015, shown as 0.5802.
    QTest::newRow("MPa to ksi") << 2 << "8.7022642638" << "0.5802" << "ksi";
    // The same two values times 20.88543427: 1253.1260562, and 83.5417 to four places.
    QTest::newRow("MPa to ksf") << 1 << "1253.1260562" << "83.5417" << "ksf";
  }
  void projectSettingsConvertsTheAnalysis() {
    QFETCH(int, units);
    QFETCH(QString, sigci);
    QFETCH(QString, sig3max);
    QFETCH(QString, stressUnit);
    Start({Example("limestone-custom.qzl")});
    CHoekBrownModel& model = ActiveDoc().model();
    // Gives the model two tests, so that their conversion can be checked as well.
    model.SetLabData({{0, 58}, {4, 97}});
    // Read before the command runs, as the conversion changes the model in place.
    double sigcBefore, sigt, EmBefore, sigcm;
    model.GetRockMassParameters(sigcBefore, sigt, EmBefore, sigcm);
    interaction_.SetDialogRunner(UnitsRunner(units, CUnitsChangeDlg::kConvertAnalysis));
    Trigger(ID_PROJECT_SETTINGS);
    QCOMPARE(model.GetUnits(), units);
    QCOMPARE(Form()->FieldEdit(CDockForm::kSigci)->text(), sigci);
    QCOMPARE(Form()->FieldEdit(CDockForm::kSig3max)->text(), sig3max);
    QCOMPARE(Form()->UnitLabel(CDockForm::kSigci)->text(), stressUnit);
    // GSI has no unit and must come through the change untouched.
    QCOMPARE(Form()->FieldEdit(CDockForm::kGSI)->text(), QStringLiteral("45"));
    const double factor = units == 2 ? 0.14503773773 : 20.88543427;
    // The sig1 of the second test is scaled by the same factor as sigci.
    QCOMPARE(model.LabSig1()[1], 97 * factor);
    double sigc, Em;
    model.GetRockMassParameters(sigc, sigt, Em, sigcm);
    // The ratio of the results is divided by the factor and should be 1. The small tolerance
    // allows for rounding in the conversion and the new computation.
    QVERIFY(std::fabs(Em / EmBefore / factor - 1) < 1e-8);
  }

  // Cancel in the units question goes back to Project Settings as it was left;
  // its Cancel then changes nothing.
  void projectSettingsUnitsQuestionCancelled() {
    Start();
    // Left uncomputed on purpose: it is still there at the end only if the form was not refreshed.
    Type(CDockForm::kGSI, QStringLiteral("55"));
    const std::string title = ActiveDoc().title();
    int settingsRuns = 0;
    QString titleShownAgain;
    int unitsShownAgain = -1;
    interaction_.SetDialogRunner(SettingsRunner(
        [&](CProjectSettingsDialog& settings) {
          // The first call changes both fields and accepts, which raises the units question; the
          // -1 passed below cancels it, and the settings dialog comes back for a second call.
          if (++settingsRuns == 1) {
            settings.TitleEdit()->setText(QStringLiteral("Bench 4"));
            settings.UnitsList()->setCurrentIndex(2);
            return int(QDialog::Accepted);
          }
          // Records what the dialog shows on its return, which must be the edits and not the
          // document's values.
          titleShownAgain = settings.TitleEdit()->text();
          unitsShownAgain = settings.Units();
          return int(QDialog::Rejected);
        },
        -1));
    Trigger(ID_PROJECT_SETTINGS);
    // Two runs prove that cancelling the question returned to the settings instead of ending the
    // command.
    QCOMPARE(settingsRuns, 2);
    QCOMPARE(titleShownAgain, QStringLiteral("Bench 4"));
    QCOMPARE(unitsShownAgain, 2);
    // The title must not have been stored ahead of the units, or the final Cancel would leave half
    // of the change behind.
    QCOMPARE(ActiveDoc().title(), title);
    QCOMPARE(ActiveDoc().model().GetUnits(), 0);
    QCOMPARE(Form()->FieldEdit(CDockForm::kGSI)->text(), QStringLiteral("55"));
  }

  void copyDataCommandPutsTheReportOnTheClipboard() {
    Start();
    // Removes what an earlier test left, so the text found later comes from this command.
    QApplication::clipboard()->clear();
    Trigger(ID_COPY_DATA);
    // The report is built for the number of points the active view plots, so the expected text has
    // to use the same number.
    const int points = Frame()->activeChild()->view()->scene().PlotPointCount();
    QCOMPARE(QApplication::clipboard()->text(), QString::fromStdString(CopyDataText(ActiveDoc().model(), points)));
  }

  void droppedAnalysesOpen() {
    CMainFrame* frame = Start();
    QMimeData data;
    // One analysis and one text table: the mixture must be accepted, but just the analysis is
    // opened.
    data.setUrls({QUrl::fromLocalFile(Example("shale-slope.qzl")), QUrl::fromLocalFile(Example("marble-triaxial.txt"))});
    // The events are made by hand and sent straight to the window, since no real drag takes place
    // offscreen.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &drop);
    // The new analysis from the start plus the dropped one; the text file adds no window.
    QCOMPARE(frame->childFrames().size(), 2);
    QCOMPARE(frame->activeChild()->windowTitle(), QStringLiteral("shale-slope.qzl[*]"));

    QMimeData other;
    other.setUrls({QUrl::fromLocalFile(Example("marble-triaxial.txt"))});
    QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
    // Ignored beforehand, so that the accepted state afterwards shows what the window decided.
    refused.ignore();
    QApplication::sendEvent(frame, &refused);
    QVERIFY(!refused.isAccepted());
  }

  // A file that is no analysis, read by position: D 15 (which the side bar
  // refuses typed) and no "Version: " line. The user is told and chooses; No
  // leaves nothing open and nothing in the recent files.
  void openingWhatIsNoAnalysisAsks_data() {
    QTest::addColumn<bool>("openAnyway");
    QTest::newRow("No") << false;
    QTest::newRow("Yes") << true;
  }
  void openingWhatIsNoAnalysisAsks() {
    QFETCH(bool, openAnyway);
    CMainFrame* frame = Start();
    const int windows = frame->childFrames().size();
    // Works on a copy in its own folder, so that the proposal made by Save can be checked there
    // and the example stays as it is.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sandstone-triaxial.csv"));
    QVERIFY(QFile::copy(Example("sandstone-triaxial.csv"), path));
    const QByteArray bytes = ReadAll(path);
    QStringList asked;
    interaction_.SetDialogRunner([&](QDialog& dialog) {
      auto& box = dynamic_cast<QMessageBox&>(dialog);
      asked.append(box.text());
      // The question must have No as its default. With another default the answer is Cancel, and
      // the row that expects the file to open fails.
      if (box.defaultButton() != box.button(QMessageBox::No)) return int(QMessageBox::Cancel);
      return int(openAnyway ? QMessageBox::Yes : QMessageBox::No);
    });
    CChildFrame* opened = frame->OpenDocumentFile(path);
    QCOMPARE(asked.size(), 1);
    // The full text is compared, so it covers both reasons, their order and the path in the
    // platform's notation.
    QCOMPARE(asked.front(),
             QStringLiteral("\"%1\" may not be a Quarzel analysis:\n\n"
                            "\u2022 it does not begin as a Quarzel analysis does (\"Version: \")\n"
                            "\u2022 D: 15 is out of range. Please enter a number from 0 to 1.\n\n"
                            "Open it anyway?")
                 .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())));
    QVERIFY(messages_.isEmpty());  // declining is no failure to report
    const bool listed = frame->recentFiles()->Files().contains(QFileInfo(path).absoluteFilePath());
    // A file that was declined must not turn up in the recent files, where it would be offered
    // again.
    QCOMPARE(listed, openAnyway);
    QCOMPARE(frame->childFrames().size(), windows + (openAnyway ? 1 : 0));
    // OpenDocumentFile returns null when the user declines, so callers have to allow for that.
    QCOMPARE(opened != nullptr, openAnyway);
    if (openAnyway) {
      // The value is shown as it was read, although the question called it out of range.
      QCOMPARE(Form()->FieldEdit(CDockForm::kD)->text(), QStringLiteral("15"));
      // Save asks for a name instead of writing an analysis over the table.
      QString proposed;
      interaction_.SetSaveFileChooser([&](QWidget*, const QString&, const QString& start, const QString&) {
        proposed = start;
        // An empty name cancels the chooser, so that nothing is written and the table can be
        // compared afterwards.
        return QString();
      });
      Trigger(ID_FILE_SAVE);
      // The table's own folder and base name, with the extension of an analysis in place of
      // ".csv".
      QCOMPARE(proposed, folder.filePath(QStringLiteral("sandstone-triaxial.qzl")));
      QCOMPARE(ReadAll(path), bytes);
    }

    // A sound analysis asks nothing.
    asked.clear();
    // The runner is still set, so a question about this file would be recorded in `asked`.
    QVERIFY(frame->OpenDocumentFile(Example("shale-slope.qzl")));
    QVERIFY(asked.isEmpty());
  }

  void recentFilesAreKeptForTheNextRun() {
    CMainFrame* frame = Start();
    frame->OpenDocumentFile(Example("shale-slope.qzl"));
    frame->OpenDocumentFile(Example("granite-tunnel.qzl"));
    app_.reset();
    frame = Start();
    // The file opened last comes first.
    QCOMPARE(frame->recentFiles()->Files(),
             (QStringList{QFileInfo(Example("granite-tunnel.qzl")).absoluteFilePath(),
                          QFileInfo(Example("shale-slope.qzl")).absoluteFilePath()}));
    QVERIFY(frame->recentFiles()->Actions().at(0)->isVisible());
    // Two files fill the entries 0 and 1; the entry after them exists but stays hidden.
    QVERIFY(!frame->recentFiles()->Actions().at(2)->isVisible());
  }

  void helpFallsBackToTheOnlineManual() {
    Start();
    // A reference to the recorder's own list, so it shows what is added by the command below.
    const QList<QUrl>& opened = interaction_.opened;
    Trigger(ID_HELP_HISTORY);
    QCOMPARE(opened.size(), 1);
    QVERIFY(opened.front().scheme().startsWith(QStringLiteral("http")));
    // Compared in encoded form, where the space in the file name is written %20.
    QVERIFY(opened.front().toString(QUrl::FullyEncoded).endsWith(QStringLiteral("Hoek-Brown%20History.pdf")));
  }

  // With no program for the manual's type nothing is started, and the user
  // hears which manual was not opened and where it is.
  void helpWithoutAProgramSaysWhereTheManualIs_data() {
    QTest::addColumn<bool>("local");
    QTest::newRow("manual beside the program") << true;
    QTest::newRow("on-line manual") << false;
  }
  void helpWithoutAProgramSaysWhereTheManualIs() {
    QFETCH(bool, local);
    const QString manuals = files_->filePath(QStringLiteral("Manuals"));
    const QString guide = QDir(manuals).filePath(QStringLiteral("Quarzel Users Guide.pdf"));
    if (local) {
      QVERIFY(QDir().mkpath(manuals));
      // An empty file will do, since the launcher needs the manual to exist and its contents play
      // no part. It is closed at the end of this block, before the launcher looks for it.
      QFile file(guide);
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QStringList& asked = interaction_.askedTypes;
    // Makes the recorder report that no program is installed for the type it is asked about.
    interaction_.programThere = false;
    Start();
    messages_.clear();
    // Built directly over the temporary folder and a fixed address, so both the local and the
    // on-line case can be produced at will.
    CHelpLauncher launcher(files_->path(), QStringLiteral("https://example.com/manuals"));
    QVERIFY(!launcher.Open(ID_HELP_USERS_GUIDE, Frame()));
    // A local manual is looked up by its file type, an on-line one by the scheme of its address.
    QCOMPARE(asked, QStringList{local ? QStringLiteral("application/pdf") : QStringLiteral("x-scheme-handler/https")});
    QCOMPARE(messages_.size(), 1);
    QVERIFY2(messages_.front().startsWith(QStringLiteral("The manual \"Quarzel Users Guide.pdf\" could not be opened")),
             qPrintable(messages_.front()));
    // The two endings differ: the local path stands in quotation marks with a full stop after it,
    // while the address ends the message bare, so that it can be copied as it is.
    const QString where = local ? QStringLiteral("\"%1\".").arg(QDir::toNativeSeparators(guide))
                                : QStringLiteral("https://example.com/manuals/Quarzel%20Users%20Guide.pdf");
    QVERIFY2(messages_.front().endsWith(where), qPrintable(messages_.front()));
    // The menu command tells the user too.
    messages_.clear();
    // This goes through the application's own launcher, which has to report the failure in the
    // same way.
    Trigger(ID_HELP_HISTORY);
    QCOMPARE(messages_.size(), 1);
    QVERIFY2(messages_.front().startsWith(QStringLiteral("The manual \"Hoek-Brown History.pdf\"")),
             qPrintable(messages_.front()));
  }

  void aboutShowsVersionBuildDateAndLicence() {
    Start();
    QString caption, version, build, licence;
    interaction_.SetDialogRunner([&](QDialog& dialog) {
      caption = dialog.windowTitle();
      // The labels are found by object name, so those names must be kept when the dialog is
      // rearranged.
      version = dialog.findChild<QLabel*>(QStringLiteral("versionLine"))->text();
      build = dialog.findChild<QLabel*>(QStringLiteral("buildLine"))->text();
      licence = dialog.findChild<QLabel*>(QStringLiteral("licenceLine"))->text();
      return int(QDialog::Accepted);
    });
    Trigger(ID_APP_ABOUT);
    QCOMPARE(caption, QStringLiteral("About Quarzel"));
    // At least three digits follow the point and " Beta" may come last; "Version: 1.007" would
    // match, "Version: 1.07" would not.
    QVERIFY2(QRegularExpression(QStringLiteral("^Version: \\d+\\.\\d{3,}( Beta)?$")).match(version).hasMatch(),
             qPrintable(version));
    // The pattern is the form of the compiler's date and time macros, in which a day below 10 is
    // padded with a space; hence the space or digit in front of the second digit.
    QVERIFY2(QRegularExpression(QStringLiteral("^Build date: [A-Z][a-z]{2} [ \\d]\\d \\d{4} \\d\\d:\\d\\d:\\d\\d$"))
                 .match(build)
                 .hasMatch(),
             qPrintable(build));
    QCOMPARE(licence, QStringLiteral("License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                                     "This is free software: you are free to change and redistribute it.\n"
                                     "There is NO WARRANTY, to the extent permitted by law."));
  }

  // Rows with the same index can mean different menus: without a document index 1 is Help, with
  // one it is Edit.
  void menusHoldTheirCommandsInOrder_data() {
    QTest::addColumn<bool>("withDocument");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("default File") << false << 0 << "&File"
                                  << QStringList{"&New\tCtrl+N", "&Open...\tCtrl+O", "&Batch Analysis...", "-", "E&xit"};
    QTest::newRow("default Help") << false << 1 << "&Help" << QStringList{"&About Quarzel..."};
    QTest::newRow("File") << true << 0 << "&File"
                          << QStringList{"&New\tCtrl+N", "&Open...\tCtrl+O", "&Batch Analysis...", "&Close", "-",
                                         "&Save\tCtrl+S", "Save &As...", "-", "&Export Image File...",
                                         "Export &to Excel...", "-", "Export &Report...", "Report Settin&gs...", "-",
                                         "Page Set&up...",
                                         "Print Pre&view", "&Print...\tCtrl+P", "-", "E&xit"};
    QTest::newRow("Edit") << true << 1 << "&Edit"
                          << QStringList{"&Undo\tCtrl+Z", "&Redo\tCtrl+Shift+Z", "-", "&Copy\tCtrl+C", "Copy &Data"};
    QTest::newRow("View") << true << 2 << "&View"
                          << QStringList{"&Display Options...", "&Grayscale", "-", "&Zoom Extents",
                                         "Zoom Sur&face", "Zoom &In", "Zoom &Out", "Zoom &Box", "&Lock Axes", "-",
                                         "&Equal Axis Scale", "-", "Show La&b Data", "Show Mohr &Circles", "-",
                                         "&Side Bar"};
    QTest::newRow("Analysis") << true << 3 << "&Analysis"
                              << QStringList{"Pr&oject Settings...",     "Use &Lab Data...",
                                             "&Compute",
                                             "-",                        "&Principal Stress Plot",
                                             "&Normal vs Shear Stress",  "Plot &Both",
                                             "-",                        "&Mohr-Coulomb Envelope",
                                             "-",                        "&Stress Sampler",
                                             "&Instantaneous MC Sampler", "-",
                                             "&Uncertainty...",          "&Rock Mass Modulus...",
                                             "&Quantified GSI..."};
    QTest::newRow("Window") << true << 4 << "&Window"
                            << QStringList{"&New Window", "-", "&Cascade", "Tile &Horizontally", "Tile &Vertically",
                                           "-", "Compare &Open Analyses"};
    QTest::newRow("Help") << true << 5 << "&Help"
                          << QStringList{"Quarzel User's Guide", "Hoek-Brown Criterion 2002", "Hoek-Brown History",
                                         "-", "&About Quarzel..."};
  }
  void menusHoldTheirCommandsInOrder() {
    QFETCH(bool, withDocument);
    QFETCH(int, index);
    QFETCH(QString, title);
    QFETCH(QStringList, entries);
    CMainFrame* frame = Start();
    if (!withDocument) {
      Trigger(ID_FILE_CLOSE);
      QTRY_VERIFY(frame->childFrames().isEmpty());
      // The menus are exchanged some time after the window has gone, so the smaller set is waited
      // for before it is read.
      QTRY_COMPARE(frame->visibleMenus().size(), 2);
    }
    const QList<QMenu*> menus = frame->visibleMenus();
    // Checked first because at() must not be called with an index outside the list.
    QVERIFY(index < menus.size());
    QCOMPARE(menus.at(index)->title(), title);
    // MenuEntries leaves hidden entries out, so the rows describe what the user sees and not each
    // action that exists.
    QCOMPARE(MenuEntries(menus.at(index)), entries);
  }

  // File > Export to Excel is the toolbar's Excel button: one action, one
  // command, which writes the active view's workbook where the user says.
  void excelIsOnTheFileMenuAndTheToolBar() {
    CMainFrame* frame = Start();
    QAction* excel = frame->action(ID_EXCEL);
    QVERIFY(excel);
    // Both places are searched for the same action pointer; two actions that merely look alike
    // would fail.
    QVERIFY(frame->toolBar()->actions().contains(excel));
    QVERIFY(frame->visibleMenus().at(0)->actions().contains(excel));
    QCOMPARE(excel->toolTip(), QStringLiteral("Excel"));
    QCOMPARE(excel->statusTip(), QStringLiteral("Export Data to Excel and create plots of the data"));
    QVERIFY(excel->isEnabled());
    // A fixed answer replaces the chooser, and the recorder keeps the request so that its caption
    // can be checked.
    interaction_.saveAnswer = QDir(files_->path()).filePath(QStringLiteral("from-the-menu.xlsx"));
    excel->trigger();
    QCOMPARE(interaction_.saveRequests.size(), 1);
    QCOMPARE(interaction_.saveRequests[0].caption, QStringLiteral("Export Data to Excel"));
    QVERIFY(QFile::exists(interaction_.saveAnswer));
    // Prints the collected messages when the test fails, since they name the reason for a failed
    // export.
    QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join('\n')));
  }

  // Each row names a command, the prompt for the status line and the tool tip. A command whose
  // texts change needs its row changed as well.
  void commandPromptsAndToolTips_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("New") << int(ID_FILE_NEW) << "Create a new document" << "New";
    QTest::newRow("Open") << int(ID_FILE_OPEN) << "Open an existing document" << "Open";
    QTest::newRow("Close") << int(ID_FILE_CLOSE) << "Close the active document" << "Close";
    QTest::newRow("Save") << int(ID_FILE_SAVE) << "Save the active document" << "Save";
    QTest::newRow("Save As") << int(ID_FILE_SAVE_AS) << "Save the active document with a new name" << "Save As";
    QTest::newRow("Export Report") << int(ID_EXPORT_REPORT)
                                   << "Write a report of the analysis to hand in, as PDF, ODF text or HTML"
                                   << "Export Report";
    QTest::newRow("Report Settings") << int(ID_REPORT_SETTINGS)
                                     << "Set the author, company, project number and logo of the reports"
                                     << "Report Settings";
    QTest::newRow("Page Setup") << int(ID_FILE_PAGE_SETUP) << "Change the printing options" << "Page Setup";
    QTest::newRow("Print") << int(ID_FILE_PRINT) << "Print the active document" << "Print";
    QTest::newRow("Print Preview") << int(ID_FILE_PRINT_PREVIEW) << "Display full pages" << "Print Preview";
    QTest::newRow("Display Options") << int(ID_DISPLAY_OPTIONS) << "Display Options" << "Display Options";
    QTest::newRow("Grayscale") << int(ID_GRAYSCALE) << "Convert the picture colors to grayscale" << "Grayscale";
    QTest::newRow("Show Lab Data") << int(ID_SHOW_LAB_DATA)
                                   << "Show the laboratory tests as points on the principal stress plot"
                                   << "Show Lab Data";
    QTest::newRow("Show Mohr Circles") << int(ID_SHOW_MOHR_CIRCLES)
                                       << "Show the Mohr circle of each laboratory test on the normal-shear plot"
                                       << "Show Mohr Circles";
    QTest::newRow("Zoom In") << int(ID_ZOOM_IN) << "Zoom in to 95% of the original area" << "Zoom In";
    QTest::newRow("Zoom Out") << int(ID_ZOOM_OUT) << "Zoom out to 105% of the original area" << "Zoom Out";
    QTest::newRow("Project Settings") << int(ID_PROJECT_SETTINGS) << "Modify the Project Settings"
                                      << "Project Settings";
    QTest::newRow("Zoom Extents") << int(ID_ZOOM_EXTENTS)
                                  << "Zoom to the extents of all possible failure envelopes for the current sigci"
                                  << "Zoom Extents";
    QTest::newRow("Normal vs Shear") << int(ID_PLOT_NORMAL_SHEAR) << "Plot normal stress versus shear stress"
                                     << "Normal vs. Shear Stress";
    QTest::newRow("Principal") << int(ID_PLOT_PRINCIPAL)
                               << "Plot major principal stress versus minor principal stress"
                               << "Principal Stress Plot";
    QTest::newRow("Side Bar") << int(ID_SIDE_BAR) << "Show the data input sidebar" << "Show/Hide Side Bar";
    QTest::newRow("Mohr-Coulomb") << int(ID_MOHR_COULOMB) << "Plot Mohr-Coulomb strength envelope"
                                  << "Overlay Mohr-Coulomb Envelope";
    QTest::newRow("Compute") << int(ID_COMPUTE) << "Compute failure envelope and display"
                             << "Compute Failure Envelope";
    QTest::newRow("Copy Data") << int(ID_COPY_DATA)
                               << "Copy the contents of the controls in the sidebar to the clipboard" << "Copy Data";
    QTest::newRow("Zoom Surface") << int(ID_ZOOM_SURFACE) << "Zoom to the extents of the current failure surface"
                                  << "Zoom Surface";
    QTest::newRow("Lock Axes") << int(ID_LOCK_AXES) << "Fixes the current settings (range, etc) of the axes"
                               << "Lock Axes";
    QTest::newRow("Zoom Box") << int(ID_ZOOM_BOX)
                              << "Zoom to a rectangle dragged over a plot (a drag with Shift held does so at any time)"
                              << "Zoom Box (or drag with Shift held)";
    QTest::newRow("Equal Axis Scale") << int(ID_EQUAL_AXIS_SCALE)
                                      << "Give a stress the same length on both axes; off, each plot is fitted to its "
                                         "own data"
                                      << "Equal Axis Scale";
    QTest::newRow("Stress Sampler") << int(ID_STRESS_SAMPLER) << "Interactively sample the plots" << "Stress Sampler";
    QTest::newRow("Hoek-Brown 2002") << int(ID_HELP_HOEK_BROWN_2002) << "Hoek-Brown Failure Criterion - 2002 Edition"
                                     << "Hoek-Brown Criterion 2002";
    QTest::newRow("Plot Both") << int(ID_PLOT_BOTH) << "Plot both a principal stress and shear-normal plot"
                               << "Plot Both";
    QTest::newRow("Instantaneous") << int(ID_INSTANTANEOUS_SAMPLER)
                                   << "Interactively determine the instaneous Mohr-Coulomb parameters"
                                   << "Instantaneous MC Sampler";
    QTest::newRow("Uncertainty") << int(ID_UNCERTAINTY)
                                 << "Estimate characteristic values and sensitivities from distributions of the inputs"
                                 << "Uncertainty";
    QTest::newRow("User's Guide") << int(ID_HELP_USERS_GUIDE) << "Quarzel User's Guide" << "Quarzel User's Guide";
    QTest::newRow("History") << int(ID_HELP_HISTORY) << "History of the Hoek-Brown Failure Criterion"
                             << "Hoek-Brown History";
    QTest::newRow("New Window") << int(ID_WINDOW_NEW) << "Open another window for the active document"
                                << "New Window";
    QTest::newRow("Cascade") << int(ID_WINDOW_CASCADE) << "Arrange windows so they overlap" << "Cascade Windows";
    QTest::newRow("Tile Horizontally") << int(ID_WINDOW_TILE_HORZ) << "Arrange windows as non-overlapping tiles"
                                       << "Tile Horizontally";
    QTest::newRow("Tile Vertically") << int(ID_WINDOW_TILE_VERT) << "Arrange windows as non-overlapping tiles"
                                     << "Tile Vertically";
    QTest::newRow("About") << int(ID_APP_ABOUT) << "Display program information, version number and copyright"
                           << "About";
  }
  void commandPromptsAndToolTips() {
    QFETCH(int, id);
    QFETCH(QString, prompt);
    QFETCH(QString, toolTip);
    CMainFrame* frame = Start();
    QAction* action = frame->action(id);
    QVERIFY(action);
    // The action carries its command number as data, which toolBarHoldsOnlyCommandsThatExist uses
    // to identify the buttons.
    QCOMPARE(action->data().toInt(), id);
    QCOMPARE(action->statusTip(), prompt);
    QCOMPARE(action->toolTip(), toolTip);
  }

  void projectSettingsKeepsATitleTheEditCannotShow_data() {
    QTest::addColumn<QByteArray>("title");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("sigci");
    QTest::addColumn<QString>("GSI");  // typed 55 survives unless the form refreshes
    // The literal is split after \xDF because a hexadecimal escape takes in as many hex digits as
    // follow, and the "c" of the next word is one.
    const QByteArray latin1("Gneiss at \xDF" "chacht 3 \x96 40\xB0");
    // The same bytes read as Windows-1252: DF is the sharp s, 96 an en dash and B0 the degree
    // sign.
    const QString latin1Shown = QStringLiteral("Gneiss at \u00DF" "chacht 3 \u2013 40\u00B0");
    const QByteArray longTitle(300, 'L');
    // The edit shows the first 250 characters, so 50 of the 300 are out of sight while the dialog
    // is open.
    const QString longShown(250, QLatin1Char('L'));
    QTest::newRow("8-bit title, OK without change") << latin1 << latin1Shown << 0 << "30" << "55";
    QTest::newRow("8-bit title, units to ksf") << latin1 << latin1Shown << 1 << "600" << "50";
    QTest::newRow("300 characters, OK without change") << longTitle << longShown << 0 << "30" << "55";
    QTest::newRow("300 characters, units to ksi") << longTitle << longShown << 2 << "4" << "50";
  }
  void projectSettingsKeepsATitleTheEditCannotShow() {
    QFETCH(QByteArray, title);
    QFETCH(QString, shown);
    QFETCH(int, units);
    QFETCH(QString, sigci);
    QFETCH(QString, GSI);
    Start();
    // Set straight on the document, since neither title could be typed into the edit in this form.
    ActiveDoc().setTitle(title.toStdString());
    Type(CDockForm::kGSI, QStringLiteral("55"));
    QString edited;
    interaction_.SetDialogRunner(SettingsRunner([&](CProjectSettingsDialog& settings) {
      // The title is read and not changed, which is the condition for keeping the original bytes.
      edited = settings.TitleEdit()->text();
      settings.UnitsList()->setCurrentIndex(units);
      return int(QDialog::Accepted);
    }));
    Trigger(ID_PROJECT_SETTINGS);
    QCOMPARE(edited, shown);
    // Compared as bytes: storing the text of the edit instead would re-encode the first title and
    // cut the second to 250 characters.
    QCOMPARE(QByteArray::fromStdString(ActiveDoc().title()), title);
    QCOMPARE(Form()->FieldEdit(CDockForm::kSigci)->text(), sigci);
    QCOMPARE(Form()->FieldEdit(CDockForm::kGSI)->text(), GSI);
  }

  // A file of an older program: its 8-bit title shows as Windows-1252 and is saved
  // back byte for byte when nobody edits it.
  void eightBitTitleIsShownAndSavedUnchanged() {
    QByteArray bytes = ReadAll(Example("granite-tunnel.qzl"));
    const QByteArray oldTitle = "Headrace tunnel in granite, chainage 2+350";
    // replace() does nothing when the text is not found, and the test would then pass on a plain
    // title.
    QVERIFY(bytes.contains(oldTitle));
    bytes.replace(oldTitle, "Stollen M\xFChlbach \x96 Einfallen 45\xB0");
    const QString path = files_->filePath(QStringLiteral("old.qzl"));
    {
      // The inner block closes the file, so that its contents are on disk before Start reads it.
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(bytes);
    }
    CMainFrame* frame = Start({path});
    QCOMPARE(frame->windowTitle(), QStringLiteral("Quarzel - old.qzl[*]"));
    QString edited;
    interaction_.SetDialogRunner([&](QDialog& dialog) {
      edited = dynamic_cast<CProjectSettingsDialog&>(dialog).TitleEdit()->text();
      // Accepted without an edit, because OK is the step at which the title could be rewritten
      // from the shown text.
      return int(QDialog::Accepted);
    });
    Trigger(ID_PROJECT_SETTINGS);
    QCOMPARE(edited, QStringLiteral("Stollen M\u00FChlbach \u2013 Einfallen 45\u00B0"));
    // With the file removed, the bytes compared below can only come from the save and not from the
    // original.
    QVERIFY(QFile::remove(path));
    Trigger(ID_FILE_SAVE);
    QCOMPARE(ReadAll(path), bytes);
  }

  void copyDataLeavesTheClipboardForAnUnknownApplication() {
    Start();
    double sig3max = 0, gamma = 0, H = 0;
    int application = 0;
    // Reads the other three values first, so that the call below changes the application alone.
    ActiveDoc().model().GetApplication(application, sig3max, gamma, H);
    ActiveDoc().model().SetApplication(7, sig3max, gamma, H);  // possible after reading a file
    QApplication::clipboard()->setText(QStringLiteral("before"));
    Trigger(ID_COPY_DATA);
    // The report cannot be made for application 7, and the earlier contents must survive instead
    // of being replaced by an empty text.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
  }

  void aboutBoxShowsNoIcon() {
    Start();
    // -1 means that the dialog did not open; the runner sets 0 before counting, so the two cases
    // cannot be confused.
    int pictures = -1;
    interaction_.SetDialogRunner([&](QDialog& dialog) {
      pictures = 0;
      for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (!label->pixmap().isNull()) ++pictures;
      return int(QDialog::Accepted);
    });
    Trigger(ID_APP_ABOUT);
    QCOMPARE(pictures, 0);
  }

  // A change of the display settings reaches every view of every open document
  // and the side bar through one call.
  void refreshAllViewsReachesEveryViewAndTheSideBar() {
    CMainFrame* frame = Start();
    CChildFrame* first = frame->activeChild();
    CChildFrame* second = frame->NewWindow(first);
    CChildFrame* other = frame->NewDocument();
    // Three windows but two documents: `second` shares the document of `first`.
    QCOMPARE(frame->documentManager()->Documents().size(), 2);
    // Written directly into the settings, which redraws nothing until RefreshAllViews is called.
    app_->settings().grayscale = true;
    app_->settings().num_decimal_places = 1;
    frame->RefreshAllViews();
    // The stored gray and not a fixed colour, so the test holds when the default changes.
    const QColor gray = FromColorRef(app_->settings().hbcolor_gray);
    for (CChildFrame* child : {first, second, other})
      QCOMPARE(child->view()->scene().PrincipalChart().Data(ChartLayer::Main).Style(0).lineColor, gray);
    // One decimal place turns 1.677 into 1.7.
    QCOMPARE(Form()->FieldEdit(CDockForm::kMb)->text(), QStringLiteral("1.7"));
  }

  // A dialog that changes a document the side bar does not show tells the
  // document's views itself; the documents close with their last window.
  void documentChangedOutsideTheSideBar() {
    CMainFrame* frame = Start();
    CChildFrame* first = frame->activeChild();
    // The new document becomes the active one, so the side bar leaves the first and shows this
    // one.
    CChildFrame* other = frame->NewDocument();
    QCOMPARE(Form()->document(), &other->openDocument()->doc());
    CTessaraDoc& hidden = first->openDocument()->doc();
    // The window system gives the view its size.
    frame->resize(1600, 1000);
    first->resize(800, 600);
    // The axes depend on the size of the plot, so the limit is read after the view has been laid
    // out; otherwise the resize itself could change it.
    QTRY_VERIFY(first->view()->scene().Size().height() > 100);
    const double before = first->view()->scene().PrincipalChart().AxisMax(ChartAxisId::Y);
    // sigci rises from 30 to 90, which lifts the envelope far enough to need a higher axis.
    hidden.model().SetInputs(90, 10, 50, 0);
    hidden.model().SetApplication(0, 0, 0.026, 50);
    // The model does not tell the views by itself here. This call does, although the side bar
    // shows another document.
    frame->DocumentChanged(hidden);
    QVERIFY(first->view()->scene().PrincipalChart().AxisMax(ChartAxisId::Y) > before);
    first->close();
    // The closed window was the only one of its document, so the manager drops that document and
    // keeps the other.
    QTRY_COMPARE(frame->documentManager()->Documents().size(), 1);
    QCOMPARE(frame->documentManager()->Documents().front().get(), other->openDocument());
  }

  void toolBarHoldsOnlyCommandsThatExist() {
    CMainFrame* frame = Start();
    QList<int> ids;
    for (QAction* action : frame->toolBar()->actions())
      ids.append(action->isSeparator() ? 0 : action->data().toInt());
    // 0 stands for a separator, so the list fixes the grouping of the buttons as well as their
    // order.
    const QList<int> expected{ID_FILE_NEW, ID_FILE_OPEN, 0, ID_FILE_SAVE, 0, ID_EDIT_UNDO, ID_EDIT_REDO, 0,
                              ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT, 0,
                              ID_EDIT_COPY, ID_EXCEL, 0, ID_WINDOW_TILE_VERT, 0, ID_DISPLAY_OPTIONS, ID_GRAYSCALE, 0,
                              ID_ZOOM_EXTENTS, ID_ZOOM_SURFACE, ID_ZOOM_IN, ID_ZOOM_OUT, ID_ZOOM_BOX, ID_LOCK_AXES, 0,
                              ID_PROJECT_SETTINGS, ID_USE_LAB_DATA, ID_COMPUTE, 0, ID_PLOT_PRINCIPAL, ID_PLOT_NORMAL_SHEAR,
                              ID_PLOT_BOTH, 0, ID_MOHR_COULOMB, 0, ID_STRESS_SAMPLER, ID_INSTANTANEOUS_SAMPLER, 0,
                              ID_UNCERTAINTY, 0, ID_HELP_HOEK_BROWN_2002};
    QCOMPARE(ids, expected);
    // A button shows no text of its own here, so each has to bring an icon, a tool tip and a
    // prompt; a failure prints the action's text to tell which one lacks it.
    for (QAction* action : frame->toolBar()->actions()) {
      if (action->isSeparator()) continue;
      QVERIFY2(!action->toolTip().isEmpty() && !action->statusTip().isEmpty(), qPrintable(action->text()));
      QVERIFY2(!action->icon().isNull(), qPrintable(action->text()));
    }
  }
};

// The generated main() runs the private slots in the order of their declaration and treats init,
// cleanup and the _data slots specially, so those names must not be changed.
QTEST_MAIN(MainFrameTest)
#include "MainFrameTest.moc"
