// SPDX-License-Identifier: GPL-3.0-or-later
#include "sidebar/CDockForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>

#include "resources/AppResources.h"
#include "settings/BuildSettings.h"
#include "widgets/CShellOpen.h"
#include "widgets/CUserMessages.h"
#include "settings/DisplaySettings.h"
#include "commands/CommandIds.h"
#include "document/CTessaraDoc.h"
#include "model/AnalysisInputs.h"
#include "model/InputRanges.h"
#include "report/ReportValues.h"
#include "report/ResultFormats.h"
#include "widgets/CDoubleSpinButton.h"
#include "widgets/ClipboardText.h"
#include "widgets/NumberEntry.h"

namespace {

// Moves values between a document's model and the form's text fields, with values_ and
// application_ in between. Refresh goes from model to form: ReadModel, then WriteControls and
// ShowResults. Apply goes the other way and back: ReadControls validates the texts, the inputs go
// into the model, and the results return through TakeResults to the same two writers. The model's
// dirty flag links typing to the Compute button; OnTextEdited raises it, and Refresh and Apply
// lower it after their own writing to the fields may have raised it again.
constexpr double kLargest = std::numeric_limits<double>::max();

struct FieldInfo {
  const char* label;
  const char* toolTip;
  // Without a unit the field's entry in units_ stays null, and AddRow puts an empty widget in that
  // column.
  bool hasUnit;
  double initial;  // shown before any document
};

// Indexed by CDockForm::Field.
const FieldInfo kFields[CDockForm::kFieldCount] = {
    {"sigci", "Uniaxial compressive strength of the intact rock", true, 30},
    {"GSI", "Geological Strength Index, 5 to 100", false, 50},
    {"mi", "Intact-rock material constant, 5 to 40", false, 10},
    {"D", "Disturbance factor: 0 undisturbed to 1 very disturbed", false, 0},
    {"mb", "Hoek-Brown constant mb of the rock mass", false, 1.7},
    {"s", "Hoek-Brown constant s of the rock mass", false, 0.004},
    {"a", "Hoek-Brown constant a of the rock mass", false, 0.5},
    {"sig3max", "Upper limit of the confining stress for the Mohr-Coulomb fit", true, 7.5},
    {"Unit Weight", "Unit weight of the rock mass", true, 0},
    {"Tunnel Depth", "Depth of the tunnel below the surface", true, 0},
    {"c", "Cohesion of the equivalent Mohr-Coulomb line", true, 0},
    {"phi", "Friction angle of the equivalent Mohr-Coulomb line", true, 0},
    {"sigt", "Tensile strength of the rock mass", true, 0},
    {"sigc", "Uniaxial compressive strength of the rock mass", true, 0},
    {"sigcm", "Global strength of the rock mass", true, 0},
    {"Em", "Deformation modulus of the rock mass", true, 0},
};

// The fields that show a result, with the result they show.
struct ResultField {
  CDockForm::Field field;
  Result result;
};
// sig3max is listed although it can be typed under Custom, since the other applications compute
// it. UpdateLabels also walks this table to set stress units, so an entry of stress or modulus
// kind needs hasUnit true in kFields.
const ResultField kResultFields[] = {
    {CDockForm::kMb, Result::kMb},       {CDockForm::kS, Result::kS},
    {CDockForm::kA, Result::kA},         {CDockForm::kSigt, Result::kSigt},
    {CDockForm::kSigc, Result::kSigc},   {CDockForm::kSigcm, Result::kSigcm},
    {CDockForm::kEm, Result::kEm},       {CDockForm::kC, Result::kC},
    {CDockForm::kPhi, Result::kPhi},     {CDockForm::kSig3max, Result::kSig3max},
};

// The data-exchange form of a double, as every input is shown.
QString ExchangeText(double value) { return QString::fromStdString(FormatShownInput(value)); }

// The range table's name for a field the user types.
InputField InputFieldOf(CDockForm::Field field) {
  // A field without a case of its own, results included, gets sigci's range and name, so the
  // answer is meaningful only for the seven typed fields.
  switch (field) {
    case CDockForm::kGSI: return InputField::kGSI;
    case CDockForm::kMi: return InputField::kMi;
    case CDockForm::kD: return InputField::kD;
    case CDockForm::kSig3max: return InputField::kSig3max;
    case CDockForm::kGamma: return InputField::kUnitWeight;
    case CDockForm::kH: return InputField::kHeight;
    default: return InputField::kSigci;
  }
}

// Must stay the inverse of InputFieldOf: ReadControls turns a range-table name into a field here,
// and CheckFieldText turns it back to find the range. An input added to just one of the two
// switches would have sigci read or checked in its place.
CDockForm::Field FieldOf(InputField input) {
  switch (input) {
    case InputField::kGSI: return CDockForm::kGSI;
    case InputField::kMi: return CDockForm::kMi;
    case InputField::kD: return CDockForm::kD;
    case InputField::kSig3max: return CDockForm::kSig3max;
    case InputField::kUnitWeight: return CDockForm::kGamma;
    case InputField::kHeight: return CDockForm::kH;
    default: return CDockForm::kSigci;
  }
}

}  // namespace

