// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report as a list of blocks (headings, paragraphs, tables, figures,
// images) that each format writes in its own way: the PDF pages, the ODF text
// and the HTML file show the same blocks in the same order.

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QPainter;
struct ReportRequest;

// A figure drawn with a QPainter at `size` (pixels at 96 dots per inch; the
// writers scale the painter to the size on paper or the image).
struct ReportFigure {
  QSize size;
  std::function<void(QPainter&)> draw;
};

struct ReportBlock {
  enum Kind { kHeading, kParagraph, kTable, kFigure, kImage };
  Kind kind = kParagraph;
  int level = 1;                   // headings: 1 the title, 2 a section, 3 a subsection
  QString text;                    // heading and paragraph text; a figure's or image's caption
  std::vector<QStringList> rows;   // tables: the header row first
  std::shared_ptr<ReportFigure> figure;
  QImage image;
};

struct ReportDocument {
  QString title;
  std::vector<ReportBlock> blocks;
};

// The blocks of the request's report. False with the reason when an analysis
// cannot be reported.
bool BuildReportDocument(const ReportRequest& request, ReportDocument& document, std::string& error);
