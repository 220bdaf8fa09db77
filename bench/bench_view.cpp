// SPDX-License-Identifier: GPL-3.0-or-later
// The plot view's costs that the user feels: a full repaint of a large view and one
// step of a sampler drag (the pending move worked out, then the repaint), both
// well under a 60 Hz frame; and its outputs: picture files, the clipboard image,
// the workbook and the printed page.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

#include <cmath>
#include <memory>
#include <unistd.h>

#include "bench/QtBenchmarkMain.h"
#include "settings/DisplaySettings.h"
#include "document/CTessaraDoc.h"
#include "pagesetup/PageLayout.h"
#include "picture/CImageExporter.h"
#include "picture/PictureFile.h"
#include "plot/CTessaraView.h"
#include "plot/CWorkbookExport.h"
#include "print/PdfPage.h"
#include "print/PrintPlotPage.h"

namespace {

// Plot Both at 1920 x 1080 with the heaviest content: 500 points, the
// Mohr-Coulomb overlay, Mogi's line, the title and the project-data box, and
// labTests laboratory pairs.
struct HeavyView {
  explicit HeavyView(int labTests = 0) {
    settings.num_pts_in_plot_index = 5;
    settings.show_mogi = 1;
    doc.setTitle("Benchmark analysis");
    LabPairs pairs;
    for (int i = 0; i < labTests; ++i)
      pairs.push_back({0.01 * i, doc.model().Sig1(0.01 * i) * (1 + 0.05 * std::sin(i))});
    if (labTests > 0) doc.model().SetLabData(pairs);
    view = std::make_unique<CTessaraView>(&doc, &settings);
    view->resize(1920, 1080);
    QResizeEvent resize(view->size(), QSize());
    QCoreApplication::sendEvent(view.get(), &resize);
    view->scene().ToggleMohrCoulomb();
    view->OnUpdate(UpdateHint::ResetAxes);
  }
  void Paint() {
    QPainter painter(&image);
    view->scene().Draw(painter);
  }
  void Mouse(QEvent::Type type, const QPointF& pos, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent event(type, pos, view->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(view.get(), &event);
  }

  CTessaraDoc doc;
  DisplaySettings settings;
  std::unique_ptr<CTessaraView> view;
  QImage image{1920, 1080, QImage::Format_RGB32};
};

void BM_FullRepaint(benchmark::State& state) {
  HeavyView v;
  for (auto _ : state) {
    v.Paint();
    benchmark::DoNotOptimize(v.image.constBits());
  }
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);

// A model change as the side bar pushes it: new envelopes, new axes, repaint.
void BM_ReplotAndRepaint(benchmark::State& state) {
  HeavyView v;
  for (auto _ : state) {
    v.view->OnUpdate(UpdateHint::ResetAxes);
    v.Paint();
    benchmark::DoNotOptimize(v.image.constBits());
  }
}
BENCHMARK(BM_ReplotAndRepaint)->Unit(benchmark::kMillisecond);

// One drag step in the instantaneous sampler (the costlier mode: the tangent and a
// normal-stress search on the other chart), alternating between the two charts.
void BM_SamplerDragStep(benchmark::State& state) {
  HeavyView v;
  v.view->scene().InstantaneousSamplerCommand();
  const CChart2D& p = v.view->scene().PrincipalChart();
  const CChart2D& s = v.view->scene().ShearChart();
  const QPointF start = *p.DataToPixel(1.0, 1.0);
  v.Mouse(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
  int step = 0;
  for (auto _ : state) {
    const double t = (step % 100) / 100.0;
    const QPointF pos = (step / 100) % 2 == 0 ? *p.DataToPixel(0.5 + 6.5 * t, 1.0) : *s.DataToPixel(0.5 + 12.0 * t, 1.0);
    ++step;
    v.Mouse(QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton);
    v.Paint();
    benchmark::DoNotOptimize(v.image.constBits());
  }
  v.Mouse(QEvent::MouseButtonRelease, start, Qt::LeftButton, Qt::NoButton);
}
BENCHMARK(BM_SamplerDragStep)->Unit(benchmark::kMillisecond);

// The outputs end to end: a copy of the scene drawn at the view's size and
// written through the safe file writer (temporary file, flush, rename).
QString TempPath(const QString& name) {
  return QDir::temp().filePath(QStringLiteral("quarzel-bench-%1-%2").arg(::getpid()).arg(name));
}

void ExportImage(benchmark::State& state, const char* suffix) {
  HeavyView v;
  const QString path = TempPath(QStringLiteral("view.") + QLatin1String(suffix));
  for (auto _ : state) {
    QString error;
    if (!WritePictureFile(path, v.view->Picture(), error)) state.SkipWithError(qPrintable(error));
  }
  state.counters["bytes"] = static_cast<double>(QFile(path).size());
  QFile::remove(path);
}
BENCHMARK_CAPTURE(ExportImage, jpeg, "jpg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExportImage, bmp, "bmp")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExportImage, png, "png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExportImage, svg, "svg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExportImage, pdf, "pdf")->Unit(benchmark::kMillisecond);

void BM_CopyToClipboard(benchmark::State& state) {
  HeavyView v;
  for (auto _ : state) CImageExporter::CopyToClipboard(v.view->Picture());
}
BENCHMARK(BM_CopyToClipboard)->Unit(benchmark::kMillisecond);

// Both plots with the Mohr-Coulomb line at 500 points and 1,000 laboratory
// tests, gathered from the view and written through the safe file writer.
void BM_ViewWorkbook(benchmark::State& state) {
  HeavyView v(1000);
  const QString path = TempPath(QStringLiteral("book.xlsx"));
  for (auto _ : state) {
    QString error;
    if (!CWorkbookExport::Write(v.view->scene(), path, error)) state.SkipWithError(qPrintable(error));
  }
  QFile::remove(path);
}
BENCHMARK(BM_ViewWorkbook)->Unit(benchmark::kMillisecond);

// The whole PDF page, made in memory at the printer-less setup's 1200 dpi: Letter
// with the margins of "Landscape - Default", the page's own scene laid out with
// 12.5 times the view's points per envelope.
void BM_PrintPdfPage(benchmark::State& state) {
  HeavyView v;
  PageLayout layout;
  layout.width = 11;
  layout.height = 8.5;
  layout.left = 1;
  layout.top = layout.right = layout.bottom = 0.5;
  const QPageLayout paper(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0),
                          QPageLayout::Inch);
  for (auto _ : state) {
    const QByteArray pdf = PdfPage(paper, 1200, QStringLiteral("page"), [&](QPainter& painter) {
      PrintPlotPage(painter, v.view->scene(), layout, 96, 96);
    });
    benchmark::DoNotOptimize(pdf.constData());
  }
}
BENCHMARK(BM_PrintPdfPage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunQtBenchmarks<QApplication>(argc, argv); }
