// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop application's felt latencies, offscreen: start-up to the first
// painted main window with a new analysis, one spin click on the side bar
// (Apply, then both views of the document replotted and painted), and exit with a
// settings store that holds one huge entry.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

#include "bench/BenchQuickRun.h"
#include "bench/QtBenchmarkMain.h"
#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/COpenDocument.h"
#include "app/CTessaraApp.h"
#include "plot/CTessaraView.h"
#include "sidebar/CDockForm.h"
#include "widgets/CDesktopInteraction.h"
#include "widgets/CDoubleSpinButton.h"

namespace {

// Nobody is there to answer a message box: a message goes to the error
// output, and the question whether to save a changed analysis at exit (the
// spin clicks leave one) is answered Discard.
class CBenchInteraction : public CDesktopInteraction {
 public:
  void ShowMessage(QWidget*, MessageKind, const QString& text) override {
    std::fprintf(stderr, "message: %s\n", qPrintable(text));
  }
  SaveAnswer AskSaveChanges(QWidget*, const QString&) override { return SaveAnswer::Discard; }
};

CTessaraApp::Options BenchOptions(const QTemporaryDir& settings) {
  CTessaraApp::Options options;
  options.settingsRoot = settings.path();  // never the user's own settings
  options.showSplash = false;
  options.registerDesktop = false;
  options.maximise = false;
  static CBenchInteraction interaction;
  options.interaction = &interaction;
  return options;
}

void BM_StartupToFirstPaint(benchmark::State& state) {
  QTemporaryDir settings;
  for (auto _ : state) {
    auto app = std::make_unique<CTessaraApp>(BenchOptions(settings));
    app->Start({});
    CMainFrame* frame = app->mainFrame();
    frame->resize(1600, 1000);
    // Paints the whole window, side bar and plots included, before returning.
    frame->repaint();
    benchmark::DoNotOptimize(frame->activeChild());
    state.PauseTiming();
    app.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartupToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(BenchSize(20, 1));

// Closing the main window with two analyses open, then ending the application: the
// working directory, the window state, the unit system and the display settings
// are written back, next to a 50 MB value some other program left in the file.
void BM_ExitWithHugeStore(benchmark::State& state) {
  QTemporaryDir settings;
  {
    QSettings raw(settings.path() + QStringLiteral("/Brenvik/Quarzel 1.0.ini"), QSettings::IniFormat);
    raw.setValue(QStringLiteral("Settings/huge"), QByteArray(BenchSize(50, 1) * 1024 * 1024, 'x'));
  }
  for (auto _ : state) {
    state.PauseTiming();
    auto app = std::make_unique<CTessaraApp>(BenchOptions(settings));
    app->Start({});
    app->mainFrame()->NewDocument();
    QApplication::processEvents();
    state.ResumeTiming();
    app->mainFrame()->close();
    app.reset();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_ExitWithHugeStore)->Unit(benchmark::kMillisecond)->Iterations(BenchSize(2, 1));

// Counts the paint events the plot views receive.
class CViewPaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && qobject_cast<CTessaraView*>(watched)) ++paints;
    return false;
  }
};

void BM_SpinClickTwoViews(benchmark::State& state) {
  QTemporaryDir settings;
  CTessaraApp app(BenchOptions(settings));
  app.Start({});
  CMainFrame* frame = app.mainFrame();
  frame->resize(1600, 1000);
  CChildFrame* first = frame->activeChild();
  frame->NewWindow(first);
  frame->TileWindows(true);
  QApplication::processEvents();
  CDoubleSpinButton* gsi = frame->dockForm()->Spin(CDockForm::kGSI);
  CViewPaintCounter counter;
  qApp->installEventFilter(&counter);
  int delta = +1;
  for (auto _ : state) {
    gsi->Step(delta);
    // One pass of the event loop, as after a real click: the deferred command
    // states, then one paint of everything that changed (side bar and both views).
    QApplication::processEvents();
    delta = -delta;
  }
  qApp->removeEventFilter(&counter);
  state.counters["view paints per click"] =
      benchmark::Counter(static_cast<double>(counter.paints) / static_cast<double>(state.iterations()));
  if (counter.paints < 2 * state.iterations()) state.SkipWithError("the views were not painted on every click");
  if (frame->dockForm()->document() != &first->openDocument()->doc()) state.SkipWithError("side bar not attached");
}
BENCHMARK(BM_SpinClickTwoViews)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RunQtBenchmarks<QApplication>(argc, argv);
}