// The order of the steps matters. Edits, arrows and pick buttons come before the groups, because
// AddRow decides each column by whether their entries are null. No document is shown yet, so the
// text changes made here end at the first test in OnTextEdited.
CDockForm::CDockForm(const DisplaySettings* settings, QWidget* parent) : QWidget(parent), settings_(settings) {
  InitAppResources();
  setObjectName(QStringLiteral("CDockForm"));
  for (int f = 0; f < kFieldCount; ++f) {
    const FieldInfo& info = kFields[f];
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(info.label));
    edit->setToolTip(tr(info.toolTip));
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000.0000")) + 10);
    edits_[f] = edit;
    labels_[f] = new QLabel(QString::fromLatin1(info.label), this);
    labels_[f]->setBuddy(edit);
    if (info.hasUnit) units_[f] = new QLabel(this);
    values_[f] = info.initial;
  }
  // The angle keeps this unit in every unit system, so it is set once; the other unit labels stay
  // blank until UpdateLabels fills them.
  units_[kPhi]->setText(QStringLiteral("deg"));

  const Field inputs[] = {kSigci, kGSI, kMi, kD, kSig3max};
  for (Field f : inputs) {
    auto* spin = new CDoubleSpinButton(this);
    spin->SetBuddy(edits_[f]);
    spins_[f] = spin;
    // A step of the arrows computes at once, without waiting for Compute.
    connect(spin, &CDoubleSpinButton::Stepped, this, [this, f] {
      Apply(f == kSigci || f == kSig3max ? UpdateHint::ResetAxes : UpdateHint::KeepAxes);
    });
  }
  // These three inputs have no unit, so their ranges are fixed here. The ranges of sigci and
  // sig3max depend on the unit system and are set in UpdateLabels.
  spins_[kGSI]->SetRangeAndStep(5, 100, 1);
  spins_[kMi]->SetRangeAndStep(5, 40, 1);
  spins_[kD]->SetRangeAndStep(0, 1, 0.1);
  AddPickButton(kSigci, tr("Pick from Uniaxial Strength table"));
  AddPickButton(kGSI, tr("Pick from GSI table"));
  AddPickButton(kMi, tr("Pick from list of Mi values"));
  AddPickButton(kD, tr("Pick from D table"));

  const Field results[] = {kMb, kS, kA, kC, kPhi, kSigt, kSigc, kSigcm, kEm};
  // sig3max is left out because it is read-only only under some applications; UpdateLabels
  // switches its look.
  for (Field f : results) SetReadOnlyLook(edits_[f], true);

  const Field typed[] = {kSigci, kGSI, kMi, kD, kSig3max, kGamma, kH};
  // textChanged also fires when the program writes a field, not just when the user types. That is
  // why Refresh, Apply and ShowResults set the dirty flag again after writing.
  for (Field f : typed) connect(edits_[f], &QLineEdit::textChanged, this, &CDockForm::OnTextEdited);
  // Enter in a field computes, as the Compute button does.
  for (Field f : typed) connect(edits_[f], &QLineEdit::returnPressed, this, [this] { Apply(UpdateHint::KeepAxes); });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->setSpacing(6);
  layout->addWidget(BuildGroup(tr("Hoek-Brown Classification"), {kSigci, kGSI, kMi, kD}));
  layout->addWidget(BuildGroup(tr("Hoek-Brown Criterion"), {kMb, kS, kA}));
  auto* range = new QGroupBox(tr("Failure Envelope Range"), this);
  BuildApplicationGroup(range);
  layout->addWidget(range);
  layout->addWidget(BuildGroup(tr("Mohr-Coulomb Fit"), {kC, kPhi}));
  layout->addWidget(BuildGroup(tr("Rock Mass Parameters"), {kSigt, kSigc, kSigcm, kEm}));

  copyDataButton_ = new QToolButton(this);
  copyDataButton_->setObjectName(QStringLiteral("copyDataButton"));
  copyDataButton_->setText(tr("Copy Data"));
  copyDataButton_->setIcon(QIcon(QStringLiteral(":/plot/icons/copy-data.svg")));
  copyDataButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  copyDataButton_->setToolTip(tr("Copy the contents of the Side Bar to the clipboard"));
  copyDataButton_->setAutoRaise(true);
  connect(copyDataButton_, &QToolButton::clicked, this, &CDockForm::CopyData);

  computeButton_ = new QToolButton(this);
  computeButton_->setObjectName(QStringLiteral("computeButton"));
  computeButton_->setIcon(QIcon(QStringLiteral(":/icons/compute.svg")));
  computeButton_->setIconSize(QSize(24, 24));
  computeButton_->setToolTip(tr("Compute Failure Envelope"));
  computeButton_->setAutoRaise(true);
  connect(computeButton_, &QToolButton::clicked, this, [this] { Apply(UpdateHint::KeepAxes); });

  webButton_ = new QToolButton(this);
  webButton_->setObjectName(QStringLiteral("webSiteButton"));
  webButton_->setIcon(QIcon(QStringLiteral(":/icons/brenvik-web.svg")));
  webButton_->setIconSize(QSize(150, 30));
  webButton_->setToolTip(tr("Visit the brenvik website"));
  webButton_->setAutoRaise(true);
  webButton_->setCursor(Qt::PointingHandCursor);
  connect(webButton_, &QToolButton::clicked, this, [this] {
    CShellOpen::OpenOrTell(this, QUrl(BuildSettings::WebsiteUrl()), QStringLiteral("The web site"));
  });

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(copyDataButton_);
  buttons->addStretch(1);
  buttons->addWidget(computeButton_);
  layout->addLayout(buttons);
  layout->addWidget(webButton_, 0, Qt::AlignHCenter);
  layout->addStretch(1);

  // AlignColumns needs every grid in place. WriteControls goes before UpdateLabels because it sets
  // the list's index, from which UpdateLabels takes the visible rows.
  AlignColumns();
  WriteControls();
  UpdateLabels();
  UpdateComputeButton();
}

