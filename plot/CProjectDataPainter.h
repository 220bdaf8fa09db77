// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the charts do not draw: the project title, the white box of inputs and
// results, and the graph icons. Positions are pixels of the view (the charts are
// laid out in the same coordinates), so the box looks the same on the screen, in
// an exported picture and on paper.
#include "plot/PlotFlags.h"

#include <QRect>
#include <QString>

#include <string>
#include <vector>

class CChart2D;
class CHoekBrownModel;
struct ReportValues;
class DisplaySettings;
class QPainter;

class CProjectDataPainter {
 public:
  // Everything the painters read.
  struct Scene {
    const CHoekBrownModel* model = nullptr;
    std::string title;
    const DisplaySettings* settings = nullptr;
    const CChart2D* principal = nullptr;
    const CChart2D* shear = nullptr;
    PlotFlags flags;
    int viewWidth = 0;
    // The box's text size as a share of the chart font's: below 1 where the box
    // would not fit the picture (the scene decides).
    double boxScale = 1.0;
  };

  struct Line {
    QString text;
    bool heading = false;
    int top = 0;  // pixels from the top of the view
  };

  struct Layout {
    bool drawTitle = false;
    bool drawBox = false;
    QString title;
    QRect titleRect;
    QRect titleBounds;  // where the title's text is drawn
    QRect box;
    QRect frame;        // the box with its white frame, as it is drawn
    int lineHeight = 0;  // cy
    std::vector<Line> lines;
  };

  // Title and box, in this order, before the icons.
  static void DrawProjectData(QPainter& painter, const Scene& scene);
  static void DrawGraphIcons(QPainter& painter, const Scene& scene);

  // Where everything goes, without drawing.
  static Layout ComputeLayout(const Scene& scene);
  // The box's lines and their tops for line height cy.
  static std::vector<Line> BoxLines(const ReportValues& values, int decimals, int cy);
  // Top-left corner of a chart's icon, inside its plot area; false when the chart is
  // not shown or unmappable, or its plot area is smaller than the icon.
  static bool IconPosition(const CChart2D& chart, QPoint& topLeft);
  // The icons as drawn: the normal-shear chart's, then the principal chart's; an
  // empty rectangle for an icon not drawn.
  static QRect IconRect(const Scene& scene, bool principal);
};
