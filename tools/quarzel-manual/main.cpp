// SPDX-License-Identifier: GPL-3.0-or-later
// quarzel-manual: renders a manual written in Markdown to PDF at build time.
//
//   quarzel-manual --title T [--subtitle S] [--edition E] [--publisher P] [--logo SVG]
//                  [--images DIR]... [--no-chapter-breaks] [--no-numbers] INPUT.md OUTPUT.pdf
//
// Runs on Qt's offscreen platform unless another is chosen; exit status 0
// done, 1 a file could not be read or written, 2 a usage error (an output
// that is one of the inputs among them). Only regular files are read, and the
// PDF goes through the safe file writer.

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHashSeed>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <sys/stat.h>

#include "tools/quarzel-manual/CManualRenderer.h"
#include "document/CInputFile.h"
#include "document/CSafeFileWriter.h"

namespace {

int Fail(const QString& message) {
  std::fprintf(stderr, "quarzel-manual: %s\n", qPrintable(message));
  return 1;
}

int Refuse(const QString& message) {
  std::fprintf(stderr, "quarzel-manual: %s\n", qPrintable(message));
  return 2;
}

// The whole of a regular file: a FIFO or a device would make the tool wait
// or read for ever, so it is refused as the program's readers refuse it.
bool ReadRegularFile(const QString& path, std::string& bytes, QString& error) {
  CInputFile file;
  std::string reason;
  if (!file.Open(QFile::encodeName(path).toStdString(), reason)) {
    error = QString::fromLocal8Bit(reason.c_str());
    return false;
  }
  bytes.assign(std::istreambuf_iterator<char>(file.Stream()), std::istreambuf_iterator<char>());
  if (!file.ReadSucceeded(reason)) {
    error = QString::fromLocal8Bit(reason.c_str());
    return false;
  }
  return true;
}

// The first of `inputs` that is the file `output` names (by device and inode,
// so through links and other spellings too); empty when none is, or the
// output does not exist yet.
QString SameFileAmong(const std::string& output, const QStringList& inputs) {
  struct stat out;
  if (::stat(output.c_str(), &out) != 0) return QString();
  for (const QString& input : inputs) {
    struct stat in;
    if (!input.isEmpty() && ::stat(QFile::encodeName(input).constData(), &in) == 0 && in.st_dev == out.st_dev &&
        in.st_ino == out.st_ino)
      return input;
  }
  return QString();
}

// Qt's notes about the environment are not the tool's business.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "quarzel-manual: %s\n", qPrintable(message));
}

// The date written into the PDF: SOURCE_DATE_EPOCH when the build sets it
// (the reproducible-builds convention), else the start of 2000.
QDateTime Stamp() {
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  bool ok = false;
  const qint64 seconds = epoch != nullptr ? QByteArray(epoch).toLongLong(&ok) : 0;
  if (ok && seconds >= 0 && seconds < 253402300799LL) return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
  return QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
}

}  // namespace

int main(int argc, char** argv) {
  // Qt keeps the PDF's fonts in hash tables; a fixed seed fixes their order.
  QHashSeed::setDeterministicGlobalSeed();
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  qInstallMessageHandler(QuietQtMessages);
  QGuiApplication app(argc, argv);

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Renders a manual written in Markdown to PDF."));
  parser.addHelpOption();
  const QCommandLineOption title(QStringLiteral("title"), QStringLiteral("The manual's title."), QStringLiteral("T"));
  const QCommandLineOption subtitle(QStringLiteral("subtitle"), QStringLiteral("A line under the title."),
                                    QStringLiteral("S"));
  const QCommandLineOption edition(QStringLiteral("edition"), QStringLiteral("Program and version."),
                                   QStringLiteral("E"));
  const QCommandLineOption publisher(QStringLiteral("publisher"), QStringLiteral("The maker's name."),
                                     QStringLiteral("P"));
  const QCommandLineOption logo(QStringLiteral("logo"), QStringLiteral("An SVG for the title page."),
                                QStringLiteral("SVG"));
  const QCommandLineOption images(QStringLiteral("images"), QStringLiteral("A folder the figures are looked for in."),
                                  QStringLiteral("DIR"));
  const QCommandLineOption noBreaks(QStringLiteral("no-chapter-breaks"),
                                    QStringLiteral("Chapters follow on instead of starting a page."));
  const QCommandLineOption noNumbers(QStringLiteral("no-numbers"), QStringLiteral("Headings are not numbered."));
  parser.addOptions({title, subtitle, edition, publisher, logo, images, noBreaks, noNumbers});
  parser.addPositionalArgument(QStringLiteral("input"), QStringLiteral("The Markdown file."));
  parser.addPositionalArgument(QStringLiteral("output"), QStringLiteral("The PDF to write."));
  if (!parser.parse(app.arguments())) {
    std::fprintf(stderr, "quarzel-manual: %s\n%s", qPrintable(parser.errorText()), qPrintable(parser.helpText()));
    return 2;
  }
  if (parser.isSet(QStringLiteral("help"))) {
    std::fputs(qPrintable(parser.helpText()), stdout);
    return 0;
  }
  QString error;
  const QStringList files = parser.positionalArguments();
  if (files.size() != 2 || !parser.isSet(title)) {
    std::fprintf(stderr, "quarzel-manual: expected --title, an input and an output\n%s", qPrintable(parser.helpText()));
    return 2;
  }

  // The output must not replace a file the manual is made from; the figures,
  // known once rendered, are checked again before writing.
  const std::string output = QFile::encodeName(files[1]).toStdString();
  if (const QString input = SameFileAmong(output, {files[0], parser.value(logo)}); !input.isEmpty())
    return Refuse(QStringLiteral("the output %1 is the input %2; give another name").arg(files[1], input));

  std::string markdown;
  if (!ReadRegularFile(files[0], markdown, error))
    return Fail(QStringLiteral("cannot open %1: %2").arg(files[0], error));
  if (!parser.value(logo).isEmpty() && !QFileInfo(parser.value(logo)).isFile())
    return Fail(QStringLiteral("cannot open %1: not a regular file").arg(parser.value(logo)));
  ManualSource source;
  source.markdown = QString::fromStdString(markdown);
  source.title = parser.value(title);
  source.subtitle = parser.value(subtitle);
  source.edition = parser.value(edition);
  source.publisher = parser.value(publisher);
  source.logoPath = parser.value(logo);
  source.imageFolders = parser.values(images);
  source.chapterBreaks = !parser.isSet(noBreaks);
  source.numberedHeadings = !parser.isSet(noNumbers);
  source.stamp = Stamp();

  CManualRenderer renderer;
  QByteArray pdf;
  if (!renderer.Render(source, pdf, error)) return Fail(QStringLiteral("%1: %2").arg(files[0], error));
  if (const QString figure = SameFileAmong(output, renderer.FiguresRead()); !figure.isEmpty())
    return Refuse(QStringLiteral("the output %1 is the figure %2; give another name").arg(files[1], figure));
  std::string reason;
  if (!WriteFileAtomically(output, pdf.toStdString(), reason))
    return Fail(QStringLiteral("cannot write %1: %2").arg(files[1], QString::fromStdString(reason)));
  return 0;
}