void CDockForm::AlignColumns() {
  // The five groups line their labels, edits, arrows and units up in common columns.
  const QFontMetrics metrics(font());
  int labelWidth = 0;
  // One label shows either Tunnel Depth or Slope Height, so both texts are measured; otherwise the
  // columns could shift when the application changes. The loop over labels_ sees just the current
  // text.
  for (const QString& text : {tr("Application:"), tr("Tunnel Depth"), tr("Slope Height"), tr("Unit Weight")})
    labelWidth = std::max(labelWidth, metrics.horizontalAdvance(text));
  for (QLabel* label : labels_) labelWidth = std::max(labelWidth, label->sizeHint().width());
  const int spinWidth = spins_[kGSI]->sizeHint().width();
  int unitWidth = 0;
  // Most unit labels are still blank at this point and later change with the unit system, so room
  // is kept for the widest text they can show.
  for (const char* unit : {"MPa", "ksf", "ksi", "MN/m3", "kip/ft3", "m", "ft", "deg"})
    unitWidth = std::max(unitWidth, metrics.horizontalAdvance(QLatin1String(unit)));
  const int pickWidth = pickButtons_[kGSI]->sizeHint().width();
  for (QGridLayout* grid : findChildren<QGridLayout*>()) {
    grid->setColumnMinimumWidth(0, labelWidth);
    grid->setColumnMinimumWidth(2, spinWidth);
    grid->setColumnMinimumWidth(3, unitWidth);
    // A grid spaces only the columns that hold something: without pick buttons the
    // column takes their spacing too, so every group's edits keep one width.
    const bool picks = grid->indexOf(pickButtons_[kGSI]) >= 0;
    // With a button width of 24 and a spacing of 4, a grid with pick buttons gets 24 here and the
    // layout adds 4; a grid without them gets 28. Both end up equally wide.
    grid->setColumnMinimumWidth(4, pickWidth + (picks ? 0 : grid->horizontalSpacing()));
  }
}

