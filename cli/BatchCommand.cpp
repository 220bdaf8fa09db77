// SPDX-License-Identifier: GPL-3.0-or-later
// batch: a table of units analysed row by row, the results written as CSV,
// JSON or a workbook, and optionally each analysed unit as a document and a
// figure, and all of them in one comparison figure. CSV and JSON results are
// streamed: the table is read, analysed and written a block of rows at a time.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "batch/UnitAnalysis.h"
#include "batch/UnitFileName.h"
#include "batch/UnitResultsText.h"
#include "batch/UnitResultsXlsx.h"
#include "batch/UnitsTable.h"
#include "cli/CCliArgs.h"
#include "cli/CliCommands.h"
#include "cli/CliFiles.h"
#include "document/CInputFile.h"
#include "document/CSafeFileWriter.h"
#include "document/CTessaraDoc.h"
#include "document/DocumentFile.h"
#include "model/CHoekBrownModel.h"
#include "uncertainty/CBlockRunner.h"

#ifdef QUARZEL_CLI_RENDER
#include "cli/CliGuiApplication.h"
#include "cli/PlotOptions.h"
#include "cli/RenderPicture.h"
#include "plot/TitleText.h"
#include "reportdoc/AnalysisReport.h"
#include "settings/DisplaySettings.h"
#endif

namespace {

// Takes a units table through one run: RunBatch checks the options and opens the folders, RunTable
// picks the workbook path or the streamed one, and RunBatch draws the comparison figure and the
// report last. Both paths hand their rows to the same BatchRun, which analyses them in threads,
// then writes the per-unit files and keeps the counts and the documents needed later. Extras must
// follow Analyse, since it reads the status that Analyse sets. A status below zero means carry on;
// zero or more is the exit status to return.
constexpr long kMaxThreadOption = 256;
// Rows read, analysed and written together.
constexpr std::size_t kBlockRows = 1 << 14;
// Rows one thread analyses at a time.
constexpr std::size_t kThreadRows = 1 << 10;
// Written to the output whenever this much text is waiting.
constexpr std::size_t kWriteBytes = 1 << 20;
#ifdef QUARZEL_CLI_RENDER
// The most units one comparison figure draws.
constexpr std::size_t kMaxCompared = 100;
#endif

using OutKind = UnitResultsKind;

// Standard output takes CSV.
bool OutKindOf(const std::string& out, OutKind& kind) {
  const std::optional<UnitResultsKind> named = IsStdStream(out) ? UnitResultsKind::kCsv : UnitResultsKindOf(out);
  if (named) kind = *named;
  return named.has_value();
}

// Standard input copied to a private temporary file, which the table is read
// from twice (once for its unit systems); removed when done.
class CSpooledInput {
 public:
  // Also cleans up after a failed copy; an empty path_ means no file was ever made.
  ~CSpooledInput() {
    if (!path_.empty()) ::unlink(path_.c_str());
  }
  bool Spool(std::string& error) {
    const char* tmp = std::getenv("TMPDIR");
    // An unset or empty TMPDIR falls back to /tmp. mkstemp replaces the six X's in place, which is
    // why it gets the string's own buffer, and opens the file for its owner alone.
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/quarzel-units-XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
      error = std::string("cannot keep standard input in a temporary file: ") + std::strerror(errno);
      return false;
    }
    // Stored before the first read, so the destructor removes the file even when a later step
    // fails.
    path_ = pattern;
    CInputFile in;
    if (!in.Open(kStandardInput, error)) {
      ::close(fd);
      return false;
    }
    std::string block(1 << 16, '\0');
    bool ok = true;
    while (ok) {
      // A short last block sets the stream's failure state but is still counted by gcount(), so it
      // is written; the next read then gets 0 and ends the loop.
      in.Stream().read(&block[0], static_cast<std::streamsize>(block.size()));
      const std::streamsize got = in.Stream().gcount();
      if (got <= 0) break;
      ok = WriteAllTo(fd, block.substr(0, static_cast<std::size_t>(got)), error);
    }
    // A read error also ends the loop with no bytes, so it must be told apart from the end of the
    // input here.
    if (ok && !in.ReadSucceeded(error)) ok = false;
    // Some file systems report a failed write only at close; an earlier error is kept instead of
    // this one.
    if (::close(fd) != 0 && ok) {
      error = std::strerror(errno);
      ok = false;
    }
    if (!ok) error = "cannot keep standard input in a temporary file: " + error;
    return ok;
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// A folder the units' files are written into, made when it does not exist.
struct OutputFolder {
  std::string path;
  // Owned, and closed by the destructor. -1 means no folder is open, which Extras takes as the
  // option not being given.
  int fd = -1;
  ~OutputFolder() {
    if (fd >= 0) ::close(fd);
  }
  bool Open(const std::string& folder, const char* option, std::string& error) {
    path = folder;
    // An existing name passes here; if it is a file, O_DIRECTORY makes the open below fail. Only
    // the last level is made: for a/b, a must exist.
    if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) {
      error = std::string(option) + " " + folder + ": " + std::strerror(errno);
      return false;
    }
    fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
      error = std::string(option) + " " + folder + ": " + std::strerror(errno);
      return false;
    }
    return true;
  }
};

