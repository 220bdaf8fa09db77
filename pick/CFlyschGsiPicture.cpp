// SPDX-License-Identifier: GPL-3.0-or-later
#include "pick/CFlyschGsiPicture.h"

#include <QCoreApplication>
#include <QPainter>

#include <utility>
#include <vector>

#include "pick/CGsiPicturePainter.h"
#include "pick/CRockSketch.h"
#include "pick/GsiChart.h"

namespace {

// The grid the chart record's coordinates rely on.
const std::vector<int> kColumns = {476, 533, 590, 646, 701, 755};
// Five lines bound four composition rows, as six column lines bound five columns. The first line
// is the bottom of the headings; the last must stay equal to kTableBottom, and the last column
// line to kRight.
const std::vector<int> kRows = {64, 151, 241, 330, 421};
constexpr int kHeadingTop = 26;
constexpr int kRight = 755;
constexpr int kTableBottom = 421;

// The free functions here have no tr of their own, so the translation context is named explicitly.
QString Tr(const char* text) { return QCoreApplication::translate("CFlyschGsiPicture", text); }

struct RockTypeEntry {
  CRockSketch::Kind sketch;
  const char* letter;
  const char* description;
};

// One composition row may hold several types side by side.
const RockTypeEntry kTypeA = {CRockSketch::Kind::kFlyschA, "A",
                              "Thick-bedded sandstone, jointed into large blocks. Thin clay films on the bedding "
                              "count for little while the rock is confined, but near the surface the bedding "
                              "can still let blocks slide."};
// The order is the order across the row, and Draw's loop relies on there being four entries.
const RockTypeEntry kTypesBtoE[4] = {
    {CRockSketch::Kind::kFlyschB, "B", "Sandstone with thin siltstone layers"},
    {CRockSketch::Kind::kFlyschC, "C", "Sandstone and siltstone in about equal parts"},
    {CRockSketch::Kind::kFlyschD, "D", "Siltstone or silty shale with sandstone layers"},
    {CRockSketch::Kind::kFlyschE, "E", "Weak siltstone or clayey shale with sandstone layers"},
};
const RockTypeEntry kTypeF = {CRockSketch::Kind::kFlyschF, "F",
                              "Tectonically deformed clayey shale or siltstone: folded, faulted and sheared, with "
                              "the sandstone layers torn into lenses in an almost chaotic structure."};
const RockTypeEntry kTypesGH[2] = {
    {CRockSketch::Kind::kFlyschG, "G", "Undisturbed silty or clayey shale, with at most a few very thin sandstone layers."},
    {CRockSketch::Kind::kFlyschH, "H",
     "Tectonically deformed silty or clayey shale in a chaotic structure with pockets of clay; thin sandstone "
     "layers broken into small pieces."},
};

// Where each type usually falls in the field (chart pixels), letter at the centre.
struct Zone {
  const char* letter;
  QRectF area;
  QPointF letterAt;  // placed between the lines, clear of their labels
};
// Areas are in the same pixels as the grid lines and must move with them. B to E are strips 20
// high whose tops step by 21 (155, 176, 197, 218), which keeps them one pixel apart and inside the
// row from 151 to 241.
const Zone kZones[] = {
    {"A", QRectF(481, 70, 150, 75), QPointF(561, 124)}, {"B", QRectF(486, 155, 104, 20), QPointF(506, 165)},
    {"C", QRectF(536, 176, 106, 20), QPointF(612, 186)}, {"D", QRectF(592, 197, 106, 20), QPointF(635, 207)},
    {"E", QRectF(646, 218, 104, 20), QPointF(720, 228)}, {"F", QRectF(600, 247, 150, 78), QPointF(618, 315)},
    {"G", QRectF(595, 337, 82, 78), QPointF(653, 397)},  {"H", QRectF(681, 337, 69, 78), QPointF(719, 401)},
};

void DrawZones(QPainter& painter) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  const QColor fill(0xf1, 0xdc, 0x9c, 150);
  const QColor edge(0xb8, 0x8f, 0x2a);
  for (const Zone& z : kZones) {
    painter.setPen(QPen(edge, 0.9, Qt::DashLine));
    painter.setBrush(fill);
    painter.drawRoundedRect(z.area, 10, 10);
  }
  painter.restore();
}

