// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's own folder of analyses, "Quarzel" in the documents folder, and
// the rule every save dialog follows: never propose a folder the user cannot
// write (an installed program's read-only examples, a folder since removed).

#include <QString>

class CUserFolder {
 public:
  // "<documents>/Quarzel", whether or not it exists yet.
  static QString Path();
  // Makes the folder (the documents folder too) when missing. The folder, or an
  // empty text when it cannot be made or the user may not write there.
  static QString Ensure();

  // Whether the user may make files in `folder` (an existing folder only).
  static bool IsWritable(const QString& folder);

  // Whether the user may write `path` as the safe writer does: a new file in
  // its folder, renamed over an old one that is not read-only.
  static bool CanWriteFile(const QString& path);

  // A folder of the user's to save in when the proposed one is not writable:
  // their own folder, else their home; empty when the user may write neither.
  static QString WritableFallback();

  // What a save dialog proposes: `proposed` (a file path, a folder, or empty
  // for the working folder; a relative path is taken from the working folder)
  // as it is when the user may write its folder, else the same file name in
  // WritableFallback(). Unchanged when there is no writable folder at all.
  static QString WritableProposal(const QString& proposed);

  // The first run's working folder: `examples` when the user may write there
  // (a build tree); else the user's own folder, with the examples it lacks
  // copied in; else their home; else `examples` after all. Empty, for the
  // folder the program was started in, when there are no examples.
  static QString FirstRunFolder(const QString& examples);

  // Copies the files of `from` that `to` lacks into `to`, each writable by the
  // user. A file or link already in `to` is never replaced or followed.
  // Returns the number of files copied, or -1 when `to` is no writable folder.
  static int CopyMissingFiles(const QString& from, const QString& to);
};