// What a run does besides the results, and what it has counted.
struct BatchRun {
  int threads = 0;
  bool decimalComma = false;
  OutputFolder qzl;
  OutputFolder figures;
  std::string compare;
#ifdef QUARZEL_CLI_RENDER
  PictureFormat figureFormat = PictureFormat::kPng;
  PictureFormat compareFormat = PictureFormat::kPng;
  std::string figureSuffix = "png";
  DisplaySettings settings;
  // Stops growing at kMaxCompared documents; reported below takes every analysed row when a report
  // is asked for.
  std::vector<ComparedAnalysis> compared;
  std::string report;
  std::vector<ComparedAnalysis> reported;
#endif
  long long rowCount = 0;
  long long refused = 0;
  // Set by the first analysed row beyond the limit, the 101st; RunBatch then refuses the figure,
  // after the results are written.
  bool tooManyCompared = false;

  // Analyses the rows that were read, in threads; their order stays.
  void Analyse(std::vector<UnitRow>& rows, std::vector<UnitResults>& results) const {
    results.resize(rows.size());
    // Rounds up, so a short tail gets its own block: 2500 rows give (2500 + 1023) / 1024 = 3
    // blocks, the last holding rows 2048 to 2499. No rows give 0 blocks.
    const int blocks = static_cast<int>((rows.size() + kThreadRows - 1) / kThreadRows);
    // Each block touches only its own indices of rows and results, and neither vector is resized
    // while the threads run, so no lock is needed. A row that arrives with a status was refused
    // earlier and is not analysed.
    const auto work = [&rows, &results](int block, int) {
      const std::size_t end = std::min(rows.size(), (static_cast<std::size_t>(block) + 1) * kThreadRows);
      for (std::size_t i = static_cast<std::size_t>(block) * kThreadRows; i < end; ++i)
        if (rows[i].status.empty()) rows[i].status = AnalyseUnit(rows[i].inputs, results[i]);
    };
    CBlockRunner(threads).Run(blocks, work, nullptr);
  }

  // The files of the analysed rows, and the count of refused ones.
  bool Extras(const std::vector<UnitRow>& rows, std::string& error) {
    // Runs on the calling thread, in table order. A row with a status, from reading or from the
    // analysis, counts as refused and gets no files.
    for (const UnitRow& row : rows) {
      ++rowCount;
      if (!row.status.empty()) {
        ++refused;
        continue;
      }
#ifdef QUARZEL_CLI_RENDER
      const bool compareThis = !compare.empty() && compared.size() < kMaxCompared;
#else
      const bool compareThis = false;
#endif
      if (!compare.empty() && !compareThis) tooManyCompared = true;
#ifdef QUARZEL_CLI_RENDER
      const bool reportThis = !report.empty();
#else
      const bool reportThis = false;
#endif
      if (qzl.fd < 0 && figures.fd < 0 && !compareThis && !reportThis) continue;
      // Shared, because the same document can be held for both the comparison and the report after
      // this loop.
      auto doc = std::make_shared<CTessaraDoc>();
      Apply(row.inputs, doc->model());
      doc->setTitle(row.name.empty() ? std::string(kDefaultProjectTitle) : row.name);
      const std::string stem = UnitFileStem(row.name, row.line);
      if (qzl.fd >= 0 && !SaveDocument(*doc, stem, error)) return false;
#ifdef QUARZEL_CLI_RENDER
      if (figures.fd >= 0 && !SaveFigure(*doc, stem, error)) return false;
      if (compareThis) compared.push_back({doc, TitleText(row.name.empty() ? stem : row.name)});
      if (reportThis) reported.push_back({doc, TitleText(row.name.empty() ? stem : row.name)});
#endif
    }
    return true;
  }

