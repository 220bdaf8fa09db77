// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main of a benchmark that needs Qt: fonts, widgets and the clipboard
// need an application object, and no display is needed (offscreen unless the
// environment says otherwise).
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QtGlobal>

// App is QGuiApplication or QApplication.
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