CDockForm::~CDockForm() = default;

QGroupBox* CDockForm::BuildGroup(const QString& title, std::initializer_list<Field> fields) {
  auto* group = new QGroupBox(title, this);
  auto* grid = new QGridLayout(group);
  // Only the edit column stretches, so a wider side bar widens the edits and leaves labels, arrows
  // and units at their size.
  grid->setColumnStretch(1, 1);
  grid->setHorizontalSpacing(4);
  int row = 0;
  for (Field f : fields) AddRow(grid, row++, f);
  return group;
}

// Adding a widget to the grid also moves it from the form to the group box that holds the grid, so
// hiding or deleting the box takes the row with it. A spacer is kept in spacers_ because
// UpdateLabels has to hide it together with its row.
void CDockForm::AddRow(QGridLayout* grid, int row, Field field) {
  grid->addWidget(labels_[field], row, 0);
  grid->addWidget(edits_[field], row, 1);
  // Rows without arrows or units keep those columns, so every group's edits line up.
  if (!spins_[field]) spacers_[field] = new QWidget(this);
  grid->addWidget(spins_[field] ? static_cast<QWidget*>(spins_[field]) : spacers_[field], row, 2);
  grid->addWidget(units_[field] ? static_cast<QWidget*>(units_[field]) : new QWidget(this), row, 3);
  if (pickButtons_[field]) grid->addWidget(pickButtons_[field], row, 4);
}

void CDockForm::AddPickButton(Field field, const QString& toolTip) {
  // A flat button: the plain icon, the active one while the mouse is over it.
  QIcon icon(QStringLiteral(":/icons/pick-plain.svg"));
  icon.addFile(QStringLiteral(":/icons/pick-active.svg"), QSize(), QIcon::Active);
  auto* button = new QToolButton(this);
  button->setObjectName(QStringLiteral("pick_") + QString::fromLatin1(kFields[field].label));
  button->setIcon(icon);
  button->setIconSize(QSize(16, 16));
  button->setToolTip(toolTip);
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::TabFocus);
  // Attach enables the button once a document is shown.
  button->setEnabled(false);
  connect(button, &QToolButton::clicked, this, [this, field] { Pick(field); });
  // Tab goes from the field to its button.
  setTabOrder(edits_[field], button);
  pickButtons_[field] = button;
}

void CDockForm::SetPickFunction(Field field, PickFunction pick) { picks_[field] = std::move(pick); }

void CDockForm::Pick(Field field) {
  // A field whose dialog was not installed has an empty function, and calling that would throw.
  if (!document_ || !picks_[field]) return;
  PickRequest request;
  // What the field shows when it holds a number (typed, perhaps not yet computed),
  // else the value last applied.
  double current = values_[field];
  ParseEntryNumber(edits_[field]->text(), current);
  // A typed 54.7 reaches the GSI dialog as 54, while 0.7 for D is passed on unchanged.
  request.value = field == kGSI || field == kMi ? TruncateToInt(current) : current;
  request.application = static_cast<Application>(applicationList_->currentIndex());
  request.units = document_->model().GetUnits();
  double chosen = 0;
  if (!picks_[field](request, chosen)) return;
  TakePickedValue(field, chosen);
}

