// SPDX-License-Identifier: GPL-3.0-or-later
#include "uncertaintyui/CDistributionInputs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

#include "model/CNumericLocale.h"
#include "uncertaintyui/UncertaintyDialogState.h"

namespace {

// The kinds in the order of the list, which is DistributionKind's.
const char* const kKindNames[] = {"Fixed", "Normal", "Truncated normal", "Lognormal", "Uniform", "Triangular"};
// Both this table and the one below are indexed by Parameter, so their entries must stay in the
// order kMean, kSd, kMinimum, kMode, kMaximum.
const char* const kParameterTitles[CDistributionInputs::kParameters] = {"Mean", "SD", "Minimum", "Most likely",
                                                                        "Maximum"};
const char* const kParameterNames[CDistributionInputs::kParameters] = {"mean", "standard deviation", "minimum",
                                                                       "most likely value", "maximum"};

// Which parameters each kind takes.
bool Uses(DistributionKind kind, CDistributionInputs::Parameter p) {
  switch (kind) {
    case DistributionKind::kFixed:
      return false;
    case DistributionKind::kNormal:
    case DistributionKind::kLognormal:
      return p == CDistributionInputs::kMean || p == CDistributionInputs::kSd;
    // A truncated normal takes four of the five parameters, all but the most likely value.
    case DistributionKind::kTruncatedNormal:
      return p != CDistributionInputs::kMode;
    case DistributionKind::kUniform:
      return p == CDistributionInputs::kMinimum || p == CDistributionInputs::kMaximum;
    case DistributionKind::kTriangular:
      return p != CDistributionInputs::kMean && p != CDistributionInputs::kSd;
  }
  return false;
}

// Six significant digits: 0.123456789 becomes 0.123457 and 1234567 becomes 1.23457e+06. A value
// put into a field and read back is therefore the rounded one.
QString Text(double v) { return QString::fromStdString(FormatC("%.6g", v)); }

// The array repeats the order of Parameter, which makes p a plain index. p must be a real
// parameter, not the count kParameters.
double ValueOf(const InputDistribution& d, CDistributionInputs::Parameter p) {
  const double values[] = {d.mean, d.sd, d.minimum, d.mode, d.maximum};
  return values[p];
}

}  // namespace

// Builds a header row and one row per input: input j sits in grid row j + 1, parameter p in column
// 2 + p. The fields start empty and enabled; which of them are editable is settled in ShowKind,
// first reached through SetDistributions or a change of kind. The layout gives the widgets this
// widget as parent, so Qt deletes them with it.
CDistributionInputs::CDistributionInputs(const InputValues& analysis, const std::string& stressUnit, QWidget* parent)
    : QWidget(parent), analysis_(analysis) {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(6);
  grid->addWidget(new QLabel(tr("Input")), 0, 0);
  grid->addWidget(new QLabel(tr("Distribution")), 0, 1);
  for (int p = 0; p < kParameters; ++p) {
    auto* title = new QLabel(tr(kParameterTitles[p]));
    title->setAlignment(Qt::AlignCenter);
    grid->addWidget(title, 0, 2 + p);
  }
  const QFontMetrics fm(font());
  const int fieldWidth = fm.horizontalAdvance(QStringLiteral("0000.000")) + 16;
  for (int j = 0; j < kInputCount; ++j) {
    const auto input = static_cast<UncertainInput>(j);
    Row& row = rows_[static_cast<std::size_t>(j)];
    QString name = QString::fromLatin1(kInputNames[j]);
    if (input == kInputSigci) name += QStringLiteral(" (") + QString::fromStdString(stressUnit) + ')';
    row.label = new QLabel(name);
    row.label->setToolTip(QString::fromUtf8(StartingSpreadNote(input)));
    row.kind = new QComboBox;
    // The index of an item is later cast to DistributionKind, so the names have to be added in the
    // order of that enum.
    for (const char* kind : kKindNames) row.kind->addItem(tr(kind));
    row.kind->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    row.kind->setToolTip(QString::fromUtf8(StartingSpreadNote(input)));
    // The object name is built from the untranslated input name, so it stays the same in every
    // language.
    row.kind->setObjectName(QStringLiteral("kind-") + QString::fromLatin1(kInputNames[j]));
    grid->addWidget(row.label, j + 1, 0);
    grid->addWidget(row.kind, j + 1, 1);
    for (int p = 0; p < kParameters; ++p) {
      auto* field = new QLineEdit;
      field->setFixedWidth(fieldWidth);
      field->setAlignment(Qt::AlignRight);
      field->setObjectName(QString::fromLatin1(kInputNames[j]) + '-' + QString::fromLatin1(kParameterNames[p]));
      row.fields[static_cast<std::size_t>(p)] = field;
      grid->addWidget(field, j + 1, 2 + p);
      // textEdited fires for typing but not for setText or clear, so the filling done by ShowKind
      // does not emit changed once per field.
      connect(field, &QLineEdit::textEdited, this, &CDistributionInputs::changed);
    }
    // Connected after the items are added, since adding the first one already changes the index.
    // ShowKind runs before the signal so that a listener calling Read finds the fields of the new
    // kind filled in.
    connect(row.kind, qOverload<int>(&QComboBox::currentIndexChanged), this, [this, input] {
      ShowKind(input);
      emit changed();
    });
  }
  grid->setColumnStretch(2 + kParameters, 1);
}

