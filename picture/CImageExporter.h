#pragma once
// The picture commands for anything that draws itself: Copy puts the picture
// on the clipboard as an image, Export Image File asks for a file and writes
// the picture in the format its extension names (JPEG, Windows Bitmap, PNG,
// SVG, PDF). The plot view, the dialogs' plots and the comparison window all
// export through here, so they offer the same formats and say the same things.

#include "picture/PictureFile.h"

class QWidget;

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

  // Writes the picture at path as Export does after its dialog: the same
  // messages, no dialog.
  static bool ExportTo(QWidget* parent, const QString& path, const PictureSource& picture);

  // The picture as an image on the clipboard. False when there is no
  // clipboard or the picture cannot be made; nothing is shown either way.
  static bool CopyToClipboard(const PictureSource& picture);
};
