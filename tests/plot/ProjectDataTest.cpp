// SPDX-License-Identifier: GPL-3.0-or-later
// The project title, the project-data box (texts, numbers, position) and the graph
// icons with their grey copies.
#include "tests/plot/PlotViewFixture.h"

#include "plot/CGraphIcons.h"
#include "plot/CProjectDataPainter.h"
#include "plot/TitleText.h"

#include <QPainter>
#include <QTest>

namespace {

// Collects what the painter needs from a fixture. Model, settings and charts are held as pointers
// into the fixture, so it must outlive the scene. Title, flags and width are read at the call, so
// settings, title and plot mode have to be set before it.
CProjectDataPainter::Scene SceneOf(PlotViewFixture& f) {
  CProjectDataPainter::Scene scene;
  scene.model = &f.doc.model();
  scene.title = f.doc.title();
  scene.settings = &f.settings;
  scene.principal = &f.view->scene().PrincipalChart();
  scene.shear = &f.view->scene().ShearChart();
  scene.flags = f.view->scene().Flags();
  scene.viewWidth = f.view->width();
  return scene;
}

// Keeps the order of the lines, so an index here is the same line as in layout.lines.
QStringList Texts(const CProjectDataPainter::Layout& layout) {
  QStringList texts;
  for (const auto& line : layout.lines) texts << line.text;
  return texts;
}

}  // namespace

// Each test creates its own PlotViewFixture where it needs one, so changed settings and titles
// don't carry over to the next.
class ProjectDataTest : public QObject {
  Q_OBJECT

 private slots:
  void defaultAnalysisLines() {
    PlotViewFixture f;
    const CProjectDataPainter::Layout layout = CProjectDataPainter::ComputeLayout(SceneOf(f));
    // The whole text for an untouched fixture. Other tests pick lines out of this list by index,
    // so a line added here moves theirs too.
    QCOMPARE(Texts(layout), (QStringList{
                                "Hoek-Brown Classification",
                                "intact uniaxial compressive strength = 30 MPa",
                                "GSI = 50    mi = 10    Disturbance factor = 0",
                                "Hoek-Brown Criterion",
                                "mb = 1.677    s = 0.0039    a = 0.506",
                                "Mohr-Coulomb Fit",
                                "cohesion = 1.494 MPa    friction angle = 30.52 deg",
                                "Rock Mass Parameters",
                                "tensile strength = -0.069 MPa",
                                "uniaxial compressive strength = 1.807 MPa",
                                "global strength = 5.230 MPa",
                                "modulus of deformation = 5477.23 MPa",
                            }));
    const int cy = layout.lineHeight;
    // Every heading but the first has a third of a line above it, in whole pixels. With a line
    // height of 15 the gap is 5, and the headings stand at 45, 95, 130 and 165.
    const int g = cy / 3;
    const int tops[] = {3 * cy,         4 * cy,          5 * cy,          6 * cy + g,      7 * cy + g,      8 * cy + 2 * g,
                        9 * cy + 2 * g, 10 * cy + 3 * g, 11 * cy + 3 * g, 12 * cy + 3 * g, 13 * cy + 3 * g, 14 * cy + 3 * g};
    for (int i = 0; i < 12; ++i) {
      QCOMPARE(layout.lines[static_cast<size_t>(i)].top, tops[i]);
      // The same indices at which the gap count in tops goes up, apart from the first.
      QCOMPARE(layout.lines[static_cast<size_t>(i)].heading, i == 0 || i == 3 || i == 5 || i == 7);
    }
    QCOMPARE(layout.box.top(), 3 * cy);
    // Twelve lines and three gaps of a third make thirteen line heights. At 15 pixels the last
    // line starts at 225 and ends at 240, which is 45 + 195.
    QCOMPARE(layout.box.height(), 13 * cy);
  }

