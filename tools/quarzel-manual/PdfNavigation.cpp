// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/quarzel-manual/PdfNavigation.h"

#include <QUrl>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAnnotationObjectHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>

namespace {

struct Page {
  QPDFObjectHandle object;
  double top = 0;  // the top edge in PDF coordinates, which count up from the bottom
};

// Two decimals are a hundredth of a point: finer than any reader places a jump.
QPDFObjectHandle Number(qreal value) { return QPDFObjectHandle::newReal(value, 2); }

// A jump to the place with its point at the window's top left, the zoom left as it is.
QPDFObjectHandle Destination(const std::vector<Page>& pages, const PdfPlace& place) {
  QPDFObjectHandle d = QPDFObjectHandle::newArray();
  d.appendItem(pages[static_cast<std::size_t>(place.page)].object);
  d.appendItem(QPDFObjectHandle::newName("/XYZ"));
  d.appendItem(Number(place.x));
  d.appendItem(Number(pages[static_cast<std::size_t>(place.page)].top - place.y));
  d.appendItem(QPDFObjectHandle::newNull());
  return d;
}

// The bookmarks as the outline tree of the PDF: each bookmark's children are
// the deeper ones that follow it. Chapters are shown open with their
// sections, deeper levels closed.
class OutlineBuilder {
 public:
  OutlineBuilder(QPDF& pdf, const std::vector<Page>& pages, const std::vector<PdfBookmark>& bookmarks)
      : pdf_(pdf), pages_(pages), bookmarks_(bookmarks) {}

  QPDFObjectHandle Build() {
    QPDFObjectHandle root = pdf_.makeIndirectObject(QPDFObjectHandle::newDictionary());
    root.replaceKey("/Type", QPDFObjectHandle::newName("/Outlines"));
    std::size_t next = 0;
    const int visible = Children(root, 0, next);
    root.replaceKey("/Count", QPDFObjectHandle::newInteger(visible));
    return root;
  }

 private:
  // Makes the bookmarks from `next` on that are deeper than `level` the
  // children of `parent`; gives how many entries show under it when it is open.
  int Children(QPDFObjectHandle& parent, int level, std::size_t& next) {
    QPDFObjectHandle first, last;
    int visible = 0;
    while (next < bookmarks_.size() && bookmarks_[next].level > level) {
      const PdfBookmark& b = bookmarks_[next++];
      QPDFObjectHandle item = pdf_.makeIndirectObject(QPDFObjectHandle::newDictionary());
      item.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(b.title.toStdString()));
      item.replaceKey("/Parent", parent);
      item.replaceKey("/Dest", Destination(pages_, b.place));
      if (last.isInitialized()) {
        last.replaceKey("/Next", item);
        item.replaceKey("/Prev", last);
      } else {
        first = item;
      }
      last = item;
      const int below = Children(item, b.level, next);
      if (below > 0) item.replaceKey("/Count", QPDFObjectHandle::newInteger(b.level == 1 ? below : -below));
      visible += 1 + (b.level == 1 ? below : 0);
    }
    if (first.isInitialized()) {
      parent.replaceKey("/First", first);
      parent.replaceKey("/Last", last);
    }
    return visible;
  }

  QPDF& pdf_;
  const std::vector<Page>& pages_;
  const std::vector<PdfBookmark>& bookmarks_;
};

bool PlaceOnAPage(const std::vector<Page>& pages, const PdfPlace& place) {
  return place.page >= 0 && static_cast<std::size_t>(place.page) < pages.size();
}

}  // namespace

