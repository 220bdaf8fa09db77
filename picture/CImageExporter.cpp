/*
 * Joins the save dialog, the picture writer and the user messages into the export and copy
 * commands. Export only asks for a path and hands it to ExportTo, which checks the extension,
 * writes and reports. CopyToClipboard renders the picture itself and uses no file.
 */
#include "picture/CImageExporter.h"

#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QGuiApplication>

#include "widgets/CSaveFileDialog.h"
#include "widgets/CUserMessages.h"

namespace {

// The wait cursor for as long as the file is written.
class WaitCursor {
 public:
  WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  // Qt stacks override cursors, so each set needs exactly one restore; a copied object would
  // restore twice, hence no copies.
  ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

bool CImageExporter::Export(QWidget* parent, const PictureSource& picture) {
  CSaveFileDialog::Request request;
  request.caption = QString::fromLatin1(kCaption);
  request.filters = PictureFileFilters();
  const QString path = CSaveFileDialog::Ask(parent, request);
  // An empty path means there is no file to write, and no message is shown here.
  if (path.isEmpty()) return false;
  return ExportTo(parent, path, picture);
}

bool CImageExporter::ExportTo(QWidget* parent, const QString& path, const PictureSource& picture) {
  const QString shown = QDir::toNativeSeparators(path);
  if (!PictureFormatOf(path)) {
    CUserMessages::Show(parent, CUserMessages::Kind::Warning,
                        QStringLiteral("\"%1\" was not written: its extension names no picture format.\n"
                                       "The formats offered are %2.")
                            .arg(shown, OfferedPictureFormats()));
    return false;
  }
  QString error;
  bool written = false;
  {
    // The inner block ends before a failure is reported, so the message does not appear under the
    // wait cursor.
    const WaitCursor wait;
    written = WritePictureFile(path, picture, error);
  }
  if (!written)
    CSaveFileDialog::ReportFailure(parent, path, error);
  return written;
}

bool CImageExporter::CopyToClipboard(const PictureSource& picture) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) return false;
  const QImage image = RenderPicture(picture);
  if (image.isNull()) return false;
  clipboard->setImage(image, QClipboard::Clipboard);
  return true;
}