  void decimalPlaces_data() {
    QTest::addColumn<int>("dp");
    QTest::addColumn<QString>("constants");
    QTest::addColumn<QString>("cohesion");
    // The setting applies to mb, a and the cohesion, but s is so small that it keeps its own
    // digits.
    QTest::newRow("2") << 2 << "mb = 1.68    s = 0.0039    a = 0.51"
                       << "cohesion = 1.49 MPa    friction angle = 30.52 deg";
    // Even with no decimal places s is written as 0.004, since rounding it like the others would
    // show 0.
    QTest::newRow("0") << 0 << "mb = 2    s = 0.004    a = 1" << "cohesion = 1 MPa    friction angle = 31 deg";
  }
  void decimalPlaces() {
    QFETCH(int, dp);
    QFETCH(QString, constants);
    QFETCH(QString, cohesion);
    PlotViewFixture f;
    // Set before the layout is computed, as the layout reads the settings through the scene's
    // pointer.
    f.settings.num_decimal_places = dp;
    const QStringList texts = Texts(CProjectDataPainter::ComputeLayout(SceneOf(f)));
    QCOMPARE(texts[4], constants);
    QCOMPARE(texts[6], cohesion);
    // The inputs keep their own form.
    QCOMPARE(texts[2], QStringLiteral("GSI = 50    mi = 10    Disturbance factor = 0"));
  }

