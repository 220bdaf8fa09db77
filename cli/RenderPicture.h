// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures quarzel-cli draws, as render draws them: one analysis's plots,
// or the comparison of several, laid out at the size given on a
// QGuiApplication that already exists (MakeGuiApplication), at the screen's
// resolution, and written in a picture format. render and batch use them.

#include <QSize>

#include <string>
#include <vector>

#include "compare/CCompareScene.h"
#include "picture/PictureFile.h"

// The size of a picture when none is given.
constexpr int kDefaultPictureWidth = 1000;
constexpr int kDefaultPictureHeight = 600;

class CTessaraDoc;
class DisplaySettings;
struct PlotOptions;

// The picture at `out` ("-": standard output): -1 when written, else the
// failure status, the reason told.
int WritePicture(const std::string& out, PictureFormat format, const PictureSource& picture);
// The plots of `doc` shown as `plot` says, with `settings`.
int WriteAnalysisPicture(CTessaraDoc& doc, const DisplaySettings& settings, const PlotOptions& plot,
                         const QSize& size, const std::string& out, PictureFormat format);
// The comparison of the analyses.
int WriteComparisonPicture(std::vector<ComparedAnalysis> analyses, const DisplaySettings& settings,
                           const QSize& size, const std::string& out, PictureFormat format);
