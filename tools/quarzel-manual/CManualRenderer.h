// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns one manual, written in Markdown with its figures, into a PDF: a title
// page, the table of contents, then the body with a running head and a page
// number on every page after the title page. The PDF has bookmarks of the
// headings, and its contents entries and cross-references are links. The same
// source always gives the same bytes.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

#include "tools/quarzel-manual/ManualHeading.h"
#include "tools/quarzel-manual/PdfNavigation.h"

class CContentsPages;
class CPageFlow;
class QPaintDevice;
class QRectF;

struct ManualSource {
  QString markdown;
  QString title;
  QString subtitle;
  QString edition;         // e.g. "Quarzel 1.0", on the title page
  QString publisher;       // the maker's name, on the title page
  QString logoPath;        // an SVG or picture for the title page; may be empty
  QStringList imageFolders;  // where the figures named in the text are looked for
  bool chapterBreaks = true;
  bool numberedHeadings = true;  // chapters and sections numbered 1, 1.1, ...
  int contentsDepth = 2;   // heading levels listed in the contents
  QDateTime stamp;         // the creation date written into the PDF
};

class CManualRenderer {
 public:
  // Needs a QGuiApplication. False with a reason when the source names a
  // figure that cannot be read, the logo cannot be drawn or a link of the text
  // names no heading or equation.
  bool Render(const ManualSource& source, QByteArray& pdf, QString& error);

  // After Render: the headings with their printed page numbers, and the number of pages.
  const std::vector<ManualHeading>& Headings() const { return headings_; }
  int PageCount() const { return pageCount_; }
  // After Render: the picture files the figures were read from.
  const QStringList& FiguresRead() const { return figuresRead_; }

 private:
  // The bookmarks, the contents' links and the places the text's links name,
  // once the pages are known.
  PdfNavigation Navigation(const CPageFlow& flow, const CContentsPages& contents,
                           const std::vector<ManualEquation>& equations, const QRectF& text,
                           const QPaintDevice& device) const;

  std::vector<ManualHeading> headings_;
  int pageCount_ = 0;
  QStringList figuresRead_;
};
