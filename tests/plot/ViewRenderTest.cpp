// SPDX-License-Identifier: GPL-3.0-or-later
// The drawn picture: the red envelopes lie where the charts map the model's
// points, in every plot mode, on a QImage of the view's size and scaled.
#include "tests/plot/PlotViewFixture.h"

#include "model/CFailureEnvelope.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTest>

#include <cmath>

namespace {

bool Reddish(QRgb p) { return qRed(p) > 150 && qRed(p) - qGreen(p) > 60 && qRed(p) - qBlue(p) > 60; }

// A red pixel within one pixel of p.
bool RedNear(const QImage& image, const QPointF& p) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const int x = static_cast<int>(std::floor(p.x())) + dx;
      const int y = static_cast<int>(std::floor(p.y())) + dy;
      if (image.rect().contains(x, y) && Reddish(image.pixel(x, y))) return true;
    }
  return false;
}

int CountRed(const QImage& image, const QRect& r) {
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += Reddish(image.pixel(x, y));
  return n;
}

QImage Render(CTessaraView& view, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::black);  // the view must paint every pixel
  QPainter painter(&image);
  view.scene().Draw(painter);
  return image;
}

}  // namespace

class ViewRenderTest : public QObject {
  Q_OBJECT

 private slots:
  void envelopePixels_data() {
    QTest::addColumn<int>("mode");  // 0 both, 1 principal, 2 shear
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("both 1000x600") << 0 << 1000 << 600;
    QTest::newRow("both 1920x1080") << 0 << 1920 << 1080;
    QTest::newRow("principal 800x600") << 1 << 800 << 600;
    QTest::newRow("shear 700x500") << 2 << 700 << 500;
  }
  void envelopePixels() {
    QFETCH(int, mode);
    QFETCH(int, width);
    QFETCH(int, height);
    PlotViewFixture f(width, height);
    f.settings.show_icons = 0;
    f.settings.project_data = 0;
    if (mode == 1) f.view->scene().PlotPrincipalOnly();
    if (mode == 2) f.view->scene().PlotNormalShearOnly();
    const QImage image = Render(*f.view, f.view->size());
    QCOMPARE(image.pixel(0, 0), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(width - 1, height - 1), qRgb(255, 255, 255));

    const CFailureEnvelope envelope(f.doc.model(), 100);
    int checked = 0;
    for (const EnvelopePoint& e : envelope.Points()) {
      const struct {
        const CChart2D* chart;
        double x, y;
      } samples[] = {{&f.view->scene().PrincipalChart(), e.sig3, e.sig1}, {&f.view->scene().ShearChart(), e.sigN, e.tau}};
      for (const auto& s : samples) {
        if (s.chart->Geometry().width() == 0) continue;
        const QPointF p = *s.chart->DataToPixel(s.x, s.y);
        // Away from the axis lines, which are drawn over the data.
        if (!s.chart->PlotArea().adjusted(3, 3, -3, -3).contains(p.toPoint())) continue;
        QVERIFY2(RedNear(image, p), qPrintable(QString("no red at %1,%2").arg(p.x()).arg(p.y())));
        ++checked;
      }
    }
    QVERIFY(checked > 90);
    // Nothing red far from the envelopes: the top-left of each plot area lies above them.
    for (const CChart2D* chart : {&f.view->scene().PrincipalChart(), &f.view->scene().ShearChart()}) {
      if (chart->Geometry().width() == 0) continue;
      const QPointF corner = *chart->DataToPixel(chart->AxisMin(ChartAxisId::X), chart->AxisMax(ChartAxisId::Y));
      QCOMPARE(CountRed(image, QRect(corner.toPoint() + QPoint(8, 4), QSize(30, 30))), 0);
    }
  }

  void grayscaleHasNoRed() {
    PlotViewFixture f;
    f.settings.grayscale = true;
    f.view->OnUpdate(UpdateHint::ResetAxes);
    const QImage image = Render(*f.view, f.view->size());
    QCOMPARE(CountRed(image, image.rect()), 0);
  }

