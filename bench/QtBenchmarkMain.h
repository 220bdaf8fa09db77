#pragma once
// main() of a benchmark program that needs a Qt application (fonts, widgets):
// App is QGuiApplication or QApplication; offscreen unless the environment
// names a platform.

#include <benchmark/benchmark.h>

#include <QtGlobal>

template <class App>
int RunQtBenchmarks(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  App application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
