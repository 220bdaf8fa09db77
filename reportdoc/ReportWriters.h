// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three formats of a report's blocks, as bytes.
//   PdfReport   pages of the paper (portrait, 20 mm margins) with page numbers,
//               figures as vector drawings, fonts embedded, an outline of the
//               headings; the creation date fixed (`epoch`, seconds since 1970).
//   OdtReport   ODF text by Qt's writer: real tables, figures as JPEG images;
//               the archive's times fixed to `epoch`.
//   HtmlReport  one HTML file: figures as inline SVG, the logo as a data URI.

#include <QPageSize>

#include <cstdint>
#include <string>

struct ReportDocument;

std::string PdfReport(const ReportDocument& document, QPageSize::PageSizeId paper, std::int64_t epoch);
std::string OdtReport(const ReportDocument& document, std::int64_t epoch);
std::string HtmlReport(const ReportDocument& document);
