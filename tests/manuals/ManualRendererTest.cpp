// SPDX-License-Identifier: GPL-3.0-or-later
// The manual renderer: a small manual with every kind of block goes through
// the whole renderer, and the PDF is read back with poppler's pdftotext to
// check what a reader would see: the contents, the page numbers, the text,
// and where the page breaks fall.

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAnnotationObjectHelper.hh>
#include <qpdf/QPDFOutlineDocumentHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <map>

#include "tools/quarzel-manual/CManualRenderer.h"
#include "tools/quarzel-manual/CManualTypography.h"
#include "tools/quarzel-manual/ManualMarkup.h"
#include "tools/quarzel-manual/PdfNormaliser.h"

namespace {

// The macro has to be a plain string literal, because it is joined to "/" by literal
// concatenation.
QString DataPath(const QString& name) { return QStringLiteral(QUARZEL_TEST_DATA_DIR "/") + name; }

// An unreadable file gives an empty string and no error of its own, so a missing fixture shows up
// only in the tests that look for its text.
QString ReadText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(file.readAll());
}

// Blanks of every kind as one space, so a line can be compared as words.
QString Simplified(QString text) {
  for (QChar& c : text)
    if (c.isSpace()) c = QLatin1Char(' ');
  // The ends are trimmed too, so a line of blanks alone becomes empty; the search for a page's
  // first and last printed lines counts on that.
  return text.simplified();
}

// The settings the tests that render in this process start from. Those that need other text
// replace the markdown and keep the rest, so a changed title here also changes the running head
// they may look for.
ManualSource FixtureSource() {
  ManualSource source;
  source.markdown = ReadText(DataPath(QStringLiteral("manual-fixture.md")));
  source.title = QStringLiteral("Fixture Manual");
  source.subtitle = QStringLiteral("For the renderer's tests");
  source.edition = QStringLiteral("Quarzel 1.0");
  // The fixture refers to its picture by bare file name, so without this folder rendering ends
  // with "cannot read the figure".
  source.imageFolders << QStringLiteral(QUARZEL_TEST_DATA_DIR);
  return source;
}

// `count` lines of a code box: material of a known height to push what follows
// down the page a line at a time.
QString Filler(int count) {
  // Each further line in the box moves what follows down by one line, which lets a loop over
  // `count` try page breaks at successive places. The fence is closed and followed by a blank
  // line, so the next Markdown starts a block of its own.
  QString code = QStringLiteral("```\n");
  for (int i = 0; i < count; ++i) code += QStringLiteral("filler line %1\n").arg(i);
  return code + QStringLiteral("```\n\n");
}

// The page (from 1) whose text holds `text`, or 0.
int PageHolding(const QStringList& pages, const QString& text) {
  // The first page that matches wins, and the match is on part of the text. A heading's title
  // would be found in the contents already, so callers search for words that stand only in the
  // body. Text that is split over two pages is not found.
  for (int i = 0; i < pages.size(); ++i)
    if (Simplified(pages[i]).contains(text)) return i + 1;
  return 0;
}

// Pages are known by their object and generation numbers, since a PDF destination points to a page
// object and not to a page number. An object that is not in the map gives 0, which no real page
// has.
int PageNumber(const std::map<QPDFObjGen, int>& pages, QPDFObjectHandle page) {
  const auto found = pages.find(page.getObjGen());
  return found == pages.end() ? 0 : found->second;
}

// The bookmarks of a PDF as "level title -> page (from 1)" lines, in order.
QStringList Bookmarks(const QByteArray& pdf) {
  // qpdf reads from the caller's bytes without copying them, so `pdf` has to outlive `doc`.
  QPDF doc;
  doc.setSuppressWarnings(true);
  doc.processMemoryFile("test", pdf.constData(), static_cast<size_t>(pdf.size()));
  std::map<QPDFObjGen, int> pageOf;
  int n = 0;
  // The map is filled before the outline is walked, as each bookmark's target is looked up in it.
  for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(doc).getAllPages())
    pageOf[page.getObjectHandle().getObjGen()] = ++n;
  QStringList lines;
  // A std::function, because the lambda calls itself for the bookmarks below an item and needs a
  // name with a known type to do so.
  std::function<void(QPDFOutlineObjectHelper&, int)> walk = [&](QPDFOutlineObjectHelper& item, int level) {
    lines << QStringLiteral("%1 %2 -> %3")
                 .arg(level)
                 .arg(QString::fromStdString(item.getTitle()))
                 .arg(PageNumber(pageOf, item.getDestPage()));
    // Children come straight after their parent and one level deeper, which is the order in which
    // the renderer lists its headings.
    for (QPDFOutlineObjectHelper& kid : item.getKids()) walk(kid, level + 1);
  };
  for (QPDFOutlineObjectHelper& top : QPDFOutlineDocumentHelper(doc).getTopLevelOutlines()) walk(top, 1);
  return lines;
}

// The links of one page (from 1) as "text under the link -> page" or "-> URI";
// the text is read back with pdftotext from the link's rectangle.
QStringList Links(const QString& path, const QByteArray& pdf, int pageNumber) {
  // The same manual is needed in two forms: the bytes for qpdf, which finds the links, and the
  // file at `path` for pdftotext, which reads the words under them. Both have to be the same PDF.
  QPDF doc;
  doc.setSuppressWarnings(true);
  doc.processMemoryFile("test", pdf.constData(), static_cast<size_t>(pdf.size()));
  std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(doc).getAllPages();
  std::map<QPDFObjGen, int> pageOf;
  for (std::size_t i = 0; i < pages.size(); ++i) pageOf[pages[i].getObjectHandle().getObjGen()] = int(i) + 1;
  // `pageNumber` has to be between 1 and the number of pages; it is not checked here.
  QPDFPageObjectHelper& page = pages[static_cast<std::size_t>(pageNumber - 1)];
  // PDF coordinates rise from the bottom of the page while pdftotext counts down from the top, so
  // the upper edge is needed to turn one into the other. With the top at 800, a link whose upper
  // edge is at 700 starts at y = 100.
  const double top = page.getMediaBox().getArrayAsRectangle().ury;
  QStringList links;
  // The links stay in the order of the page's annotation array, and the tests compare that order
  // as well.
  for (QPDFAnnotationObjectHelper& a : page.getAnnotations("/Link")) {
    QPDFObjectHandle link = a.getObjectHandle();
    const QPDFObjectHandle::Rectangle r = a.getRect();
    QProcess run;
    // At 72 dots per inch one pixel is one PDF point, so the link's rectangle can be passed on
    // without scaling. The corner is rounded down and the size up, so that letters at the edge are
    // not lost.
    run.start(QStringLiteral(QUARZEL_PDFTOTEXT),
              {QStringLiteral("-f"), QString::number(pageNumber), QStringLiteral("-l"), QString::number(pageNumber),
               QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-x"), QString::number(qFloor(r.llx)),
               QStringLiteral("-y"), QString::number(qFloor(top - r.ury)), QStringLiteral("-W"),
               QString::number(qCeil(r.urx - r.llx)), QStringLiteral("-H"), QString::number(qCeil(r.ury - r.lly)),
               path, QStringLiteral("-")});
    // The result is not looked at: a run that fails leaves the link's text empty, and the caller's
    // comparison then shows it.
    run.waitForFinished(30000);
    // A neighbouring comma may reach into the rectangle.
    QString text = Simplified(QString::fromUtf8(run.readAllStandardOutput()));
    while (text.endsWith(QLatin1Char(',')) || text.endsWith(QLatin1Char(';'))) text.chop(1);
    // A link inside the manual has a destination array whose first element is the page; a web link
    // has an action with a URI instead. A link with neither adds no line, so the caller's list
    // comes out short.
    QPDFObjectHandle dest = link.getKey("/Dest");
    if (dest.isArray())
      links << text + QStringLiteral(" -> ") + QString::number(PageNumber(pageOf, dest.getArrayItem(0)));
    else if (link.getKey("/A").isDictionary())
      links << text + QStringLiteral(" -> ") + QString::fromStdString(link.getKey("/A").getKey("/URI").getUTF8Value());
  }
  // A target that is not a page of this document appears as "-> 0".
  return links;
}

