// SPDX-License-Identifier: GPL-3.0-or-later
// Analyses compared in one picture: envelopes of their own styles on shared
// axes, the table, unit systems, the palette in grayscale, and a window that
// follows its documents and copies and exports what it shows.
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <set>
#include <vector>

#include "compare/CCompareCanvas.h"
#include "compare/CCompareScene.h"
#include "compare/CCompareWindow.h"
#include "compare/ComparePicture.h"
#include "document/CTessaraDoc.h"
#include "document/DocumentFile.h"
#include "picture/PictureFile.h"
#include "report/ResultFormats.h"
#include "settings/DisplaySettings.h"
#include "tests/QtTestSupport.h"

namespace {

std::shared_ptr<CTessaraDoc> Analysis(int units, double sigci, double GSI, double mi, const char* title) {
  auto doc = std::make_shared<CTessaraDoc>();
  CHoekBrownModel& m = doc->model();
  m.SetUnits(units);
  m.SetInputs(sigci, mi, GSI, 0);
  int application = 0;
  double sig3max = 0, gamma = 0, H = 0;
  m.GetApplication(application, sig3max, gamma, H);
  m.SetApplication(0, m.GetSig3max(), gamma, H);
  doc->setTitle(title);
  return doc;
}

// The least and greatest coordinates of one data set.
struct SetExtents {
  double xMin = 1e300, xMax = -1e300, yMin = 1e300, yMax = -1e300;
};
SetExtents ExtentsOf(const CChartData& data, int set) {
  SetExtents e;
  for (int i = 0; i < data.PointCount(); ++i) {
    if (!data.IsSet(set, i)) continue;
    e.xMin = std::min(e.xMin, data.X(set, i));
    e.xMax = std::max(e.xMax, data.X(set, i));
    e.yMin = std::min(e.yMin, data.Y(set, i));
    e.yMax = std::max(e.yMax, data.Y(set, i));
  }
  return e;
}

QImage Render(CCompareScene& scene, const QSize& size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::magenta);
  QPainter painter(&image);
  scene.Layout(size, 96);
  scene.Draw(painter);
  return image;
}

}  // namespace

class CompareTest : public QObject {
  Q_OBJECT

