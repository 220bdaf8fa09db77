// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/PlotOptions.h"

#include "cli/CCliArgs.h"

namespace {

// The envelope point counts of the display settings, in their order.
constexpr long kPointCounts[] = {10, 20, 50, 100, 200, 500};

}  // namespace

void DeclarePlotOptions(CCliArgs& args, bool points) {
  args.Value("plot", "principal|shear|both", "the plots shown (default both)");
  args.Flag("mc", "add the equivalent Mohr-Coulomb line");
  if (points) args.Value("points", "N", "envelope points: 10, 20, 50, 100 (default), 200 or 500");
}

bool ReadPlotOptions(const CCliArgs& args, PlotOptions& options, std::string& error) {
  const std::string plot = args.Text("plot", "both");
  if (plot != "principal" && plot != "shear" && plot != "both") {
    error = "--plot must be principal, shear or both";
    return false;
  }
  // Each plot is turned off only when the other is named alone, so at least one stays on: "shear"
  // clears principal and keeps shear.
  options.principal = plot != "shear";
  options.shear = plot != "principal";
  options.mohrCoulomb = args.Has("mc");
  if (args.Has("points")) {
    long points = 0;
    if (!args.Integer("points", 1, 1000000, points, error)) return false;
    int index = -1;
    // The bound is the length of kPointCounts and must change with it. For 200 the index is 4; for
    // 150 it stays -1.
    for (int i = 0; i < 6; ++i)
      if (kPointCounts[i] == points) index = i;
    if (index < 0) {
      error = "--points must be 10, 20, 50, 100, 200 or 500";
      return false;
    }
    // The count and its index are set together so that they agree; without --points both keep
    // their defaults, 100 and 3.
    options.points = static_cast<int>(points);
    options.pointIndex = index;
  }
  return true;
}
