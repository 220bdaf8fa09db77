// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis report read back as a reader of each format reads it: the
// results and inputs the program shows, the tables and figures, the same bytes
// on every run, the date of SOURCE_DATE_EPOCH, LibreOffice's conversion of the
// ODF text where it is installed; and quarzel-cli report --out and batch
// --report with their refusals.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "document/CTessaraDoc.h"
#include "document/DocumentFile.h"
#include "report/ReportValues.h"
#include "report/ResultFormats.h"
#include "reportdoc/AnalysisReport.h"
#include "tests/QtCliRun.h"

namespace {

const QString kExamples = QStringLiteral(QUARZEL_EXAMPLES_DIR);

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A program's standard output; null when it could not run or failed.
QByteArray Output(const QString& program, const QStringList& args) {
  QProcess process;
  process.start(program, args);
  if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
    return QByteArray();
  return process.readAllStandardOutput();
}

std::shared_ptr<CTessaraDoc> Load(const QString& name) {
  auto doc = std::make_shared<CTessaraDoc>();
  std::string title, error;
  if (!LoadDocumentFile((kExamples + "/" + name).toStdString(), doc->model(), title, error)) return nullptr;
  doc->setTitle(title);
  return doc;
}

// The text a reader of the format sees: pdftotext's, the ODF text's
// content.xml, the HTML as it is.
QString TextOf(const QString& path, ReportFormat format) {
  switch (format) {
    case ReportFormat::kPdf: return QString::fromUtf8(Output("pdftotext", {path, "-"}));
    case ReportFormat::kOdt:
      return QString::fromUtf8(Output("python3", {"-c",
                                                  "import sys, zipfile; "
                                                  "sys.stdout.write(zipfile.ZipFile(sys.argv[1]).read('content.xml')"
                                                  ".decode())",
                                                  path}));
    case ReportFormat::kHtml: return QString::fromUtf8(ReadAll(path));
  }
  return QString();
}

}  // namespace

class ReportDocTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;

  QString Write(const ReportRequest& request, ReportFormat format, const QString& name) {
    const QString path = dir_.filePath(name);
    std::string error;
    if (!WriteReport(request, path.toStdString(), format, error)) qWarning("%s", error.c_str());
    return path;
  }

  ReportRequest TwoAnalyses() {
    ReportRequest request;
    request.analyses.push_back({Load("granite-tunnel.qzl"), "granite-tunnel.qzl", std::nullopt});
    request.analyses.push_back({Load("sandstone-lab.qzl"), "sandstone-lab.qzl", std::nullopt});
    request.settings.author = QStringLiteral("A. Engineer");
    request.settings.projectNumber = QStringLiteral("P-4711");
    request.modulus = true;
    return request;
  }

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed");
  }

  void formats_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("name");
    QTest::newRow("PDF") << static_cast<int>(ReportFormat::kPdf) << "r.pdf";
    QTest::newRow("ODF text") << static_cast<int>(ReportFormat::kOdt) << "r.odt";
    QTest::newRow("HTML") << static_cast<int>(ReportFormat::kHtml) << "r.html";
  }

  // Every result of each analysis as the result boxes show it, the inputs,
  // the sections, the settings and the references; the same bytes twice.
  void formats() {
    QFETCH(int, format);
    QFETCH(QString, name);
    const ReportFormat f = static_cast<ReportFormat>(format);
    const ReportRequest request = TwoAnalyses();
    const QString path = Write(request, f, name);
    const QString text = TextOf(path, f);
    QVERIFY2(!text.isEmpty(), qPrintable(path));
    for (const ReportAnalysis& analysis : request.analyses) {
      ReportValues values;
      QVERIFY(GatherReportValues(analysis.document->model(), request.display.PointCount(), values));
      for (int r = 0; r < kResultCount; ++r) {
        const Result result = static_cast<Result>(r);
        const QString shown = QString::fromStdString(FormatShownResult(result, ResultValue(values, result), -1));
        QVERIFY2(text.contains(shown), qPrintable(QString::fromUtf8(ResultName(result)) + " " + shown));
      }
      QVERIFY(text.contains(QString::fromStdString(FormatShownInput(values.GSI))));
      QVERIFY(text.contains(QString::fromStdString(values.applicationName)));
    }
    for (const char* words : {"Comparison", "Inputs", "Method", "Results", "Laboratory tests", "Modulus estimates",
                              "References", "A. Engineer", "P-4711", "Hoek and Diederichs", "NARMS-TAC 2002"})
      QVERIFY2(text.contains(QString::fromUtf8(words)), words);
    QVERIFY(!text.contains(QStringLiteral("Uncertainty")));
    QCOMPARE(ReadAll(Write(request, f, "again-" + name)), ReadAll(path));
  }

  // The HTML is one well-formed file: its tables real tables, its figures
  // inline SVG (the two plots of each and the comparison), nothing linked.
  void htmlParses() {
    const QString path = Write(TwoAnalyses(), ReportFormat::kHtml, "parsed.html");
    const QByteArray counts = Output(
        "python3", {"-c",
                    "import sys, xml.etree.ElementTree as E\n"
                    "root = E.parse(sys.argv[1]).getroot()\n"
                    "svg = '{http://www.w3.org/2000/svg}svg'\n"
                    "print(len(root.findall('.//table')), len(root.findall('.//figure/' + svg)),"
                    " len([e for e in root.iter() if e.get('href') or e.get('src', '').startswith('http')]))",
                    path});
    QCOMPARE(counts.trimmed(), QByteArray("9 5 0"));
  }

  // The PDF: pages numbered, an outline of the headings, fonts embedded,
  // figures drawn as vectors (no image), Letter when asked.
  void pdfStructure() {
    ReportRequest request = TwoAnalyses();
    request.paper = QPageSize::Letter;
    const QString path = Write(request, ReportFormat::kPdf, "structure.pdf");
    const QString info = QString::fromUtf8(Output("pdfinfo", {path}));
    QVERIFY2(info.contains(QStringLiteral("612 x 792 pts")), qPrintable(info));
    const QString text = TextOf(path, ReportFormat::kPdf).remove(QLatin1Char(' '));
    const int pages = info.section(QStringLiteral("Pages:"), 1).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
    QVERIFY(pages >= 3);
    QVERIFY(text.contains(QStringLiteral("1/%1").arg(pages)));
    QVERIFY(text.contains(QStringLiteral("%1/%1").arg(pages)));
    // pdffonts: name, type, encoding, then "emb"; pdfimages: page, num, type,
    // width, height. The only pictures are the plots' stress icons.
    const QStringList fonts = QString::fromUtf8(Output("pdffonts", {path})).split('\n', Qt::SkipEmptyParts).mid(2);
    QVERIFY(!fonts.isEmpty());
    for (const QString& font : fonts)
      QVERIFY2(font.split(' ', Qt::SkipEmptyParts).value(4) == QStringLiteral("yes"), qPrintable(font));
    const QStringList images = QString::fromUtf8(Output("pdfimages", {"-list", path})).split('\n', Qt::SkipEmptyParts).mid(2);
    for (const QString& image : images) QVERIFY2(image.split(' ', Qt::SkipEmptyParts).value(3).toInt() <= 96, qPrintable(image));
    const QByteArray bytes = ReadAll(path);
    QVERIFY(bytes.contains("/Type /Outlines"));
    QVERIFY(bytes.contains("/PageMode /UseOutlines"));
  }

  // No date unless asked; asked, SOURCE_DATE_EPOCH's, and the PDF's and the
  // archive's own times follow it, so two runs give the same bytes.
  void dates() {
    ReportRequest request = TwoAnalyses();
    qputenv("SOURCE_DATE_EPOCH", "1700000000");
    request.date = true;
    QCOMPARE(ReportDate(), QStringLiteral("2023-11-14"));
    for (const ReportFormat f : {ReportFormat::kPdf, ReportFormat::kOdt, ReportFormat::kHtml}) {
      const QString path = Write(request, f, QStringLiteral("dated%1").arg(static_cast<int>(f)));
      QVERIFY(TextOf(path, f).contains(QStringLiteral("2023-11-14")));
      QCOMPARE(ReadAll(Write(request, f, QStringLiteral("dated-again%1").arg(static_cast<int>(f)))), ReadAll(path));
    }
    const QString pdf = Write(request, ReportFormat::kPdf, "dated.pdf");
    QVERIFY(ReadAll(pdf).contains("/CreationDate (D:20231114221320Z"));
    qunsetenv("SOURCE_DATE_EPOCH");
  }

  // The uncertainty section: the run's table and its three figures.
  void uncertainty() {
    ReportRequest request;
    UncertaintySettings settings;
    settings.samples = 500;
    settings.inputs[kInputGSI] = InputDistribution::Normal(60, 5);
    request.analyses.push_back({Load("granite-tunnel.qzl"), "granite-tunnel.qzl", settings});
    request.uncertainty = true;
    const QString text = TextOf(Write(request, ReportFormat::kHtml, "uncertainty.html"), ReportFormat::kHtml);
    for (const char* words : {"Uncertainty", "500 samples", "normal, mean 60, sd 5", "Histogram of sigcm",
                              "Envelope band", "Tornado of sigcm"})
      QVERIFY2(text.contains(QString::fromUtf8(words)), words);
  }

  void refusals() {
    std::string error;
    QVERIFY(!WriteReport(ReportRequest(), dir_.filePath("none.pdf").toStdString(), ReportFormat::kPdf, error));
    QCOMPARE(QString::fromStdString(error), QStringLiteral("no analysis to report"));
    QVERIFY(!QFile::exists(dir_.filePath("none.pdf")));
    QVERIFY(!WriteReport(TwoAnalyses(), dir_.filePath("no/such/dir.pdf").toStdString(), ReportFormat::kPdf, error));
    QVERIFY(!error.empty());
    QCOMPARE(ReportFormatOfPath("a.HTM"), std::optional<ReportFormat>(ReportFormat::kHtml));
    QCOMPARE(ReportFormatOfPath("a.docx"), std::optional<ReportFormat>());
    QCOMPARE(ReportFormatOfPath("pdf"), std::optional<ReportFormat>());
  }

  // LibreOffice opens the ODF text and converts it to PDF with its tables and
  // figures.
  void libreOfficeConverts() {
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty()) QSKIP("LibreOffice (soffice) is not installed");
    const QString odt = Write(TwoAnalyses(), ReportFormat::kOdt, "office.odt");
    const QString out = dir_.filePath("office");
    QProcess process;
    process.start(soffice, {"--headless", "-env:UserInstallation=file://" + dir_.filePath("lo-profile"),
                            "--convert-to", "pdf", "--outdir", out, odt});
    QVERIFY(process.waitForFinished(180000));
    const QString pdf = out + "/office.pdf";
    QVERIFY(QFile::exists(pdf));
    const QString text = TextOf(pdf, ReportFormat::kPdf);
    QVERIFY(text.contains(QStringLiteral("Results")) && text.contains(QStringLiteral("sig3max")));
    QCOMPARE(Output("pdfimages", {"-list", pdf}).count('\n') - 2, 7);  // five figures (and their masks) at least
  }

  // quarzel-cli: report --out for each format, several files, batch --report,
  // and the usage errors.
  void commandLine() {
    const QString granite = kExamples + "/granite-tunnel.qzl", shale = kExamples + "/shale-slope.qzl";
    const QString html = dir_.filePath("cli.html");
    CliRun run = RunQuarzelCli({"report", granite, shale, "--out", html, "--modulus", "--paper", "letter"});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    const QString text = QString::fromUtf8(ReadAll(html));
    QVERIFY(text.contains(QStringLiteral("Comparison")) && text.contains(QStringLiteral("Modulus estimates")));
    const QString pdf = dir_.filePath("cli.pdf");
    run = RunQuarzelCli({"report", granite, "--out", pdf, "--uncertainty", "--gsi", "normal:5", "--samples", "200"});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QVERIFY(TextOf(pdf, ReportFormat::kPdf).contains(QStringLiteral("Tornado of sigcm")));
    const QString batch = dir_.filePath("batch.odt");
    run = RunQuarzelCli({"batch", kExamples + "/units.csv", "--out", dir_.filePath("units-out.csv"), "--report", batch});
    QVERIFY2(run.status == 0 || run.status == 1, qPrintable(run.err));
    QVERIFY(TextOf(batch, ReportFormat::kOdt).contains(QStringLiteral("Comparison")));

    const struct {
      QStringList args;
      const char* message;
    } refused[] = {
        {{"report", granite, "--out", dir_.filePath("r.docx")}, "the report must end in .pdf, .odt or .html"},
        {{"report", granite, "--modulus"}, "the report's options need --out"},
        {{"report", granite, "--out", html, "--paper", "a3"}, "--paper must be a4 or letter"},
        {{"report", granite, "--out", html, "--gsi", "normal:5"}, "belongs to the report's uncertainty run"},
        {{"report", granite, "--out", html, "--uncertainty"}, "--uncertainty needs the distribution"},
        {{"report", granite, "--out", granite}, ""},
        {{"batch", kExamples + "/units.csv", "--out", "-", "--report", "x.txt"}, "--report must end in"},
    };
    for (const auto& c : refused) {
      run = RunQuarzelCli(c.args);
      QVERIFY2(run.status == 2, qPrintable(c.args.join(' ') + ": " + run.err));
      QVERIFY2(run.err.contains(QString::fromUtf8(c.message)), qPrintable(run.err));
    }
  }
};

QTEST_MAIN(ReportDocTest)
#include "ReportDocTest.moc"