void CDockForm::BuildApplicationGroup(QGroupBox* group) {
  applicationList_ = new QComboBox(group);
  applicationList_->setObjectName(QStringLiteral("application"));
  // The index in this list is cast to Application in Pick, ReadControls and UpdateLabels, so the
  // items must keep the order of that enum's values. They are added before the signal is
  // connected, so the first item becoming current does not call Apply.
  applicationList_->addItems({tr("General"), tr("Tunnels"), tr("Slopes"), tr("Custom")});
  applicationList_->setToolTip(tr("The application fixes the range of confining stress of the Mohr-Coulomb fit"));
  connect(applicationList_, qOverload<int>(&QComboBox::currentIndexChanged), this,
          [this] { Apply(UpdateHint::ResetAxes); });
  auto* label = new QLabel(tr("Application:"), group);
  label->setBuddy(applicationList_);

  auto* grid = new QGridLayout(group);
  grid->setColumnStretch(1, 1);
  grid->setHorizontalSpacing(4);
  grid->addWidget(label, 0, 0);
  grid->addWidget(applicationList_, 0, 1, 1, 3);
  AddRow(grid, 1, kSig3max);
  AddRow(grid, 2, kGamma);
  AddRow(grid, 3, kH);
}

void CDockForm::SetReadOnlyLook(QLineEdit* edit, bool readOnly) {
  edit->setReadOnly(readOnly);
  // Results read like text on the form, not like boxes to type into; they can
  // still be selected and copied.
  QPalette palette = edit->palette();
  // The editable brush comes from a fresh palette, since the edit's own Base may already have been
  // overwritten with the window brush by an earlier call.
  palette.setBrush(QPalette::Base, readOnly ? palette.brush(QPalette::Window) : QPalette().brush(QPalette::Base));
  edit->setPalette(palette);
  // Tab skips a result, but a click still gives it the focus so its text can be selected.
  edit->setFocusPolicy(readOnly ? Qt::ClickFocus : Qt::StrongFocus);
}

// Works in whichever order two views report a switch. If B is activated before A is deactivated, A
// no longer equals document_ and its message leaves B shown. If A goes first, document_ is null
// for a moment and B's activation then refreshes the form. Deactivation does not clear the fields;
// they keep their last texts.
void CDockForm::Attach(CTessaraDoc* document, bool activate) {
  if (activate) {
    // Another view of the shown document changes nothing.
    if (document != document_) {
      document_ = document;
      if (document_) Refresh();
    }
  } else if (document == document_) {
    document_ = nullptr;
  }
  for (QToolButton* pick : pickButtons_)
    if (pick) pick->setEnabled(document_ != nullptr);
  UpdateComputeButton();
  emit stateChanged();
}

// Besides the results this takes sigci and the application back from the model. GSI, mi and D are
// left out like unit weight and height, so after Apply values_ still holds what was read from
// those fields; ReadModel adds them itself when a model is loaded.
void CDockForm::TakeResults(const ReportValues& v) {
  values_[kSigci] = v.sigci;
  values_[kMb] = v.mb;
  values_[kS] = v.s;
  values_[kA] = v.a;
  values_[kSigc] = v.sigc;
  values_[kSigt] = v.sigt;
  values_[kEm] = v.Em;
  values_[kSigcm] = v.sigcm;
  values_[kC] = v.c;
  values_[kPhi] = v.phi;
  values_[kSig3max] = v.sig3max;
  application_ = v.application;
}

// Uses document_ without a test, so the caller has to make sure one is shown.
void CDockForm::ReadModel() {
  ReportValues v;
  GatherReportValues(document_->model(), 0, v);
  values_[kMi] = v.mi;
  values_[kGSI] = v.GSI;
  values_[kD] = v.D;
  values_[kGamma] = v.gamma;
  values_[kH] = v.H;
  TakeResults(v);
}

