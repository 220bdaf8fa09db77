// SPDX-License-Identifier: GPL-3.0-or-later
// The command table's actions: ids, texts, states and routing to the target,
// shown with the plot view's commands.
#include "tests/plot/PlotViewFixture.h"

#include "app/CCommandActions.h"
#include "commands/CommandIds.h"
#include "commands/CommandTable.h"

#include "report/ReportValues.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

// Drives CCommandActions with a real plot view: the tests trigger actions or change the view
// directly, then read the result back from the view, its scene, the actions or the clipboard. Each
// test builds its own CCommandActions, so no target or check mark carries over to the next. Where
// a view is needed, SetTarget comes first and UpdateStates after it, before any enabled or checked
// state is relied on. The fixture owns the view, so the target lasts only as long as the fixture.
class CommandActionsTest : public QObject {
  Q_OBJECT

 private slots:
  // Each value streamed into a row must have its column's exact type, hence the int() around the
  // ids; QtTest itself turns the literals into QString. Column names and types must match the
  // QFETCH lines in actionTexts.
  void actionTexts_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("statusTip");
    QTest::addColumn<QString>("toolTip");
    // True for modes and toggles that stay on, false for commands that act once, such as the four
    // zoom steps and Copy Data.
    QTest::addColumn<bool>("checkable");
    QTest::newRow("41007") << int(ID_PLOT_PRINCIPAL) << "&Principal Stress Plot"
                           << "Plot major principal stress versus minor principal stress" << "Principal Stress Plot"
                           << true;
    QTest::newRow("41006") << int(ID_PLOT_NORMAL_SHEAR) << "&Normal vs Shear Stress"
                           << "Plot normal stress versus shear stress" << "Normal vs. Shear Stress" << true;
    QTest::newRow("41020") << int(ID_PLOT_BOTH) << "Plot &Both" << "Plot both a principal stress and shear-normal plot"
                           << "Plot Both" << true;
    QTest::newRow("41009") << int(ID_MOHR_COULOMB) << "&Mohr-Coulomb Envelope" << "Plot Mohr-Coulomb strength envelope"
                           << "Overlay Mohr-Coulomb Envelope" << true;
    QTest::newRow("41005") << int(ID_ZOOM_EXTENTS) << "&Zoom Extents"
                           << "Zoom to the extents of all possible failure envelopes for the current sigci"
                           << "Zoom Extents" << false;
    QTest::newRow("41016") << int(ID_ZOOM_SURFACE) << "Zoom Sur&face"
                           << "Zoom to the extents of the current failure surface" << "Zoom Surface" << false;
    QTest::newRow("41001") << int(ID_ZOOM_IN) << "Zoom &In" << "Zoom in to 95% of the original area" << "Zoom In"
                           << false;
    QTest::newRow("41002") << int(ID_ZOOM_OUT) << "Zoom &Out" << "Zoom out to 105% of the original area"
                           << "Zoom Out" << false;
    QTest::newRow("41017") << int(ID_LOCK_AXES) << "&Lock Axes" << "Fixes the current settings (range, etc) of the axes"
                           << "Lock Axes" << true;
    QTest::newRow("Zoom Box") << int(ID_ZOOM_BOX) << "Zoom &Box"
                              << "Zoom to a rectangle dragged over a plot (a drag with Shift held does so at any time)"
                              << "Zoom Box (or drag with Shift held)" << true;
    QTest::newRow("Equal Axis Scale") << int(ID_EQUAL_AXIS_SCALE) << "&Equal Axis Scale"
                                      << "Give a stress the same length on both axes; off, each plot is fitted to its "
                                         "own data"
                                      << "Equal Axis Scale" << true;
    QTest::newRow("41018") << int(ID_STRESS_SAMPLER) << "&Stress Sampler" << "Interactively sample the plots"
                           << "Stress Sampler" << true;
    QTest::newRow("41021") << int(ID_INSTANTANEOUS_SAMPLER) << "&Instantaneous MC Sampler"
                           << "Interactively determine the instaneous Mohr-Coulomb parameters"
                           << "Instantaneous MC Sampler" << true;
    QTest::newRow("41013") << int(ID_COPY_DATA) << "Copy &Data"
                           << "Copy the contents of the controls in the sidebar to the clipboard" << "Copy Data" << false;
  }
  void actionTexts() {
    QFETCH(int, id);
    QFETCH(QString, text);
    QFETCH(QString, statusTip);
    QFETCH(QString, toolTip);
    QFETCH(bool, checkable);
    CCommandActions commands;
    QAction* action = commands.Action(id);
    QVERIFY(action);
    // The id travels in the action's data; statesFollowTheTarget uses it to get from an action
    // back to its table row.
    QCOMPARE(action->data().toInt(), id);
    QCOMPARE(action->text(), text);
    QCOMPARE(action->statusTip(), statusTip);
    QCOMPARE(action->toolTip(), toolTip);
    QCOMPARE(action->isCheckable(), checkable);
    // An icon whose picture could not be loaded gives a null pixmap, so this catches a missing
    // image.
    QVERIFY(!action->icon().pixmap(24, 24).isNull());
    QVERIFY(!action->isEnabled());  // no view yet
  }

  // Every row gets one action, and only the rows do.
  void oneActionPerRow() {
    CCommandActions commands;
    for (const CommandRow& row : CommandRows()) QVERIFY2(commands.Action(row.id) != nullptr, row.menuText);
    // The loop shows only that no row lacks an action; the equal counts rule out extra ones.
    QCOMPARE(commands.Actions().size(), qsizetype(CommandRows().size()));
    QCOMPARE(commands.Action(12345), nullptr);
  }

  void statesFollowTheTarget() {
    PlotViewFixture f;
    CCommandActions commands;
    commands.SetTarget(CommandTarget::kView, f.view.get(), f.view.get());
    commands.UpdateStates();
    QVERIFY(commands.Action(ID_PLOT_BOTH)->isChecked());
    QVERIFY(commands.Action(ID_ZOOM_IN)->isEnabled());

    // UpdateStates is not called after this trigger, so routing the command must itself refresh
    // the actions, including Plot Both, which was not the one clicked.
    commands.Action(ID_PLOT_PRINCIPAL)->trigger();
    QVERIFY(f.view->IsCommandChecked(ID_PLOT_PRINCIPAL));
    QVERIFY(commands.Action(ID_PLOT_PRINCIPAL)->isChecked());
    QVERIFY(!commands.Action(ID_PLOT_BOTH)->isChecked());

    // Locked axes must not change their range, so the four zoom commands go grey while the lock is
    // on.
    commands.Action(ID_LOCK_AXES)->trigger();
    QVERIFY(f.view->scene().AxesLocked());
    for (int id : {ID_ZOOM_IN, ID_ZOOM_OUT, ID_ZOOM_EXTENTS, ID_ZOOM_SURFACE})
      QVERIFY(!commands.Action(id)->isEnabled());

    // A change made on the view itself reaches the actions when the states are
    // asked again (the main window does so on the view's signal).
    QSignalSpy changed(f.view.get(), &CTessaraView::commandStateChanged);
    // Goes past the actions straight to the scene; the view must announce the change exactly once.
    f.view->scene().ToggleMohrCoulomb();
    QCOMPARE(changed.count(), 1);
    f.view->scene().InstantaneousSamplerCommand();
    // One call picks up both changes made on the scene. The two samplers exclude each other, so
    // only the instantaneous one ends up checked.
    commands.UpdateStates();
    QVERIFY(commands.Action(ID_MOHR_COULOMB)->isChecked());
    QVERIFY(commands.Action(ID_INSTANTANEOUS_SAMPLER)->isChecked());
    QVERIFY(!commands.Action(ID_STRESS_SAMPLER)->isChecked());

    // Mohr-Coulomb and the instantaneous sampler are still checked here, so the loop below proves
    // that losing the target clears check marks as well as disabling the actions.
    commands.SetTarget(CommandTarget::kView, nullptr);
    commands.UpdateStates();
    for (QAction* a : commands.Actions()) {
      // FindCommand's result is used without a null check; this relies on every action having a
      // row, which oneActionPerRow verifies.
      const CommandRow* row = FindCommand(a->data().toInt());
      if (row->target != CommandTarget::kView) continue;
      QVERIFY(!a->isEnabled());
      QVERIFY(!a->isChecked());
    }
  }

  // A checkable QAction outside an exclusive group flips its own mark when triggered, so a click
  // on the checked Plot Both would clear it. The mark has to be set again from the view's state.
  void clickedCheckMarkComesFromTheView() {
    PlotViewFixture f;
    CCommandActions commands;
    commands.SetTarget(CommandTarget::kView, f.view.get(), f.view.get());
    commands.UpdateStates();
    // Plot Both is checked; clicking it again keeps it checked (it is a mode).
    commands.Action(ID_PLOT_BOTH)->trigger();
    QVERIFY(commands.Action(ID_PLOT_BOTH)->isChecked());
  }

  void destroyedTargetDisablesActions() {
    CCommandActions commands;
    {
      // The fixture lives in an inner block so that the view is destroyed while commands, declared
      // outside, lives on.
      PlotViewFixture f;
      commands.SetTarget(CommandTarget::kView, f.view.get(), f.view.get());
      commands.UpdateStates();
      commands.UpdateStates();
      QVERIFY(commands.Action(ID_ZOOM_IN)->isEnabled());
    }
    // Nobody called SetTarget with null: the target must turn null by itself when the view dies,
    // or the next UpdateStates would use a dangling pointer.
    QVERIFY(!commands.Target(CommandTarget::kView));
    commands.UpdateStates();
    QVERIFY(!commands.Action(ID_ZOOM_IN)->isEnabled());
    commands.Action(ID_ZOOM_IN)->trigger();  // harmless
  }

  void contextMenu() {
    PlotViewFixture f;
    CCommandActions commands;
    commands.SetTarget(CommandTarget::kView, f.view.get(), f.view.get());
    commands.UpdateStates();
    QWidget parent;
    QMenu* menu = commands.CreateContextMenu(&parent);
    QStringList texts;
    // Separators become "-" so that the comparison checks the grouping as well as the order.
    for (QAction* a : menu->actions()) texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    // The sampler's entry is shorter here than the "&Instantaneous MC Sampler" of the action
    // itself, so menu texts cannot be taken from actionTexts.
    QCOMPARE(texts, (QStringList{"&Principal Stress Plot", "&Normal vs Shear Stress", "Plot &Both", "-",
                                 "&Mohr-Coulomb Envelope", "-", "&Stress Sampler", "&Instantaneous Sampler", "-",
                                 "&Display Options...", "&Export Image File..."}));
    // Separators count as entries: three plots (0 to 2), a separator, Mohr-Coulomb (4), a
    // separator, Stress Sampler (6), then this one at 7. The id check below fails if an inserted
    // entry shifts it.
    QAction* instantaneous = menu->actions().at(7);
    QCOMPARE(instantaneous->data().toInt(), int(ID_INSTANTANEOUS_SAMPLER));
    instantaneous->trigger();
    QVERIFY(f.view->scene().Sampler().IsInstantaneous());
    QVERIFY(instantaneous->isChecked());
  }

  void copyDataPutsTheReportOnTheClipboard() {
    PlotViewFixture f;
    CCommandActions commands;
    commands.SetTarget(CommandTarget::kView, f.view.get(), f.view.get());
    commands.UpdateStates();
    commands.Action(ID_COPY_DATA)->trigger();
    const QString text = QGuiApplication::clipboard()->text();
    QCOMPARE(text, QString::fromLatin1(CopyDataText(f.doc.model(), 100).c_str()));
    // The comparison above has CopyDataText on one side, so it would pass with any wording; this
    // line fixes one row's format: tab, name, tab, value, CR LF.
    QVERIFY(text.contains(QLatin1String("\tmb\t1.67677\r\n")));
  }
};

// With Qt Widgets linked, QTEST_MAIN creates a QApplication, which the views, menus and clipboard
// need.
QTEST_MAIN(CommandActionsTest)
#include "CommandActionsTest.moc"