bool AddPdfNavigation(const QByteArray& bytes, const PdfNavigation& navigation, QByteArray& out, QString& error) {
  try {
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processMemoryFile("manual", bytes.constData(), static_cast<std::size_t>(bytes.size()));
    std::vector<Page> pages;
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages())
      pages.push_back({page.getObjectHandle(), page.getMediaBox().getArrayAsRectangle().ury});

    for (const PdfBookmark& b : navigation.bookmarks)
      if (!PlaceOnAPage(pages, b.place)) {
        error = QStringLiteral("the heading %1 is on no page").arg(b.title);
        return false;
      }
    for (const PdfLinkArea& link : navigation.links)
      if (!PlaceOnAPage(pages, link.target) || link.page < 0 || static_cast<std::size_t>(link.page) >= pages.size()) {
        error = QStringLiteral("a link leads off the pages");
        return false;
      }

    // The text's own links: "#name" jumps to the place of the name; a web
    // address stays as it is.
    for (std::size_t i = 0; i < pages.size(); ++i)
      for (QPDFAnnotationObjectHelper& annotation : QPDFPageObjectHelper(pages[i].object).getAnnotations("/Link")) {
        QPDFObjectHandle link = annotation.getObjectHandle();
        QPDFObjectHandle action = link.getKey("/A");
        if (!action.isDictionary() || !action.getKey("/S").isNameAndEquals("/URI") ||
            !action.getKey("/URI").isString())
          continue;
        const QString uri = QString::fromStdString(action.getKey("/URI").getUTF8Value());
        if (!uri.startsWith(QLatin1Char('#'))) continue;
        const QString name = QUrl::fromPercentEncoding(uri.mid(1).toUtf8());
        const auto place = navigation.names.constFind(name);
        if (place == navigation.names.constEnd() || !PlaceOnAPage(pages, *place)) {
          error = QStringLiteral("the link to #%1 on page %2 names no heading or equation").arg(name).arg(i + 1);
          return false;
        }
        link.removeKey("/A");
        link.replaceKey("/Dest", Destination(pages, *place));
      }

    for (const PdfLinkArea& area : navigation.links) {
      Page& page = pages[static_cast<std::size_t>(area.page)];
      QPDFObjectHandle link = QPDFObjectHandle::newDictionary();
      link.replaceKey("/Type", QPDFObjectHandle::newName("/Annot"));
      link.replaceKey("/Subtype", QPDFObjectHandle::newName("/Link"));
      QPDFObjectHandle rect = QPDFObjectHandle::newArray();
      rect.appendItem(Number(area.rect.left()));
      rect.appendItem(Number(page.top - area.rect.bottom()));
      rect.appendItem(Number(area.rect.right()));
      rect.appendItem(Number(page.top - area.rect.top()));
      link.replaceKey("/Rect", rect);
      QPDFObjectHandle border = QPDFObjectHandle::newArray();
      for (int k = 0; k < 3; ++k) border.appendItem(QPDFObjectHandle::newInteger(0));
      link.replaceKey("/Border", border);
      link.replaceKey("/Dest", Destination(pages, area.target));
      QPDFObjectHandle annots = page.object.getKey("/Annots");
      if (!annots.isArray()) {
        annots = QPDFObjectHandle::newArray();
        page.object.replaceKey("/Annots", annots);
      }
      annots.appendItem(pdf.makeIndirectObject(link));
    }

    QPDFObjectHandle root = pdf.getRoot();
    if (!navigation.bookmarks.empty()) {
      root.replaceKey("/Outlines", OutlineBuilder(pdf, pages, navigation.bookmarks).Build());
      // Readers open with the bookmarks showing in their side pane.
      root.replaceKey("/PageMode", QPDFObjectHandle::newName("/UseOutlines"));
    }

    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    // The file's identifier is made from its contents, not from the time.
    writer.setDeterministicID(true);
    writer.write();
    const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
    out = QByteArray(reinterpret_cast<const char*>(buffer->getBuffer()), static_cast<qsizetype>(buffer->getSize()));
    return true;
  } catch (const std::exception& e) {
    error = QStringLiteral("cannot add the bookmarks and links: %1").arg(QString::fromLocal8Bit(e.what()));
    return false;
  }
}