  // CreateUnitFile works inside the open folder and hands back the file's name, which the messages
  // and the clean-up use; do not assume it equals the stem plus the extension.
  bool SaveDocument(const CTessaraDoc& doc, const std::string& stem, std::string& error) {
    std::string name;
    const int fd = CreateUnitFile(qzl.fd, stem, "qzl", name, error);
    if (fd < 0) {
      error = "--qzl-dir " + qzl.path + ": " + error;
      return false;
    }
    bool ok = WriteAllTo(fd, WriteDocumentText(doc.model(), doc.title()), error);
    if (::close(fd) != 0 && ok) {
      error = std::strerror(errno);
      ok = false;
    }
    // A document that could not be written or closed is removed rather than left cut short.
    if (!ok) {
      ::unlinkat(qzl.fd, name.c_str(), 0);
      error = "cannot write " + qzl.path + "/" + name + ": " + error;
    }
    return ok;
  }

#ifdef QUARZEL_CLI_RENDER
  bool SaveFigure(CTessaraDoc& doc, const std::string& stem, std::string& error) {
    // The name is taken first, so that no other file (or planted link) is
    // written through; the picture then replaces the empty file.
    std::string name;
    const int fd = CreateUnitFile(figures.fd, stem, figureSuffix, name, error);
    if (fd < 0) {
      error = "--figures " + figures.path + ": " + error;
      return false;
    }
    ::close(fd);
    const int status = WriteAnalysisPicture(doc, settings, PlotOptions(), QSize(kDefaultPictureWidth, kDefaultPictureHeight),
                                            figures.path + "/" + name, figureFormat);
    if (status >= 0) {
      ::unlinkat(figures.fd, name.c_str(), 0);
      error = "the figure " + figures.path + "/" + name + " could not be written";
      return false;
    }
    return true;
  }
#endif
};

// Reads, analyses and writes a table as CSV or JSON, a block of rows at a time.
bool StreamResults(CUnitsReader& reader, OutKind kind, std::optional<int> tableUnits, BatchRun& run, int fd,
                   std::string& error) {
  // ReadHeader must have succeeded on reader, as both writers are built from its header. CSV also
  // needs tableUnits now, because its header is written before any row is seen.
  CUnitResultsCsv csv(reader.Header(), tableUnits);
  const CUnitResultsJson json(reader.Header());
  std::string text = kind == OutKind::kCsv ? csv.Header() : json.Begin();
  std::vector<UnitRow> rows(kBlockRows);
  std::vector<UnitResults> results;
  bool first = true;
  for (;;) {
    std::size_t n = 0;
    while (n < kBlockRows && reader.Next(rows[n])) ++n;
    if (n == 0) break;
    // Shrinks rows to the last, short block; Analyse sizes results to match. After a full block
    // this changes nothing, so the next refill still has kBlockRows slots.
    rows.resize(n);
    run.Analyse(rows, results);
    if (!run.Extras(rows, error)) return false;
    for (std::size_t i = 0; i < n; ++i) {
      if (kind == OutKind::kCsv) csv.AppendRow(rows[i], results[i], text);
      else json.AppendRow(rows[i], results[i], first, text);
      // Tells the JSON writer whether a row has gone before, across the whole table and not per
      // block; End gets it still true for an empty table.
      first = false;
      if (text.size() >= kWriteBytes) {
        if (!WriteAllTo(fd, text, error)) {
          error = "cannot write the results: " + error;
          return false;
        }
        text.clear();
      }
    }
    if (n < kBlockRows) break;
  }
  if (kind == OutKind::kJson) text += json.End(first);
  if (WriteAllTo(fd, text, error)) return true;
  error = "cannot write the results: " + error;
  return false;
}