 private slots:
  void twoAnalysesOnSharedAxes() {
    DisplaySettings settings;
    CCompareScene scene(&settings);
    const auto weak = Analysis(0, 30, 40, 10, "Weak");
    const auto strong = Analysis(0, 120, 75, 25, "Strong");
    scene.SetAnalyses({{weak, QStringLiteral("weak.qzl")}, {strong, QStringLiteral("strong.qzl")}});
    scene.Layout(QSize(1200, 800), 96);

    for (const CChart2D* chart : {&scene.PrincipalChart(), &scene.ShearChart()}) {
      const CChartData& data = chart->Data(ChartLayer::Main);
      QCOMPARE(data.SetCount(), 2);
      QCOMPARE(data.PointCount(), settings.PointCount());
      QVERIFY(data.Style(0).lineColor != data.Style(1).lineColor);
      QVERIFY(data.Style(0).pattern != data.Style(1).pattern);
      // One pair of axes holds both envelopes whole, from the lower tensile strength.
      for (int set = 0; set < 2; ++set) {
        const SetExtents e = ExtentsOf(data, set);
        QVERIFY(e.xMin >= chart->AxisMin(ChartAxisId::X) - 1e-12);
        QVERIFY(e.xMax <= chart->AxisMax(ChartAxisId::X));
        QVERIFY(e.yMax <= chart->AxisMax(ChartAxisId::Y));
      }
      QCOMPARE(chart->AxisMin(ChartAxisId::Y), 0.0);
      QCOMPARE(chart->AxisMin(ChartAxisId::X), std::min(weak->model().GetSigt(), strong->model().GetSigt()));
    }
    // The strong rock's envelope reaches its own sig3max.
    QCOMPARE(ExtentsOf(scene.PrincipalChart().Data(ChartLayer::Main), 1).xMax, strong->model().GetSig3max());

    // The table: one row each, titled, with the side bar's values.
    QCOMPARE(int(scene.Rows().size()), 2);
    QCOMPARE(scene.Rows()[0].legend, QStringLiteral("Weak"));
    ReportValues v;
    GatherReportValues(strong->model(), settings.PointCount(), v);
    QCOMPARE(scene.Rows()[1].values.mb, v.mb);
    QCOMPARE(scene.Rows()[1].values.c, v.c);
    QCOMPARE(scene.Rows()[1].values.Em, v.Em);

    // Both charts and the table are drawn, in the envelopes' own colours.
    const QImage image = Render(scene, QSize(1200, 800));
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y) & 0xFFFFFF);
    QVERIFY(colours.count(scene.Rows()[0].style.color.rgb() & 0xFFFFFF));
    QVERIFY(colours.count(scene.Rows()[1].style.color.rgb() & 0xFFFFFF));
    QVERIFY(!colours.count(0xFF00FF));  // the whole picture is painted over the fill
  }

  void otherUnitSystemsAreConverted() {
    DisplaySettings settings;
    CCompareScene scene(&settings);
    const auto mpa = Analysis(0, 100, 60, 10, "In MPa");
    // The same rock in ksf: sigci 100 MPa in ksf.
    const double ksfPerMPa = 20.88543427;
    const auto ksf = Analysis(1, 100 * ksfPerMPa, 60, 10, "");
    scene.SetAnalyses({{mpa, QStringLiteral("a.qzl")}, {ksf, QStringLiteral("b.qzl")}});
    QCOMPARE(scene.Units(), 0);
    QCOMPARE(scene.Rows()[1].legend, QStringLiteral("b.qzl (from ksf)"));
    QCOMPARE(scene.Rows()[1].values.stressUnit, std::string("MPa"));
    QVERIFY_NEAR(scene.Rows()[1].values.c, scene.Rows()[0].values.c, 1e-9 * scene.Rows()[0].values.c);
    QVERIFY_NEAR(scene.Rows()[1].values.Em, scene.Rows()[0].values.Em, 1e-9 * scene.Rows()[0].values.Em);
    QCOMPARE(scene.Rows()[1].values.phi, scene.Rows()[0].values.phi);
    const SetExtents a = ExtentsOf(scene.PrincipalChart().Data(ChartLayer::Main), 0);
    const SetExtents b = ExtentsOf(scene.PrincipalChart().Data(ChartLayer::Main), 1);
    QVERIFY_NEAR(b.yMax, a.yMax, 1e-9 * a.yMax);
    QVERIFY_NEAR(b.xMax, a.xMax, 1e-9 * a.xMax);
  }

  // Two analyses with the default title are told apart by their names (the
  // untitled names of two new ones); the inputs come before the results, in the
  // side bar's format.
  void tableNamesFilesAndShowsInputs_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("sigci");
    QTest::addColumn<double>("GSI");
    QTest::addColumn<double>("mi");
    QTest::addColumn<int>("application");
    QTest::addColumn<QStringList>("inputs");
    QTest::newRow("general") << "Quarzel1" << 30.0 << 50.0 << 10.0 << 0
                             << QStringList{"30", "50", "10", "0", "General"};
    QTest::newRow("tunnel, every digit typed") << "Quarzel2" << 12.345678901234 << 55.5 << 7.25 << 1
                                               << QStringList{"12.345678901234", "55.5", "7.25", "0", "Tunnels"};
  }
  void tableNamesFilesAndShowsInputs() {
    QFETCH(QString, name);
    QFETCH(double, sigci);
    QFETCH(double, GSI);
    QFETCH(double, mi);
    QFETCH(int, application);
    QFETCH(QStringList, inputs);
    DisplaySettings settings;
    CCompareScene scene(&settings);
    const auto other = std::make_shared<CTessaraDoc>();
    const auto doc = Analysis(0, sigci, GSI, mi, kDefaultProjectTitle);
    if (application != 0) doc->model().SetApplication(application, doc->model().GetSig3max(), 0.027, 100);
    scene.SetAnalyses({{other, QStringLiteral("Quarzel0")}, {doc, name}});

    QCOMPARE(scene.TableHeader(), (QStringList{"Analysis", "File", "sigci (MPa)", "GSI", "mi", "D", "Application", "mb",
                                               "s", "a", "c (MPa)", "phi (deg)", "sigcm (MPa)", "Em (MPa)"}));
    const QStringList cells = scene.TableCells(scene.Rows()[1]);
    QCOMPARE(cells.size(), scene.TableHeader().size());
    QCOMPARE(cells.mid(0, 2), (QStringList{QString::fromLatin1(kDefaultProjectTitle), name}));
    QCOMPARE(cells.mid(2, 5), inputs);
    ReportValues v;
    GatherReportValues(doc->model(), settings.PointCount(), v);
    QCOMPARE(cells[7], QString::fromStdString(FormatShownResult(Result::kMb, v.mb, settings.num_decimal_places)));
    QCOMPARE(cells[13], QString::fromStdString(FormatShownResult(Result::kEm, v.Em, settings.num_decimal_places)));
    // The same title, told apart by the file.
    const QStringList first = scene.TableCells(scene.Rows()[0]);
    QCOMPARE(first[0], cells[0]);
    QCOMPARE(first[1], QStringLiteral("Quarzel0"));
    QVERIFY(!Render(scene, QSize(1200, 800)).isNull());
  }

  void paletteReadsInGrayscale() {
    // The first eight differ pairwise in grey level or in pattern, and each
    // from the next in both.
    for (int i = 0; i < kComparisonStyles; ++i) {
      const ComparisonStyle a = ComparisonStyleOf(i, true);
      QCOMPARE(a.color.red(), a.color.green());
      QCOMPARE(a.color.red(), qGray(ComparisonStyleOf(i, false).color.rgb()));
      QVERIFY(a.color.red() <= 185);  // dark enough to read on white
      for (int j = i + 1; j < kComparisonStyles; ++j) {
        const ComparisonStyle b = ComparisonStyleOf(j, true);
        const bool lighter = std::abs(a.color.red() - b.color.red()) >= 30;
        QVERIFY2(lighter || a.pattern != b.pattern, qPrintable(QStringLiteral("%1 and %2").arg(i).arg(j)));
        if (j == i + 1) QVERIFY(lighter && a.pattern != b.pattern);
      }
    }
    // Later analyses take the styles again, wider.
    QCOMPARE(ComparisonStyleOf(kComparisonStyles, false).color, ComparisonStyleOf(0, false).color);
    QVERIFY(ComparisonStyleOf(kComparisonStyles, false).width > ComparisonStyleOf(0, false).width);

    DisplaySettings settings;
    settings.grayscale = true;
    CCompareScene scene(&settings);
    scene.SetAnalyses({{Analysis(0, 30, 50, 10, "A"), QString()}, {Analysis(0, 60, 50, 10, "B"), QString()}});
    const QColor c = scene.PrincipalChart().Data(ChartLayer::Main).Style(1).lineColor;
    QVERIFY(c.red() == c.green() && c.green() == c.blue());
  }

  void noAnalysesAndTinySizes() {
    DisplaySettings settings;
    CCompareScene scene(&settings);
    QVERIFY(!Render(scene, QSize(400, 300)).isNull());
    scene.SetAnalyses({{Analysis(0, 30, 50, 10, "A"), QString()}});
    for (const QSize& size : {QSize(1, 1), QSize(16, 16), QSize(5000, 40)}) Render(scene, size);
  }

  void tableWithoutRoomForEveryRowSaysSo() {
    DisplaySettings settings;
    CCompareScene scene(&settings);
    std::vector<ComparedAnalysis> analyses;
    for (int i = 0; i < 13; ++i) analyses.push_back({Analysis(0, 30 + i, 50, 10, "A"), QString()});
    scene.SetAnalyses(analyses);
    // Thirteen rows do not fit in 40 % of 600 pixels: whole rows, then a line for the rest.
    scene.Layout(QSize(1000, 600), 96);
    QVERIFY(scene.ShownRows() > 0 && scene.ShownRows() < 13);
    QVERIFY(!Render(scene, QSize(1000, 600)).isNull());
    // A tall picture shows them all.
    scene.Layout(QSize(1000, 1600), 96);
    QCOMPARE(scene.ShownRows(), 13);
  }

  void windowFollowsItsDocuments() {
    DisplaySettings settings;
    const auto a = Analysis(0, 30, 50, 10, "A");
    const auto b = Analysis(0, 60, 50, 10, "B");
    auto window = std::make_unique<CCompareWindow>(&settings);
    window->resize(900, 600);
    window->SetAnalyses({{a, QString()}, {b, QString()}});
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QImage before = window->canvas()->grab().toImage();

    // What the window copies and exports is the picture it shows.
    const PictureSource picture = ComparePicture(window->scene());
    QCOMPARE(picture.size, window->canvas()->size());
    QCOMPARE(RenderPicture(picture).convertToFormat(QImage::Format_RGB32), before.convertToFormat(QImage::Format_RGB32));
    QTemporaryDir files;
    for (const char* suffix : {"png", "svg", "pdf"}) {
      QString error;
      const QString path = files.filePath(QStringLiteral("compare.") + QLatin1String(suffix));
      QVERIFY2(WritePictureFile(path, picture, error), qPrintable(error));
      QVERIFY(QFileInfo(path).size() > 0);
    }
    window->CopyButton()->click();
    QCOMPARE(QApplication::clipboard()->image().size(), window->canvas()->size());
    const double mbBefore = window->scene().Rows()[1].values.mb;

    // A change told to the document's observers draws the comparison again.
    b->model().SetInputs(60, 10, 80, 0);
    b->UpdateAllViews(UpdateHint::KeepAxes);
    b->UpdateAllViews(UpdateHint::KeepAxes);
    QTRY_VERIFY(window->scene().Rows()[1].values.mb != mbBefore);
    QTRY_VERIFY(window->canvas()->grab().toImage() != before);

    // A new list: the documents it no longer shows are not observed.
    window->SetAnalyses({{a, QString()}});
    QCOMPARE(int(window->scene().Rows().size()), 1);
    b->model().SetInputs(60, 10, 20, 0);
    b->UpdateAllViews(UpdateHint::KeepAxes);
    QCoreApplication::processEvents();
    QCOMPARE(int(window->scene().Rows().size()), 1);

    // The window shares its documents: one may go elsewhere while shown.
    std::weak_ptr<CTessaraDoc> kept = a;
    window->SetAnalyses({{std::make_shared<CTessaraDoc>(), QStringLiteral("x")}});
    window.reset();
    QVERIFY(!kept.expired());
  }
};

QTEST_MAIN(CompareTest)
#include "CompareTest.moc"