void CDockForm::Refresh() {
  if (!document_) return;
  ReadModel();
  // This sets the application list as well, which UpdateLabels reads further down.
  WriteControls();
  ShowResults();
  document_->UpdateAllViews(UpdateHint::ResetAxes);
  UpdateLabels();
  // Comes after all writing to the fields: a changed text has run OnTextEdited and marked the
  // model dirty, although the form now shows just what the model holds.
  document_->model().SetDirty(false);
  UpdateComputeButton();
  emit stateChanged();
}

void CDockForm::Apply(UpdateHint hint) {
  if (!document_) return;
  // Kept because ReadControls overwrites both members; StepName compares these copies with the new
  // values to name the change.
  const std::array<double, kFieldCount> before = values_;
  const int beforeApplication = application_;
  if (!ReadControls()) return;
  const QString step = StepName(before, beforeApplication);
  CHoekBrownModel& model = document_->model();
  // Starting from the model's own inputs keeps whatever the form does not set below.
  AnalysisInputs inputs = InputsOf(model);
  inputs.sigci = values_[kSigci];
  inputs.GSI = values_[kGSI];
  inputs.mi = values_[kMi];
  inputs.D = values_[kD];
  inputs.application = static_cast<Application>(application_);
  inputs.sig3max = values_[kSig3max];
  // Unit weight and height are passed on even while their rows are hidden; values_ then still
  // holds their last accepted values.
  inputs.unitWeight = values_[kGamma];
  inputs.height = values_[kH];
  ::Apply(inputs, model);
  // The results; unit weight and height stay as typed.
  ReportValues v;
  GatherReportValues(model, 0, v);
  TakeResults(v);
  // Replaces the typed texts with the standard text of the numbers read from them.
  WriteControls();
  ShowResults();
  document_->UpdateAllViews(hint);
  UpdateLabels();
  model.SetDirty(false);
  UpdateComputeButton();
  emit stateChanged();
  // Sent last, so a listener finds the model, the fields and the Compute button already in their
  // final state.
  emit inputsApplied(step);
}

// Changing GSI from 50 to 55 alone gives "GSI 55", and switching to Slopes alone gives
// "Application Slopes". The application counts as one change like any field, so doing both in one
// step gives "Inputs".
QString CDockForm::StepName(const std::array<double, kFieldCount>& before, int beforeApplication) const {
  // The values as read, before the results replace sig3max: the fields a user
  // gives, in the side bar's order. A value counts as changed when its bits
  // differ, as the analysis's own comparison counts it.
  const Field given[] = {kSigci, kGSI, kMi, kD, kSig3max, kGamma, kH};
  QStringList changed;
  if (application_ != beforeApplication)
    changed.append(tr("Application %1").arg(applicationList_->itemText(application_)));
  for (Field f : given)
    if (std::memcmp(&before[f], &values_[f], sizeof(double)) != 0)
      changed.append(labels_[f]->text() + QLatin1Char(' ') + ExchangeText(values_[f]));
  if (changed.isEmpty()) return tr("Compute");
  return changed.size() == 1 ? changed.front() : tr("Inputs");
}

void CDockForm::TakePickedValue(Field field, double value) {
  if (!document_) return;
  // The data-exchange text, so no digit of a typed value is lost to the arrows' "%g".
  const QString text = ExchangeText(value);
  // Checked before it is written: a refused value would otherwise stay in the
  // field while the model and every result keep the previous one.
  double checked = 0;
  if (!CheckFieldText(field, text, checked)) return;
  // The arrows are set before the text so that the full text is what stays in the field: in "%g"
  // form 7.123456789 would read 7.12346.
  if (spins_[field]) spins_[field]->SetPos(value);
  SetFieldText(field, text);
  // Apply parses the field again, so the value that reaches the model is the one read from the
  // text, not the argument itself.
  Apply(field == kSigci ? UpdateHint::ResetAxes : UpdateHint::KeepAxes);
}

void CDockForm::SetFieldText(Field field, const QString& text) {
  // An unchanged text is not written again: nothing to repaint, nothing to notify.
  QLineEdit* edit = edits_[field];
  // Returning here also leaves the cursor and any selection in the field alone.
  if (edit->text() == text) return;
  edit->setText(text);
  // A text longer than the box shows its start: the sign, the leading digits and
  // the decimal point, not the last few digits.
  edit->setCursorPosition(0);
}