// Kept apart from DrawZones because the two belong to different layers: the shading goes under the
// grid and iso-lines, the letters over them.
void DrawZoneLetters(QPainter& painter) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  const QFont font = CGsiPicturePainter::Font(11, true);
  painter.setFont(font);
  const QColor edge(0xb8, 0x8f, 0x2a);
  for (const Zone& z : kZones) {
    // A disc 16 across, centred on letterAt: A at (561, 124) covers 553 to 569 by 116 to 132.
    const QRectF disc(z.letterAt.x() - 8, z.letterAt.y() - 8, 16, 16);
    painter.setPen(QPen(edge, 1.0));
    // The white fill hides any line passing behind the letter.
    painter.setBrush(Qt::white);
    painter.drawEllipse(disc);
    painter.setPen(QColor(0x6e, 0x50, 0x0a));
    painter.drawText(disc, Qt::AlignCenter, QString::fromLatin1(z.letter));
  }
  painter.restore();
}

void DrawEntry(QPainter& painter, CGsiPicturePainter& kit, const RockTypeEntry& entry, const QRectF& sketch,
               const QRectF& text, Qt::Alignment alignment, int pixels = 10) {
  CRockSketch::Draw(painter, entry.sketch, sketch);
  // Letter and description form one paragraph, so they wrap together; only the description is
  // translated.
  kit.DrawParagraphs(text, {{QString::fromLatin1(entry.letter) + QStringLiteral("  ") + Tr(entry.description), false}},
                     pixels, 7, alignment);
}

}  // namespace

