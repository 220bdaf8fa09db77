// SPDX-License-Identifier: GPL-3.0-or-later
// Display Options and Grayscale: every change shows at once in every open plot
// and in the side bar while the dialog is open, Cancel puts everything back,
// Restore Defaults touches only the current mode's colours, the font chooser and
// its description, and the grayscale switch of the run.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

#include "app/CChildFrame.h"
#include "app/CDisplayOptionsDlg.h"
#include "app/CMainFrame.h"
#include "app/CTessaraApp.h"
#include "commands/CommandIds.h"
#include "document/CTessaraDoc.h"
#include "plot/CPlotScene.h"
#include "plot/CTessaraView.h"
#include "plot/ColorRef.h"
#include "sidebar/CDockForm.h"
#include "widgets/CColourPicker.h"
#include "tests/AnsweringInteraction.h"
#include "tests/app/ShellTestOptions.h"
#include "tests/settings/TempSettingsStore.h"

namespace {

using Flag = CDisplayOptionsDlg::Flag;

// Exercises the display options dialog in two ways: opened by its command in a running
// application, where RunDialog hands the open dialog to a callback, and built directly over a
// local settings object that the test reads back. The shell tests share store_, interaction_ and
// app_: init makes a fresh store, Start runs the application on it, and cleanup ends the
// application before the next init. A test that needs a second run resets app_ and calls Start
// again on the same store. Slots ending in _data supply the rows for the test they are named
// after, which Qt Test repeats for each row.
const std::uint32_t kGreen = DisplaySettings::Rgb(0, 128, 0);
const std::uint32_t kOrange = DisplaySettings::Rgb(255, 128, 0);

// Gives a chooser that answers at once, so a click on a picker needs no modal colour dialog. The
// colour is captured by value because the picker keeps the function after this call has returned.
CColourPicker::Chooser Answer(std::uint32_t colour) {
  return [colour](QWidget*, const QColor&) { return std::optional<QColor>(FromColorRef(colour)); };
}

// The Hoek-Brown envelope as a view draws it.
ChartDataStyle Envelope(const CTessaraView* view) {
  // Data set 0 is the envelope; Mogi's line, when shown, is set 1 of the same layer. The style is
  // returned as a copy, so call this again after a change.
  return view->scene().PrincipalChart().DataStyle(ChartLayer::Main, 0);
}

// Settings that differ from the defaults in every field the dialog edits.
DisplaySettings Changed() {
  DisplaySettings s;
  s.hbcolor = kGreen;
  s.mccolor = kOrange;
  // The gray pair differs from the colour pair and from the defaults, so a reset of the wrong pair
  // shows in the comparison.
  s.hbcolor_gray = DisplaySettings::Rgb(10, 10, 10);
  s.mccolor_gray = DisplaySettings::Rgb(200, 200, 200);
  // The seven flags are the opposite of the defaults listed in restoreDefaultsOfTheCurrentMode.
  s.grid_overlay = 0;
  s.bounding_box = 1;
  s.crop = 0;
  s.show_title = 0;
  s.show_mogi = 1;
  s.show_icons = 0;
  s.project_data = 0;
  s.line_width = 7;
  s.axes_line_width = 3;
  s.font_point_size = 14;
  s.num_decimal_places = 4;
  // An index into the points list, not a number of points: the default 3 is shown as "100".
  s.num_pts_in_plot_index = 1;
  s.chart_font.SetFaceName("Courier");
  s.chart_font.weight = 700;
  s.chart_font.italic = 1;
  return s;
}

}  // namespace

class DisplayOptionsTest : public QObject {
  Q_OBJECT

 private:
  // Declared before app_ and so destroyed after it: the application still writes to the store
  // while it ends.
  std::unique_ptr<TempSettingsStore> store_;
  // Start passes the address of this object to the application, so it too has to outlive app_.
  AnsweringInteraction interaction_;
  std::unique_ptr<CTessaraApp> app_;