void CDockForm::WriteControls() {
  // With a document, ShowResults writes the results in their own format at once.
  const Field inputs[] = {kSigci, kGSI, kMi, kD, kGamma, kH};
  // sig3max is not among these inputs, as ShowResults writes it from the model; with a document, a
  // caller therefore has to run ShowResults afterwards. Without one, all sixteen fields are
  // written here.
  if (document_) {
    for (Field f : inputs) SetFieldText(f, ExchangeText(values_[f]));
  } else {
    for (int f = 0; f < kFieldCount; ++f) SetFieldText(static_cast<Field>(f), ExchangeText(values_[f]));
  }
  // A program change of the list is not a user's choice: it must not apply.
  const QSignalBlocker blocker(applicationList_);
  applicationList_->setCurrentIndex(application_);
}

bool CDockForm::ReadField(Field field, double& value) { return CheckFieldText(field, edits_[field]->text(), value); }

bool CDockForm::CheckFieldText(Field field, const QString& text, double& value) {
  QLineEdit* edit = edits_[field];
  const InputField input = InputFieldOf(field);
  // The name follows the list's current item rather than application_, because ReadControls stores
  // the new application only after every field has passed. A message raised by switching to Slopes
  // thus uses the name that belongs to Slopes.
  const QString name = QString::fromStdString(InputFieldName(input, applicationList_->currentIndex()));
  QString problem;
  if (ReadEntryNumber(name, text, RangeOf(input), value, problem)) return true;
  CUserMessages::Show(this, CUserMessages::Kind::Warning, problem);
  edit->setFocus(Qt::OtherFocusReason);
  edit->selectAll();
  return false;
}

bool CDockForm::ReadControls() {
  // Reading goes into a copy, so a failure in the third field does not leave the first two changed
  // in values_. Fields that are not checked keep their former values, since the copy starts from
  // those.
  std::array<double, kFieldCount> read = values_;
  const int application = applicationList_->currentIndex();
  // The fields the application shows, in the order every front end checks them:
  // the rule of General, Tunnels and Slopes replaces sig3max, so only a typed one
  // (Custom) is read, and unit weight and depth count only where they are shown.
  for (InputField input : CheckedFields(static_cast<Application>(application),
                                                 InputScope::kShown)) {
    const Field field = FieldOf(input);
    if (!ReadField(field, read[field])) return false;
  }
  values_ = read;
  application_ = application;
  return true;
}

void CDockForm::ShowResults() {
  if (!document_) return;
  CHoekBrownModel& model = document_->model();
  // Writing sig3max raises the text-changed notification, which marks the model dirty.
  const bool dirty = model.IsDirty();
  const int dp = settings_ ? settings_->num_decimal_places : -1;
  int application = 0;
  double sig3max = 0, gamma = 0, H = 0;
  model.GetApplication(application, sig3max, gamma, H);
  for (const ResultField& r : kResultFields) {
    // sig3max is taken from the model, the other results from values_, which TakeResults filled
    // last.
    const double value = r.field == kSig3max ? sig3max : values_[r.field];
    SetFieldText(r.field, QString::fromStdString(FormatShownResult(r.result, value, dp)));
  }
  // If the model was clean, writing a new sig3max has just made OnTextEdited raise the flag and
  // enable Compute; putting the old value back undoes the first, and the call below the second.
  // Changes still waiting to be computed stay marked, as the saved flag was then true.
  model.SetDirty(dirty);
  UpdateComputeButton();
}

