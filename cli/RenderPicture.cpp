// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/RenderPicture.h"

#include <QGuiApplication>
#include <QScreen>

#include "cli/CliFiles.h"
#include "cli/PlotOptions.h"
#include "compare/ComparePicture.h"
#include "document/CTessaraDoc.h"
#include "plot/CPlotScene.h"
#include "plot/ScenePicture.h"
#include "settings/DisplaySettings.h"

namespace {

// The resolution of the screen, in whole dots per inch as the view has it, so
// text has the size the view shows.
int ScreenDpi() {
  // Qt gives a null screen when there is none; 96 then stands in, so the layout gets a resolution
  // either way. The logical value may be fractional and is rounded to the nearest whole number:
  // 95.6 becomes 96.
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? qRound(screen->logicalDotsPerInchY()) : 96;
}

}  // namespace

int WritePicture(const std::string& out, PictureFormat format, const PictureSource& picture) {
  // Adapts WritePictureFile, which tells its reason as a QString, to the std::string error
  // WriteOutputVia works with. The error is set on failure only.
  const auto write = [&](const std::string& path, std::string& error) {
    QString reason;
    if (WritePictureFile(path, format, picture, reason)) return true;
    error = reason.toStdString();
    return false;
  };
  return WriteOutputVia(out, write, "picture");
}

int WriteAnalysisPicture(CTessaraDoc& doc, const DisplaySettings& settings, const PlotOptions& plot,
                         const QSize& size, const std::string& out, PictureFormat format) {
  CPlotScene scene(&doc, &settings);
  scene.Layout(size, ScreenDpi());
  // The first test wins: with shear off only the principal plot is asked for, whatever principal
  // says. With both on neither call is made and the scene keeps the plots it starts with.
  if (!plot.shear) scene.PlotPrincipalOnly();
  else if (!plot.principal) scene.PlotNormalShearOnly();
  // This is a toggle, not a setter, so it relies on a new scene and must run at most once.
  if (plot.mohrCoulomb) scene.ToggleMohrCoulomb();
  // The axes are reset last, once the size, the plots and the overlay are settled.
  scene.OnUpdate(UpdateHint::ResetAxes);
  return WritePicture(out, format, ScenePicture(scene));
}

int WriteComparisonPicture(std::vector<ComparedAnalysis> analyses, const DisplaySettings& settings,
                           const QSize& size, const std::string& out, PictureFormat format) {
  CCompareScene scene(&settings);
  // The vector came by value and is not used again, so it is moved into the scene.
  scene.SetAnalyses(std::move(analyses));
  scene.Layout(size, ScreenDpi());
  return WritePicture(out, format, ComparePicture(scene));
}
