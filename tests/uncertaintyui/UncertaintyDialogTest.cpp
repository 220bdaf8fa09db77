// SPDX-License-Identifier: GPL-3.0-or-later
// The uncertainty dialog offscreen: its starting distributions, a run to the
// end and its table, plots and texts (the same numbers as the core's run and
// as quarzel-cli's for the same seed), Cancel and closing during a run, the
// refusals, and what it remembers.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "document/CTessaraDoc.h"
#include "picture/CImageExporter.h"
#include "report/FormatResult.h"
#include "tests/AnsweringInteraction.h"
#include "uncertainty/ResultsCsv.h"
#include "uncertaintyui/CDistributionInputs.h"
#include "uncertaintyui/CUncertaintyDlg.h"
#include "uncertaintyui/CUncertaintyJob.h"
#include "uncertaintyui/CUncertaintyPlotWidget.h"
#include "uncertaintyui/CUncertaintyTableModel.h"

namespace {

// sigci 150, GSI 65, mi 32, D 0, Tunnels.
CHoekBrownModel Example(const char* name) {
  CTessaraDoc document;
  std::string error;
  if (!document.Load(std::string(QUARZEL_EXAMPLES_DIR "/") + name, error)) qFatal("%s", error.c_str());
  return document.model();
}

CHoekBrownModel GraniteTunnel() { return Example("granite-tunnel.qzl"); }

// Pixels of the image that are not white.
int InkOf(const QImage& image) {
  int ink = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ink += image.pixel(x, y) != qRgb(255, 255, 255);
  return ink;
}

QImage Drawn(const CUncertaintyDlg::PlotDrawFunction& draw, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  draw(painter, image.rect());
  return image;
}

}  // namespace

class UncertaintyDialogTest : public QObject {
  Q_OBJECT

 private:
  AnsweringInteraction interaction_;
  QStringList& messages_ = interaction_.messages;
  std::unique_ptr<CUncertaintyDlg> dialog_;

  CUncertaintyDlg& Open(const UncertaintyDialogState& state) {
    dialog_ = std::make_unique<CUncertaintyDlg>(GraniteTunnel(), QStringLiteral("granite-tunnel.qzl"), state, -1);
    dialog_->show();
    return *dialog_;
  }
  CUncertaintyDlg& OpenStarting() { return Open(StartingState(GraniteTunnel())); }

  // Runs and waits for the end; false when it did not start or end in time.
  bool RunToTheEnd(CUncertaintyDlg& dialog) {
    QSignalSpy ended(&dialog, &CUncertaintyDlg::runEnded);
    if (!dialog.StartRun()) return false;
    return ended.wait(60000);
  }

  QString FieldText(UncertainInput input, CDistributionInputs::Parameter p) const {
    return dialog_->Inputs()->Field(input, p)->text();
  }
  void SetField(UncertainInput input, CDistributionInputs::Parameter p, const QString& text) {
    QLineEdit* field = dialog_->Inputs()->Field(input, p);
    field->setText(text);
  }

 private slots:
  void init() {
    messages_.clear();
  }
  void cleanup() {
    dialog_.reset();
  }