// The pages (from 1) of the rows of a table whose rows hold "rNN".
QList<int> RowPages(const QStringList& pages, int rows) {
  // The numbers are padded to two digits, row 3 being "r03", so that one row's mark is never the
  // beginning of another's, as "r1" would be of "r10". A row that was not found has page 0, which
  // the caller has to rule out before it compares pages.
  QList<int> at;
  for (int row = 0; row < rows; ++row) at << PageHolding(pages, QStringLiteral("r%1").arg(row, 2, 10, QLatin1Char('0')));
  return at;
}

}  // namespace

// The fixture is rendered once, in initTestCase, and the tests of its pages, headings and
// bookmarks only read the result from `pdf_`, `pdfPath_` and `renderer_`. Tests with a source of
// their own use a renderer of their own, so they leave that shared result alone. Qt Test runs
// initTestCase first and calls a slot ending in _data to supply the rows for the slot of the same
// name.
class ManualRendererTest : public QObject {
  Q_OBJECT

 private slots:
  // When a check fails in here, Qt Test skips the test functions, so they can take the rendered
  // fixture for granted.
  void initTestCase();
  void pdfHoldsEveryPage();
  void headingsAreNumberedInOrder();
  void contentsListHeadingsWithTheirPages();
  void everyPageAfterTheTitleHasItsNumber();
  void commentsNeverReachThePage();
  void headingsKnowTheirBlocks();
  void headingGoesWithItsFigure();
  void figureOnTheNextPageLeavesNoTrace();
  void tableRowsAreNotCut();
  void rowTallerThanAPageIsCut();
  void badSourcesAreRefused_data();
  void badSourcesAreRefused();
  void preparedMarkup_data();
  void preparedMarkup();
  void equationNumbers_data();
  void equationNumbers();
  void creationDateIsFixed();
  void toolWritesTheSameBytesEveryRun();
  void toolExitStatus_data();
  void toolExitStatus();
  void bookmarksOutlineTheHeadings();
  void contentsEntriesAndReferencesAreLinks();
  void linkToNoHeadingIsRefused();
  void tableTakesItsLastRowsAlong();
  void equationKeepsItsIntroduction();
  void toolReadsOnlyRegularFiles();
  void toolNeverReplacesItsInputs_data();
  void toolNeverReplacesItsInputs();

 private:
  // The text of one page (from 1) of the fixture's PDF.
  QString PageText(int page);
  // Renders `markdown` with the fixture's settings into `name` in the scratch
  // folder; false when that fails. `pages` gets the text of every page.
  bool RenderPages(CManualRenderer& renderer, const QString& markdown, const QString& name, QStringList& pages);

  // Scratch folder for the whole run, deleted with its contents when the test object goes. Its
  // files are shared between tests, so names matter: toolExitStatus, for one, expects that there
  // is no out.pdf.
  QTemporaryDir dir_;
  // The bytes of `pdf_` as a file, because pdftotext is given a path.
  QString pdfPath_;
  QByteArray pdf_;
  // Its headings and page count describe the fixture's PDF. Rendering something else with it would
  // set them apart from `pdf_`.
  CManualRenderer renderer_;
};

void ManualRendererTest::initTestCase() {
  QVERIFY2(QFileInfo(QStringLiteral(QUARZEL_PDFTOTEXT)).isExecutable(),
           "pdftotext (Debian package poppler-utils) is needed; scripts/setup installs it");
  QVERIFY2(QFileInfo(QStringLiteral(QUARZEL_PDFTOPPM)).isExecutable(), "pdftoppm (Debian package poppler-utils) is needed");
  QVERIFY(dir_.isValid());
  QString error;
  QVERIFY2(renderer_.Render(FixtureSource(), pdf_, error), qPrintable(error));
  pdfPath_ = dir_.filePath(QStringLiteral("fixture.pdf"));
  // The file is closed, and with that written out in full, when `out` goes out of scope at the end
  // of this function, before a test reads it.
  QFile out(pdfPath_);
  QVERIFY(out.open(QIODevice::WriteOnly));
  QCOMPARE(out.write(pdf_), pdf_.size());
}

// The -layout option keeps what is printed side by side on one line, so a contents entry stays
// together with its page number, and the running head and the page number come out as the first
// and last lines. A failed or overlong run gives an empty string. Each call starts a process.
QString ManualRendererTest::PageText(int page) {
  QProcess run;
  run.start(QStringLiteral(QUARZEL_PDFTOTEXT), {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                                                QStringLiteral("-l"), QString::number(page), pdfPath_,
                                                QStringLiteral("-")});
  if (!run.waitForFinished(30000) || run.exitCode() != 0) return QString();
  return QString::fromUtf8(run.readAllStandardOutput());
}

// The result is also false when pdftotext sees another number of pages than the renderer reports.
// After true, a heading's page p is therefore `pages[p - 1]`.
bool ManualRendererTest::RenderPages(CManualRenderer& renderer, const QString& markdown, const QString& name,
                                     QStringList& pages) {
  ManualSource source = FixtureSource();
  source.markdown = markdown;
  // The scratch folder is searched as well, so that a test can draw a picture there and use it in
  // its Markdown.
  source.imageFolders << dir_.path();
  QByteArray pdf;
  QString error;
  if (!renderer.Render(source, pdf, error)) {
    qWarning() << error;
    return false;
  }
  const QString path = dir_.filePath(name);
  QFile out(path);
  if (!out.open(QIODevice::WriteOnly) || out.write(pdf) != pdf.size()) return false;
  // Closed before pdftotext starts, since bytes still in the buffer would be missing from the file
  // it reads.
  out.close();
  QProcess run;
  // Without -layout the text comes in reading order, which keeps the wrapped lines of a paragraph
  // or a table cell together.
  run.start(QStringLiteral(QUARZEL_PDFTOTEXT), {path, QStringLiteral("-")});
  if (!run.waitForFinished(30000) || run.exitCode() != 0) return false;
  pages = QString::fromUtf8(run.readAllStandardOutput()).split(QLatin1Char('\f'));
  // pdftotext ends every page with a form feed, so three pages split into four parts, the last of
  // them empty. That part is dropped, or the count below would be one too high.
  if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
  return pages.size() == renderer.PageCount();
}

