// SPDX-License-Identifier: GPL-3.0-or-later
#include "pick/CMiDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

#include "widgets/CUserMessages.h"
#include "widgets/NumberEntry.h"

namespace {

// Each radio sits under its check box, indented.
void AddRadios(QGridLayout* grid, int firstRow, const QStringList& texts, QButtonGroup* group, QWidget* parent) {
  for (int i = 0; i < texts.size(); ++i) {
    auto* radio = new QRadioButton(texts[i], parent);
    // The id is the position in texts. ReadFilters takes it as the choice and FillList as the
    // index into the filter words, so radios and words must keep the same order.
    group->addButton(radio, i);
    grid->addWidget(radio, firstRow + i, 1);
  }
}

}  // namespace

// The widgets are filled and set while the signals are still unconnected. The three calls at the
// end then bring the edit, the radios' enabling and the list in line with the member defaults.
CMiDlg::CMiDlg(QWidget* parent)
    : QDialog(parent),
      // The words the filters look for, in the radios' order.
      classNames_(tr("Sedimentary|Igneous|Metamorphic").split(QLatin1Char('|'))),
      textureNames_(tr("Coarse|Medium|Fine|Very Fine").split(QLatin1Char('|'))),
      list_(new QListWidget(this)),
      edit_(new QLineEdit(this)),
      classCheck_(new QCheckBox(tr("&Rock Type"), this)),
      textureCheck_(new QCheckBox(tr("&Texture"), this)),
      classGroup_(new QButtonGroup(this)),
      textureGroup_(new QButtonGroup(this)) {
  setWindowTitle(tr("Pick Mi Value"));

  auto* listLabel = new QLabel(tr("&List of Mi Values"), this);
  listLabel->setBuddy(list_);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Wide enough for a long row such as this one, with 40 pixels to spare for the frame and a
  // scroll bar.
  list_->setMinimumWidth(list_->fontMetrics().horizontalAdvance(ListText("Crystalline Limestone", 12, 3)) + 40);
  list_->setMinimumHeight(list_->fontMetrics().height() * 16);
  auto* left = new QVBoxLayout;
  left->addWidget(listLabel);
  left->addWidget(list_);

  auto* selected = new QGroupBox(tr("Selected Mi Value"), this);
  auto* valueLabel = new QLabel(tr("Mi &Value:"), selected);
  valueLabel->setBuddy(edit_);
  edit_->setMaximumWidth(edit_->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16);
  auto* valueRow = new QHBoxLayout(selected);
  valueRow->addWidget(valueLabel);
  valueRow->addWidget(edit_);
  valueRow->addStretch(1);

  auto* filters = new QGroupBox(tr("Filter List"), this);
  auto* filterGrid = new QGridLayout(filters);
  // Column 0 is empty beside the radios, and its least width makes their indent. The check boxes
  // span both columns and so start at the left edge.
  filterGrid->setColumnMinimumWidth(0, 12);
  // Both check boxes were created as children of the dialog, before the group box existed, and
  // move into it here.
  classCheck_->setParent(filters);
  textureCheck_->setParent(filters);
  filterGrid->addWidget(classCheck_, 0, 0, 1, 2);
  // The three class radios fill rows 1 to 3, so the texture check box goes to row 4 and its radios
  // to rows 5 to 8. Another class radio would push all of these down.
  AddRadios(filterGrid, 1, {tr("&Sedimentary"), tr("&Igneous"), tr("&Metamorphic")}, classGroup_, filters);
  filterGrid->addWidget(textureCheck_, 4, 0, 1, 2);
  AddRadios(filterGrid, 5, {tr("&Coarse"), tr("Me&dium"), tr("&Fine"), tr("V&ery Fine")}, textureGroup_, filters);
  classGroup_->button(classChoice_)->setChecked(true);
  textureGroup_->button(textureChoice_)->setChecked(true);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  // Leads to the override below, which may refuse the text and leave the dialog open.
  connect(buttons, &QDialogButtonBox::accepted, this, &CMiDlg::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &CMiDlg::reject);

  auto* right = new QVBoxLayout;
  right->addWidget(selected);
  right->addWidget(filters);
  right->addStretch(1);
  right->addWidget(buttons);

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 1);
  layout->addLayout(right);

  // A check box changes which radios are enabled; every click refills the list.
  for (QCheckBox* check : {classCheck_, textureCheck_}) connect(check, &QCheckBox::clicked, this, &CMiDlg::ReadFilters);
  for (QButtonGroup* group : {classGroup_, textureGroup_})
    connect(group, &QButtonGroup::idClicked, this, &CMiDlg::ReadFilters);
  // A selected row, not merely the current one: the list makes its first row current
  // when it takes the focus, and that must not change the value.
  connect(list_, &QListWidget::itemSelectionChanged, this, &CMiDlg::OnSelectionChanged);

  SetMi(mi_);
  UpdateEnabling();
  FillList();
}

