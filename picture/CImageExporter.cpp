// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/CImageExporter.h"

#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QGuiApplication>

#include "picture/CPictureSizeDlg.h"
#include "settings/CRegistryKey.h"
#include "widgets/CSaveFileDialog.h"
#include "widgets/CUserMessages.h"

namespace {

// The wait cursor for as long as the file is written.
class WaitCursor {
 public:
  // Qt keeps override cursors on a stack, so each push here needs exactly one pop in the
  // destructor.
  WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
  // A copy would pop a second time and take away a cursor that someone else had set.
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// The settings store's value name of the format chosen last (its extension).
const QString kFormatName = QStringLiteral("export_image_format");

// The settings key of the store, open; false when it cannot be opened.
bool OpenSettings(const CRegistryKey* store, CRegistryKey& key) {
  if (!store) return false;
  key = *store;
  return key.Open(QString::fromLatin1(CRegistryKey::kSettingsPath), true);
}

// The reference points into the static list of PictureFormats(), so it stays valid after the call.
// A format missing from the list gets the first entry.
const PictureFormatInfo& FormatInfo(PictureFormat format) {
  for (const PictureFormatInfo& info : PictureFormats())
    if (info.format == format) return info;
  return PictureFormats().front();
}

}  // namespace

// The order is file, size, write. The format is stored as soon as a usable path is chosen, so it
// is remembered even when the size dialog is then cancelled; the size is stored only once it has
// been resolved.
bool CImageExporter::ExportSized(QWidget* parent, const SizedPictureExport& asked) {
  CRegistryKey key;
  const bool remembers = OpenSettings(asked.store, key);
  // The format chosen last, else the first offered (JPEG).
  PictureFormatInfo format = PictureFormats().front();
  if (remembers) {
    const QString suffix = key.ReadString(kFormatName);
    // The stored suffix is put behind a dummy name so that PictureFormatOf can judge it: "png"
    // becomes "picture.png" and gives kPng. An unknown suffix gives no format, and the first one
    // offered stays.
    if (const std::optional<PictureFormat> known = PictureFormatOf(QStringLiteral("picture.") + suffix))
      format = FormatInfo(*known);
  }
  CSaveFileDialog::Request request;
  request.caption = QString::fromLatin1(kCaption);
  request.filters = PictureFileFilters();
  request.selectedFilter = QString::fromLatin1(format.filter);
  request.proposed = CSaveFileDialog::ProposedPath(asked.documentFile, QString::fromLatin1(format.suffix));
  const QString path = CSaveFileDialog::Ask(parent, request);
  if (path.isEmpty()) return false;
  const std::optional<PictureFormat> chosen = PictureFormatOf(path);
  // The empty source is never drawn, because ExportTo tests the extension first and returns false
  // after its message.
  if (!chosen) return ExportTo(parent, path, PictureSource());  // refused with the offered formats
  if (remembers) key.WriteString(kFormatName, QString::fromLatin1(FormatInfo(*chosen).suffix));

  PictureSizeChoice choice = remembers ? PictureSizeChoice::Read(key) : PictureSizeChoice();
  CPictureSizeDlg dialog(choice, asked.viewSize, asked.viewDpi, parent);
  if (IUserInteraction::Current().RunDialog(dialog) != QDialog::Accepted) return false;
  choice = dialog.Choice();
  PictureExportSize size;
  QString refusal;
  // An accepted dialog hands back only the choice, so the pixels are worked out here from the same
  // view size and dpi the dialog used. A refusal ends the command before the choice is stored.
  if (!ResolvePictureSize(choice, asked.viewSize, asked.viewDpi, size, refusal)) {
    CUserMessages::Show(parent, CUserMessages::Kind::Warning,
                        QStringLiteral("\"%1\" was not written.\n%2").arg(QDir::toNativeSeparators(path), refusal));
    return false;
  }
  if (remembers) choice.Write(key);
  // asked.picture must be set: calling an empty std::function throws. It is called only now, when
  // the final size is known.
  return ExportTo(parent, path, asked.picture(size));
}

bool CImageExporter::Export(QWidget* parent, const PictureSource& picture) {
  CSaveFileDialog::Request request;
  request.caption = QString::fromLatin1(kCaption);
  request.filters = PictureFileFilters();
  const QString path = CSaveFileDialog::Ask(parent, request);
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
    // The inner block ends the wait cursor before ReportFailure runs, so a failure is not reported
    // under a busy cursor.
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
  // RenderPicture gives a null image for a source without a draw function or with an unusable
  // size; the clipboard then keeps what it held.
  if (image.isNull()) return false;
  clipboard->setImage(image, QClipboard::Clipboard);
  return true;
}