// path is where the table is read, possibly the spooled copy; shown is the name used in messages.
// Returns -1 once the results are written.
int RunTable(const std::string& path, const std::string& shown, const std::string& out, OutKind kind, BatchRun& run) {
  std::string error;
  const auto refusal = [&shown](const std::string& reason) { return Failure(shown + ": " + reason); };
  if (kind == OutKind::kXlsx) {
    UnitsTable table;
    if (!ReadUnitsFile(path, run.decimalComma, table, error, kUnitsSheetRows)) return refusal(error);
    std::vector<UnitResults> results;
    run.Analyse(table.rows, results);
    if (!run.Extras(table.rows, error)) return Failure(error);
    // Finds the unit system shared by the rows whose given is empty. Systems 0, 0, 2 reset units
    // at the third row, and it stays empty after that because first is already false; with no such
    // row it stays MPa.
    std::optional<int> units = kUnitsMPa;
    bool first = true;
    for (const UnitRow& row : table.rows) {
      if (!row.given.empty()) continue;
      if (first) units = row.inputs.units;
      else if (units && row.inputs.units != *units) units.reset();
      first = false;
    }
    const PathWriter write = [&](const std::string& target, std::string& reason) {
      return WriteUnitResultsXlsx(target, table, results, units, reason);
    };
    const int status = WriteOutputVia(out, write, "results.xlsx");
    return status >= 0 ? status : -1;
  }
  CInputFile file;
  if (!file.Open(path, error)) return refusal(error);
  CUnitsReader reader(file.Stream(), run.decimalComma);
  if (!reader.ReadHeader(error)) return refusal(error);
  // The CSV header names the units when every row has the same: a table
  // without a units column has MPa throughout, any other is read once first.
  std::optional<int> tableUnits = kUnitsMPa;
  if (kind == OutKind::kCsv && reader.Header().Has(TableColumn::kUnits)) {
    // A second stream is opened for this pass, so that reader keeps its place just after the
    // header. The path must therefore be one that can be opened twice, hence the spooled copy.
    CInputFile first;
    if (!first.Open(path, error) || !CommonUnitSystem(first.Stream(), run.decimalComma, tableUnits, error) ||
        !first.ReadSucceeded(error))
      return refusal(error);
  }
  // Standard output takes the text as it comes; a file is written whole or not at all.
  if (IsStdStream(out)) {
    if (!StreamResults(reader, kind, tableUnits, run, STDOUT_FILENO, error))
      return Failure(error);
    // Rows have already gone out by now, so a read error shows only in the message and the exit
    // status.
    if (!file.ReadSucceeded(error)) return refusal(error);
    return -1;
  }
  const FileProducer produce = [&](int fd, const std::string&, std::string& reason) {
    if (!StreamResults(reader, kind, tableUnits, run, fd, reason)) return false;
    // The check sits inside the producer, so a read that broke off fails the whole output and a
    // truncated table is not taken for a complete one.
    if (!file.ReadSucceeded(reason)) {
      reason = shown + ": " + reason;
      return false;
    }
    return true;
  };
  return WriteOutputWith(out, produce, kind == OutKind::kCsv ? "results.csv" : "results.json");
}

}  // namespace

