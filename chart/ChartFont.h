// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A chart font as the settings give it: face, points, bold, italic.
#include <QString>

struct ChartFont {
  QString face = QStringLiteral("Arial");
  double points = 10.0;
  bool bold = false;
  bool italic = false;

  bool operator==(const ChartFont& o) const {
    return face == o.face && points == o.points && bold == o.bold && italic == o.italic;
  }
  bool operator!=(const ChartFont& o) const { return !(*this == o); }
};
