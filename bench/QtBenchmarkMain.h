#pragma once
// The main of a benchmark program that needs a Qt application object (fonts, widgets):
// offscreen unless QT_QPA_PLATFORM says otherwise, so no display is needed.

#include <benchmark/benchmark.h>

#include <QtGlobal>

template <class Application>
int RunQtBenchmarks(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  Application application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