  void startsFromTheAnalysisWithAnEngineersSpreads() {
    CUncertaintyDlg& dialog = OpenStarting();
    using P = CDistributionInputs;
    const struct {
      UncertainInput input;
      const char* kind;
      const char* mean;
      const char* sd;
    } rows[] = {
        {kInputSigci, "Normal", "150", "22.5"},
        {kInputGSI, "Normal", "65", "5"},
        {kInputMi, "Normal", "32", "3.2"},
        {kInputD, "Fixed", "0", ""},
    };
    for (const auto& row : rows) {
      QCOMPARE(dialog.Inputs()->KindBox(row.input)->currentText(), QString::fromLatin1(row.kind));
      QCOMPARE(FieldText(row.input, P::kMean), QString::fromLatin1(row.mean));
      QCOMPARE(FieldText(row.input, P::kSd), QString::fromLatin1(row.sd));
      // Only the kind's own parameters can be typed; the tool tip says why it starts so.
      const bool normal = row.input != kInputD;
      QCOMPARE(dialog.Inputs()->Field(row.input, P::kMean)->isEnabled(), normal);
      QCOMPARE(dialog.Inputs()->Field(row.input, P::kSd)->isEnabled(), normal);
      for (P::Parameter p : {P::kMinimum, P::kMode, P::kMaximum})
        QVERIFY(!dialog.Inputs()->Field(row.input, p)->isEnabled());
      QVERIFY(dialog.Inputs()->KindBox(row.input)->toolTip().startsWith(QStringLiteral("Starts ")));
    }
    QCOMPARE(dialog.SamplesBox()->value(), 10000);
    QCOMPARE(dialog.SeedEdit()->text(), QStringLiteral("1"));
    QCOMPARE(dialog.MethodBox()->currentText(), QStringLiteral("Monte Carlo"));
    QVERIFY(dialog.RunButton()->isEnabled());
    QVERIFY(!dialog.CancelButton()->isEnabled());
    QVERIFY(dialog.ShownOutcome() == nullptr);
    QCOMPARE(dialog.TableModel()->CellText(kOutputC, CUncertaintyTableModel::kMean), QString());
  }

