// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a reader's side pane and a click need, added to a PDF Qt has written:
// the bookmarks (an outline of the headings, nested by level), links from the
// contents entries to their headings, and the cross-references of the text.
// Qt writes a link of the text ("#name") as a web address; each becomes a jump
// to the place the name stands for. Done with qpdf, since QPdfWriter makes
// neither bookmarks nor links inside the document.

#include <QByteArray>
#include <QHash>
#include <QRectF>
#include <QString>
#include <vector>

// A place on a page: the page from 0, and a point in PDF points from the
// page's top-left corner.
struct PdfPlace {
  int page = 0;
  qreal x = 0;
  qreal y = 0;
};

struct PdfBookmark {
  int level = 1;  // 1 for a chapter; a deeper level nests under the one before
  QString title;
  PdfPlace place;
};

// A clickable area (points from the top-left corner of `page`) that jumps to `target`.
struct PdfLinkArea {
  int page = 0;
  QRectF rect;
  PdfPlace target;
};

struct PdfNavigation {
  std::vector<PdfBookmark> bookmarks;
  std::vector<PdfLinkArea> links;
  QHash<QString, PdfPlace> names;  // where the text's "#name" links go
};

// The PDF with the navigation added, written again in a form that depends on
// its contents alone. False with a reason for a PDF qpdf cannot read, a page
// that is not in it, or a link of the text whose name is not in `names`.
bool AddPdfNavigation(const QByteArray& pdf, const PdfNavigation& navigation, QByteArray& out, QString& error);