void ManualRendererTest::pdfHoldsEveryPage() {
  QVERIFY(pdf_.startsWith("%PDF-"));
  // Trimmed first, as a line end may follow the marker.
  QVERIFY(pdf_.trimmed().endsWith("%%EOF"));
  // Title page, contents, and the three chapters each on a page of their own.
  QVERIFY(renderer_.PageCount() >= 5);
  // Matches the page objects but not the "/Type /Pages" nodes of the page tree, which would raise
  // the count. It searches the raw bytes, so it relies on page objects that are not compressed.
  static const QRegularExpression page(QStringLiteral("/Type /Page\\b(?!s)"));
  // Latin-1 turns each byte into one character, so the binary streams in the PDF do no harm to the
  // search.
  QCOMPARE(static_cast<int>(QString::fromLatin1(pdf_).count(page)), renderer_.PageCount());
  QVERIFY(Simplified(PageText(1)).contains(QStringLiteral("Fixture Manual")));
}

void ManualRendererTest::headingsAreNumberedInOrder() {
  struct Expected {
    int level;
    const char* number;
    const char* title;
  };
  // The last chapter has an empty number: it is a chapter like the others, starting a page, but
  // outside the numbering.
  const Expected expected[] = {{1, "1", "Opening chapter"}, {2, "1.1", "First section"},
                               {2, "1.2", "Second section"}, {1, "2", "Middle chapter"},
                               {2, "2.1", "Third section"},  {1, "", "Closing notes"}};
  const std::vector<ManualHeading>& headings = renderer_.Headings();
  // Compared before the loop, which uses the same index for both lists; a mismatch ends the test
  // here.
  QCOMPARE(headings.size(), std::size(expected));
  int previousPage = 0;
  for (std::size_t i = 0; i < headings.size(); ++i) {
    QCOMPARE(headings[i].level, expected[i].level);
    QCOMPARE(headings[i].number, QString::fromLatin1(expected[i].number));
    QCOMPARE(headings[i].title, QString::fromLatin1(expected[i].title));
    // A section may share its page with the heading before it, so equal pages are fine here; only
    // going backwards is wrong.
    QVERIFY(headings[i].page >= previousPage);
    // Chapters start a page of their own.
    if (headings[i].level == 1) {
      // Stricter than the check above: a chapter needs a later page than the heading before it.
      // `previousPage` starts at 0, so the first chapter passes on whatever page it opens.
      QVERIFY(headings[i].page > previousPage);
      QVERIFY(headings[i].opensPage);
    }
    previousPage = headings[i].page;
  }
  // The closing chapter is a single page in the fixture, so its heading has to be on the last page
  // of all.
  QCOMPARE(headings.back().page, renderer_.PageCount());
}

void ManualRendererTest::contentsListHeadingsWithTheirPages() {
  // The contents follow the title page. The test expects them to fit on that one page; a fixture
  // with many more headings would break it.
  const QStringList contents = PageText(2).split(QLatin1Char('\n'));
  QVERIFY(Simplified(contents.join(QLatin1Char(' '))).contains(QStringLiteral("Contents")));
  for (const ManualHeading& h : renderer_.Headings()) {
    // "1.1 First section . . . . 3" in the contents.
    const QString entry = (h.number.isEmpty() ? QString() : h.number + QLatin1Char(' ')) + h.title;
    // The heading, then any run of blanks and leader dots, then a blank and the page number at the
    // very end. The heading is escaped because the dot in "1.1" would otherwise match any
    // character.
    const QRegularExpression line(QStringLiteral("^%1[ .]* %2$")
                                      .arg(QRegularExpression::escape(entry), QString::number(h.page)));
    bool listed = false;
    for (const QString& l : contents) listed = listed || line.match(Simplified(l)).hasMatch();
    QVERIFY2(listed, qPrintable(QStringLiteral("no contents line for %1 on page %2").arg(entry).arg(h.page)));
    // And the heading is where the contents says.
    QVERIFY2(Simplified(PageText(h.page)).contains(entry), qPrintable(entry));
  }
}

void ManualRendererTest::everyPageAfterTheTitleHasItsNumber() {
  // Starts at 2, as the title page is left out of this rule.
  for (int page = 2; page <= renderer_.PageCount(); ++page) {
    QStringList lines;
    for (const QString& line : PageText(page).split(QLatin1Char('\n')))
      if (!Simplified(line).isEmpty()) lines << line;
    QVERIFY(!lines.isEmpty());
    // The last printed line has to be the number and nothing else, so text that ran below it would
    // fail here too.
    QCOMPARE(Simplified(lines.last()), QString::number(page));
    // The running head names the manual, and the chapter a page opens with.
    const QString head = Simplified(lines.first());
    QVERIFY(head.startsWith(QStringLiteral("Fixture Manual")));
    // Only pages on which a chapter opens are checked for its name. For a chapter without a number
    // the joined text starts with a blank, which Simplified removes.
    for (const ManualHeading& h : renderer_.Headings())
      if (h.level == 1 && h.page == page)
        QVERIFY2(head.endsWith(Simplified(h.number + QLatin1Char(' ') + h.title)), qPrintable(head));
  }
}

void ManualRendererTest::commentsNeverReachThePage() {
  QString all;
  for (int page = 1; page <= renderer_.PageCount(); ++page) all += PageText(page);
  // A writers' comment in the source must be gone, and the markup for subscripts and unnumbered
  // headings must have been used up rather than printed.
  QVERIFY(!all.contains(QStringLiteral("note for the writers")));
  QVERIFY(!all.contains(QStringLiteral("_{")));
  QVERIFY(!all.contains(QStringLiteral("{-}")));
  // The one check for something present: if no text were read at all, the three checks above would
  // pass and this one would fail.
  QVERIFY(Simplified(all).contains(QStringLiteral("Figure 1. A picture with its caption.")));
}

