// SPDX-License-Identifier: GPL-3.0-or-later
// The plot view's outputs: the clipboard picture, the image file and the
// workbook, each drawn or gathered from a copy of what the view shows while the
// scene on the screen stays untouched.
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "tests/plot/PlotViewFixture.h"
#include "commands/CommandIds.h"
#include "plot/CWorkbookExport.h"
#include "plot/ScenePicture.h"
#include "tests/AnsweringInteraction.h"

namespace {

// The scene on the screen drawn straight into an image: what the view shows.
QImage OnScreen(CTessaraView& view) {
  QImage image(view.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  view.scene().Draw(painter);
  return image;
}

QImage ClipboardImage() { return QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32); }

// What a spreadsheet reader finds in the workbook, one fact a line.
QStringList WorkbookFacts(const QString& path) {
  QProcess dump;
  dump.start(QStringLiteral(QUARZEL_PYTHON), {QStringLiteral(QUARZEL_XLSX_DUMP), path});
  if (!dump.waitForFinished(60000) || dump.exitCode() != 0) return {QString::fromLocal8Bit(dump.readAllStandardError())};
  return QString::fromUtf8(dump.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

QStringList Starting(const QStringList& lines, const QString& prefix) {
  QStringList found;
  for (const QString& line : lines)
    if (line.startsWith(prefix)) found << line;
  return found;
}

}  // namespace

class ViewOutputsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(dir_.isValid()); }

  void init() { interaction_.Reset(); }

  void outputCommandsAreAlwaysEnabled() {
    PlotViewFixture f;
    for (int id : {ID_EDIT_COPY, ID_EXPORT_IMAGE, ID_EXCEL, ID_COPY_DATA}) QVERIFY(f.view->IsCommandEnabled(id));
    f.view->scene().ToggleLockAxes();
    for (int id : {ID_EDIT_COPY, ID_EXPORT_IMAGE, ID_EXCEL}) QVERIFY(f.view->IsCommandEnabled(id));
  }