// Gives, for example, "Crystalline Limestone    12 ± 3". The name is joined on after the numbers
// are filled in, so a percent sign in it could not be taken for a place marker.
QString CMiDlg::ListText(const std::string& name, int mi, int spread) {
  return QString::fromStdString(name) + QStringLiteral("    %1 \u00B1 %2").arg(mi).arg(spread);
}

// Stores the value without a range check and replaces whatever text the edit held.
void CMiDlg::SetMi(int mi) {
  mi_ = mi;
  edit_->setText(QString::number(mi));
}

void CMiDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A spontaneous show comes from the window system, such as restoring a minimised window. The
  // focus and a half-typed text are then left alone.
  if (event->spontaneous()) return;
  edit_->setFocus(Qt::OtherFocusReason);
  edit_->selectAll();
}

// A choice without a radio gives null, since the group finds no button and the cast passes null
// through.
QRadioButton* CMiDlg::ClassRadio(int choice) const { return qobject_cast<QRadioButton*>(classGroup_->button(choice)); }

QRadioButton* CMiDlg::TextureRadio(int choice) const {
  return qobject_cast<QRadioButton*>(textureGroup_->button(choice));
}

// Copies all four controls at each click, whichever one was clicked. UpdateEnabling and FillList
// work from the members, so they must come after the copying.
void CMiDlg::ReadFilters() {
  filterByClass_ = classCheck_->isChecked();
  filterByTexture_ = textureCheck_->isChecked();
  // checkedId is -1 when no radio is checked; the first choice then stands in, which keeps the
  // index usable.
  classChoice_ = std::max(0, classGroup_->checkedId());
  textureChoice_ = std::max(0, textureGroup_->checkedId());
  UpdateEnabling();
  FillList();
}

// Disabling a radio does not uncheck it, so the earlier choice is back when its filter is switched
// on again.
void CMiDlg::UpdateEnabling() {
  for (QAbstractButton* radio : classGroup_->buttons()) radio->setEnabled(filterByClass_);
  for (QAbstractButton* radio : textureGroup_->buttons()) radio->setEnabled(filterByTexture_);
}

void CMiDlg::FillList() {
  // Refilling selects nothing and leaves the edit alone.
  const QSignalBlocker blocker(list_);
  list_->clear();
  // The word is handed over only while its check box is on; the choice itself stays in the member.
  const QString classText = filterByClass_ ? classNames_.value(classChoice_) : QString();
  const QString textureText = filterByTexture_ ? textureNames_.value(textureChoice_) : QString();
  table_.SetFilter(classText.toStdString(), textureText.toStdString());
  // Row k of the list is entry k of the filtered table. OnSelectionChanged depends on this, so
  // rows must not be sorted, skipped or added elsewhere.
  for (int k = 0; k < table_.FilteredCount(); ++k) {
    int mi = 0, spread = 0;
    std::string name;
    table_.GetFiltered(k, mi, spread, name);
    list_->addItem(ListText(name, mi, spread));
  }
}

// Writes to the edit only; mi_ changes at OK. With nothing selected the edit keeps its text.
void CMiDlg::OnSelectionChanged() {
  const QList<QListWidgetItem*> selected = list_->selectedItems();
  if (selected.isEmpty()) return;
  int mi = 0, spread = 0;
  std::string name;
  // The row number is a valid index here because the table's filter and the list are renewed
  // together in FillList.
  if (table_.GetFiltered(list_->row(selected.front()), mi, spread, name)) edit_->setText(QString::number(mi));
}

// hasDigits tells a typed 0 from a text without a number. Any whole number passes, and mi_ is
// stored before the base call closes the dialog.
void CMiDlg::accept() {
  bool hasDigits = false;
  const int value = LeadingInteger(edit_->text(), &hasDigits);
  if (!hasDigits) {
    CUserMessages::Show(this, CUserMessages::Kind::Warning,
                        NotANumberMessage(tr("Mi Value"), edit_->text(), RangeOf(InputField::kMi)));
    edit_->setFocus(Qt::OtherFocusReason);
    edit_->selectAll();
    return;
  }
  mi_ = value;
  QDialog::accept();
}
