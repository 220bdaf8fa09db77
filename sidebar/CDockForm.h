// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The side bar form: every input and result of the analysis whose plot view was
// activated last. It writes the inputs into the document's model, reads the
// results back, formats them and asks the document's views to redraw. It points
// at that document without owning it.

#include "commands/ICommandTarget.h"
#include "document/UpdateHint.h"
#include "model/UnitSystem.h"

#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <initializer_list>
#include <utility>

class CDoubleSpinButton;
class CTessaraDoc;
class DisplaySettings;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;
struct ReportValues;

class CDockForm : public QWidget, public ICommandTarget {
  Q_OBJECT

 public:
  // The values the form shows, one edit each.
  enum Field {
    kSigci, kGSI, kMi, kD,                // classification (inputs)
    kMb, kS, kA,                          // Hoek-Brown constants
    kSig3max, kGamma, kH,                 // failure envelope range
    kC, kPhi,                             // Mohr-Coulomb fit
    kSigt, kSigc, kSigcm, kEm,            // rock-mass parameters
    kFieldCount
  };

  // What a pick button gives its dialog.
  struct PickRequest {
    // The field's value as the dialog takes it: GSI and mi truncated toward zero.
    double value = 0;
    // The application the list shows.
    Application application = kGeneral;
    // The unit system of the shown document.
    int units = 0;
  };
  // Runs the dialog of one field; true with the chosen value after OK, false after
  // Cancel. The side bar knows no dialog: the shell installs one per field.
  using PickFunction = std::function<bool(const PickRequest& request, double& chosen)>;

  explicit CDockForm(const DisplaySettings* settings, QWidget* parent = nullptr);
  ~CDockForm() override;

  // A view of `document` was activated (activate) or deactivated.
  void Attach(CTessaraDoc* document, bool activate);
  // Shows the document's model; the document tells its views, axes reset.
  void Refresh();
  // Validates the form, writes it into the model and shows the results; the
  // document tells its views with `hint`, and inputsApplied names the change.
  // A field that fails leaves the model as it was.
  void Apply(UpdateHint hint);

  // A value chosen in a guidance dialog (a pick button's, or Quantified GSI): the
  // field shows it in full and the form applies (sigci with the axes reset, the
  // others with the axes kept). A value the field refuses gets the field's
  // message as typed text would, and the field, the model and the results stay
  // as they were. Nothing happens while no document is shown.
  void TakePickedValue(Field field, double value);

  // Compute, the side bar's command: Apply with the axes kept, while the shown
  // analysis has changes not yet computed.
  bool ExecuteCommand(int id) override;
  bool IsCommandEnabled(int id) const override;
  bool IsCommandChecked(int id) const override;
  // Formats the ten result fields with the decimal-places setting.
  void ShowResults();
  // Visibility, labels and spin ranges for the application and the unit system.
  void UpdateLabels();
  // The Copy Data report of the shown document, as its views give it; nothing
  // without a document.
  void CopyData();
  // The dialog a pick button runs (sigci, GSI, mi and D have one).
  void SetPickFunction(Field field, PickFunction pick);
  // A pick button: with a document shown, runs the field's dialog; after OK the
  // chosen value goes into the field and the form applies (sigci with the axes
  // reset, the others with the axes kept). Cancel changes nothing.
  void Pick(Field field);

  CTessaraDoc* document() const { return document_; }

  QLineEdit* FieldEdit(Field field) const { return edits_[field]; }
  QLabel* FieldLabel(Field field) const { return labels_[field]; }
  // Null for fields without a unit.
  QLabel* UnitLabel(Field field) const { return units_[field]; }
  // Null for fields without arrows (sigci, GSI, mi, D and sig3max have them).
  CDoubleSpinButton* Spin(Field field) const { return spins_[field]; }
  QComboBox* ApplicationList() const { return applicationList_; }
  QToolButton* ComputeButton() const { return computeButton_; }
  QToolButton* CopyDataButton() const { return copyDataButton_; }
  QToolButton* WebSiteButton() const { return webButton_; }
  // Null for fields without one.
  QToolButton* PickButton(Field field) const { return pickButtons_[field]; }

 signals:
  // The shown document or its dirty flag changed: command states may follow.
  void stateChanged();
  // Apply wrote the form into the shown document's model. `step` names the
  // change for the undo history: the one input that changed with its value
  // ("GSI 55"), "Inputs" for several, "Compute" when none did.
  void inputsApplied(const QString& step);

 private:
  QGroupBox* BuildGroup(const QString& title, std::initializer_list<Field> fields);
  void AddRow(QGridLayout* grid, int row, Field field);
  void BuildApplicationGroup(QGroupBox* group);
  void AlignColumns();
  void WriteControls();
  void SetFieldText(Field field, const QString& text);
  // Reads and validates the inputs; on the first failure tells the user, puts the
  // focus there and returns false, leaving the members untouched.
  bool ReadControls();
  bool ReadField(Field field, double& value);
  // ReadField's check of a text that is not (yet) the field's.
  bool CheckFieldText(Field field, const QString& text, double& value);
  // The results of a snapshot into the fields (unit weight and height aside).
  void TakeResults(const ReportValues& values);
  void ReadModel();
  void SetReadOnlyLook(QLineEdit* edit, bool readOnly);
  void OnTextEdited();
  void UpdateComputeButton();
  // The name of the change from the values and application of before to those now.
  QString StepName(const std::array<double, kFieldCount>& before, int beforeApplication) const;
  void AddPickButton(Field field, const QString& toolTip);

  const DisplaySettings* settings_;
  CTessaraDoc* document_ = nullptr;

  std::array<double, kFieldCount> values_{};
  int application_ = 0;

  std::array<QLineEdit*, kFieldCount> edits_{};
  std::array<QLabel*, kFieldCount> labels_{};
  std::array<QLabel*, kFieldCount> units_{};
  std::array<CDoubleSpinButton*, kFieldCount> spins_{};
  std::array<QToolButton*, kFieldCount> pickButtons_{};
  std::array<PickFunction, kFieldCount> picks_{};
  // Stand-ins for the arrows in rows without them, so that the columns line up.
  std::array<QWidget*, kFieldCount> spacers_{};
  QComboBox* applicationList_ = nullptr;
  QToolButton* computeButton_ = nullptr;
  QToolButton* copyDataButton_ = nullptr;
  QToolButton* webButton_ = nullptr;
};