// Hands the values over through `kept`: each row's fields are emptied, then ShowKind finds the
// used ones empty and fills them from there. Emits no changed signal.
void CDistributionInputs::SetDistributions(const Distributions& distributions) {
  for (int j = 0; j < kInputCount; ++j) {
    const auto input = static_cast<UncertainInput>(j);
    Row& row = rows_[static_cast<std::size_t>(j)];
    const InputDistribution& d = distributions[static_cast<std::size_t>(j)];
    for (int p = 0; p < kParameters; ++p) {
      const auto parameter = static_cast<Parameter>(p);
      // An empty string for an unused parameter drops what an earlier distribution left, so a
      // later change of kind starts from fresh values.
      row.kept[static_cast<std::size_t>(p)] = Uses(d.kind, parameter) ? Text(ValueOf(d, parameter)) : QString();
      // Must come before ShowKind, which leaves an enabled field with text in it as it is and
      // would otherwise go on showing the old number.
      row.fields[static_cast<std::size_t>(p)]->clear();
    }
    // currentIndexChanged also fires for changes made in code. Blocking it avoids a changed signal
    // per row, and the direct call to ShowKind does the work even where the index stays the same.
    const QSignalBlocker block(row.kind);
    row.kind->setCurrentIndex(static_cast<int>(d.kind));
    ShowKind(input);
  }
}

// Fields the kind uses get back what they held, or a start from the analysis
// value and the spread already given; the others keep their text for later.
void CDistributionInputs::ShowKind(UncertainInput input) {
  Row& row = rows_[input];
  const auto kind = static_cast<DistributionKind>(row.kind->currentIndex());
  const double value = analysis_[input];
  // Mean and SD are taken from the fields before the loop below clears any of them. Going from
  // normal to uniform, the typed mean and SD thus still give the new limits. The SD is looked for
  // in the field, then in the kept text, and last in StartingSpread.
  double mean = value, sd = 0;
  ParseFiniteReal(row.fields[kMean]->text().trimmed().toStdString(), mean);
  if (!ParseFiniteReal(row.fields[kSd]->text().trimmed().toStdString(), sd) &&
      !ParseFiniteReal(row.kept[kSd].toStdString(), sd))
    sd = StartingSpread(input, value);
  const InputInterval valid = ValidRange(input);
  // The limits start two SDs either side of the mean, cut to the valid range. Mean 100 and SD 10
  // give 80 and 120; with a valid minimum of 90 the lower one becomes 90.
  const double start[kParameters] = {mean, sd, std::max(valid.minimum, mean - 2 * sd), mean,
                                     std::min(valid.maximum, mean + 2 * sd)};
  for (int p = 0; p < kParameters; ++p) {
    QLineEdit* field = row.fields[static_cast<std::size_t>(p)];
    QString& kept = row.kept[static_cast<std::size_t>(p)];
    const bool used = Uses(kind, static_cast<Parameter>(p));
    // The enabled flag records whether the previous kind used the field. One used before and still
    // filled is left alone, so normal to lognormal keeps the mean and SD as typed.
    if (used && (!field->isEnabled() || field->text().isEmpty())) {
      field->setText(kept.isEmpty() ? Text(start[p]) : kept);
    } else if (!used && field->isEnabled()) {
      // Only text from an enabled field is kept. The analysis value shown for a fixed input sits
      // in a disabled field and so never replaces a mean the user typed. An empty field leaves the
      // earlier kept text in place.
      if (!field->text().isEmpty()) kept = field->text();
      field->clear();
    }
    field->setEnabled(used);
  }
  // A fixed input shows the value every sample takes.
  if (kind == DistributionKind::kFixed)
    row.fields[kMean]->setText(Text(value));
  else if (!Uses(kind, kMean))
    row.fields[kMean]->clear();
}