// Option errors come first, before a folder is made or the table read. The figure and report come
// last, so their failure leaves the results already written.
int RunBatch(const CliWords& words) {
  CCliArgs args("batch", CommandDescription("batch"));
  args.Words("UNITS.csv", "the table of units (- for standard input)");
  args.Value("out", "RESULTS", "the results, .csv, .json or .xlsx by the extension (- for CSV on standard output)");
  args.Value("qzl-dir", "DIR", "also save each analysed unit as a document in DIR");
#ifdef QUARZEL_CLI_RENDER
  args.Value("figures", "DIR", "also draw each analysed unit's plots into DIR");
  args.Value("format", "png|jpg|bmp|svg|pdf", "the figures' format (default png)");
  args.Value("compare", "FIG", "also draw every analysed unit in one comparison figure (format by its extension)");
  args.Value("report", "REPORT", "also write the analysis report of every analysed unit (.pdf, .odt or .html)");
#endif
  args.Value("threads", "N", "threads, 0 (every core, the default) to 256");
  args.Flag("decimal-comma", "read a decimal comma in a table separated by semicolons");
  int status = args.Parse(words);
  if (status >= 0) return status;
  std::string error;
  if (args.Positional().size() != 1) return UsageError("expected one units table");
  const std::string input = args.Positional()[0];
  const std::string out = args.Text("out", "");
  if (out.empty()) return UsageError("--out RESULTS.csv|.json|.xlsx is required");
  OutKind kind;
  if (!OutKindOf(out, kind)) return UsageError("--out must end in .csv, .json or .xlsx, not \"" + out + "\"");
  BatchRun run;
  long threads = 0;
  if (!args.Integer("threads", 0, kMaxThreadOption, threads, error)) return UsageError(error);
  run.threads = static_cast<int>(threads);
  run.decimalComma = args.Has("decimal-comma");
#ifdef QUARZEL_CLI_RENDER
  if (args.Has("format") && !args.Has("figures")) return UsageError("--format names the format of --figures");
  if (args.Has("figures")) {
    const std::string name = args.Text("format", "png");
    bool found = false;
    for (const PictureFormatInfo& info : PictureFormats())
      if (name == info.suffix) {
        run.figureFormat = info.format;
        run.figureSuffix = info.suffix;
        found = true;
      }
    if (!found) return UsageError("--format must be png, jpg, bmp, svg or pdf, not \"" + name + "\"");
  }
  if (args.Has("compare")) {
    run.compare = args.Text("compare", "");
    const std::optional<PictureFormat> format =
        IsStdStream(run.compare) ? std::nullopt
                                 : PictureFormatOf(QString::fromLatin1(run.compare.data(), static_cast<int>(run.compare.size())));
    if (!format) return UsageError("--compare must end in .png, .jpg, .bmp, .svg or .pdf, not \"" + run.compare + "\"");
    run.compareFormat = *format;
    if (!IsStdStream(out) && run.compare == out) return UsageError("--compare and --out name the same file");
    if ((status = RefuseOutputOverInputs(run.compare, {input}, "units table")) >= 0) return status;
  }
  if (args.Has("report")) {
    run.report = args.Text("report", "");
    if (IsStdStream(run.report) || !ReportFormatOfPath(run.report))
      return UsageError("--report must end in .pdf, .odt or .html, not \"" + run.report + "\"");
    if (run.report == out || run.report == run.compare) return UsageError("--report names the file of another output");
    if ((status = RefuseOutputOverInputs(run.report, {input}, "units table")) >= 0) return status;
  }
#endif
  // Streamed results are written while the table is still being read, so the two must not be the
  // same file.
  if ((status = RefuseOutputOverInputs(out, {input}, "units table")) >= 0) return status;

  if (args.Has("qzl-dir") && !run.qzl.Open(args.Text("qzl-dir", ""), "--qzl-dir", error)) return Failure(error);
#ifdef QUARZEL_CLI_RENDER
  if (args.Has("figures") && !run.figures.Open(args.Text("figures", ""), "--figures", error)) return Failure(error);
  // Qt needs an application object before fonts and pictures are used. It is local to this
  // function so that it outlives the drawing in RunTable as well as the figure and report below.
  const std::unique_ptr<QGuiApplication> app =
      args.Has("figures") || args.Has("compare") || args.Has("report") ? MakeGuiApplication() : nullptr;
#endif

  // Standard input is read twice for CSV results: first for the unit systems
  // the header names.
  CSpooledInput spooled;
  std::string path = InputPath(input);
  if (IsStdStream(input) && kind == OutKind::kCsv) {
    if (!spooled.Spool(error)) return Failure(error);
    path = spooled.Path();
  }
  status = RunTable(path, ShownName(input), out, kind, run);
  if (status >= 0) return status;

#ifdef QUARZEL_CLI_RENDER
  if (!run.compare.empty()) {
    if (run.tooManyCompared)
      return Failure("--compare draws at most " + std::to_string(kMaxCompared) + " units; the table has more: no " +
                     "comparison figure");
    if (run.compared.empty()) return Failure("no unit was analysed: no comparison figure");
    const int drawn = WriteComparisonPicture(std::move(run.compared), run.settings,
                                             QSize(kDefaultPictureWidth, kDefaultPictureHeight), run.compare,
                                             run.compareFormat);
    if (drawn >= 0) return drawn;
  }
  if (!run.report.empty()) {
    if (run.reported.empty()) return Failure("no unit was analysed: no report");
    ReportRequest request;
    request.display = run.settings;
    for (ComparedAnalysis& unit : run.reported) request.analyses.push_back({unit.document, unit.name, std::nullopt});
    std::string reportError;
    // The format was checked when --report was read, so the optional holds a value.
    if (!WriteReport(request, run.report, *ReportFormatOfPath(run.report), reportError))
      return Failure(ShownName(run.report) + ": " + reportError);
  }
#endif
  // Status 1 signals refused rows although the outputs were written: with 3 of 10 refused, the
  // results still list all 10 rows, and the other 7 were analysed.
  if (run.refused > 0) {
    std::fprintf(stderr, "quarzel-cli: %lld of %lld rows refused (their reasons are in the status column)\n",
                 run.refused, run.rowCount);
    return 1;
  }
  return 0;
}