void ManualRendererTest::headingsKnowTheirBlocks() {
  // Marks removed and numbers inserted after a heading was found move the
  // text under it; the heading must still name its own block.
  QString markdown;
  // Each chapter brings three scripts and a heading number, so every one shifts the chapters after
  // it a little more. A position that was not kept up to date would be far off by the fortieth.
  for (int i = 0; i < 40; ++i) markdown += QStringLiteral("# Chapter %1\n\nx_{a} y^{b} z_{c} `code`\n\n").arg(i);
  QTextDocument document;
  // Nothing is painted on it; the image only gives the layout a device to measure on.
  QImage device(100, 100, QImage::Format_RGB32);
  document.documentLayout()->setPaintDevice(&device);
  document.setMarkdown(ManualMarkup::Prepare(markdown), QTextDocument::MarkdownDialectGitHub);
  CManualTypography typography(document, device, 80, {});
  QString error;
  QVERIFY2(typography.Apply(error), qPrintable(error));
  QCOMPARE(typography.Headings().size(), std::size_t(40));
  for (const ManualHeading& h : typography.Headings()) {
    const QTextBlock block = document.findBlock(h.position);
    // findBlock returns the block around a position, so this asks for more than the right block:
    // the position has to be its very first character.
    QCOMPARE(block.position(), h.position);
    // Compared at the end, because the heading's number now stands before its title in the block.
    QVERIFY2(block.text().endsWith(h.title), qPrintable(block.text()));
  }
}

void ManualRendererTest::headingGoesWithItsFigure() {
  // A heading, a figure and its caption pushed down a line at a time over a
  // whole page: wherever the page ends, the heading is on the page of its
  // figure and caption, and no page holds the heading alone.
  for (int lines = 1; lines <= 80; ++lines) {
    const QString markdown = QStringLiteral("# Chapter\n\n") + Filler(lines) +
                             QStringLiteral("## Heading over a figure\n\n![A picture](manual-figure.png)\n\n"
                                            "*Figure 1. The caption.*\n\nText after the figure.\n");
    // A new renderer for each length, so that nothing is carried over from the pass before.
    CManualRenderer renderer;
    QStringList pages;
    QVERIFY(RenderPages(renderer, markdown, QStringLiteral("keep.pdf"), pages));
    QCOMPARE(renderer.Headings().size(), std::size_t(2));
    // Heading 0 is the chapter, heading 1 the section over the figure.
    const int page = renderer.Headings()[1].page;
    // value() gives an empty string for a page that does not exist, so a wrong page number fails
    // the check instead of reading past the list.
    QVERIFY2(Simplified(pages.value(page - 1)).contains(QStringLiteral("Figure 1. The caption.")),
             qPrintable(QStringLiteral("%1 filler lines: heading on page %2 without its figure").arg(lines).arg(page)));
  }
}

void ManualRendererTest::figureOnTheNextPageLeavesNoTrace() {
  // A dark picture half a page tall that does not fit under the filler goes to
  // the next page whole: the foot of the page before stays blank.
  QImage dark(400, 300, QImage::Format_RGB32);
  // A grey level of 48, far below the 192 that the pixel check accepts, so even a thin strip of
  // the picture stands out.
  dark.fill(QColor(0x30, 0x30, 0x30));
  QVERIFY(dark.save(dir_.filePath(QStringLiteral("dark-figure.png"))));
  constexpr int kDpi = 50;
  // Pixels per millimetre at this resolution: 50 / 25.4 is about 1.97.
  const qreal mm = kDpi / 25.4;
  // Counts the lengths at which the picture really went to a later page; the others prove nothing.
  int moved = 0;
  for (int lines = 30; lines <= 72; lines += 3) {
    const QString markdown = QStringLiteral("# Chapter\n\n") + Filler(lines) +
                             QStringLiteral("![A dark picture](dark-figure.png#100%)\n\n*Figure 1. Dark.*\n");
    CManualRenderer renderer;
    QStringList pages;
    QVERIFY(RenderPages(renderer, markdown, QStringLiteral("dark.pdf"), pages));
    // The caption stands for the picture, which has no text of its own that could be searched for.
    const int page = PageHolding(pages, QStringLiteral("Figure 1. Dark."));
    // The caption is still on the chapter's page, so there is no page before it to examine.
    if (page <= renderer.Headings()[0].page) continue;
    ++moved;
    QProcess run;
    const QString prefix = dir_.filePath(QStringLiteral("dark-page"));
    // Only the page before the picture is drawn. With -singlefile the output is exactly the prefix
    // plus ".png", without a page number in the name.
    run.start(QStringLiteral(QUARZEL_PDFTOPPM),
              {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-gray"), QStringLiteral("-png"),
               QStringLiteral("-f"), QString::number(page - 1), QStringLiteral("-l"), QString::number(page - 1),
               QStringLiteral("-singlefile"), dir_.filePath(QStringLiteral("dark.pdf")), prefix});
    QVERIFY(run.waitForFinished(30000));
    QCOMPARE(run.exitCode(), 0);
    const QImage image(prefix + QStringLiteral(".png"));
    QVERIFY(!image.isNull());
    // The text block ends 25 mm above the bottom edge, between 25 and 22 mm from the sides.
    const int foot = qRound(image.height() - 25 * mm);
    // Five rows around the edge are read, from one above it to three below, so for a `foot` of 536
    // the rows 535 to 539. A strip of the picture left behind at the break would lie there.
    for (int y = foot - 1; y <= foot + 3; ++y)
      for (int x = qRound(25 * mm); x < qRound(image.width() - 22 * mm); ++x)
        QVERIFY2(qGray(image.pixel(x, y)) > 0xC0, qPrintable(QStringLiteral("%1 filler lines: a dark pixel at "
                                                                            "(%2, %3) at the foot of page %4")
                                                                 .arg(lines)
                                                                 .arg(x)
                                                                 .arg(y)
                                                                 .arg(page - 1)));
  }
  // Without this the test would pass unnoticed if a change in the layout made every length skip
  // the check.
  QVERIFY(moved > 0);
}