void CDockForm::UpdateLabels() {
  const int application = applicationList_->currentIndex();
  // The list reports -1 when no item is selected; the rows then keep the look they had.
  const bool knownApplication = application >= 0 && application <= 3;
  if (knownApplication) {
    const bool custom = UsesTypedSig3max(static_cast<Application>(application));
    const bool withHeight = UsesDepth(static_cast<Application>(application));
    // Only a sig3max the user types is open for editing and stepping; a computed one looks like
    // the other results.
    SetReadOnlyLook(edits_[kSig3max], !custom);
    spins_[kSig3max]->setEnabled(custom);
    for (Field f : {kGamma, kH}) {
      labels_[f]->setVisible(withHeight);
      edits_[f]->setVisible(withHeight);
      units_[f]->setVisible(withHeight);
      spacers_[f]->setVisible(withHeight);  // a visible spacer would keep the hidden row open
    }
    if (application == kTunnels) labels_[kH]->setText(tr("Tunnel Depth"));
    if (application == kSlopes) labels_[kH]->setText(tr("Slope Height"));
    edits_[kH]->setToolTip(application == kSlopes ? tr("Height of the slope") : tr(kFields[kH].toolTip));
  }

  const int units = document_ ? document_->model().GetUnits() : 0;
  // Minimum and step suit the size of the numbers in each system: sigci starts at 20 in steps of
  // 20 for 1, at 0.1 in steps of 0.2 for 2, and otherwise, also without a document, at 1 in steps
  // of 1. sig3max uses the same steps but may go down to 0. kLargest leaves the arrows without a
  // practical upper limit.
  switch (units) {
    case 1:
      spins_[kSigci]->SetRangeAndStep(20, kLargest, 20);
      spins_[kSig3max]->SetRangeAndStep(0, kLargest, 20);
      break;
    case 2:
      spins_[kSigci]->SetRangeAndStep(0.1, kLargest, 0.2);
      spins_[kSig3max]->SetRangeAndStep(0, kLargest, 0.2);
      break;
    default:
      spins_[kSigci]->SetRangeAndStep(1, kLargest, 1);
      spins_[kSig3max]->SetRangeAndStep(0, kLargest, 1);
      break;
  }

  const QString stress =
      document_ ? QString::fromStdString(document_->model().StressUnitLabel(false)) : QStringLiteral("MPa");
  const QString weight =
      document_ ? QString::fromStdString(document_->model().UnitWeightLabel(false)) : QStringLiteral("MN/m3");
  const QString length =
      document_ ? QString::fromStdString(document_->model().LengthUnitLabel(false)) : QStringLiteral("m");
  // sigci is an input and so not in kResultFields; the loop below would miss it.
  units_[kSigci]->setText(stress);
  for (const ResultField& r : kResultFields) {
    const UnitKind kind = ResultUnitKind(r.result);
    // The test also protects mb, s and a, whose entries in units_ are null.
    if (kind == UnitKind::kStress || kind == UnitKind::kModulus) units_[r.field]->setText(stress);
  }
  units_[kGamma]->setText(weight);
  units_[kH]->setText(length);
}

void CDockForm::CopyData() {
  if (!document_) return;
  // The text of the document's views: the report at the plots' point count.
  const int pointCount = settings_ ? settings_->PointCount() : DisplaySettings().PointCount();
  const std::string text = CopyDataText(document_->model(), pointCount);
  // With an empty report the clipboard keeps its present contents.
  if (!text.empty()) CopyTextToClipboard(text);
}

void CDockForm::OnTextEdited() {
  if (!document_) return;
  CHoekBrownModel& model = document_->model();
  // Only the first edit after a compute gets past this line. Later keystrokes find the flag
  // already set, so the button and stateChanged are not triggered again for each character.
  if (model.IsDirty()) return;
  model.SetDirty(true);
  UpdateComputeButton();
  emit stateChanged();
}

void CDockForm::UpdateComputeButton() { computeButton_->setEnabled(document_ && document_->model().IsDirty()); }

bool CDockForm::ExecuteCommand(int id) {
  // Tested here too, so a command sent while nothing is waiting to be computed, or with another
  // id, is reported as not handled.
  if (!IsCommandEnabled(id)) return false;
  Apply(UpdateHint::KeepAxes);
  // True means the command was taken, not that the values were accepted: Apply returns nothing,
  // and a refused field has already shown its own message.
  return true;
}

bool CDockForm::IsCommandEnabled(int id) const {
  return id == ID_COMPUTE && document_ && document_->model().IsDirty();
}

// Compute is an action without an on or off state.
bool CDockForm::IsCommandChecked(int) const { return false; }
