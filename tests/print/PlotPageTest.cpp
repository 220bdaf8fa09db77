// SPDX-License-Identifier: GPL-3.0-or-later
// The printed page of a plot: painted into a picture standing for the printer,
// into a PDF printer and into a PDF made in memory. The content sits where the
// page geometry puts it, nothing is drawn in the margins, and the view on the
// screen is left exactly as it was.
#include "tests/plot/PlotViewFixture.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include "pagesetup/CPrinterSettings.h"
#include "pagesetup/PageLayout.h"
#include "plot/ColorRef.h"
#include "print/PdfPage.h"
#include "print/PrintPlotPage.h"
#include "tests/print/PdfFacts.h"

namespace {

// Letter turned to landscape with the margins of "Landscape - Default".
PageLayout LandscapeLetter() {
  PageLayout layout;
  layout.width = 11;
  layout.height = 8.5;
  layout.portrait = 0;
  layout.left = 1.0;
  layout.top = 0.5;
  layout.right = 0.5;
  layout.bottom = 0.5;
  return layout;
}

// A picture of the printable area of a printer of `dpi` dots per inch.
QImage PrinterPage(const PageLayout& layout, int dpi) {
  QImage page(qRound((layout.width - 2 * layout.minMarginX) * dpi), qRound((layout.height - 2 * layout.minMarginY) * dpi),
              QImage::Format_RGB32);
  page.setDotsPerMeterX(qRound(dpi / 0.0254));
  page.setDotsPerMeterY(qRound(dpi / 0.0254));
  page.fill(Qt::white);
  return page;
}

int CountPixels(const QImage& image, const QRect& rect, const std::function<bool(QRgb)>& test) {
  int count = 0;
  const QRect inside = rect.intersected(image.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x) count += test(image.pixel(x, y)) ? 1 : 0;
  return count;
}

bool NotWhite(QRgb pixel) { return (pixel & 0xFFFFFFu) != 0xFFFFFFu; }
bool Reddish(QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) < 120 && qBlue(pixel) < 120; }

// A rectangle of logical units (screen pixels) on the printer: scale, then the viewport's origin.
QRect OnPrinter(const PixelRect& r, const PrintPageGeometry& page) {
  const double sx = static_cast<double>(page.viewport.width) / page.windowWidth;
  const double sy = static_cast<double>(page.viewport.height) / page.windowHeight;
  return QRect(qRound(page.viewport.x + r.x * sx), qRound(page.viewport.y + r.y * sy), qRound(r.width * sx),
               qRound(r.height * sy));
}

}  // namespace

class PlotPageTest : public QObject {
  Q_OBJECT

 private slots:
  void pageContentInsideTheMargins() {
    PlotViewFixture f(1000, 600);
    const QRect viewGeometry = f.view->geometry();
    const QRect viewPrincipal = f.view->scene().PrincipalChart().Geometry();
    const double viewTop = f.view->scene().PrincipalChart().AxisMax(ChartAxisId::Y);
    bool repainted = false;
    f.view->scene().SetRepaintRequest([&repainted] { repainted = true; });

    const PageLayout layout = LandscapeLetter();
    QImage image = PrinterPage(layout, 192);
    PrintPageGeometry page;
    {
      QPainter painter(&image);
      page = PrintPlotPage(painter, f.view->scene(), layout, 96, 96);
    }
    // 9.5 x 7.5 inches inside the margins.
    QCOMPARE(page.windowWidth, 912);
    QCOMPARE(page.windowHeight, 720);
    QCOMPARE(page.viewport.x, 192);
    QCOMPARE(page.viewport.y, 96);
    QCOMPARE(page.viewport.width, 1824);
    QCOMPARE(page.viewport.height, 1440);
    QCOMPARE(page.pointCountOverride, 200);
    QCOMPARE(page.principal.width, 364);

    const QRect inside(page.viewport.x, page.viewport.y, page.viewport.width, page.viewport.height);
    QCOMPARE(CountPixels(image, QRect(0, 0, image.width(), inside.top()), NotWhite), 0);
    QCOMPARE(CountPixels(image, QRect(0, inside.bottom() + 1, image.width(), image.height()), NotWhite), 0);
    QCOMPARE(CountPixels(image, QRect(0, 0, inside.left(), image.height()), NotWhite), 0);
    QCOMPARE(CountPixels(image, QRect(inside.right() + 1, 0, image.width(), image.height()), NotWhite), 0);
    // Both envelopes, in their own chart rectangles.
    QVERIFY(CountPixels(image, OnPrinter(page.principal, page), Reddish) > 200);
    QVERIFY(CountPixels(image, OnPrinter(page.shear, page), Reddish) > 200);

    // The view did not move, resize, replot or ask to be painted.
    QCOMPARE(f.view->geometry(), viewGeometry);
    QCOMPARE(f.view->scene().Size(), viewGeometry.size());
    QCOMPARE(f.view->scene().PrincipalChart().Geometry(), viewPrincipal);
    QCOMPARE(f.view->scene().PrincipalChart().AxisMax(ChartAxisId::Y), viewTop);
    QCOMPARE(f.view->scene().PrincipalChart().Data(ChartLayer::Main).PointCount(), 101);
    QVERIFY(!repainted);
  }