void ManualRendererTest::tableRowsAreNotCut() {
  // Rows of three or four lines over two pages, shifted down a line at a
  // time, and then the whole table started low on a page: each row is whole
  // on one page (the header repeats on the next), and a table whose first row
  // would be cut starts the next page with its heading.
  QString table = QStringLiteral("| Key | Text | Note |\n|---|---|---|\n");
  // The row's number is written into all its cells: k before the key, a and z at the two ends of
  // the long text, n in the note. If all four marks are on one page, the row was not cut.
  for (int row = 0; row < 40; ++row) {
    QString words;
    // Even rows repeat the words three times and odd rows four times, so the rows differ in height
    // and the page ends meet them at different places.
    for (int i = 0; i < 3 + row % 2; ++i)
      words += QStringLiteral("words to wrap over a line of the table's middle column, and some more ");
    table += QStringLiteral("| k%1 | a%1 %2 z%1 | n%1 |\n").arg(row, 2, 10, QLatin1Char('0')).arg(words);
  }
  // 0 to 7 lines shift the breaks inside the table; 42 to 56 lines make it start near the foot of
  // a page. The lengths between are left out to save time, as each one is a full rendering.
  QList<int> fillers;
  for (int lines = 0; lines < 8; ++lines) fillers << lines;
  for (int lines = 42; lines < 57; ++lines) fillers << lines;
  for (const int lines : fillers) {
    CManualRenderer renderer;
    QStringList pages;
    QVERIFY(RenderPages(renderer,
                        QStringLiteral("# Chapter\n\n") + Filler(lines) + QStringLiteral("## The table\n\n") + table,
                        QStringLiteral("table.pdf"), pages));
    // The mark a00 belongs to the first body row, so a heading that keeps only the table's header
    // with it does not pass.
    QVERIFY2(Simplified(pages.value(renderer.Headings()[1].page - 1)).contains(QStringLiteral("a00")),
             qPrintable(QStringLiteral("%1 filler lines: the table's heading without its table").arg(lines)));
    for (int row = 0; row < 40; ++row) {
      const QString n = QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
      const int first = PageHolding(pages, QLatin1Char('a') + n);
      // PageHolding gives 0 for a mark it cannot find, and four missing marks would agree with
      // each other.
      QVERIFY(first > 0);
      for (const QChar mark : {QLatin1Char('k'), QLatin1Char('z'), QLatin1Char('n')})
        QVERIFY2(PageHolding(pages, mark + n) == first,
                 qPrintable(QStringLiteral("%1 filler lines: row %2 cut across pages").arg(lines).arg(row)));
    }
  }
}

// The exception to whole rows: one that is taller than a page fits nowhere, so it has to run on
// over the break instead of being pushed along or losing its end.
void ManualRendererTest::rowTallerThanAPageIsCut() {
  QString words;
  for (int i = 0; i < 120; ++i) words += QStringLiteral("a long cell that goes on and on over more than a page ");
  const QString markdown = QStringLiteral("# Chapter\n\nText.\n\n| Key | Text |\n|---|---|\n| one | short |\n"
                                          "| two | start ") + words + QStringLiteral(" endmark |\n| three | short |\n");
  CManualRenderer renderer;
  QStringList pages;
  QVERIFY(RenderPages(renderer, markdown, QStringLiteral("tall.pdf"), pages));
  const int start = PageHolding(pages, QStringLiteral("two start"));
  // Needed before the two comparisons below, which any page would pass if `start` were 0.
  QVERIFY(start > 0);
  // The end of the long cell is on a later page, so its text ran on and was not clipped at the
  // foot.
  QVERIFY(PageHolding(pages, QStringLiteral("endmark")) > start);
  // The table goes on after the tall row.
  QVERIFY(PageHolding(pages, QStringLiteral("three")) > start);
}

void ManualRendererTest::badSourcesAreRefused_data() {
  QTest::addColumn<QString>("markdown");
  QTest::addColumn<QString>("reason");
  QTest::newRow("missing figure") << QStringLiteral("# A\n\n![x](no-such-figure.png)\n")
                                  << QStringLiteral("cannot read the figure no-such-figure.png");
  // The file exists in the fixture's image folder, so this row gets past the search and fails when
  // the file is read as a picture.
  QTest::newRow("figure that is no picture") << QStringLiteral("# A\n\n![x](manual-fixture.md)\n")
                                             << QStringLiteral("cannot read the figure manual-fixture.md");
  // A character that the manual's faces lack is an error naming its code point, and not an empty
  // box in print.
  QTest::newRow("character outside the faces") << QStringLiteral("# A\n\nOne sixth: \u2159.\n")
                                               << QStringLiteral("U+2159");
}

void ManualRendererTest::badSourcesAreRefused() {
  QFETCH(QString, markdown);
  QFETCH(QString, reason);
  ManualSource source = FixtureSource();
  source.markdown = markdown;
  CManualRenderer renderer;
  QByteArray pdf;
  QString error;
  // Only the Markdown differs from the fixture, so the refusal comes from it and not from the
  // title or the folders.
  QVERIFY(!renderer.Render(source, pdf, error));
  QVERIFY2(error.contains(reason), qPrintable(error));
}

void ManualRendererTest::preparedMarkup_data() {
  QTest::addColumn<QString>("source");
  QTest::addColumn<QString>("prepared");
  // Prepare puts one-character marks in place of the braces notation, an opening one for "_{" or
  // "^{" and a closing one for "}". The expected texts below are built from the same constants, so
  // the characters can be changed in one place.
  const QString sub = QString(QChar(ManualMarkup::kSubscriptOpen));
  const QString subEnd = QString(QChar(ManualMarkup::kSubscriptClose));
  const QString sup = QString(QChar(ManualMarkup::kSuperscriptOpen));
  const QString supEnd = QString(QChar(ManualMarkup::kSuperscriptClose));
  // A comment alone on its line takes the line break with it; an empty line left behind would
  // split the paragraph in two.
  QTest::newRow("comment on a line of its own") << QStringLiteral("a\n<!-- x -->\nb") << QStringLiteral("a\nb");
  QTest::newRow("comment over lines") << QStringLiteral("a\n<!-- x\ny\n-->\nb") << QStringLiteral("a\nb");
  // Only the comment goes, and the blanks on both sides of it stay, hence the two in the result.
  QTest::newRow("comment inside a line") << QStringLiteral("a <!-- x --> b") << QStringLiteral("a  b");
  QTest::newRow("comment in code stays") << QStringLiteral("```\n<!-- x -->\n```") << QStringLiteral("```\n<!-- x -->\n```");
  QTest::newRow("subscript") << QStringLiteral("σ_{ci}") << QStringLiteral("σ") + sub + QStringLiteral("ci") + subEnd;
  QTest::newRow("superscript") << QStringLiteral("s^{a}") << QStringLiteral("s") + sup + QStringLiteral("a") + supEnd;
  QTest::newRow("in a code span") << QStringLiteral("`x_{1}`") << QStringLiteral("`x_{1}`");
  QTest::newRow("in a code block") << QStringLiteral("```\nx_{1}\n```") << QStringLiteral("```\nx_{1}\n```");
  // An equation is fenced like code, but its scripts are converted all the same; other fences are
  // left as they are.
  QTest::newRow("in an equation") << QStringLiteral("```equation\nx_{1}\n```")
                                  << QStringLiteral("```equation\nx") + sub + QStringLiteral("1") + subEnd +
                                         QStringLiteral("\n```");
  // Braces that are never closed, or that hold nothing, are no markup and stay as typed.
  QTest::newRow("brace never closed") << QStringLiteral("x_{1") << QStringLiteral("x_{1");
  QTest::newRow("empty braces") << QStringLiteral("x_{}") << QStringLiteral("x_{}");
  // A mark that is already in the source would look like one of Prepare's own, so it is removed
  // first.
  QTest::newRow("marks in the source dropped") << QStringLiteral("a") + sub + QStringLiteral("b")
                                               << QStringLiteral("ab");
  // A picture without a description is given the word "figure" as one.
  QTest::newRow("picture without description") << QStringLiteral("![](a.png)") << QStringLiteral("![figure](a.png)");
  QTest::newRow("carriage returns") << QStringLiteral("a\r\nb") << QStringLiteral("a\nb");
}

