// SPDX-License-Identifier: GPL-3.0-or-later
#include "uncertaintyui/CUncertaintyTableModel.h"

#include "report/ResultFormats.h"
#include "uncertaintyui/UncertaintyPlotStyle.h"

namespace {

// Serves a run's summaries to a Qt view as formatted text, one row per output and one column per
// statistic. SetResults and ClearResults swap the data inside a model reset, and data() sends each
// cell through CellText and FigureText to the shared result formatter. Without results the rows
// stay and their cells are blank, because only the optional summaries are dropped. The titles
// here, the Column enum and the value list in CellText share one order and must change together.
const char* const kColumnTitles[CUncertaintyTableModel::kColumns] = {"Mean", "SD",   "Minimum", "5 %",
                                                                     "50 %", "95 %", "Maximum"};

}  // namespace

CUncertaintyTableModel::CUncertaintyTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void CUncertaintyTableModel::SetResults(const std::array<Summary, kOutputCount>& summaries,
                                        const std::string& stressUnit, int decimalPlaces) {
  beginResetModel();
  summaries_ = summaries;
  stressUnit_ = stressUnit;
  decimalPlaces_ = decimalPlaces;
  endResetModel();
}

void CUncertaintyTableModel::ClearResults(const std::string& stressUnit) {
  // The unit is replaced even though no figures remain, because the row headings still show it.
  beginResetModel();
  summaries_.reset();
  stressUnit_ = stressUnit;
  endResetModel();
}

QString CUncertaintyTableModel::CellText(int row, int column) const {
  if (!summaries_ || row < 0 || row >= kOutputCount || column < 0 || column >= kColumns) return QString();
  const Summary& s = (*summaries_)[static_cast<std::size_t>(row)];
  // Indexed by Column: kP5 is 3 and picks s.p5, under the title "5 %".
  const double values[kColumns] = {s.mean, s.sd, s.minimum, s.p5, s.p50, s.p95, s.maximum};
  return FigureText(row, values[column], decimalPlaces_);
}

QString CUncertaintyTableModel::FigureText(int row, double value, int decimalPlaces) const {
  // Takes values that need not be in the table, so it checks the row itself before the cast, and
  // works without results.
  if (row < 0 || row >= kOutputCount) return QString();
  const Result result = ResultOf(static_cast<UncertainOutput>(row));
  return QString::fromStdString(FormatShownResult(result, value, decimalPlaces));
}

// A valid parent is a cell, and the cells of a flat table have no children.
int CUncertaintyTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kOutputCount; }

int CUncertaintyTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant CUncertaintyTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return QVariant();
  if (role == Qt::DisplayRole) return CellText(index.row(), index.column());
  if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
  return QVariant();
}

QVariant CUncertaintyTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal) {
    if (role == Qt::DisplayRole && section >= 0 && section < kColumns)
      return QString::fromLatin1(kColumnTitles[section]);
    if (role == Qt::ToolTipRole && section == kSd) return QStringLiteral("Standard deviation of the samples");
    // Relies on kP5, kP50 and kP95 standing next to each other in Column.
    if (role == Qt::ToolTipRole && section >= kP5 && section <= kP95)
      return QStringLiteral("Fractile of the samples: linear between order statistics");
    return QVariant();
  }
  if (section < 0 || section >= kOutputCount) return QVariant();
  const auto output = static_cast<UncertainOutput>(section);
  if (role == Qt::DisplayRole) {
    const QString unit = uncertaintyplot::OutputUnit(output, stressUnit_);
    return unit.isEmpty() ? uncertaintyplot::OutputName(output)
                          : uncertaintyplot::OutputName(output) + QStringLiteral(" (") + unit + ')';
  }
  if (role == Qt::ToolTipRole) return uncertaintyplot::OutputDescription(output);
  if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
  return QVariant();
}