  void unprintableBorderMovesThePage() {
    PlotViewFixture f;
    PageLayout layout = LandscapeLetter();
    layout.minMarginX = 0.25;
    layout.minMarginY = 0.25;
    QImage image = PrinterPage(layout, 96);
    QPainter painter(&image);
    const PrintPageGeometry page = PrintPlotPage(painter, f.view->scene(), layout, 96, 96);
    // The printer's origin is already 0.25 in from the paper's edge.
    QCOMPARE(page.viewport.x, 72);
    QCOMPARE(page.viewport.y, 24);
    QCOMPARE(page.pointCountOverride, -1);
    painter.end();
    QCOMPARE(CountPixels(image, QRect(0, 0, 72, image.height()), NotWhite), 0);
    QVERIFY(CountPixels(image, QRect(72, 24, 912, 720), NotWhite) > 0);
  }

  void noPrintableAreaPaintsNothing() {
    PlotViewFixture f;
    PageLayout layout = LandscapeLetter();
    layout.left = 6;
    layout.right = 5;
    QImage image = PrinterPage(layout, 96);
    QPainter painter(&image);
    QVERIFY(PrintPlotPage(painter, f.view->scene(), layout, 96, 96).IsEmpty());
    painter.end();
    QCOMPARE(CountPixels(image, image.rect(), NotWhite), 0);
  }

  void printsOnePdfPage() {
    PlotViewFixture f;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    CPrinterSettings::UsePdfOutput(printer, QLocale(QLocale::English, QLocale::UnitedStates));
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setOutputFileName(path);
    {
      QPainter painter(&printer);
      const PrintPageGeometry page = PrintPlotPage(painter, f.view->scene(), LandscapeLetter(), 96, 96);
      QCOMPARE(page.viewport.width, 9.5 * printer.resolution());
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    QVERIFY(pdf.startsWith("%PDF-"));
    QCOMPARE(PdfPageCount(pdf), 1);
    QCOMPARE(PdfMediaBox(pdf), QSize(792, 612));
  }

  void pdfPageInMemory() {
    PlotViewFixture f;
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Inch);
    PageLayout layout;  // portrait, 1 in all round
    layout.width = 210 / 25.4;
    layout.height = 297 / 25.4;
    int painted = 0;
    const QByteArray pdf = PdfPage(a4, 300, QStringLiteral("granite"), [&](QPainter& painter) {
      ++painted;
      QCOMPARE(painter.device()->logicalDpiX(), 300);
      QVERIFY(!PrintPlotPage(painter, f.view->scene(), layout, 96, 96).IsEmpty());
    });
    QCOMPARE(painted, 1);
    QVERIFY(pdf.startsWith("%PDF-"));
    QCOMPARE(PdfPageCount(pdf), 1);
    QCOMPARE(PdfMediaBox(pdf), QSize(595, 842));
  }
};

QTEST_MAIN(PlotPageTest)
#include "PlotPageTest.moc"
