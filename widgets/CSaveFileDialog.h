// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Asks the user where to write a file: the save dialog of the outputs (pictures,
// workbooks), put to the installed IUserInteraction.

#include <QString>
#include <QStringList>

#include "widgets/IUserInteraction.h"

class QWidget;

class CSaveFileDialog {
 public:
  using Request = SaveFileRequest;

  // The chosen path, or empty for Cancel. The dialog asks before replacing a
  // file, and a name typed without an extension gets the selected filter's.
  // A proposal in a folder the user cannot write moves to one of theirs
  // (CUserFolder::WritableProposal); the interaction is given the moved one.
  static QString Ask(QWidget* parent, const Request& request);

  // Tells the user that the file at path could not be written, with the
  // reason, and that an older file there is unchanged.
  static void ReportFailure(QWidget* parent, const QString& path, const QString& reason);

  // What a save dialog of an output proposes: the document's file with the
  // extension `suffix` (no dot) in place of its own; for a document without a
  // file (documentFile is then its name, "Quarzel1") that name in the working
  // folder, and "Quarzel" for no name at all.
  static QString ProposedPath(const QString& documentFile, const QString& suffix);

  // The extension of a filter's first pattern without its dot ("png" for
  // "PNG (*.png)"); empty when it has none.
  static QString FilterSuffix(const QString& filter);
};