void ManualRendererTest::preparedMarkup() {
  QFETCH(QString, source);
  QFETCH(QString, prepared);
  QCOMPARE(ManualMarkup::Prepare(source), prepared);
}

void ManualRendererTest::equationNumbers_data() {
  QTest::addColumn<QString>("line");
  QTest::addColumn<QString>("equation");
  QTest::addColumn<QString>("number");
  // At least two blanks set the number apart from the equation, and they belong to neither part.
  QTest::newRow("numbered") << QStringLiteral("a = b    (12)") << QStringLiteral("a = b") << QStringLiteral("(12)");
  QTest::newRow("lettered") << QStringLiteral("a = b  (9b)") << QStringLiteral("a = b") << QStringLiteral("(9b)");
  // With one blank the parenthesis is read as part of the formula, as in a function's argument;
  // the line comes back whole and the number is empty.
  QTest::newRow("one blank is part of it") << QStringLiteral("f (1)") << QStringLiteral("f (1)") << QStringLiteral("");
  // Blanks at both ends are trimmed, and a parenthesis that holds no number is left in the
  // equation.
  QTest::newRow("no number") << QStringLiteral("  a = (b + c)  ") << QStringLiteral("a = (b + c)") << QStringLiteral("");
}

void ManualRendererTest::equationNumbers() {
  QFETCH(QString, line);
  QFETCH(QString, equation);
  QFETCH(QString, number);
  const ManualMarkup::EquationLine split = ManualMarkup::SplitEquationNumber(line);
  QCOMPARE(split.equation, equation);
  QCOMPARE(split.number, number);
}

void ManualRendererTest::creationDateIsFixed() {
  // In UTC, so the expected digits, 20240305060708, do not depend on the time zone of the machine.
  const QDateTime stamp(QDate(2024, 3, 5), QTime(6, 7, 8), Qt::UTC);
  const QByteArray zulu = "x\n/CreationDate (D:20261218182621Z)\n/Producer (Qt)";
  QCOMPARE(NormalisePdf(zulu, stamp), QByteArray("x\n/CreationDate (D:20240305060708Z)\n/Producer (Qt)"));
  // The form with an offset keeps its length: the date is replaced and the offset becomes +00'00',
  // rather than the shorter Z.
  const QByteArray offset = "/CreationDate (D:20261218182621+01'00')";
  QCOMPARE(NormalisePdf(offset, stamp), QByteArray("/CreationDate (D:20240305060708+00'00')"));
  // A form of another length is left alone rather than shifting every offset after it.
  const QByteArray odd = "/CreationDate (D:2026)";
  QCOMPARE(NormalisePdf(odd, stamp), odd);
  // The samples above are written by hand; this shows that the renderer's real output has the key
  // in the same spelling.
  QVERIFY(pdf_.contains("/CreationDate (D:"));
}

void ManualRendererTest::toolWritesTheSameBytesEveryRun() {
  // Two separate processes rather than two calls, so that whatever differs from one start of the
  // program to the next would show in the bytes.
  QByteArray runs[2];
  for (int i = 0; i < 2; ++i) {
    const QString out = dir_.filePath(QStringLiteral("run%1.pdf").arg(i));
    QProcess tool;
    tool.start(QStringLiteral(QUARZEL_MANUAL_TOOL),
               {QStringLiteral("--title"), QStringLiteral("Fixture Manual"), QStringLiteral("--images"),
                QStringLiteral(QUARZEL_TEST_DATA_DIR), DataPath(QStringLiteral("manual-fixture.md")), out});
    QVERIFY(tool.waitForFinished(60000));
    QVERIFY2(tool.exitCode() == 0, tool.readAllStandardError().constData());
    QFile file(out);
    QVERIFY(file.open(QIODevice::ReadOnly));
    runs[i] = file.readAll();
  }
  // Two empty files would be equal as well, so the first is shown to be a PDF before they are
  // compared.
  QVERIFY(runs[0].startsWith("%PDF-"));
  QVERIFY(runs[0] == runs[1]);
}

void ManualRendererTest::toolExitStatus_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<int>("status");
  QTest::addColumn<QString>("message");
  const QString fixture = DataPath(QStringLiteral("manual-fixture.md"));
  // Status 2 stands for a command line that cannot be used, status 1 for a source that cannot be
  // read or rendered or an output that cannot be written.
  QTest::newRow("no title") << QStringList{fixture, QStringLiteral("out.pdf")} << 2 << QStringLiteral("expected --title");
  QTest::newRow("no output") << QStringList{QStringLiteral("--title"), QStringLiteral("T"), fixture} << 2
                             << QStringLiteral("expected --title");
  QTest::newRow("unknown option") << QStringList{QStringLiteral("--colour"), fixture, QStringLiteral("out.pdf")} << 2
                                  << QStringLiteral("colour");
  QTest::newRow("missing input") << QStringList{QStringLiteral("--title"), QStringLiteral("T"),
                                                QStringLiteral("no-such.md"), QStringLiteral("out.pdf")}
                                 << 1 << QStringLiteral("cannot open no-such.md");
  // The same source as elsewhere, but without --images, so its picture is not found.
  QTest::newRow("figures not found") << QStringList{QStringLiteral("--title"), QStringLiteral("T"), fixture,
                                                    QStringLiteral("out.pdf")}
                                     << 1 << QStringLiteral("cannot read the figure manual-figure.png");
  QTest::newRow("output in a missing folder") << QStringList{QStringLiteral("--title"), QStringLiteral("T"),
                                                             QStringLiteral("--images"),
                                                             QStringLiteral(QUARZEL_TEST_DATA_DIR), fixture,
                                                             QStringLiteral("no-such-dir/out.pdf")}
                                              << 1 << QStringLiteral("cannot write no-such-dir/out.pdf");
}

void ManualRendererTest::toolExitStatus() {
  QFETCH(QStringList, arguments);
  QFETCH(int, status);
  QFETCH(QString, message);
  QProcess tool;
  // The rows use relative names such as out.pdf, which therefore mean files in the scratch folder.
  tool.setWorkingDirectory(dir_.path());
  tool.start(QStringLiteral(QUARZEL_MANUAL_TOOL), arguments);
  QVERIFY(tool.waitForFinished(60000));
  // Checked first, since the exit code means nothing after a crash.
  QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
  QCOMPARE(tool.exitCode(), status);
  const QString err = QString::fromUtf8(tool.readAllStandardError());
  QVERIFY2(err.contains(message), qPrintable(err));
  // A refused run leaves no output behind, not even a partial one. The folder is shared by all
  // rows, so a file left by one of them would also fail those after it.
  QVERIFY(!QFileInfo::exists(dir_.filePath(QStringLiteral("out.pdf"))));
}