  // Starts the application on the current store without replacing it, so a second call in one test
  // reads what the first run stored.
  CMainFrame* Start() {
    CTessaraApp::Options options = ShellTestOptions(store_->Root());
    options.interaction = &interaction_;
    // The new application is built before the assignment destroys an old one; tests that restart
    // therefore reset app_ first.
    app_ = std::make_unique<CTessaraApp>(options);
    app_->Start({});
    return app_->mainFrame();
  }
  CMainFrame* Frame() const { return app_->mainFrame(); }
  // Refers into the running application, so the reference is void after app_.reset().
  DisplaySettings& Settings() const { return app_->settings(); }
  // Gives one view per window, not per document: a document with two windows counts twice.
  QList<CTessaraView*> Views() const {
    QList<CTessaraView*> views;
    for (CChildFrame* frame : Frame()->childFrames()) views.append(frame->view());
    return views;
  }
  // The text as displayed, which makes it sensitive to the decimal places setting.
  QString Mb() const { return Frame()->dockForm()->FieldEdit(CDockForm::kMb)->text(); }
  // Display Options through its command; `inside` works the open dialog and returns its end.
  void RunDialog(const std::function<int(CDisplayOptionsDlg&)>& inside) {
    // The runner holds a reference to `inside`, which is enough because the dialog is opened and
    // answered before trigger() returns. The reference cast throws if the command opens some other
    // dialog.
    interaction_.SetDialogRunner([&inside](QDialog& dialog) { return inside(dynamic_cast<CDisplayOptionsDlg&>(dialog)); });
    Frame()->action(ID_DISPLAY_OPTIONS)->trigger();
  }

 private slots:
  // Runs before each test and each data row, so settings stored by one cannot reach the next.
  void init() {
    store_ = std::make_unique<TempSettingsStore>();
    interaction_.Reset();
  }
  void cleanup() { app_.reset(); }

  void changesShowEverywhereAndCancelPutsThemBack() {
    CMainFrame* frame = Start();
    // One view from the start, one more on the same document and one on a new document make the
    // three views counted below.
    frame->NewWindow(frame->activeChild());
    frame->NewDocument();
    QCOMPARE(Views().size(), 3);
    QCOMPARE(Mb(), QStringLiteral("1.677"));
    // QVERIFY and QCOMPARE leave the function with a plain return, which does not compile in a
    // lambda returning int, so the outcome goes into this flag. It starts false, so a dialog that
    // did not open fails the test.
    bool checked = false;
    RunDialog([&](CDisplayOptionsDlg& dialog) {
      // The width list starts at 1, so index 4 is width 5.
      dialog.LineWidthList()->setCurrentIndex(4);
      dialog.HoekBrownPicker()->SetChooser(Answer(kGreen));
      dialog.HoekBrownPicker()->click();
      // Index 3 stands for two decimals: 1.677 in the side bar becomes 1.68.
      dialog.DecimalPlacesList()->setCurrentIndex(3);
      dialog.FlagBox(CDisplayOptionsDlg::kGridOverlay)->click();
      // Shown in every view of every document, and in the side bar, while the dialog is open.
      checked = true;
      for (const CTessaraView* view : Views()) {
        if (Envelope(view).lineWidth != 5 || Envelope(view).lineColor != FromColorRef(kGreen)) checked = false;
        if (view->scene().PrincipalChart().Axis(ChartAxisId::X).GridVisible()) checked = false;
      }
      if (Mb() != QStringLiteral("1.68")) checked = false;
      return int(QDialog::Rejected);
    });
    QVERIFY(checked);
    const DisplaySettings defaults;
    QCOMPARE(Settings().line_width, 1);
    QCOMPARE(Settings().hbcolor, defaults.hbcolor);
    // -1 is the stored form of the list's "Default" entry.
    QCOMPARE(Settings().num_decimal_places, -1);
    QCOMPARE(Settings().grid_overlay, 1);
    for (const CTessaraView* view : Views()) {
      QCOMPARE(Envelope(view).lineWidth, 1.0);
      QCOMPARE(Envelope(view).lineColor, FromColorRef(defaults.hbcolor));
      QVERIFY(view->scene().PrincipalChart().Axis(ChartAxisId::X).GridVisible());
    }
    QCOMPARE(Mb(), QStringLiteral("1.677"));
  }

