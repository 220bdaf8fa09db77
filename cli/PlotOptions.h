// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options that say which view of an analysis a picture or a workbook is
// made from: --plot principal|shear|both, --mc (the Mohr-Coulomb line) and
// --points N (an envelope point count the display settings offer).

#include <string>

class CCliArgs;

struct PlotOptions {
  bool principal = true;
  bool shear = true;
  bool mohrCoulomb = false;
  int points = 100;       // the settings' default
  int pointIndex = 3;     // its place in the settings' list
};

// Declares --plot and --mc, and --points when the command takes it.
void DeclarePlotOptions(CCliArgs& args, bool points);
// Reads the three options from parsed arguments; false with the usage message
// for a value not offered.
bool ReadPlotOptions(const CCliArgs& args, PlotOptions& options, std::string& error);
