// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture commands for anything that draws itself: Copy puts the picture
// on the clipboard as an image, Export Image File asks for a file and writes
// the picture in the format its extension names (JPEG, Windows Bitmap, PNG,
// SVG, PDF). The plot view, the dialogs' plots and the comparison window all
// export through here, so they offer the same formats and say the same things.

#include "picture/PictureFile.h"
#include "picture/PictureSize.h"

#include <functional>

class CRegistryKey;
class QWidget;

// What Export Image File of a view asks about and draws.
struct SizedPictureExport {
  // The document's file, or its name while it has none: the proposed file name
  // comes from it.
  QString documentFile;
  // The view's picture in the pixels it is written with: its size is the first
  // choice, its aspect ratio the one a width in millimetres keeps. viewDpi: the
  // resolution the view is laid out for, stated by a picture in pixels.
  QSize viewSize;
  double viewDpi = 96.0;
  // The settings store that remembers the format and the size chosen last;
  // null remembers nothing (the first time's choices every time).
  const CRegistryKey* store = nullptr;
  // The picture at the size chosen.
  std::function<PictureSource(const PictureExportSize&)> picture;
};

class CImageExporter {
 public:
  // The save dialog's caption.
  static constexpr const char* kCaption = "Export Image File";

  // Asks for a file name (JPEG offered first, then BMP, PNG, SVG and PDF).
  // Cancel ends the command. An extension not offered is refused with a
  // message naming the offered formats, and nothing is written; a failed
  // write is reported with its reason and leaves an older file as it was.
  // True when the file was written. A wait cursor shows while it is written.
  static bool Export(QWidget* parent, const PictureSource& picture);

  // Export Image File with a size: asks for the file (the document's name with
  // the extension of the format chosen last proposed, that format selected),
  // then for the picture's size (CPictureSizeDlg, run through the installed
  // interaction), and writes the picture drawn at that size, with the messages
  // of Export. The format and the size are remembered once chosen. True when
  // the file was written.
  static bool ExportSized(QWidget* parent, const SizedPictureExport& request);

  // Writes the picture at path as Export does after its dialog: the same
  // messages, no dialog.
  static bool ExportTo(QWidget* parent, const QString& path, const PictureSource& picture);

  // The picture as an image on the clipboard. False when there is no
  // clipboard or the picture cannot be made; nothing is shown either way.
  static bool CopyToClipboard(const PictureSource& picture);
};