  void whatIsDrawn_data() {
    QTest::addColumn<bool>("data");
    QTest::addColumn<bool>("showTitle");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("box");
    QTest::addColumn<bool>("titleDrawn");
    QTest::newRow("both") << true << true << "Slope 4" << true << true;
    // An empty title counts as none, even with the title switched on.
    QTest::newRow("box without title") << true << true << "" << true << false;
    QTest::newRow("title only") << false << true << "Slope 4" << false << true;
    QTest::newRow("nothing") << false << false << "Slope 4" << false << false;
    QTest::newRow("title switched off") << true << false << "Slope 4" << true << false;
  }
  void whatIsDrawn() {
    QFETCH(bool, data);
    QFETCH(bool, showTitle);
    QFETCH(QString, title);
    QFETCH(bool, box);
    QFETCH(bool, titleDrawn);
    PlotViewFixture f;
    f.settings.project_data = data;
    f.settings.show_title = showTitle;
    // The icons are switched off so that a changed pixel can only come from the box or the title.
    f.settings.show_icons = 0;
    f.doc.setTitle(title.toStdString());
    const CProjectDataPainter::Layout layout = CProjectDataPainter::ComputeLayout(SceneOf(f));
    QCOMPARE(layout.drawBox, box);
    QCOMPARE(layout.drawTitle, titleDrawn);
    // Drawn on a transparent picture: pixels change only where something is drawn.
    QImage image(f.view->size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so without the fill the search for touched ones would
    // mean nothing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    f.view->scene().DrawProjectData(painter);
    // The painter has to be finished before the image is read.
    painter.end();
    bool touched = false;
    for (int y = 0; y < image.height() && !touched; ++y)
      for (int x = 0; x < image.width() && !touched; ++x) touched = qAlpha(image.pixel(x, y)) != 0;
    // The picture only tells whether anything was drawn; which of the two it was is settled by the
    // layout checks above.
    QCOMPARE(touched, box || titleDrawn);
  }

  void titleCentred() {
    PlotViewFixture f;
    f.doc.setTitle("Open pit, bench 12");
    const CProjectDataPainter::Layout layout = CProjectDataPainter::ComputeLayout(SceneOf(f));
    QVERIFY(layout.drawTitle);
    const int h = layout.titleRect.height();
    // The space above the title is as high as the title itself.
    QCOMPARE(layout.titleRect.top(), h);
    // QRect::right() is the last column inside the rectangle, hence the 1: the rectangle reaches
    // to the view's right edge.
    QCOMPARE(layout.titleRect.right(), f.view->width() - 1);
    QVERIFY(std::abs((layout.titleRect.left() + f.view->width() / 2) - f.view->width()) <= layout.titleRect.width());
  }

  // Titles from files of older programs are in Windows-1252; the plot shows them as
  // such, and UTF-8 as UTF-8.
  void titleBytesAsShown_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("ASCII") << QByteArray("Open pit, bench 12") << QStringLiteral("Open pit, bench 12");
    // A hex escape runs on as long as hex digits follow. It ends here because h is not one; a
    // letter from a to f or a digit after it would need a split literal.
    QTest::newRow("UTF-8") << QByteArray("M\xC3\xBChlbach \xE2\x80\x93 45\xC2\xB0")
                           << QStringLiteral("M\u00FChlbach \u2013 45\u00B0");
    // The byte FC cannot occur in UTF-8, so the title is read as Windows-1252, where 96 is the en
    // dash.
    QTest::newRow("Windows-1252") << QByteArray("M\xFChlbach \x96 45\xB0")
                                  << QStringLiteral("M\u00FChlbach \u2013 45\u00B0");
    QTest::newRow("Windows-1252 0x80-0x9F") << QByteArray("\x80\x85\x8A\x91\x92\x99\x9F")
                                            << QStringLiteral("\u20AC\u2026\u0160\u2018\u2019\u2122\u0178");
    // The five bytes without a character in Windows-1252 become the code points of the same value,
    // so no byte is lost or turned into a question mark.
    QTest::newRow("undefined in Windows-1252") << QByteArray("a\x81\x8D\x8F\x90\x9Dz")
                                               << QStringLiteral("a\u0081\u008D\u008F\u0090\u009Dz");
    // A lead byte with nothing after it is not valid UTF-8, so it is shown as the single character
    // C3.
    QTest::newRow("UTF-8 cut short") << QByteArray("Gneiss \xC3") << QStringLiteral("Gneiss \u00C3");
    // One bad byte decides for the whole title: the valid pair in front of it is then also read as
    // two separate characters.
    QTest::newRow("UTF-8 with one stray byte") << QByteArray("\xC3\xBC \xFC") << QStringLiteral("\u00C3\u00BC \u00FC");
    // Two bytes for a character that fits in one are invalid UTF-8, so a decoder that accepts them
    // would wrongly show a slash here.
    QTest::newRow("overlong UTF-8") << QByteArray("\xC0\xAF") << QStringLiteral("\u00C0\u00AF");
    QTest::newRow("empty") << QByteArray() << QString();
  }
  void titleBytesAsShown() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    // First the conversion alone, then the way through document and layout.
    QCOMPARE(TitleText(bytes.toStdString()), shown);
    PlotViewFixture f;
    f.doc.setTitle(bytes.toStdString());
    const CProjectDataPainter::Layout layout = CProjectDataPainter::ComputeLayout(SceneOf(f));
    QCOMPARE(layout.drawTitle, !bytes.isEmpty());
    if (layout.drawTitle) QCOMPARE(layout.title, shown);
    // The conversion is for display only; the document must give back the very bytes it was given.
    QCOMPARE(QByteArray::fromStdString(f.doc.title()), bytes);
  }

  void boxPlacement_data() {
    QTest::addColumn<int>("mode");  // 0 both, 1 principal, 2 shear alone
    QTest::newRow("both") << 0;
    QTest::newRow("principal") << 1;
    QTest::newRow("shear alone") << 2;
  }
  void boxPlacement() {
    QFETCH(int, mode);
    PlotViewFixture f;
    // Mode 0 leaves the view as the fixture sets it up, with both charts.
    if (mode == 1) f.view->scene().PlotPrincipalOnly();
    if (mode == 2) f.view->scene().PlotNormalShearOnly();
    const CProjectDataPainter::Layout layout = CProjectDataPainter::ComputeLayout(SceneOf(f));
    const int W = f.view->width();
    if (mode == 2) {
      // Not centred: 20 pixels right of the origin of the normal-shear chart.
      const QPointF origin = *f.view->scene().ShearChart().DataToPixel(0, 0);
      QCOMPARE(layout.box.left(), int(std::floor(origin.x())) + 20);
    } else {
      // The box is centred in the right 60 percent of the view. At a width of 1000 a box of 300
      // starts at 400 + (600 - 300) / 2 = 550. The integer divisions are done in this order so
      // that odd widths round alike.
      const int band = W - W * 4 / 10;
      QCOMPARE(layout.box.left(), W * 4 / 10 + (band - layout.box.width()) / 2);
    }
  }

  void wideBoxStartsAtLeftEdge() {
    PlotViewFixture f(220, 600);
    const CProjectDataPainter::Layout layout = CProjectDataPainter::ComputeLayout(SceneOf(f));
    // Makes sure that the box really is wider than the view; otherwise the next check would not
    // test the clamp. The left edge wins, so the lines lose their ends and not their beginnings.
    QVERIFY(layout.box.width() > 220);
    QCOMPARE(layout.box.left(), 0);
  }

  void boxPushedInFromRightEdge() {
    PlotViewFixture f(400, 600);
    const CProjectDataPainter::Layout layout = CProjectDataPainter::ComputeLayout(SceneOf(f));
    // The case needs a box wider than the right 60 percent, 240 pixels, but narrower than the
    // view. Centred, a box of 300 would start at 160 - 30 = 130 and end at 429, so it has to move
    // left by 30.
    QVERIFY(layout.box.width() < 400 && layout.box.width() > 240);
    QCOMPARE(layout.box.right(), 399);
  }

  void iconsStandAtAxisEnd() {
    PlotViewFixture f;
    for (const CChart2D* chart : {&f.view->scene().PrincipalChart(), &f.view->scene().ShearChart()}) {
      QPoint at;
      // The return value is checked first, since the position is only filled in through the
      // reference.
      QVERIFY(CProjectDataPainter::IconPosition(*chart, at));
      const QPointF end = *chart->DataToPixel(chart->AxisMax(ChartAxisId::X), 0.0);
      QCOMPARE(at.x() + 48, int(std::floor(end.x())));
      // The icon is 48 pixels high, so 58 leaves 10 pixels between its lower edge and the axis;
      // its right side is flush with the axis end.
      QCOMPARE(at.y() + 58, int(std::floor(end.y())));
    }
  }

  void greyIconsTurnBlueBlack() {
    const CGraphIcons& icons = CGraphIcons::Instance();
    for (int colour : {int(CGraphIcons::kPrincipal), int(CGraphIcons::kShear)}) {
      const QImage& c = icons.Icon(colour);
      // A grey copy has the index of its coloured icon plus 2, so the order of the icon constants
      // matters.
      const QImage& g = icons.Icon(colour + 2);
      QCOMPARE(c.size(), QSize(48, 48));
      QCOMPARE(g.size(), QSize(48, 48));
      int blue = 0;
      int clear = 0;
      for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
          const QRgb p = c.pixel(x, y);
          if (qAlpha(p) == 0) ++clear;
          // Full blue must become opaque black, and a pixel with no more blue than red must stay
          // as it is, which includes the transparent ones. Bluish pixels in between, such as
          // blended edges, are not compared.
          if (p == qRgba(0, 0, 255, 255)) {
            ++blue;
            QCOMPARE(g.pixel(x, y), qRgba(0, 0, 0, 255));
          } else if (qBlue(p) <= qRed(p)) {
            QCOMPARE(g.pixel(x, y), p);  // everything else is the same picture
          }
        }
      // Keeps the loop from passing on an empty icon, where no pixel would have been compared with
      // black.
      QVERIFY(blue > 20);
      QVERIFY(clear > 48 * 48 / 3);  // a transparent background
    }
  }

  void grayscaleDrawsGreyIcons() {
    PlotViewFixture f;
    f.settings.project_data = 0;
    f.settings.show_title = 0;
    QImage colour(f.view->size(), QImage::Format_RGB32), grey(f.view->size(), QImage::Format_RGB32);
    for (QImage* image : {&colour, &grey}) {
      // The same scene is drawn twice, and the setting is switched for each image just before.
      f.settings.grayscale = image == &grey;
      image->fill(Qt::white);
      // Lives for one pass only, so drawing has ended on both images before their pixels are
      // counted.
      QPainter painter(image);
      f.view->scene().DrawGraphIcons(painter);
    }
    auto countBlue = [](const QImage& image) {
      int n = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == qRgb(0, 0, 255);
      return n;
    };
    // Two icons with more than 20 full-blue pixels each, as greyIconsTurnBlueBlack requires, give
    // more than 40.
    QVERIFY(countBlue(colour) > 40);
    QCOMPARE(countBlue(grey), 0);
    f.settings.show_icons = 0;
    QImage none(f.view->size(), QImage::Format_RGB32);
    none.fill(Qt::white);
    QPainter painter(&none);
    f.view->scene().DrawGraphIcons(painter);
    painter.end();
    QCOMPARE(countBlue(none), 0);
  }
};

QTEST_MAIN(ProjectDataTest)
#include "ProjectDataTest.moc"
