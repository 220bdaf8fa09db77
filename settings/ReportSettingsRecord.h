// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Who a report is by, as File > Report Settings keeps it under the settings
// key: the author, the company, the project number and an optional logo.
// The texts are stored as text values; the logo as the image file's own bytes
// ("Report Logo") with their count ("Report Logo Size", 4 bytes), so a report
// shows the same logo after the image file is moved or removed, and the store
// never points at a file that is gone.

#include <QByteArray>
#include <QString>

#include "settings/CRegistryKey.h"

struct ReportSettingsRecord {
  // Longest texts the dialog takes and the store gives back (characters).
  static constexpr int kMaxNameLength = 120;           // author, company
  static constexpr int kMaxProjectNumberLength = 40;   // project number
  // Largest logo file taken (bytes): a logo is a small picture, and every
  // write of the store rewrites all of it.
  static constexpr int kMaxLogoBytes = 1024 * 1024;

  QString author;
  QString company;
  QString projectNumber;
  QByteArray logo;  // the image file's bytes; empty for none

  // What the store holds; missing values are empty, texts are cut to their
  // limits, and a logo whose size value does not match its bytes, or is over
  // the limit, is none.
  static ReportSettingsRecord Load(const CRegistryKey& store = CRegistryKey());
  // Every field in one write; false when the store could not be written.
  bool Save(const CRegistryKey& store = CRegistryKey()) const;

  bool operator==(const ReportSettingsRecord& other) const {
    return author == other.author && company == other.company && projectNumber == other.projectNumber &&
           logo == other.logo;
  }
  bool operator!=(const ReportSettingsRecord& other) const { return !(*this == other); }
};