  void okKeepsTheChanges() {
    Start();
    // RunDialog returns nothing, so the dialog's result is carried out through `end`.
    const int result = [&] {
      int end = 0;
      RunDialog([&](CDisplayOptionsDlg& dialog) {
        dialog.FlagBox(CDisplayOptionsDlg::kMogisLine)->click();
        dialog.PointsList()->setCurrentIndex(0);
        // Goes through the dialog's own OK handling; returning Accepted alone would bypass it.
        dialog.accept();
        end = dialog.result();
        return end;
      });
      return end;
    }();
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(Settings().show_mogi, 1);
    QCOMPARE(Settings().num_pts_in_plot_index, 0);
    // Mogi's line is the principal chart's second data set; envelopes have 10 points.
    const CChart2D& chart = Views().front()->scene().PrincipalChart();
    QCOMPARE(chart.Data(ChartLayer::Main).SetCount(), 2);
    QCOMPARE(chart.Data(ChartLayer::Main).PointCount(), 11);
  }

  void restoreDefaultsOfTheCurrentMode_data() {
    QTest::addColumn<bool>("grayscale");
    QTest::newRow("colour") << false;
    QTest::newRow("grayscale") << true;
  }
  // The settings start from Changed(), so a field that the button skipped keeps a value that
  // differs from its default.
  void restoreDefaultsOfTheCurrentMode() {
    QFETCH(bool, grayscale);
    DisplaySettings settings = Changed();
    settings.grayscale = grayscale;
    int applied = 0;
    CDisplayOptionsDlg dialog(settings, [&applied] { ++applied; });
    dialog.findChild<QPushButton*>(QStringLiteral("restoreDefaultsButton"))->click();
    // Many controls are reset, yet the change is reported once, not once per control.
    QCOMPARE(applied, 1);

    const DisplaySettings defaults;
    const DisplaySettings changed = Changed();
    QCOMPARE(settings.hbcolor, grayscale ? changed.hbcolor : defaults.hbcolor);
    QCOMPARE(settings.mccolor, grayscale ? changed.mccolor : defaults.mccolor);
    QCOMPARE(settings.hbcolor_gray, grayscale ? defaults.hbcolor_gray : changed.hbcolor_gray);
    QCOMPARE(settings.mccolor_gray, grayscale ? defaults.mccolor_gray : changed.mccolor_gray);
    QCOMPARE(dialog.HoekBrownPicker()->Colour(), FromColorRef(grayscale ? defaults.hbcolor_gray : defaults.hbcolor));
    QCOMPARE(dialog.MohrCoulombPicker()->Colour(), FromColorRef(grayscale ? defaults.mccolor_gray : defaults.mccolor));
    QCOMPARE(settings.line_width, 1);
    QCOMPARE(settings.axes_line_width, 1);
    QCOMPARE(settings.num_decimal_places, -1);
    QCOMPARE(settings.num_pts_in_plot_index, 3);
    QCOMPARE(settings.font_point_size, 8);
    QVERIFY(settings.chart_font == defaults.chart_font);
    // The order has to follow the Flag enumeration, because the loop below turns the index into a
    // Flag.
    const int flags[] = {settings.grid_overlay, settings.crop, settings.project_data, settings.bounding_box,
                         settings.show_title, settings.show_mogi, settings.show_icons};
    const int expected[] = {1, 1, 1, 0, 1, 0, 1};
    for (int f = 0; f < CDisplayOptionsDlg::kFlagCount; ++f) {
      QCOMPARE(flags[f], expected[f]);
      QCOMPARE(dialog.FlagBox(Flag(f))->isChecked(), expected[f] != 0);
    }
    QCOMPARE(dialog.LineWidthList()->currentIndex(), 0);
    QCOMPARE(dialog.AxesLineWidthList()->currentIndex(), 0);
    QCOMPARE(dialog.DecimalPlacesList()->currentText(), QStringLiteral("Default"));
    QCOMPARE(dialog.PointsList()->currentText(), QStringLiteral("100"));
    QCOMPARE(dialog.FontEdit()->text(), QStringLiteral(" Arial, 8 pt"));
  }

  void grayscaleShowsAndChangesTheGrayPair() {
    DisplaySettings settings;
    settings.grayscale = true;
    // The empty callback shows that the dialog also works when nobody listens for changes.
    CDisplayOptionsDlg dialog(settings, {});
    QCOMPARE(dialog.HoekBrownPicker()->Colour(), QColor(Qt::black));
    QCOMPARE(dialog.MohrCoulombPicker()->Colour(), QColor(128, 128, 128));
    dialog.HoekBrownPicker()->SetChooser(Answer(kOrange));
    dialog.HoekBrownPicker()->click();
    QCOMPARE(settings.hbcolor_gray, kOrange);
    QCOMPARE(settings.hbcolor, DisplaySettings().hbcolor);
    QCOMPARE(settings.mccolor_gray, DisplaySettings().mccolor_gray);
    // A chooser left with Cancel changes nothing.
    dialog.HoekBrownPicker()->SetChooser([](QWidget*, const QColor&) { return std::optional<QColor>(); });
    dialog.HoekBrownPicker()->click();
    QCOMPARE(settings.hbcolor_gray, kOrange);
  }

