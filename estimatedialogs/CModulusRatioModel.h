// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The modulus-ratio table (estimates/ModulusRatioTable.h) for a table view:
// one row a rock with its published MR, then its class, group and texture. A rock
// whose MR depends much on the direction of loading is marked "*"; the table's
// estimates keep their parentheses.

#include <QAbstractTableModel>

class CModulusRatioModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { kRock, kRatio, kClass, kGroup, kTexture, kColumnCount };

  explicit CModulusRatioModel(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  // "300-550", "150-250 *", "(350)", "1000+".
  static QString RatioText(int row);
};