void ManualRendererTest::toolReadsOnlyRegularFiles() {
  // A FIFO nobody writes to would keep a reader waiting for ever; a folder
  // is no Markdown either.
  const QString fifo = dir_.filePath(QStringLiteral("source.fifo"));
  QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
  QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("folder.md")));
  for (const QString& input : {fifo, dir_.filePath(QStringLiteral("folder.md"))}) {
    QProcess tool;
    tool.start(QStringLiteral(QUARZEL_MANUAL_TOOL),
               {QStringLiteral("--title"), QStringLiteral("T"), input, dir_.filePath(QStringLiteral("fifo.pdf"))});
    // If the tool hangs, it is killed and waited for, and the comma expression ends in false, so
    // the check fails rather than holding up the whole run.
    QVERIFY(tool.waitForFinished(20000) || (tool.kill(), tool.waitForFinished(), false));
    QCOMPARE(tool.exitCode(), 1);
    const QString err = QString::fromUtf8(tool.readAllStandardError());
    // The colon and blank after the name show that a reason follows it.
    QVERIFY2(err.contains(QStringLiteral("cannot open ") + input + QStringLiteral(": ")), qPrintable(err));
    QVERIFY(!QFileInfo::exists(dir_.filePath(QStringLiteral("fifo.pdf"))));
  }
  QFile::remove(fifo);
}

void ManualRendererTest::toolNeverReplacesItsInputs_data() {
  QTest::addColumn<QString>("output");   // in the working folder
  QTest::addColumn<QString>("victim");   // the input it names
  QTest::addColumn<QString>("message");
  QTest::newRow("the source itself") << QStringLiteral("source.md") << QStringLiteral("source.md")
                                     << QStringLiteral("is the input source.md");
  // The folder "sub" has to exist for this path to lead anywhere; the test creates it.
  QTest::newRow("another spelling") << QStringLiteral("./sub/../source.md") << QStringLiteral("source.md")
                                    << QStringLiteral("is the input source.md");
  QTest::newRow("a symbolic link") << QStringLiteral("soft.pdf") << QStringLiteral("source.md")
                                   << QStringLiteral("is the input source.md");
  // A hard link is a second name for the same file and points to no other path, so comparing
  // resolved paths cannot find it; the files themselves have to be compared.
  QTest::newRow("a hard link") << QStringLiteral("hard.pdf") << QStringLiteral("source.md")
                               << QStringLiteral("is the input source.md");
  QTest::newRow("the logo") << QStringLiteral("logo.svg") << QStringLiteral("logo.svg")
                            << QStringLiteral("is the input logo.svg");
  // The picture is not named on the command line, only its folder is; the tool has to learn of it
  // from the source.
  QTest::newRow("a figure") << QStringLiteral("figures/manual-figure.png")
                            << QStringLiteral("figures/manual-figure.png") << QStringLiteral("is the figure");
}

void ManualRendererTest::toolNeverReplacesItsInputs() {
  QFETCH(QString, output);
  QFETCH(QString, victim);
  QFETCH(QString, message);
  // A folder for each row with copies of the inputs, so a tool that did overwrite one would not
  // damage the test data.
  QTemporaryDir work;
  QVERIFY(work.isValid());
  const QDir here(work.path());
  QVERIFY(here.mkpath(QStringLiteral("sub")) && here.mkpath(QStringLiteral("figures")));
  QVERIFY(QFile::copy(DataPath(QStringLiteral("manual-fixture.md")), here.filePath(QStringLiteral("source.md"))));
  QVERIFY(QFile::copy(DataPath(QStringLiteral("manual-figure.png")),
                      here.filePath(QStringLiteral("figures/manual-figure.png"))));
  const QByteArray logo = "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><rect width='10' "
                          "height='10'/></svg>";
  QFile logoFile(here.filePath(QStringLiteral("logo.svg")));
  QVERIFY(logoFile.open(QIODevice::WriteOnly) && logoFile.write(logo) == logo.size());
  logoFile.close();
  // The target is relative and is looked up from the link's own folder, so it leads to the copy in
  // the work folder.
  QVERIFY(QFile::link(QStringLiteral("source.md"), here.filePath(QStringLiteral("soft.pdf"))));
  QVERIFY(::link(QFile::encodeName(here.filePath(QStringLiteral("source.md"))).constData(),
                 QFile::encodeName(here.filePath(QStringLiteral("hard.pdf"))).constData()) == 0);
  // The bytes are taken before the run from the input and not from the output's name, since the
  // two can differ: soft.pdf is the output while source.md is at risk.
  QFile before(here.filePath(victim));
  QVERIFY(before.open(QIODevice::ReadOnly));
  const QByteArray bytes = before.readAll();
  before.close();

  QProcess tool;
  tool.setWorkingDirectory(work.path());
  tool.start(QStringLiteral(QUARZEL_MANUAL_TOOL),
             {QStringLiteral("--title"), QStringLiteral("T"), QStringLiteral("--logo"), QStringLiteral("logo.svg"),
              QStringLiteral("--images"), QStringLiteral("figures"), QStringLiteral("source.md"), output});
  QVERIFY(tool.waitForFinished(60000));
  QCOMPARE(tool.exitCode(), 2);
  const QString err = QString::fromUtf8(tool.readAllStandardError());
  QVERIFY2(err.contains(message) && err.contains(QStringLiteral("give another name")), qPrintable(err));
  QFile after(here.filePath(victim));
  QVERIFY(after.open(QIODevice::ReadOnly));
  // The message alone is not enough; the input has to be unchanged byte for byte.
  QVERIFY(after.readAll() == bytes);
}

void ManualRendererTest::bookmarksOutlineTheHeadings() {
  // Chapters at the top, their sections under them, each leading to the
  // heading's page; a reader opens with them in its side pane.
  QStringList expected;
  // Written in the form that Bookmarks returns: a section 1.1 on page 4 gives "2 1.1 First section
  // -> 4".
  for (const ManualHeading& h : renderer_.Headings())
    expected << QStringLiteral("%1 %2 -> %3")
                    .arg(h.level)
                    .arg(h.number.isEmpty() ? h.title : h.number + QLatin1Char(' ') + h.title)
                    .arg(h.page);
  QCOMPARE(Bookmarks(pdf_), expected);
  QVERIFY(pdf_.contains("/PageMode /UseOutlines"));
}

