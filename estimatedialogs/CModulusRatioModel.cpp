// SPDX-License-Identifier: GPL-3.0-or-later
#include "estimatedialogs/CModulusRatioModel.h"

#include "estimates/ModulusRatioTable.h"

namespace {

// Answers a table view straight from the modulus-ratio table and keeps no rows of its own: an
// index's row is the row of that table and its column picks the field. Entry does not check the
// row, so data() tests it against rowCount() first, and a caller of RatioText must pass a row that
// exists.
const ModulusRatioEntry& Entry(int row) {
  int count = 0;
  return ModulusRatioTable(count)[row];
}

}  // namespace

CModulusRatioModel::CModulusRatioModel(QObject* parent) : QAbstractTableModel(parent) {}

int CModulusRatioModel::rowCount(const QModelIndex& parent) const {
  int count = 0;
  ModulusRatioTable(count);
  // The table is flat: an item has no rows beneath it, so a valid parent gets 0.
  return parent.isValid() ? 0 : count;
}

int CModulusRatioModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

QString CModulusRatioModel::RatioText(int row) {
  const ModulusRatioEntry& e = Entry(row);
  const QString text = QString::fromStdString(ModulusRatioRangeText(e));
  return e.anisotropic ? text + QStringLiteral(" *") : text;
}

QVariant CModulusRatioModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) return {};
  const ModulusRatioEntry& e = Entry(index.row());
  if (role == Qt::TextAlignmentRole && index.column() == kRatio)
    return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  // Tested first, so a rock that is both anisotropic and estimated shows this note, in whichever
  // column the pointer rests.
  if (role == Qt::ToolTipRole && e.anisotropic) return tr(kAnisotropicNote);
  if (role == Qt::ToolTipRole && e.estimated) return tr(kEstimatedNote);
  if (role != Qt::DisplayRole) return {};
  switch (index.column()) {
    case kClass: return tr(e.rockClass);
    case kGroup: return tr(e.group);
    case kTexture: return tr(e.texture);
    case kRock: return tr(e.name);
    case kRatio: return RatioText(index.row());
    default: return {};
  }
}

QVariant CModulusRatioModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  // The titles must keep the order of Column, as the section number indexes them directly.
  static const char* const kTitles[kColumnCount] = {"Rock", "MR", "Class", "Group", "Texture"};
  return section >= 0 && section < kColumnCount ? tr(kTitles[section]) : QVariant();
}
