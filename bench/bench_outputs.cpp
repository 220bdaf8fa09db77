// The plot view's outputs end to end: a copy of the scene drawn at the view's
// size and written as a picture file through the safe file writer (temporary
// file, flush, rename), the clipboard image, and the workbook of the view.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QResizeEvent>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <unistd.h>

#include "document/CTessaraDoc.h"
#include "picture/CImageExporter.h"
#include "picture/PictureFile.h"
#include "plot/CTessaraView.h"
#include "plot/CWorkbookExport.h"
#include "settings/DisplaySettings.h"

namespace {

QString TempPath(const QString& name) {
  return QDir::temp().filePath(QStringLiteral("quarzel-bench-%1-%2").arg(::getpid()).arg(name));
}

// Plot Both at 1920 x 1080 with 500 points, the Mohr-Coulomb line, Mogi's
// line, the title and the project-data box; labTests laboratory pairs.
struct LargeView {
  explicit LargeView(int labTests = 0) {
    settings.num_pts_in_plot_index = 5;
    settings.show_mogi = 1;
    doc.setTitle("Benchmark analysis");
    LabPairs pairs;
    for (int i = 0; i < labTests; ++i)
      pairs.push_back({0.01 * i, doc.model().Sig1(0.01 * i) * (1 + 0.05 * std::sin(i))});
    if (labTests > 0) doc.model().SetLabData(pairs);
    doc.UpdateAllViews(CTessaraDoc::kHintResetAxes);
    view = std::make_unique<CTessaraView>(&doc, &settings);
    view->resize(1920, 1080);
    QResizeEvent resize(view->size(), QSize());
    QCoreApplication::sendEvent(view.get(), &resize);
    view->scene().ToggleMohrCoulomb();
    view->OnUpdate();
  }

  CTessaraDoc doc;
  DisplaySettings settings;
  std::unique_ptr<CTessaraView> view;
};

void ExportImage(benchmark::State& state, const char* suffix) {
  LargeView v;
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
  LargeView v;
  for (auto _ : state) CImageExporter::CopyToClipboard(v.view->Picture());
}
BENCHMARK(BM_CopyToClipboard)->Unit(benchmark::kMillisecond);

// Both plots with the Mohr-Coulomb line at 500 points and 1,000 laboratory
// tests, gathered from the view and written through the safe file writer.
void BM_ViewWorkbook(benchmark::State& state) {
  LargeView v(1000);
  const QString path = TempPath(QStringLiteral("book.xlsx"));
  for (auto _ : state) {
    QString error;
    if (!CWorkbookExport::Write(v.view->scene(), path, error)) state.SkipWithError(qPrintable(error));
  }
  QFile::remove(path);
}
BENCHMARK(BM_ViewWorkbook)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
