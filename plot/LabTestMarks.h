// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The laboratory tests of an analysis as the plot scene marks them: each test
// (sig3, sig1) as a point on the principal chart, and as its Mohr circle on the
// normal-shear chart, the upper half of the circle through sig3 and sig1 on the
// normal-stress axis. Both are chart data of the marks layer, which is drawn with
// the envelopes' scales but leaves their data extents alone; what Zoom Extents
// must take in of them is widened here.
#include "chart/CChartData.h"
#include "plot/PlotExtents.h"

class CHoekBrownModel;

// Points along the half circle of one test, both ends on the axis included.
constexpr int kMohrCirclePoints = 73;

// One set: a point per test the fit uses, in the tests' order, in the lab data
// dialog's style; a second set, only when tests are left out of the fit, with
// those as hollow points. Empty without tests.
CChartData LabPointMarks(const CHoekBrownModel& model, bool grayscale);

// One set: the tests' half circles one after another, each of kMohrCirclePoints
// points, an unset point between two circles so that no line joins them. A test
// whose stresses cannot be drawn has no circle. Empty without tests.
CChartData MohrCircleMarks(const CHoekBrownModel& model, bool grayscale);

// Widens the extents of a chart so that every point, or every circle, lies
// within them, scaled by factor (the zoom the envelopes' extents carry). Tests
// that cannot be drawn are passed over.
void TakeInLabPoints(const CHoekBrownModel& model, double factor, PlotExtents& extents);
void TakeInMohrCircles(const CHoekBrownModel& model, double factor, PlotExtents& extents);