  // At the size the dialog opens at, the results table shows every column
  // whole, before a run and after it: no sideways scrolling, and each column as
  // wide as its heading and its figures need.
  void tableShowsEveryColumnWhole_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("MPa") << QStringLiteral("granite-tunnel.qzl");
    QTest::newRow("ksf") << QStringLiteral("shale-slope.qzl");
  }
  void tableShowsEveryColumnWhole() {
    QFETCH(QString, file);
    const CHoekBrownModel analysis = Example(qPrintable(file));
    dialog_ = std::make_unique<CUncertaintyDlg>(analysis, file, StartingState(analysis), -1);
    CUncertaintyDlg& dialog = *dialog_;
    dialog.SamplesBox()->setValue(2000);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QSize opened = dialog.size();
    for (bool run : {false, true}) {
      if (run) QVERIFY(RunToTheEnd(dialog));
      QCoreApplication::processEvents();
      QCOMPARE(dialog.size(), opened);
      const QTableView* table = dialog.TableView();
      QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
      const QHeaderView* header = table->horizontalHeader();
      const QFontMetrics fm = table->fontMetrics();
      for (int column = 0; column < CUncertaintyTableModel::kColumns; ++column) {
        const QString heading = table->model()->headerData(column, Qt::Horizontal).toString();
        QVERIFY2(header->sectionSize(column) >= header->sectionSizeHint(column),
                 qPrintable(QStringLiteral("%1: %2 of %3 pixels")
                                .arg(heading)
                                .arg(header->sectionSize(column))
                                .arg(header->sectionSizeHint(column))));
        for (int row = 0; row < table->model()->rowCount(); ++row) {
          const QString figure = dialog.TableModel()->CellText(row, column);
          QVERIFY2(fm.horizontalAdvance(figure) + 4 <= header->sectionSize(column),
                   qPrintable(heading + QStringLiteral(": ") + figure));
        }
        QVERIFY(header->sectionViewportPosition(column) + header->sectionSize(column) <= table->viewport()->width());
      }
    }
  }

  // Another kind offers its own parameters, started from the mean and spread
  // already given, and the old ones come back with the old kind.
  void aKindShowsItsOwnParameters() {
    CUncertaintyDlg& dialog = OpenStarting();
    using P = CDistributionInputs;
    QComboBox* kind = dialog.Inputs()->KindBox(kInputGSI);
    kind->setCurrentIndex(static_cast<int>(DistributionKind::kUniform));
    QCOMPARE(FieldText(kInputGSI, P::kMinimum), QStringLiteral("55"));
    QCOMPARE(FieldText(kInputGSI, P::kMaximum), QStringLiteral("75"));
    QCOMPARE(FieldText(kInputGSI, P::kMean), QString());
    QVERIFY(!dialog.Inputs()->Field(kInputGSI, P::kMean)->isEnabled());
    kind->setCurrentIndex(static_cast<int>(DistributionKind::kTriangular));
    QCOMPARE(FieldText(kInputGSI, P::kMode), QStringLiteral("65"));
    kind->setCurrentIndex(static_cast<int>(DistributionKind::kNormal));
    QCOMPARE(FieldText(kInputGSI, P::kMean), QStringLiteral("65"));
    QCOMPARE(FieldText(kInputGSI, P::kSd), QStringLiteral("5"));
    // Two standard deviations either side, kept inside the valid range (mi 5 to 40).
    SetField(kInputMi, P::kSd, QStringLiteral("5"));
    dialog.Inputs()->KindBox(kInputMi)->setCurrentIndex(static_cast<int>(DistributionKind::kTruncatedNormal));
    QCOMPARE(FieldText(kInputMi, P::kMinimum), QStringLiteral("22"));
    QCOMPARE(FieldText(kInputMi, P::kMaximum), QStringLiteral("40"));
  }

  // The run ends on its own, and what the dialog shows is the core's run of
  // the same settings, to the last bit.
  void aRunShowsTheCoresResults() {
    UncertaintyDialogState state = StartingState(GraniteTunnel());
    state.samples = 800;
    state.seed = 7;
    CUncertaintyDlg& dialog = Open(state);
    QSignalSpy ended(&dialog, &CUncertaintyDlg::runEnded);
    QVERIFY(dialog.StartRun());
    QVERIFY(dialog.IsRunning());
    QVERIFY(!dialog.RunButton()->isEnabled());
    QVERIFY(dialog.CancelButton()->isEnabled());
    QVERIFY(!dialog.Inputs()->isEnabled());
    QVERIFY(!dialog.StartRun());  // one run at a time
    QVERIFY(ended.wait(60000));
    QVERIFY(!dialog.IsRunning());
    QVERIFY(dialog.RunButton()->isEnabled());
    const UncertaintyOutcome* shown = dialog.ShownOutcome();
    QVERIFY(shown);
    QCOMPARE(shown->status, RunStatus::kDone);
    QVERIFY(dialog.StatusLabel()->text().startsWith(QStringLiteral("800 samples, Monte Carlo, seed 7, in ")));

    const UncertaintySettings& settings = dialog.LastSettings();
    QCOMPARE(settings.samples, 800);
    QCOMPARE(settings.seed, std::uint64_t{7});
    QCOMPARE(settings.inputs[kInputSigci].sd, 22.5);
    QCOMPARE(settings.inputs[kInputD].kind, DistributionKind::kFixed);
    QCOMPARE(settings.bandPoints, CUncertaintyDlg::kBandPoints);
    UncertaintyResult core;
    std::string error;
    QCOMPARE(RunUncertainty(GraniteTunnel(), settings, core, error), RunStatus::kDone);
    QCOMPARE(dialog.CsvText(), ResultsCsvText(core, "MPa"));
    QCOMPARE(dialog.TableText(), ResultsTableText(core, "MPa"));
    for (int o = 0; o < kOutputCount; ++o) {
      const Summary& s = core.summaries[static_cast<std::size_t>(o)];
      QCOMPARE(dialog.TableModel()->CellText(o, CUncertaintyTableModel::kP5),
               QString::fromStdString(FormatResult(o == kOutputS ? "%.4f" : o == kOutputPhi ? "%.2f"
                                                   : o == kOutputEm ? "%.2f" : o == kOutputSig3max ? "%.4f"
                                                                                                   : "%.3f",
                                                   s.p5, -1)));
    }
    QCOMPARE(dialog.TableModel()->headerData(kOutputC, Qt::Vertical).toString(), QStringLiteral("c (MPa)"));
    QCOMPARE(shown->result.band.principal.p50, core.band.principal.p50);
    QCOMPARE(shown->correlations[kOutputC], RankCorrelations(core, kOutputC));
    QVERIFY(shown->tornadoes[kOutputC].bars.size() == 3u);

    // Copy puts the table on the clipboard as it is.
    dialog.CopyTable();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromStdString(ResultsTableText(core, "MPa")));

    // Every page draws its plot, at any size; the chosen output follows the table.
    for (int page = 0; page < CUncertaintyDlg::kPlotPages; ++page)
      for (QSize size : {QSize(640, 420), QSize(300, 500)})
        QVERIFY(InkOf(Drawn(dialog.PlotDrawer(static_cast<CUncertaintyDlg::PlotPage>(page)), size)) > 2000);
    QVERIFY(dialog.HistogramPlot().HasOutput());
    QCOMPARE(dialog.HistogramPlot().Chart().Axis(ChartAxisId::X).Title(), QStringLiteral("Cohesion c (MPa)"));
    dialog.TableView()->selectRow(kOutputPhi);
    QCOMPARE(dialog.Output(), kOutputPhi);
    QCOMPARE(dialog.HistogramPlot().Chart().Axis(ChartAxisId::X).Title(),
             QStringLiteral("Friction angle phi (degrees)"));
    QCOMPARE(dialog.TornadoPlot().Chart().Axis(ChartAxisId::X).Title(),
             QStringLiteral("Friction angle phi (degrees)"));
  }

  // Cancel stops a long run soon (on one thread a million samples and their
  // band take seconds); the dialog shows what it showed before.
  void cancelStopsARunMidway() {
    UncertaintyDialogState state = StartingState(GraniteTunnel());
    state.samples = kMaxSamples;
    CUncertaintyDlg& dialog = Open(state);
    dialog.SetRunThreads(1);
    QSignalSpy ended(&dialog, &CUncertaintyDlg::runEnded);
    QVERIFY(dialog.StartRun());
    // The event loop runs on while the samples are drawn: the progress moves.
    QTRY_VERIFY_WITH_TIMEOUT(dialog.ProgressBar()->value() > 0, 30000);
    dialog.CancelRun();
    QVERIFY(ended.wait(30000));
    QCOMPARE(dialog.StatusLabel()->text(), QStringLiteral("Cancelled."));
    QVERIFY(dialog.ShownOutcome() == nullptr);
    QVERIFY(dialog.RunButton()->isEnabled());
    QVERIFY(dialog.Inputs()->isEnabled());
    QVERIFY(messages_.isEmpty());
  }

  // Run and Cancel are pressed with the mouse, so each is disabled while it
  // has the focus, which Qt then passes on, to the results table among
  // others. The output chosen stays the one the user chose.
  void pressingRunOrCancelKeepsTheChosenOutput() {
    UncertaintyDialogState state = StartingState(GraniteTunnel());
    state.samples = kMaxSamples;
    CUncertaintyDlg& dialog = Open(state);
    dialog.SetRunThreads(1);
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.SetOutput(kOutputC);
    QSignalSpy ended(&dialog, &CUncertaintyDlg::runEnded);

    dialog.RunButton()->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(dialog.RunButton(), Qt::LeftButton);
    QVERIFY(dialog.IsRunning());
    QCOMPARE(dialog.Output(), kOutputC);
    QTRY_VERIFY_WITH_TIMEOUT(dialog.ProgressBar()->value() > 0, 30000);
    dialog.CancelButton()->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
    QVERIFY(ended.wait(30000));
    QCOMPARE(dialog.Output(), kOutputC);
  }

  // Closing during a run cancels it; the job goes by itself once its thread ends.
  void closingDuringARunCancelsIt() {
    UncertaintyDialogState state = StartingState(GraniteTunnel());
    state.samples = kMaxSamples;
    CUncertaintyDlg& dialog = Open(state);
    dialog.SetRunThreads(1);
    QVERIFY(dialog.StartRun());
    QTRY_VERIFY_WITH_TIMEOUT(dialog.ProgressBar()->value() > 0, 30000);
    dialog.reject();
    QVERIFY(!dialog.IsRunning());
    dialog_.reset();
    QTRY_VERIFY_WITH_TIMEOUT(QCoreApplication::instance()->findChildren<CUncertaintyJob*>().isEmpty(), 30000);
  }

  void fieldsThatDoNotReadAreRefusedWithAReason_data() {
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("parameter");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("letters") << int(kInputGSI) << int(CDistributionInputs::kSd) << "abc"
                             << "GSI: the standard deviation \"abc\" is not a number.";
    QTest::newRow("decimal comma") << int(kInputSigci) << int(CDistributionInputs::kMean) << "150,5"
                                   << "sigci: the mean \"150,5\" is not a number.";
    QTest::newRow("negative spread") << int(kInputMi) << int(CDistributionInputs::kSd) << "-1"
                                     << "mi: the standard deviation must be greater than 0 (not -1).";
    QTest::newRow("mean out of range") << int(kInputGSI) << int(CDistributionInputs::kMean) << "120"
                                       << "GSI: the mean 120 is outside its valid range (5 to 100).";
  }
  void fieldsThatDoNotReadAreRefusedWithAReason() {
    QFETCH(int, input);
    QFETCH(int, parameter);
    QFETCH(QString, text);
    QFETCH(QString, message);
    CUncertaintyDlg& dialog = OpenStarting();
    SetField(static_cast<UncertainInput>(input), static_cast<CDistributionInputs::Parameter>(parameter), text);
    QVERIFY(!dialog.StartRun());
    QVERIFY(!dialog.IsRunning());
    QCOMPARE(messages_, QStringList{message});
  }

  void aSeedMustBeAWholeNumber() {
    CUncertaintyDlg& dialog = OpenStarting();
    for (const char* seed : {"x", "-1", " ", "9223372036854775808", "+5"}) {
      messages_.clear();
      dialog.SeedEdit()->setText(QString::fromLatin1(seed));
      QVERIFY2(!dialog.StartRun(), seed);
      QCOMPARE(messages_.size(), 1);
      QVERIFY2(messages_.first().startsWith(QStringLiteral("Seed: ")), qPrintable(messages_.first()));
    }
  }

  // quarzel-cli with the dialog's starting spreads and the same seed prints
  // the dialog's table and writes its CSV, byte for byte.
  void theCommandLineGivesTheDialogsTable() {
    UncertaintyDialogState state = StartingState(GraniteTunnel());
    state.samples = 3000;
    state.seed = 42;
    CUncertaintyDlg& dialog = Open(state);
    QVERIFY(RunToTheEnd(dialog));
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("results.csv"));
    QProcess cli;
    cli.start(QStringLiteral(QUARZEL_CLI),
              {QStringLiteral("uncertainty"), QStringLiteral(QUARZEL_EXAMPLES_DIR "/granite-tunnel.qzl"),
               QStringLiteral("--sigci"), QStringLiteral("normal:22.5"), QStringLiteral("--gsi"),
               QStringLiteral("normal:5"), QStringLiteral("--mi"), QStringLiteral("normal:3.2"),
               QStringLiteral("--samples"), QStringLiteral("3000"), QStringLiteral("--seed"), QStringLiteral("42"),
               QStringLiteral("--out"), csv});
    QVERIFY(cli.waitForFinished(60000));
    QCOMPARE(cli.exitCode(), 0);
    QCOMPARE(cli.readAllStandardOutput().toStdString(), dialog.TableText());
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().toStdString(), dialog.CsvText());
  }

  void exportWritesTheCsvOrSaysWhyNot() {
    UncertaintyDialogState state = StartingState(GraniteTunnel());
    state.samples = 300;
    CUncertaintyDlg& dialog = Open(state);
    QVERIFY(RunToTheEnd(dialog));
    QTemporaryDir dir;
    QString chosen = dir.filePath(QStringLiteral("out.csv"));
    QString proposed;
    interaction_.SetSaveFileChooser([&](QWidget*, const QString&, const QString& offer, const QString&) {
      proposed = offer;
      return chosen;
    });
    dialog.ExportCsv();
    QCOMPARE(proposed, QStringLiteral("granite-tunnel-uncertainty.csv"));
    QFile file(chosen);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().toStdString(), dialog.CsvText());
    QVERIFY(messages_.isEmpty());
    // A folder is no file to replace.
    chosen = dir.path();
    dialog.ExportCsv();
    QCOMPARE(messages_.size(), 1);
    QVERIFY2(messages_.first().startsWith(QStringLiteral("Cannot write ")), qPrintable(messages_.first()));
  }

  // Export Plot writes the page shown at its size on screen, in the format
  // the file's extension names.
  void exportPlotWritesThePageShown() {
    UncertaintyDialogState state = StartingState(GraniteTunnel());
    state.samples = 300;
    CUncertaintyDlg& dialog = Open(state);
    QVERIFY(RunToTheEnd(dialog));
    dialog.ShowPlotPage(CUncertaintyDlg::kTornadoPage);
    const PictureSource picture = dialog.ShownPlotPicture();
    QCOMPARE(picture.size, dialog.PlotWidget(CUncertaintyDlg::kTornadoPage)->size());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tornado.png"));
    QVERIFY(CImageExporter::ExportTo(&dialog, path, picture));
    const QImage written(path);
    QCOMPARE(written.size(), picture.size * picture.pixelRatio);
    // Something is drawn: not every pixel has the colour of the first.
    bool drawn = false;
    for (int y = 0; y < written.height() && !drawn; y += 4)
      for (int x = 0; x < written.width() && !drawn; x += 4) drawn = written.pixel(x, y) != written.pixel(0, 0);
    QVERIFY(drawn);
    QVERIFY(messages_.isEmpty());
  }

  // What the dialog holds goes back to the caller; brought to a changed
  // analysis, untouched inputs follow it and changed ones stay.
  void itsStateIsRememberedAndFollowsTheAnalysis() {
    CUncertaintyDlg& dialog = OpenStarting();
    SetField(kInputGSI, CDistributionInputs::kSd, QStringLiteral("7.5"));
    dialog.SamplesBox()->setValue(2500);
    dialog.SeedEdit()->setText(QStringLiteral("99"));
    dialog.MethodBox()->setCurrentIndex(1);
    dialog.SetOutput(kOutputPhi);
    dialog.ShowPlotPage(CUncertaintyDlg::kTornadoPage);
    const UncertaintyDialogState kept = dialog.State();
    QCOMPARE(kept.inputs[kInputGSI].sd, 7.5);
    QCOMPARE(kept.samples, 2500);
    QCOMPARE(kept.seed, std::uint64_t{99});
    QCOMPARE(kept.method, SamplingMethod::kLatinHypercube);
    QCOMPARE(kept.output, kOutputPhi);
    QCOMPARE(kept.plotPage, int(CUncertaintyDlg::kTornadoPage));

    CHoekBrownModel changed = GraniteTunnel();
    changed.SetInputs(120, 28, 55, 0);
    changed.SetApplication(kTunnels, 0, 0.027, 400);
    const UncertaintyDialogState restored = RestoredState(kept, changed);
    QCOMPARE(restored.inputs[kInputSigci].mean, 120.0);  // untouched: the new start
    QCOMPARE(restored.inputs[kInputSigci].sd, 18.0);
    QCOMPARE(restored.inputs[kInputGSI].mean, 55.0);  // the mean follows, the changed SD stays
    QCOMPARE(restored.inputs[kInputGSI].sd, 7.5);
    QCOMPARE(restored.samples, 2500);
    Open(restored);
    QCOMPARE(dialog_->SeedEdit()->text(), QStringLiteral("99"));
    QCOMPARE(dialog_->PlotTabs()->currentIndex(), int(CUncertaintyDlg::kTornadoPage));
    QCOMPARE(dialog_->Output(), kOutputPhi);
  }
};

QTEST_MAIN(UncertaintyDialogTest)
#include "UncertaintyDialogTest.moc"
