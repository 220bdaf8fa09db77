// SPDX-License-Identifier: GPL-3.0-or-later
#include "reportui/CExportReportDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

// Lets the user choose how a report is exported, starting from given choices and a scope that says
// what there is to report. The constructor fills the widgets from both; from then on the widgets
// hold the state, and Choices() and Format() read it back. The format list, the combo box and the
// stored format number share one index. The uncertainty tick also has a remembered wish, since
// UpdateUncertainty() may have to clear the box when the chosen analyses have no run.
const std::vector<ReportFileFormat>& ReportFileFormats() {
  // The order matters: reordering the entries changes which format a kept index selects.
  static const std::vector<ReportFileFormat> formats = {
      {"PDF", "pdf", "PDF (*.pdf)"},
      {"ODF Text", "odt", "ODF Text (*.odt)"},
      {"HTML", "html", "HTML (*.html *.htm)"},
  };
  return formats;
}

CExportReportDlg::CExportReportDlg(const ReportExportChoices& choices, const ReportExportScope& scope,
                                   QWidget* parent)
    : QDialog(parent),
      scope_(scope),
      uncertaintyWanted_(choices.uncertainty),
      format_(new QComboBox(this)),
      lab_(new QCheckBox(tr("&Laboratory tests and their fit"), this)),
      modulus_(new QCheckBox(tr("&Modulus estimates (Hoek and Diederichs 2006)"), this)),
      uncertainty_(new QCheckBox(tr("&Uncertainty (the last run of the Uncertainty dialog)"), this)),
      date_(new QCheckBox(tr("&Date in the title block"), this)),
      active_(new QRadioButton(this)),
      all_(new QRadioButton(tr("Every &open analysis (%1)").arg(scope.openCount), this)) {
  setWindowTitle(tr("Export Report"));

  for (const ReportFileFormat& format : ReportFileFormats()) format_->addItem(tr(format.name));
  const int formats = static_cast<int>(ReportFileFormats().size());
  // An index outside the list falls back to the first entry: with three formats, -1 or 3 selects
  // PDF.
  format_->setCurrentIndex(choices.format >= 0 && choices.format < formats ? choices.format : 0);
  format_->setToolTip(tr("PDF to hand in, ODF text to edit in a word processor, or one HTML file"));

  lab_->setChecked(choices.labSection);
  lab_->setToolTip(tr("The tests table, the fit with its statistics and the fit chart, for an analysis with tests"));
  modulus_->setChecked(choices.modulus);
  modulus_->setToolTip(tr("The estimates of the rock mass modulus beside Em"));
  date_->setChecked(choices.date);
  date_->setToolTip(tr("Off, the same analyses give the same file on every export"));

  active_->setText(tr("The &active analysis (%1)").arg(scope.activeName));
  // This condition is the exact opposite of the next one, so one button starts ticked. With
  // allAnalyses set but openCount 1, that is the active analysis.
  active_->setChecked(!choices.allAnalyses || scope.openCount < 2);
  all_->setChecked(choices.allAnalyses && scope.openCount >= 2);
  all_->setEnabled(scope.openCount >= 2);
  all_->setToolTip(tr("One section each, with a comparison first"));
  // Listening to one button is enough: the two exclude each other, so all_ toggles whichever is
  // clicked.
  connect(all_, &QRadioButton::toggled, this, &CExportReportDlg::UpdateUncertainty);
  // A tick counts as the user's wish only while the box is enabled; the clearing done for a
  // missing run must not overwrite it.
  connect(uncertainty_, &QCheckBox::toggled, this, [this](bool on) {
    if (uncertainty_->isEnabled()) uncertaintyWanted_ = on;
  });

  auto* include = new QGroupBox(tr("Include"), this);
  auto* includeLayout = new QVBoxLayout(include);
  includeLayout->addWidget(lab_);
  includeLayout->addWidget(modulus_);
  includeLayout->addWidget(uncertainty_);
  includeLayout->addWidget(date_);

  auto* analyses = new QGroupBox(tr("Analyses"), this);
  auto* analysesLayout = new QVBoxLayout(analyses);
  analysesLayout->addWidget(active_);
  analysesLayout->addWidget(all_);

  auto* form = new QFormLayout;
  form->addRow(tr("&Format:"), format_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(include);
  layout->addWidget(analyses);
  layout->addWidget(buttons);
  // The buttons were set before their signal was connected, so the first state of the uncertainty
  // box has to be worked out here.
  UpdateUncertainty();
  setFixedHeight(sizeHint().height());
}

// With the wish on, a run in some open analysis but none in the active one, choosing the active
// analysis greys and clears the box; going back to all ticks it again.
void CExportReportDlg::UpdateUncertainty() {
  const bool all = all_->isChecked();
  const bool available = all ? scope_.anyHasRun : scope_.activeHasRun;
  // Must come before setChecked(): the toggled handler then finds the box disabled and leaves the
  // wish alone.
  uncertainty_->setEnabled(available);
  uncertainty_->setChecked(available && uncertaintyWanted_);
  if (available)
    uncertainty_->setToolTip(all ? tr("The distributions, the table, a histogram, the envelope band and the tornado "
                                      "of each analysis with a run")
                                 : tr("The distributions, the table, a histogram, the envelope band and the tornado"));
  else
    uncertainty_->setToolTip(all ? tr("No open analysis has an uncertainty run: run Analysis > Uncertainty first")
                                 : tr("This analysis has no uncertainty run: run Analysis > Uncertainty first"));
}

ReportExportChoices CExportReportDlg::Choices() const {
  ReportExportChoices choices;
  choices.format = format_->currentIndex();
  choices.labSection = lab_->isChecked();
  choices.modulus = modulus_->isChecked();
  // A wish that cannot be met is given back as false, even if the dialog was started with true.
  choices.uncertainty = uncertainty_->isEnabled() && uncertainty_->isChecked();
  choices.date = date_->isChecked();
  choices.allAnalyses = all_->isChecked();
  return choices;
}

const ReportFileFormat& CExportReportDlg::Format() const {
  const int index = format_->currentIndex();
  // A combo box without a selection reports -1, which as size_t would index far past the list, so
  // it maps to entry 0.
  return ReportFileFormats()[index >= 0 ? static_cast<size_t>(index) : 0];
}