// Paints from back to front, so the order of the steps matters: background and heading panels,
// rock types, zone shading, grid, iso-lines, excluded cells, and last the letters and labels that
// must stay readable. The layout uses fixed chart pixels; any scaling has to be set on the painter
// beforehand.
void CFlyschGsiPicture::Draw(QPainter& painter, const GsiChart& chart) {
  CGsiPicturePainter kit(painter);
  painter.save();
  kit.Fill(QRectF(0, 0, chart.width, chart.height), Qt::white);

  // Headings.
  kit.Fill(QRectF(0, 0, kColumns[0], kRows[0]), CGsiPicturePainter::PanelColour());
  kit.Fill(QRectF(kColumns[0], 0, kRight - kColumns[0], kHeadingTop), CGsiPicturePainter::HeaderColour());
  kit.DrawFitted(QRectF(kColumns[0] + 1, 1, kRight - kColumns[0] - 1, kHeadingTop - 1),
                 Tr("SURFACE CONDITIONS OF THE DISCONTINUITIES"), 10, 8, true, Qt::AlignCenter);
  kit.DrawSurfaceHeadings(kColumns, kHeadingTop, kRows[0]);
  kit.DrawFitted(QRectF(8, 40, 200, 22), Tr("COMPOSITION AND STRUCTURE"), 10, 8, true,
                 Qt::AlignLeft | Qt::AlignVCenter);
  kit.DrawFitted(QRectF(210, 40, 258, 22), Tr("the discontinuities are chiefly the bedding planes"), 9, 7, false,
                 Qt::AlignRight | Qt::AlignVCenter, true);

  // Composition rows.
  auto rowBox = [](int r) { return QRectF(1, kRows[r] + 1, kColumns[0] - 1, kRows[r + 1] - kRows[r] - 1); };
  // Rows of one type each: the thick-bedded sandstone and the deformed shale.
  for (const auto& [r, entry] : {std::pair<int, const RockTypeEntry*>{0, &kTypeA}, {2, &kTypeF}}) {
    // rowBox stays one pixel inside the grid lines: row 0 runs from 64 to 151, so its box starts
    // at 65 and is 86 high. The sketch is then 104 by 70.
    const QRectF row = rowBox(r);
    DrawEntry(painter, kit, *entry, QRectF(12, row.top() + 8, 104, row.height() - 16),
              QRectF(130, row.top() + 4, 336, row.height() - 8), Qt::AlignLeft | Qt::AlignVCenter);
  }
  {
    const QRectF row = rowBox(1);
    // Four cells of (476 - 8) / 4 = 117 pixels, starting at 4, 121, 238 and 355. The dividers
    // drawn later repeat this formula, so a change here must be made there too.
    const double width = (kColumns[0] - 8) / 4.0;
    for (int k = 0; k < 4; ++k) {
      const double left = 4 + k * width;
      // The sketch ends 49 pixels below the row's top and the text starts at 52. The text size is
      // 9 instead of the default 10, in a cell only 109 wide.
      DrawEntry(painter, kit, kTypesBtoE[k], QRectF(left + 20, row.top() + 5, width - 40, 44),
                QRectF(left + 4, row.top() + 52, width - 8, row.height() - 54), Qt::AlignHCenter | Qt::AlignTop, 9);
    }
  }
  {
    const QRectF row = rowBox(3);
    // Each half is 237.5 wide, so H starts at 238.5; the divider below truncates the same sum to
    // 238.
    const double half = (kColumns[0] - 1) / 2.0;
    for (int k = 0; k < 2; ++k) {
      const double left = 1 + k * half;
      DrawEntry(painter, kit, kTypesGH[k], QRectF(left + 10, row.top() + 10, 76, row.height() - 20),
                QRectF(left + 94, row.top() + 4, half - 102, row.height() - 8), Qt::AlignLeft | Qt::AlignVCenter);
    }
  }

  // The zones where the types usually fall.
  DrawZones(painter);

  // The grid.
  kit.HorizontalRule(0, 0, kRight);
  // Starts at the first column line, because the panel on the left is one heading over its full
  // height.
  kit.HorizontalRule(kHeadingTop, kColumns[0], kRight);
  for (int y : kRows) kit.HorizontalRule(y, 0, kRight);
  kit.VerticalRule(0, 0, kTableBottom);
  kit.VerticalRule(kColumns[0], 0, kTableBottom);
  // The first and last lines are left out, as they are drawn from the very top. The inner ones
  // start under the common heading, which they would otherwise cut through.
  for (size_t c = 1; c + 1 < kColumns.size(); ++c) kit.VerticalRule(kColumns[c], kHeadingTop, kTableBottom);
  kit.VerticalRule(kRight, 0, kTableBottom);
  // Dividers between the types that share a row.
  for (int k = 1; k < 4; ++k) kit.VerticalRule(static_cast<int>(4 + k * (kColumns[0] - 8) / 4.0), kRows[1] + 6, kRows[2] - 6);
  kit.VerticalRule(static_cast<int>(1 + (kColumns[0] - 1) / 2.0), kRows[3] + 6, kTableBottom - 6);
  // The iso-lines over the grid, then the cell where GSI does not apply, one cell
  // across its two columns.
  kit.DrawIsoLines(chart,
                   QRectF(kColumns[0] + 1, kRows[0] + 1, kRight - kColumns[0] - 1, kTableBottom - kRows[0] - 1));
  for (const PixelRect& cell : chart.excludedAreas) kit.DrawNotApplicable(cell, kColumns, kRows);

  // Comes after the iso-lines, so that the white discs cover them and not the other way round.
  DrawZoneLetters(painter);
  // The label bounds come from the chart's pick area, given as its top left and bottom right
  // corners, while the iso-lines above were bounded by the grid constants.
  kit.DrawIsoLabels(chart, QPointF(chart.pickArea.x, chart.pickArea.y),
                    QPointF(chart.pickArea.Right(), chart.pickArea.Bottom()), kColumns, kRows);

  // The footnote under the table.
  kit.DrawFitted(QRectF(6, kTableBottom + 1, chart.width - 12, chart.height - kTableBottom - 1),
                 Tr("Shaded zones show where types A to H usually fall. Where weak shale controls the mass, "
                    "lean towards the lower part of the zone."),
                 10, 7, false, Qt::AlignLeft | Qt::AlignVCenter, true);
  // Pairs with the save at the start, so the caller gets its pen, font and clip back.
  painter.restore();
}