// Parses and validates one row. `d` is written only on success; on failure `error` and `field` are
// set instead.
bool CDistributionInputs::ReadOne(UncertainInput input, InputDistribution& d, QString& error, QWidget*& field) const {
  const Row& row = rows_[input];
  const auto kind = static_cast<DistributionKind>(row.kind->currentIndex());
  double v[kParameters] = {0, 0, 0, 0, 0};
  for (int p = 0; p < kParameters; ++p) {
    // Unused fields are not parsed, so the value shown for a fixed input is not read as a
    // parameter.
    if (!Uses(kind, static_cast<Parameter>(p))) continue;
    QLineEdit* edit = row.fields[static_cast<std::size_t>(p)];
    const std::string text = edit->text().trimmed().toStdString();
    if (!ParseFiniteReal(text, v[p])) {
      error = QStringLiteral("%1: the %2 \"%3\" is not a number.")
                  .arg(QString::fromLatin1(kInputNames[input]), QString::fromLatin1(kParameterNames[p]), edit->text());
      field = edit;
      return false;
    }
  }
  InputDistribution read;
  switch (kind) {
    case DistributionKind::kFixed:
      read = InputDistribution::Fixed();
      break;
    case DistributionKind::kNormal:
      read = InputDistribution::Normal(v[kMean], v[kSd]);
      break;
    case DistributionKind::kLognormal:
      read = InputDistribution::Lognormal(v[kMean], v[kSd]);
      break;
    case DistributionKind::kTruncatedNormal:
      read = InputDistribution::TruncatedNormal(v[kMean], v[kSd], v[kMinimum], v[kMaximum]);
      break;
    case DistributionKind::kUniform:
      read = InputDistribution::Uniform(v[kMinimum], v[kMaximum]);
      break;
    case DistributionKind::kTriangular:
      read = InputDistribution::Triangular(v[kMinimum], v[kMode], v[kMaximum]);
      break;
  }
  std::string message;
  // Checks the parameters together and against the input, which parsing them one at a time cannot
  // do.
  if (!ValidateDistribution(input, read, analysis_[input], message)) {
    error = QString::fromStdString(message);
    // The message concerns the whole distribution, so focus goes to the first field the kind uses:
    // the mean for a normal, the minimum for a uniform. A fixed input uses none and gets the kind
    // list.
    field = row.kind;
    for (int p = 0; p < kParameters; ++p)
      if (Uses(kind, static_cast<Parameter>(p))) {
        field = row.fields[static_cast<std::size_t>(p)];
        break;
      }
    return false;
  }
  d = read;
  return true;
}

// Stops at the first row that fails. The rows are collected in a local array, so the caller's
// distributions are either replaced whole or left untouched.
bool CDistributionInputs::Read(Distributions& distributions, QString& error, QWidget*& field) const {
  Distributions read;
  for (int j = 0; j < kInputCount; ++j)
    if (!ReadOne(static_cast<UncertainInput>(j), read[static_cast<std::size_t>(j)], error, field)) return false;
  distributions = read;
  return true;
}

// Falls back row by row: one unreadable input takes its fallback while the others keep what was
// typed. The error texts and fields are dropped.
CDistributionInputs::Distributions CDistributionInputs::ReadOr(const Distributions& fallback) const {
  Distributions result = fallback;
  for (int j = 0; j < kInputCount; ++j) {
    QString error;
    QWidget* field = nullptr;
    InputDistribution d;
    if (ReadOne(static_cast<UncertainInput>(j), d, error, field)) result[static_cast<std::size_t>(j)] = d;
  }
  return result;
}