void ManualRendererTest::contentsEntriesAndReferencesAreLinks() {
  // Every contents entry leads to its heading's page.
  QStringList contents;
  for (const ManualHeading& h : renderer_.Headings())
    contents << Simplified((h.number.isEmpty() ? h.title : h.number + QLatin1Char(' ') + h.title)) +
                    QStringLiteral(" -> %1").arg(h.page);
  QStringList found = Links(pdfPath_, pdf_, 2);
  // A contents link covers the whole line, leader dots and printed page number included. These are
  // cut so that "1.1 First section . . . 4 -> 4" becomes "1.1 First section -> 4"; the lookahead
  // leaves the arrow and the real target in place.
  for (QString& link : found) link.remove(QRegularExpression(QStringLiteral("[ .]* \\d+(?= -> )")));
  // Comparing the whole list also shows that the contents page has no other links.
  QCOMPARE(found, contents);

  // References in the text: by number, by an equation's number, by a
  // heading's title in italics, and a Markdown link written for GitHub; a
  // web address stays one, and a number the manual lacks stays text.
  const QString markdown = QStringLiteral(
      "# Start\n\nSee section 2.1, chapter 2 and equations (1) and (2), *Far section* and "
      "[the far section](#far-section); also [the web](https://example.com/), section 7.4 and equation (9).\n\n") +
      Filler(70) + QStringLiteral("# Far\n\n## Far section\n\n```equation\na = b    (1)\n```\n\n") + Filler(70) +
      QStringLiteral("Then\n\n```equation\ngrault = d    (2)\n```\n");
  CManualRenderer renderer;
  QStringList pages;
  QVERIFY(RenderPages(renderer, markdown, QStringLiteral("links.pdf"), pages));
  // Read back from the file, because RenderPages returns only the text of the pages and Links
  // needs the bytes too.
  QFile file(dir_.filePath(QStringLiteral("links.pdf")));
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QByteArray pdf = file.readAll();
  const int start = renderer.Headings()[0].page;
  // Heading 1 is the chapter "Far" and heading 2 its section; the section follows at once, so both
  // share a page, as does equation (1).
  const int far = renderer.Headings()[2].page;
  const int second = PageHolding(pages, QStringLiteral("grault"));
  // The two fillers have to put the references, the section and equation (2) on three different
  // pages, or a link to the wrong one of them could go unnoticed.
  QVERIFY2(far > start && second > far, qPrintable(QStringLiteral("%1 %2 %3").arg(start).arg(far).arg(second)));
  const QStringList links = Links(dir_.filePath(QStringLiteral("links.pdf")), pdf, start);
  // The word "equations" belongs to the first link only, and the second covers just "(2)". Section
  // 7.4 and equation (9) are absent, because there is nothing for them to lead to.
  const QStringList expected = {QStringLiteral("section 2.1 -> %1").arg(far), QStringLiteral("chapter 2 -> %1").arg(far),
                                QStringLiteral("equations (1) -> %1").arg(far), QStringLiteral("(2) -> %1").arg(second),
                                QStringLiteral("Far section -> %1").arg(far),
                                QStringLiteral("the far section -> %1").arg(far),
                                QStringLiteral("the web -> https://example.com/")};
  QCOMPARE(links, expected);
}

// Stricter than for a reference in plain words, which stays text when its target is missing: a
// written link to an unknown anchor stops the rendering, and the error names the anchor.
void ManualRendererTest::linkToNoHeadingIsRefused() {
  ManualSource source = FixtureSource();
  source.markdown = QStringLiteral("# A\n\nSee [there](#no-such-heading).\n");
  CManualRenderer renderer;
  QByteArray pdf;
  QString error;
  QVERIFY(!renderer.Render(source, pdf, error));
  QVERIFY2(error.contains(QStringLiteral("#no-such-heading")), qPrintable(error));
}

void ManualRendererTest::tableTakesItsLastRowsAlong() {
  // A table of seven rows pushed down a line at a time over the foot of a
  // page: whenever it runs on to the next page, that page holds at least two
  // of its rows, and its header never stays behind alone.
  QString table = QStringLiteral("| Row | Value |\n|---|---:|\n");
  for (int row = 0; row < 7; ++row) table += QStringLiteral("| r%1 | %2 |\n").arg(row, 2, 10, QLatin1Char('0')).arg(row);
  int parted = 0;
  for (int lines = 40; lines <= 72; ++lines) {
    CManualRenderer renderer;
    QStringList pages;
    QVERIFY(RenderPages(renderer, QStringLiteral("# Chapter\n\n") + Filler(lines) + table + QStringLiteral("\nAfter.\n"),
                        QStringLiteral("rows.pdf"), pages));
    const QList<int> at = RowPages(pages, 7);
    // Every row has to be found first, as a 0 in the list would upset the comparisons of pages
    // below.
    QVERIFY(!at.contains(0));
    // The rows are in order, so the same page for the first and the last means that the table was
    // not parted.
    if (at.first() == at.last()) {
      // The search returns the first page with the header, so a header left at the foot of the
      // page before would give a smaller number than the rows have.
      QVERIFY2(PageHolding(pages, QStringLiteral("Row Value")) == at.first(),
               qPrintable(QStringLiteral("%1 filler lines: the header alone on page %2").arg(lines).arg(at.first() - 1)));
      continue;
    }
    ++parted;
    // Rows on pages 2 2 2 2 2 3 3 pass, with two on the last page; 2 2 2 2 2 2 3 fail, with one.
    QVERIFY2(at.count(at.last()) >= 2, qPrintable(QStringLiteral("%1 filler lines: one row alone on page %2 (%3)")
                                                      .arg(lines)
                                                      .arg(at.last())
                                                      .arg(QDebug::toString(at))));
  }
  // At least one length has to part the table, or the rule about its last rows was never tried.
  QVERIFY(parted > 0);
}

void ManualRendererTest::equationKeepsItsIntroduction() {
  // A paragraph introducing an equation, pushed down a line at a time over
  // the foot of a page, is always on the page its equation starts.
  for (int lines = 50; lines <= 72; ++lines) {
    // The paragraph wraps over two lines, so a break could fall inside it as well as after it. Its
    // last words are what is compared, and "quux" marks the equation.
    const QString markdown = QStringLiteral("# Chapter\n\n") + Filler(lines) +
                             QStringLiteral("A paragraph that introduces the equation below it, long enough to "
                                            "wrap over two lines of the page, and ends with its closing words:\n\n"
                                            "```equation\nquux = y + z    (1)\n```\n\nText after it.\n");
    CManualRenderer renderer;
    QStringList pages;
    QVERIFY(RenderPages(renderer, markdown, QStringLiteral("intro.pdf"), pages));
    QVERIFY2(PageHolding(pages, QStringLiteral("closing words:")) == PageHolding(pages, QStringLiteral("quux")),
             qPrintable(QStringLiteral("%1 filler lines: the introduction parted from its equation (%2, %3)")
                            .arg(lines)
                            .arg(PageHolding(pages, QStringLiteral("closing words:")))
                            .arg(PageHolding(pages, QStringLiteral("quux")))));
  }
}

// Creates the application object that fonts and text layout need before it runs the tests. The
// .moc file is included after it because the class is declared in a .cpp file.
QTEST_MAIN(ManualRendererTest)
#include "ManualRendererTest.moc"