  // Copy gives the view at its size: both charts side by side, or the one
  // chart shown at the full width, pixel for pixel what the screen shows.
  void copyIsTheViewAtItsSize_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QSize>("size");
    QTest::newRow("both charts") << int(ID_PLOT_BOTH) << QSize(1000, 600);
    QTest::newRow("principal only") << int(ID_PLOT_PRINCIPAL) << QSize(641, 400);
    QTest::newRow("normal-shear only") << int(ID_PLOT_NORMAL_SHEAR) << QSize(800, 500);
  }
  void copyIsTheViewAtItsSize() {
    QFETCH(int, command);
    QFETCH(QSize, size);
    PlotViewFixture f(size.width(), size.height());
    f.view->ExecuteCommand(command);
    const CPlotScene& scene = f.view->scene();
    if (command == ID_PLOT_PRINCIPAL) QCOMPARE(scene.PrincipalChart().Geometry(), QRect(QPoint(0, 0), size));
    if (command == ID_PLOT_NORMAL_SHEAR) QCOMPARE(scene.ShearChart().Geometry(), QRect(QPoint(0, 0), size));
    QGuiApplication::clipboard()->clear();
    QVERIFY(f.view->ExecuteCommand(ID_EDIT_COPY));
    const QImage copied = ClipboardImage();
    QCOMPARE(copied.size(), size);
    QVERIFY(copied == OnScreen(*f.view));
    QVERIFY(messages_.isEmpty());
  }

  // A copy of the scene keeps what the screen shows when a fresh layout would
  // not: axes locked through a change of the model, a zoom, the sampler's
  // line and readout. Drawing it leaves the scene on the screen as it was.
  void pictureKeepsTheViewsStateAndLeavesItAlone() {
    PlotViewFixture f(900, 560);
    CPlotScene& scene = f.view->scene();
    scene.ZoomIn();
    scene.StressSamplerCommand();
    QVERIFY(scene.Press(QPointF(150, 300)));
    scene.Release(QPointF(180, 300));
    scene.ToggleLockAxes();
    f.doc.model().SetInputs(60, 70, 20, 0.3);
    f.doc.model().SetApplication(0, 0, 0.026, 50);
    f.doc.UpdateAllViews(UpdateHint::KeepAxes);
    const QImage screen = OnScreen(*f.view);
    const double yMax = scene.PrincipalChart().AxisMax(ChartAxisId::Y);
    const QStringList readout = scene.Sampler().ReadoutLines(CStressSampler::Which::Principal);
    QVERIFY(!readout.isEmpty());

    const PictureSource picture = f.view->Picture();
    QCOMPARE(picture.size, QSize(900, 560));
    QVERIFY(RenderPicture(picture) == screen);
    // Drawn twice, the copy gives the same picture.
    QVERIFY(RenderPicture(picture) == screen);
    QCOMPARE(scene.PrincipalChart().AxisMax(ChartAxisId::Y), yMax);
    QCOMPARE(scene.Sampler().ReadoutLines(CStressSampler::Which::Principal), readout);
    QCOMPARE(scene.Size(), QSize(900, 560));
    QVERIFY(OnScreen(*f.view) == screen);
  }

  void exportImageWritesTheViewAtItsSize() {
    PlotViewFixture f(700, 450);
    // The size asked for: the view's, as offered first.
    interaction_.SetDialogRunner([](QDialog&) { return int(QDialog::Accepted); });
    answer_ = dir_.filePath("view.png");
    QVERIFY(f.view->ExecuteCommand(ID_EXPORT_IMAGE));
    QVERIFY(messages_.isEmpty());
    QImageReader reader(answer_);
    QCOMPARE(reader.size(), QSize(700, 450));
    QVERIFY(reader.read().convertToFormat(QImage::Format_RGB32) == OnScreen(*f.view));
    // Not offered: refused out loud.
    answer_ = dir_.filePath("view.tif");
    f.view->ExportImage();
    QCOMPARE(messages_.size(), 1);
    QVERIFY(messages_[0].contains("The formats offered are JPEG (*.jpg)"));
    QVERIFY(!QFile::exists(answer_));
  }

  void workbookNameComesFromTheDocument_data() {
    QTest::addColumn<QString>("documentFile");
    QTest::addColumn<QString>("expected");
    QTest::newRow("new document") << "Quarzel1" << QDir::current().filePath("Quarzel1.xlsx");
    QTest::newRow("file") << "/data/rock/sandstone-lab.qzl" << "/data/rock/sandstone-lab.xlsx";
    QTest::newRow("dots in the name") << "/data/a.b.qzl" << "/data/a.b.xlsx";
    QTest::newRow("nothing") << "" << QDir::current().filePath("Quarzel.xlsx");
  }
  void workbookNameComesFromTheDocument() {
    QFETCH(QString, documentFile);
    QFETCH(QString, expected);
    QCOMPARE(CWorkbookExport::DefaultPath(documentFile), expected);
  }

  // The view's plots and overlay choose the tables and charts; the workbook is
  // opened with the desktop's program.
  void excelWritesTheViewsWorkbookAndOpensIt_data() {
    QTest::addColumn<int>("plot");
    QTest::addColumn<bool>("mohrCoulomb");
    QTest::addColumn<QStringList>("charts");
    QTest::newRow("both with the line") << int(ID_PLOT_BOTH) << true
                                        << QStringList{"title Lab Data", "title Principal Stresses",
                                                       "title Normal Stress vs. Shear Stress"};
    QTest::newRow("principal only") << int(ID_PLOT_PRINCIPAL) << false
                                    << QStringList{"title Lab Data", "title Principal Stresses"};
  }
  void excelWritesTheViewsWorkbookAndOpensIt() {
    QFETCH(int, plot);
    QFETCH(bool, mohrCoulomb);
    QFETCH(QStringList, charts);
    PlotViewFixture f;
    std::string error;
    QVERIFY(f.doc.Load(QUARZEL_EXAMPLES_DIR "/sandstone-lab.qzl", error));
    f.doc.UpdateAllViews(UpdateHint::ResetAxes);
    f.view->ExecuteCommand(plot);
    if (mohrCoulomb) f.view->ExecuteCommand(ID_MOHR_COULOMB);
    // A folder that exists: one that does not is never proposed.
    const QString documentFile = dir_.filePath(QStringLiteral("sandstone-lab.qzl"));
    f.view->SetDocumentFileSource([documentFile] { return documentFile; });
    answer_ = dir_.filePath(QString("book-%1.xlsx").arg(plot));
    QVERIFY(f.view->ExecuteCommand(ID_EXCEL));
    QCOMPARE(Proposed(), dir_.filePath(QStringLiteral("sandstone-lab.xlsx")));
    QVERIFY(messages_.isEmpty());
    QCOMPARE(opened_, QList<QUrl>{QUrl::fromLocalFile(answer_)});
    const QStringList facts = WorkbookFacts(answer_);
    QCOMPARE(Starting(facts, "title "), charts);
    QCOMPARE(Starting(facts, "series ").size(), 1 + (charts.size() - 1) * (mohrCoulomb ? 2 : 1));
    QVERIFY(facts.contains("cell B2 s Hoek Brown Classification"));
  }

  // When nothing opens the workbook, the user is told where it is.
  void unopenedWorkbookSaysWhereItIs() {
    PlotViewFixture f;
    opens_ = false;
    answer_ = dir_.filePath("unopened.xlsx");
    f.view->ExportData(true);
    QVERIFY(QFile::exists(answer_));
    QCOMPARE(messages_.size(), 1);
    QVERIFY2(messages_[0].contains(QDir::toNativeSeparators(answer_)), qPrintable(messages_[0]));
  }

  void failedWorkbookKeepsTheOldFileAndSaysWhy() {
    PlotViewFixture f;
    answer_ = dir_.filePath("taken.xlsx");
    QVERIFY(QDir().mkpath(answer_));
    f.view->ExportData(true);
    QCOMPARE(messages_.size(), 1);
    QVERIFY2(messages_[0].contains("Is a directory"), qPrintable(messages_[0]));
    QVERIFY(opened_.isEmpty());
    QVERIFY(QFileInfo(answer_).isDir());
  }

  // Cancel, and an application the report does not know, write nothing; the
  // unknown application does not even ask.
  void nothingToWrite() {
    PlotViewFixture f;
    f.view->ExportData(true);
    QCOMPARE(Proposed(), QDir::current().filePath("Quarzel.xlsx"));
    QVERIFY(messages_.isEmpty());
    QVERIFY(opened_.isEmpty());
    interaction_.saveRequests.clear();
    f.doc.model().SetApplication(7, 5.0, 0.026, 50);
    answer_ = dir_.filePath("unknown.xlsx");
    f.view->ExportData(true);
    QVERIFY(interaction_.saveRequests.isEmpty());
    QVERIFY(!QFile::exists(answer_));
    QVERIFY(messages_.isEmpty());
  }

 private:
  QTemporaryDir dir_;
  AnsweringInteraction interaction_;
  QString& answer_ = interaction_.saveAnswer;
  QStringList& messages_ = interaction_.messages;
  QList<QUrl>& opened_ = interaction_.opened;
  bool& opens_ = interaction_.opens;
  // The path the last save dialog proposed; empty when none was asked.
  QString Proposed() const {
    return interaction_.saveRequests.isEmpty() ? QString() : interaction_.saveRequests.last().proposed;
  }
};

QTEST_MAIN(ViewOutputsTest)
#include "ViewOutputsTest.moc"
