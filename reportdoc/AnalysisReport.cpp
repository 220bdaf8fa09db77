// SPDX-License-Identifier: GPL-3.0-or-later
#include "reportdoc/AnalysisReport.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QTimeZone>

#include <cerrno>
#include <cstdlib>

#include "document/CSafeFileWriter.h"
#include "reportdoc/ReportContent.h"
#include "reportdoc/ReportWriters.h"

namespace {

// SOURCE_DATE_EPOCH when it is a whole number of seconds; nullopt otherwise.
std::optional<std::int64_t> SourceDateEpoch() {
  const char* text = std::getenv("SOURCE_DATE_EPOCH");
  if (!text || !*text) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  const long long value = std::strtoll(text, &end, 10);
  if (errno != 0 || *end != '\0' || value < 0) return std::nullopt;
  return static_cast<std::int64_t>(value);
}

// The time the files carry: SOURCE_DATE_EPOCH's, else none (1980, the
// earliest an archive holds), so that a report does not change by the hour.
std::int64_t FileEpoch() { return SourceDateEpoch().value_or(315532800); }

}  // namespace

std::optional<ReportFormat> ReportFormatOfPath(const std::string& path) {
  const QString suffix = QString::fromStdString(path).section(QLatin1Char('.'), -1).toLower();
  if (!QString::fromStdString(path).contains(QLatin1Char('.'))) return std::nullopt;
  if (suffix == QLatin1String("pdf")) return ReportFormat::kPdf;
  if (suffix == QLatin1String("odt")) return ReportFormat::kOdt;
  if (suffix == QLatin1String("html") || suffix == QLatin1String("htm")) return ReportFormat::kHtml;
  return std::nullopt;
}

QString ReportDate() {
  const std::optional<std::int64_t> epoch = SourceDateEpoch();
  const QDate date = epoch ? QDateTime::fromSecsSinceEpoch(*epoch, QTimeZone::utc()).date() : QDate::currentDate();
  return date.toString(Qt::ISODate);
}

bool ReportBytes(const ReportRequest& request, ReportFormat format, std::string& bytes, std::string& error) {
  // Qt's writers keep fonts and images in hash tables and write them in the
  // tables' order, which follows the process's random seed: the tables made
  // meanwhile are seeded alike, so a report's bytes do not change by the run.
  struct DeterministicHashes {
    DeterministicHashes() { QHashSeed::setDeterministicGlobalSeed(); }
    ~DeterministicHashes() { QHashSeed::resetRandomGlobalSeed(); }
  } deterministic;
  ReportDocument document;
  if (!BuildReportDocument(request, document, error)) return false;
  switch (format) {
    case ReportFormat::kPdf: bytes = PdfReport(document, request.paper, FileEpoch()); break;
    case ReportFormat::kOdt: bytes = OdtReport(document, FileEpoch()); break;
    case ReportFormat::kHtml: bytes = HtmlReport(document); break;
  }
  if (bytes.empty()) {
    error = "cannot make the report";
    return false;
  }
  return true;
}

bool WriteReport(const ReportRequest& request, const std::string& path, ReportFormat format, std::string& error) {
  std::string bytes;
  return ReportBytes(request, format, bytes, error) && WriteFileAtomically(path, bytes, error);
}
