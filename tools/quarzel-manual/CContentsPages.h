// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table of contents: chapters and sections with their page numbers, the
// sections joined to their numbers by dot leaders, over as many pages as the
// entries need. Laid out before the body's page numbers are known, since one
// entry is always one line.

#include <QRectF>
#include <vector>

#include "tools/quarzel-manual/ManualHeading.h"

class QPainter;
class QPaintDevice;

class CContentsPages {
 public:
  // Lays the entries of `headings` up to `depth` out in a text area of
  // `area` (device pixels of `device`).
  CContentsPages(const std::vector<ManualHeading>& headings, int depth, const QRectF& area,
                 const QPaintDevice& device);

  int PageCount() const { return pageCount_; }

  // Draws page `index` (from 0) with the page numbers of `headings` (the same
  // entries as given to the constructor, their pages now known).
  void Paint(QPainter& painter, int index, const std::vector<ManualHeading>& headings) const;

  // Where each entry is drawn, the whole width of the text area and the
  // height of its line, in device pixels of its contents page: the area a
  // click on the entry takes to its heading.
  struct EntryArea {
    int page;             // contents page, from 0
    QRectF rect;
    std::size_t heading;  // index into the headings
  };
  std::vector<EntryArea> EntryAreas(const std::vector<ManualHeading>& headings, const QPaintDevice& device) const;

 private:
  struct Line {
    std::size_t heading;  // index into the headings
    int page;             // contents page it is drawn on
    qreal baseline;       // from the top of the text area
  };

  qreal Px(qreal points) const;

  std::vector<Line> lines_;
  int depth_;
  QRectF area_;
  qreal dpi_;
  int pageCount_ = 1;
};