  // Export and print lay out a scene of their own, at the page's size: its charts
  // are laid out and drawn at that size, and the view on the screen is untouched.
  void sceneOfAPageDrawsAtThePageSize() {
    PlotViewFixture f(500, 300);
    f.settings.project_data = 0;
    f.settings.show_icons = 0;
    const QRect shownPrincipal = f.view->scene().PrincipalChart().Geometry();
    const QRect shownShear = f.view->scene().ShearChart().Geometry();
    const PlotExtents shownExtents = f.view->scene().PrincipalExtents();

    CPlotScene page(&f.doc, &f.settings);
    page.Layout(QSize(2000, 1000), 96.0);
    QImage image(2000, 1000, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    page.Draw(painter);
    painter.end();
    QCOMPARE(page.PrincipalChart().Geometry(), QRect(0, 0, 800, 1000));
    QCOMPARE(page.ShearChart().Geometry(), QRect(800, 0, 1200, 1000));
    QCOMPARE(image.pixel(1999, 999), qRgb(255, 255, 255));
    const QPointF p = *page.PrincipalChart().DataToPixel(5.0, f.doc.model().Sig1(5.0));
    QVERIFY(RedNear(image, p));
    // The envelope's far end lies right of anything a 500 x 300 view could draw.
    const QPointF far = *page.ShearChart().DataToPixel(page.ShearChart().DataExtents().xMax * 0.9, 0.0);
    QVERIFY(far.x() > 1000);

    QCOMPARE(f.view->scene().PrincipalChart().Geometry(), shownPrincipal);
    QCOMPARE(f.view->scene().ShearChart().Geometry(), shownShear);
    QCOMPARE(f.view->scene().PrincipalExtents().xMax, shownExtents.xMax);
    QCOMPARE(f.view->scene().Size(), QSize(500, 300));
  }

  // A high-resolution screen: the same picture in the same logical pixels, drawn
  // with twice the device pixels. Fonts, margins, line widths and the box follow
  // the logical resolution, not the device pixels.
  void devicePixelRatioTwoLooksTheSame() {
    PlotViewFixture f;
    const QImage plain = Render(*f.view, f.view->size());
    const QMargins margins = f.view->scene().PrincipalChart().Margins();
    const QRect plotArea = f.view->scene().ShearChart().PlotArea();

    QImage sharp(f.view->size() * 2, QImage::Format_RGB32);
    sharp.setDevicePixelRatio(2.0);
    sharp.fill(Qt::black);
    QPainter painter(&sharp);
    f.view->scene().Draw(painter);
    painter.end();
    QCOMPARE(f.view->scene().PrincipalChart().Dpi(), 96.0);
    QCOMPARE(f.view->scene().PrincipalChart().Margins(), margins);
    QCOMPARE(f.view->scene().ShearChart().PlotArea(), plotArea);

    // Brought back to the logical size, the picture matches the plain one but for
    // anti-aliasing: text at half size or thin lines would leave many pixels apart.
    QImage down = sharp.scaled(plain.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    down.setDevicePixelRatio(1.0);
    int differing = 0;
    for (int y = 0; y < plain.height(); ++y)
      for (int x = 0; x < plain.width(); ++x) {
        const QRgb a = plain.pixel(x, y), b = down.pixel(x, y);
        if (std::abs(qGray(a) - qGray(b)) > 96) ++differing;
      }
    QVERIFY2(differing < plain.width() * plain.height() / 100, qPrintable(QString::number(differing)));
  }

  void drawsIntoAnOffsetArea() {
    PlotViewFixture f(400, 300);
    QImage image(600, 500, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.translate(100, 150);
    f.view->scene().Draw(painter);
    painter.end();
    QCOMPARE(image.pixel(99, 200), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(100, 150), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(499, 449), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(500, 449), qRgb(0, 0, 0));
  }

  // A readout near the left end of a narrow chart is shifted in, not cut off.
  void readoutStaysInsideThePlot() {
    PlotViewFixture f(800, 600);
    f.settings.project_data = 0;
    f.view->scene().ToggleMohrCoulomb();
    f.view->scene().StressSamplerCommand();
    const CChart2D& p = f.view->scene().PrincipalChart();
    const QPointF at = *p.DataToPixel(4.2, 1.0);  // right half: the box opens to the left
    QMouseEvent press(QEvent::MouseButtonPress, at, f.view->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(f.view.get(), &press);
    const QImage image = Render(*f.view, f.view->size());
    const QRgb readout = qRgb(255, 251, 240);
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < p.Geometry().width(); ++x)
        if (image.pixel(x, y) == readout) ++(p.PlotArea().contains(x, y) ? inside : outside);
    QVERIFY(inside > 500);
    QCOMPARE(outside, 0);
  }

  void samplerLineIsDrawn() {
    PlotViewFixture f;
    f.settings.project_data = 0;
    f.view->scene().StressSamplerCommand();
    const QImage image = Render(*f.view, f.view->size());
    const CChart2D& p = f.view->scene().PrincipalChart();
    const double x = f.view->scene().Sampler().PrincipalSample();
    const QPointF low = *p.DataToPixel(x, p.AxisMax(ChartAxisId::Y) * 0.95);
    // The dash-dot line is black; somewhere along a short run it must show.
    bool dark = false;
    for (int dy = 0; dy < 12 && !dark; ++dy) dark = qGray(image.pixel(int(low.x()), int(low.y()) + dy)) < 100;
    QVERIFY(dark);
  }
};

QTEST_MAIN(ViewRenderTest)
#include "ViewRenderTest.moc"