  void valuesOutsideTheListsAreLeftAlone() {
    DisplaySettings settings;
    settings.line_width = 25;
    settings.axes_line_width = 0;
    settings.num_decimal_places = 9;
    settings.num_pts_in_plot_index = 6;
    CDisplayOptionsDlg dialog(settings, {});
    // Index -1 is Qt's "nothing selected", which is how a list shows a value it has no item for.
    for (QComboBox* list : {dialog.LineWidthList(), dialog.AxesLineWidthList(), dialog.DecimalPlacesList(),
                            dialog.PointsList()})
      QCOMPARE(list->currentIndex(), -1);
    // Changing one control must store that field alone; writing back the unselected lists would
    // destroy the four values checked below.
    dialog.FlagBox(CDisplayOptionsDlg::kBoundingBox)->click();
    QCOMPARE(settings.bounding_box, 1);
    QCOMPARE(settings.line_width, 25);
    QCOMPARE(settings.axes_line_width, 0);
    QCOMPARE(settings.num_decimal_places, 9);
    QCOMPARE(settings.num_pts_in_plot_index, 6);
    // Picking an item stores it.
    dialog.AxesLineWidthList()->setCurrentIndex(19);
    // Item n holds width n + 1, so index 19 stores 20.
    QCOMPARE(settings.axes_line_width, 20);
  }

  void fontDescription_data() {
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("text");
    QTest::newRow("default") << "Arial" << 8 << 400 << false << " Arial, 8 pt";
    QTest::newRow("weight 700, italic") << "Arial" << 10 << 700 << true << " Arial, 10 pt, Bold, Italic";
    // 699 against 700 pins the limit from which a weight is described as Bold.
    QTest::newRow("weight 699") << "Arial" << 10 << 699 << false << " Arial, 10 pt";
    QTest::newRow("weight 900") << "Liberation Serif" << 12 << 900 << false << " Liberation Serif, 12 pt, Bold";
  }
  void fontDescription() {
    QFETCH(QString, face);
    QFETCH(int, points);
    QFETCH(int, weight);
    QFETCH(bool, italic);
    QFETCH(QString, text);
    ChartFontRecord font;
    font.SetFaceName(face.toStdString());
    font.weight = weight;
    font.italic = italic ? 1 : 0;
    QCOMPARE(CDisplayOptionsDlg::FontDescription(font, points), text);
  }

  void fontChooser() {
    DisplaySettings settings;
    int applied = 0;
    CDisplayOptionsDlg dialog(settings, [&applied] { ++applied; });
    QFont offered;
    // Records the font it is offered and returns no font, which stands for Cancel; applied must
    // stay 0.
    dialog.SetFontChooser([&offered](QWidget*, const QFont& initial) {
      offered = initial;
      return std::optional<QFont>();
    });
    dialog.findChild<QPushButton*>(QStringLiteral("fontButton"))->click();
    QCOMPARE(offered.family(), QStringLiteral("Arial"));
    QCOMPARE(offered.pointSize(), 8);
    QCOMPARE(applied, 0);

    dialog.SetFontChooser([](QWidget*, const QFont&) {
      QFont font(QStringLiteral("Liberation Serif"));
      font.setPointSizeF(12.96);
      font.setWeight(QFont::Bold);
      font.setItalic(true);
      return std::optional<QFont>(font);
    });
    dialog.findChild<QPushButton*>(QStringLiteral("fontButton"))->click();
    QCOMPARE(applied, 1);
    QCOMPARE(QString::fromStdString(settings.chart_font.FaceName()), QStringLiteral("Liberation Serif"));
    // 129.6 tenths of a point round to 130, whole points 13.
    QCOMPARE(settings.font_point_size, 13);
    QCOMPARE(settings.chart_font.weight, 700);
    QCOMPARE(int(settings.chart_font.italic), 1);
    QVERIFY(settings.chart_font.height < 0);
    QCOMPARE(dialog.FontEdit()->text(), QStringLiteral(" Liberation Serif, 13 pt, Bold, Italic"));
  }

