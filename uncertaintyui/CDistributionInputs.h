// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grid of the four inputs' distributions in the uncertainty dialog: per
// input a kind (fixed, normal, truncated normal, lognormal, uniform,
// triangular) and the fields of its parameters, mean, SD, minimum, most
// likely and maximum, of which only those the kind uses are editable. A fixed
// input shows the analysis value. Numbers are typed and read in the C locale.

#include <QWidget>

#include <array>
#include <string>

#include "uncertainty/CSampleAnalysis.h"
#include "uncertainty/InputDistribution.h"

class QComboBox;
class QLabel;
class QLineEdit;

class CDistributionInputs : public QWidget {
  Q_OBJECT

 public:
  enum Parameter { kMean, kSd, kMinimum, kMode, kMaximum, kParameters };
  using Distributions = std::array<InputDistribution, kInputCount>;

  CDistributionInputs(const InputValues& analysis, const std::string& stressUnit, QWidget* parent = nullptr);

  void SetDistributions(const Distributions& distributions);
  // The distributions the fields give, each checked against its input's
  // range. False with a message naming the input and the field to focus.
  bool Read(Distributions& distributions, QString& error, QWidget*& field) const;
  // What the fields give where they read, `fallback` where they do not.
  Distributions ReadOr(const Distributions& fallback) const;

  QComboBox* KindBox(UncertainInput input) const { return rows_[input].kind; }
  QLineEdit* Field(UncertainInput input, Parameter p) const { return rows_[input].fields[p]; }

 signals:
  void changed();

 private:
  struct Row {
    QLabel* label = nullptr;
    QComboBox* kind = nullptr;
    std::array<QLineEdit*, kParameters> fields{};
    // What each field held when its kind stopped using it, to give back.
    std::array<QString, kParameters> kept;
  };

  void ShowKind(UncertainInput input);
  bool ReadOne(UncertainInput input, InputDistribution& d, QString& error, QWidget*& field) const;

  InputValues analysis_;
  std::array<Row, kInputCount> rows_;
};
