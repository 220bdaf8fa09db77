// SPDX-License-Identifier: GPL-3.0-or-later
#include "pick/CGeneralGsiPicture.h"

#include <QCoreApplication>
#include <QPainter>

#include <vector>

#include "pick/CGsiPicturePainter.h"
#include "pick/CRockSketch.h"
#include "pick/GsiChart.h"

namespace {

// The grid the chart record's coordinates rely on: column and row bounds in pixels.
const std::vector<int> kColumns = {272, 326, 381, 436, 489, 541};
const std::vector<int> kRows = {87, 160, 235, 308, 383, 456, 529};
constexpr int kHeadingTop = 25;    // the quality words start here
constexpr int kHeadingBottom = 63;  // and the band with the structure caption
constexpr int kRight = 541;
constexpr int kBottom = 529;

struct StructureRow {
  CRockSketch::Kind sketch;
  const char* name;
  const char* description;
};

const StructureRow kStructureRows[6] = {
    {CRockSketch::Kind::kMassive, "INTACT OR MASSIVE",
     "Intact rock in specimens, or massive rock in place with only a few joints set far apart."},
    {CRockSketch::Kind::kBlocky, "BLOCKY",
     "Undisturbed, tightly interlocked rock of cube-shaped blocks, cut out by three joint sets at right angles."},
    {CRockSketch::Kind::kVeryBlocky, "VERY BLOCKY",
     "Interlocked, partly disturbed rock of angular blocks with many faces, cut out by four or more joint sets."},
    {CRockSketch::Kind::kSeamy, "BLOCKY / DISTURBED / SEAMY",
     "Folded rock of angular blocks cut out by many crossing joint sets; bedding or schistosity runs through it."},
    {CRockSketch::Kind::kDisintegrated, "DISINTEGRATED",
     "Heavily broken rock, poorly interlocked: a loose mix of angular and rounded pieces."},
    {CRockSketch::Kind::kLaminated, "LAMINATED / SHEARED",
     "No blocks: weak schistosity or shear planes lie so close together that the rock parts in thin sheets."},
};

QString Tr(const char* text) { return QCoreApplication::translate("CGeneralGsiPicture", text); }

}  // namespace

void CGeneralGsiPicture::Draw(QPainter& painter, const GsiChart& chart) {
  CGsiPicturePainter kit(painter);
  painter.save();
  kit.Fill(QRectF(0, 0, chart.width, chart.height), Qt::white);

  // Headings: the panel behind the dialog's controls, the surface-condition columns
  // and the band naming both directions of the table.
  kit.Fill(QRectF(0, 0, kColumns[0], kHeadingBottom), CGsiPicturePainter::PanelColour());
  kit.Fill(QRectF(kColumns[0], 0, kRight - kColumns[0], kHeadingTop), CGsiPicturePainter::HeaderColour());
  kit.Fill(QRectF(0, kHeadingBottom, kRight, kRows[0] - kHeadingBottom), CGsiPicturePainter::HeaderColour());
  kit.DrawFitted(QRectF(kColumns[0] + 1, 1, kRight - kColumns[0] - 1, kHeadingTop - 1), Tr("SURFACE CONDITIONS"), 11, 8,
                 true, Qt::AlignCenter);
  kit.DrawSurfaceHeadings(kColumns, kHeadingTop, kHeadingBottom);
  kit.DrawArrowCaption(QRectF(kColumns[0] + 1, kHeadingBottom + 1, kRight - kColumns[0] - 1, kRows[0] - kHeadingBottom - 1),
                       Tr("DECREASING SURFACE QUALITY"), Qt::Horizontal, 9);
  kit.DrawFitted(QRectF(8, kHeadingBottom + 1, 120, kRows[0] - kHeadingBottom - 1), Tr("STRUCTURE"), 10, 8, true,
                 Qt::AlignLeft | Qt::AlignVCenter);

  // Structure rows: sketch, name and description; the arrow beside them says that
  // interlocking falls from row to row.
  for (int r = 0; r < 6; ++r) {
    const double top = kRows[r] + 1, height = kRows[r + 1] - kRows[r] - 1;
    CRockSketch::Draw(painter, kStructureRows[r].sketch, QRectF(7, top + 7, 66, height - 13));
    kit.DrawParagraphs(QRectF(82, top + 3, 166, height - 6),
                       {{Tr(kStructureRows[r].name), true}, {Tr(kStructureRows[r].description), false}}, 10, 7,
                       Qt::AlignLeft | Qt::AlignVCenter);
  }
  kit.Fill(QRectF(251, kRows[0] + 1, 20, kBottom - kRows[0] - 1), CGsiPicturePainter::PanelColour());
  kit.DrawArrowCaption(QRectF(251, kRows[0] + 1, 20, kBottom - kRows[0] - 1), Tr("DECREASING INTERLOCKING OF ROCK PIECES"),
                       Qt::Vertical, 9);

  // The grid.
  kit.HorizontalRule(0, 0, kRight);
  kit.HorizontalRule(kHeadingTop, kColumns[0], kRight);
  kit.HorizontalRule(kHeadingBottom, 0, kRight);
  for (int y : kRows) kit.HorizontalRule(y, 0, kRight);
  kit.VerticalRule(0, 0, kBottom);
  kit.VerticalRule(kColumns[0], 0, kBottom);
  kit.VerticalRule(250, kRows[0], kBottom);
  for (size_t c = 1; c + 1 < kColumns.size(); ++c) {
    kit.VerticalRule(kColumns[c], kHeadingTop, kHeadingBottom);
    kit.VerticalRule(kColumns[c], kRows[0], kBottom);
  }
  kit.VerticalRule(kRight, 0, kBottom);
  // The iso-lines over the grid, then the cells where GSI does not apply, each one cell
  // across its two columns.
  kit.DrawIsoLines(chart, QRectF(kColumns[0] + 1, kRows[0] + 1, kRight - kColumns[0] - 1, kBottom - kRows[0] - 1));
  for (const PixelRect& cell : chart.excludedAreas) kit.DrawNotApplicable(cell, kColumns, kRows);

  // Labels every 10 GSI, along the field's diagonal where the lines are evenly spread.
  kit.DrawIsoLabels(chart, QPointF(chart.pickArea.x, chart.pickArea.y),
                    QPointF(chart.pickArea.Right(), chart.pickArea.Bottom()), kColumns, kRows);
  painter.restore();
}