  void grayscaleIsForTheRunOnly() {
    CMainFrame* frame = Start();
    QAction* gray = frame->action(ID_GRAYSCALE);
    QVERIFY(gray->isCheckable());
    QVERIFY(!gray->isChecked());
    gray->trigger();
    QVERIFY(Settings().grayscale);
    QVERIFY(gray->isChecked());
    for (const CTessaraView* view : Views()) QCOMPARE(Envelope(view).lineColor, QColor(Qt::black));
    gray->trigger();
    QVERIFY(!gray->isChecked());
    QCOMPARE(Envelope(Views().front()).lineColor, QColor(Qt::red));
    // Left on when the run ends, so the restart has something to forget.
    gray->trigger();
    // Both commands need no document.
    frame->CloseDocument(frame->activeChild());
    QTRY_VERIFY(frame->childFrames().isEmpty());
    frame->UpdateCommandStates();
    QVERIFY(frame->action(ID_DISPLAY_OPTIONS)->isEnabled());
    QVERIFY(gray->isEnabled());
    // Never stored: the next run starts in colour.
    app_.reset();
    // Finding a neighbouring setting proves that the settings were written, so the missing name
    // below is not due to an empty store.
    QVERIFY(store_->StoredNames().contains(QStringLiteral("hbcolor_gray")));
    QVERIFY(!store_->StoredNames().contains(QStringLiteral("grayscale")));
    Start();
    QVERIFY(!Settings().grayscale);
    QVERIFY(!Frame()->action(ID_GRAYSCALE)->isChecked());
  }

  // The tests' switches: checkable, shown in every view at once, needing no
  // document, and remembered for the next run under their own names.
  void labSwitchesAreRemembered_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("principal");  // the chart that shows what the switch turns on
    QTest::addColumn<bool>("onAtFirst");
    QTest::newRow("lab data") << int(ID_SHOW_LAB_DATA) << "show_lab_data" << true << true;
    QTest::newRow("Mohr circles") << int(ID_SHOW_MOHR_CIRCLES) << "show_mohr_circles" << false << false;
  }
  void labSwitchesAreRemembered() {
    QFETCH(int, id);
    QFETCH(QString, name);
    QFETCH(bool, principal);
    QFETCH(bool, onAtFirst);
    CMainFrame* frame = Start();
    frame->NewWindow(frame->activeChild());
    CTessaraDoc& doc = *Views().front()->scene().document();
    // Pairs of sig3 and sig1, put straight into the model; the views learn of them through
    // UpdateAllViews.
    doc.model().SetLabData({{0, 92}, {5, 141}, {10, 178}});
    doc.UpdateAllViews(UpdateHint::ResetAxes);
    const auto marked = [principal](const CTessaraView* view) {
      const CPlotScene& scene = view->scene();
      return !(principal ? scene.PrincipalChart() : scene.ShearChart()).Data(ChartLayer::Marks).IsEmpty();
    };
    QAction* action = frame->action(id);
    QVERIFY(action->isCheckable());
    QCOMPARE(action->isChecked(), onAtFirst);
    for (const CTessaraView* view : Views()) QCOMPARE(marked(view), onAtFirst);
    action->trigger();
    QCOMPARE(action->isChecked(), !onAtFirst);
    // Guards the loop below, which would pass without checking anything if there were no views.
    QCOMPARE(Views().size(), 2);
    for (const CTessaraView* view : Views()) QCOMPARE(marked(view), !onAtFirst);
    frame->CloseDocument(frame->activeChild());
    QTRY_VERIFY(frame->childFrames().isEmpty());
    frame->UpdateCommandStates();
    QVERIFY(action->isEnabled());
    // Ending the application writes the settings, so the store is read after this.
    app_.reset();
    QVERIFY(store_->StoredNames().contains(name));
    Start();
    QCOMPARE(Frame()->action(id)->isChecked(), !onAtFirst);
  }
};

// Supplies main() with a QApplication. The moc output is included below because the Q_OBJECT class
// is declared in this source and not in a header.
QTEST_MAIN(DisplayOptionsTest)
#include "DisplayOptionsTest.moc"
