// SPDX-License-Identifier: GPL-3.0-or-later
#include "pagesetup/CPageSetupDlg.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <cstring>
#include <vector>

#include "pagesetup/CAutoFormatNameDlg.h"
#include "pagesetup/PageSetupResources.h"
#include "pagesetup/PaperSizes.h"
#include "widgets/CDoubleSpinButton.h"
#include "widgets/CUserMessages.h"
#include "widgets/IUserInteraction.h"

namespace {

// Runs the page setup dialog on a private copy of the page record, working_, whose lengths stay in
// inches. A change travels in a loop: ReadControls takes the controls into the record, ApplyLayout
// hands it to CPageSetup and emits PageLayoutChanged, and ShowRecord writes the outcome back where
// the controls must follow. The updating_ flag is raised while the code sets controls itself, so
// that their signals do not start another round. Run joins the dialog to its caller by copying the
// record at each signal, and reject sends the starting record along the same path.
constexpr int kMarginDecimals = 2;
constexpr double kInchStep = 0.25;
constexpr double kCentimetreStep = 0.5;
constexpr int kPageIconSize = 48;
constexpr int kPaperListRows = 16;

const char kBuiltInNotDeleted[] = "The built-in Auto-Formats cannot be deleted";
const char kRemoveFailed[] = "Error occured while trying to remove the entry";
const char kSaveFailed[] = "The Auto-Format could not be saved";

QIcon PageIcon(bool portrait) {
  return QIcon(portrait ? QStringLiteral(":/pagesetup/icons/page-portrait.svg")
                        : QStringLiteral(":/pagesetup/icons/page-landscape.svg"));
}

}  // namespace

CPageSetupDlg::CPageSetupDlg(CPageSetup& setup, const CAutoFormatStore& store, QWidget* parent)
    : QDialog(parent), setup_(setup), store_(store), working_(setup.Layout()), saved_(setup.Layout()) {
  // The lookup calls back into this dialog, so it always sees the current userFormats_ and is
  // usable only while the dialog lives.
  lookup_ = [this](int index) { return UserFormat(index); };

  // The page icons are Qt resources, so they must be registered before ShowRecord loads one.
  InitPageSetupResources();
  setWindowTitle(tr("Page Setup"));
  BuildControls();

  typingTimer_.setSingleShot(true);
  typingTimer_.setInterval(kTypingDelayMs);
  connect(&typingTimer_, &QTimer::timeout, this, &CPageSetupDlg::ApplyTypedMargins);

  {
    // ShowRecord never sets the unit buttons, so they get their state here, guarded so that
    // OnUnits does not read controls that are still empty.
    QScopedValueRollback<bool> quiet(updating_, true);
    inchesButton_->setChecked(working_.inches != 0);
    centimetresButton_->setChecked(working_.inches == 0);
  }
  FillList();
  FillPapers();
  savedPaper_ = setup_.PrinterPaper();
  // Validation may adjust the margins, and saved_ is taken again afterwards, so Cancel returns to
  // the validated record rather than to the raw one.
  setup_.ValidateMargins(working_, lookup_);
  saved_ = working_;
  ShowRecord();
}

CPageSetupDlg::~CPageSetupDlg() = default;

// The record is prepared first because the constructor copies it. The lambda holds references to
// the caller's objects, which is sound because the dialog is a local that ends with this call.
int CPageSetupDlg::Run(CPageSetup& setup, const CAutoFormatStore& store, QWidget* parent,
                       const std::function<void()>& layoutChanged) {
  setup.PreparePageLayout();
  CPageSetupDlg dialog(setup, store, parent);
  connect(&dialog, &CPageSetupDlg::PageLayoutChanged, &dialog, [&setup, &layoutChanged](const PageLayout& layout) {
    setup.Layout() = layout;
    if (layoutChanged) layoutChanged();
  });
  return IUserInteraction::Current().RunDialog(dialog);
}

// Creates the widgets, layouts and connections but fills in no values. The signals are connected
// before the lists have items, so whatever fills them later has to hold updating_.
void CPageSetupDlg::BuildControls() {
  list_ = new QComboBox(this);
  list_->setObjectName(QStringLiteral("autoFormatList"));
  // As wide as the longest built-in name; a longer user name shows in full in the
  // drop-down list rather than widening the dialog.
  list_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  // The index 6 is fixed, so a change to the names or order of the built-in table has to be
  // followed here.
  list_->setMinimumContentsLength(static_cast<int>(std::strlen(kBuiltInAutoFormats[6].name)));
  saveButton_ = new QPushButton(tr("Save..."), this);
  saveButton_->setObjectName(QStringLiteral("saveButton"));
  deleteButton_ = new QPushButton(tr("Delete"), this);
  deleteButton_->setObjectName(QStringLiteral("deleteButton"));
  deleteButton_->setEnabled(false);
  // Push buttons in a dialog are auto-default, so without this Enter in a margin field could press
  // Save or Delete instead of OK.
  saveButton_->setAutoDefault(false);
  deleteButton_->setAutoDefault(false);

  auto* margins = new QGroupBox(tr("Margins"), this);
  auto* marginGrid = new QGridLayout(margins);
  auto* formatRow = new QHBoxLayout;
  formatRow->addWidget(new QLabel(tr("Autoformat"), margins));
  formatRow->addWidget(list_, 1);
  formatRow->addWidget(saveButton_);
  formatRow->addWidget(deleteButton_);
  marginGrid->addLayout(formatRow, 0, 0, 1, 7);

  // Both arrays are indexed by the Margin enum and must keep its order: top, left, bottom, right.
  const std::array<QString, kMarginCount> labels = {tr("Top:"), tr("Left:"), tr("Bottom:"), tr("Right:")};
  const std::array<const char*, kMarginCount> names = {"top", "left", "bottom", "right"};
  for (int m = 0; m < kMarginCount; ++m) {
    auto* edit = new QLineEdit(margins);
    edit->setObjectName(QString::fromLatin1(names[m]) + QStringLiteral("Edit"));
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00000.00")) + 12);
    auto* spin = new CDoubleSpinButton(margins);
    spin->setObjectName(QString::fromLatin1(names[m]) + QStringLiteral("Spin"));
    spin->SetBuddy(edit);
    marginEdits_[m] = edit;
    marginSpins_[m] = spin;
    // textEdited comes only from the user's typing, not from setText, so values written by the
    // program do not start the typing timer.
    connect(edit, &QLineEdit::textEdited, this, &CPageSetupDlg::OnMarginEdited);
    connect(spin, &CDoubleSpinButton::Stepped, this, [this] {
      if (updating_) return;
      // A step is one deliberate change: applied at once.
      typingTimer_.stop();
      ApplyTypedMargins();
    });

    // Top and Bottom in the left column, Left and Right in the right one.
    const int row = 1 + m / 2;
    const int column = (m % 2) * 4;
    auto* label = new QLabel(labels[m], margins);
    label->setBuddy(edit);
    marginGrid->addWidget(label, row, column);
    auto* field = new QHBoxLayout;
    field->setSpacing(0);
    field->addWidget(edit);
    field->addWidget(spin);
    marginGrid->addLayout(field, row, column + 1);
  }
  marginGrid->setColumnMinimumWidth(3, 24);
  marginGrid->setColumnStretch(2, 1);
  marginGrid->setColumnStretch(6, 1);

  auto* page = new QGroupBox(tr("Page Size and Orientation"), this);
  pageIcon_ = new QLabel(page);
  pageIcon_->setObjectName(QStringLiteral("pageIcon"));
  pageIcon_->setFixedSize(kPageIconSize, kPageIconSize);
  // Radio buttons exclude each other within one parent. The orientation pair belongs to this group
  // box and the unit pair to another, so the two choices stay independent.
  portraitButton_ = new QRadioButton(tr("Portrait"), page);
  portraitButton_->setObjectName(QStringLiteral("portraitButton"));
  landscapeButton_ = new QRadioButton(tr("Landscape"), page);
  landscapeButton_->setObjectName(QStringLiteral("landscapeButton"));
  paperList_ = new QComboBox(page);
  paperList_->setObjectName(QStringLiteral("paperList"));
  paperList_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // A list of over a hundred sizes scrolls rather than filling the screen, as
  // styles that pop the whole list up would have it.
  paperList_->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
  paperList_->setMaxVisibleItems(kPaperListRows);
  heightEdit_ = new QLineEdit(page);
  heightEdit_->setObjectName(QStringLiteral("heightEdit"));
  widthEdit_ = new QLineEdit(page);
  widthEdit_->setObjectName(QStringLiteral("widthEdit"));
  for (QLineEdit* edit : {heightEdit_, widthEdit_}) {
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    // Takes its width from a margin field, so the margin loop above has to run first.
    edit->setFixedWidth(marginEdits_[kTop]->width());
  }
  connect(portraitButton_, &QRadioButton::toggled, this, &CPageSetupDlg::OnOrientation);
  connect(landscapeButton_, &QRadioButton::toggled, this, &CPageSetupDlg::OnOrientation);
  connect(paperList_, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { OnPaper(); });

  auto* pageGrid = new QGridLayout(page);
  pageGrid->addWidget(pageIcon_, 0, 0, 2, 1, Qt::AlignCenter);
  pageGrid->addWidget(portraitButton_, 0, 1, 1, 3);
  pageGrid->addWidget(landscapeButton_, 1, 1, 1, 3);
  auto* paperRow = new QHBoxLayout;
  auto* paperLabel = new QLabel(tr("Paper:"), page);
  paperLabel->setBuddy(paperList_);
  paperRow->addWidget(paperLabel);
  paperRow->addWidget(paperList_, 1);
  pageGrid->addLayout(paperRow, 2, 0, 1, 4);
  auto* sizeRow = new QHBoxLayout;
  sizeRow->addWidget(new QLabel(tr("Height:"), page));
  sizeRow->addWidget(heightEdit_);
  sizeRow->addSpacing(12);
  sizeRow->addWidget(new QLabel(tr("Width:"), page));
  sizeRow->addWidget(widthEdit_);
  sizeRow->addStretch(1);
  pageGrid->addLayout(sizeRow, 3, 0, 1, 4);
  pageGrid->setColumnStretch(3, 1);

  auto* units = new QGroupBox(tr("Units"), this);
  centimetresButton_ = new QRadioButton(tr("Centimeters"), units);
  centimetresButton_->setObjectName(QStringLiteral("centimetresButton"));
  inchesButton_ = new QRadioButton(tr("Inches"), units);
  inchesButton_->setObjectName(QStringLiteral("inchesButton"));
  connect(centimetresButton_, &QRadioButton::toggled, this, &CPageSetupDlg::OnUnits);
  connect(inchesButton_, &QRadioButton::toggled, this, &CPageSetupDlg::OnUnits);
  auto* unitsColumn = new QVBoxLayout(units);
  unitsColumn->addWidget(centimetresButton_);
  unitsColumn->addWidget(inchesButton_);
  unitsColumn->addStretch(1);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &CPageSetupDlg::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &CPageSetupDlg::reject);

  connect(list_, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { OnListSelection(); });
  connect(saveButton_, &QPushButton::clicked, this, &CPageSetupDlg::OnSave);
  connect(deleteButton_, &QPushButton::clicked, this, &CPageSetupDlg::OnDelete);

  auto* lower = new QHBoxLayout;
  lower->addWidget(page, 1);
  lower->addWidget(units);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(margins);
  layout->addLayout(lower);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Maps a list index to a stored format: built-in entries come first, so index
// kBuiltInAutoFormatCount is position 0 in userFormats_. Built-in, negative and too large indexes
// give nothing. The format is read from the store at each call, not cached.
std::optional<UserAutoFormat> CPageSetupDlg::UserFormat(int index) const {
  const int position = index - kBuiltInAutoFormatCount;
  if (position < 0 || position >= userFormats_.size()) return std::nullopt;
  return store_.Read(userFormats_[position].key);
}

// Rebuilds the list so that userFormats_ and the entries after the built-in ones stay in the same
// order, which UserFormat, OnSave and OnDelete rely on.
void CPageSetupDlg::FillList() {
  QScopedValueRollback<bool> quiet(updating_, true);
  list_->clear();
  for (const BuiltInAutoFormat& format : kBuiltInAutoFormats) list_->addItem(QString::fromLatin1(format.name));
  userFormats_ = store_.List();
  for (const CAutoFormatStore::Entry& entry : userFormats_) list_->addItem(entry.name);
  list_->view()->setMinimumWidth(list_->view()->sizeHintForColumn(0) + list_->view()->frameWidth() * 2);
  // A combo box selects its first item by itself when it is filled, so the selection is cleared
  // here. Callers must select an entry again if they want one.
  list_->setCurrentIndex(-1);
}

void CPageSetupDlg::FillPapers() {
  QScopedValueRollback<bool> quiet(updating_, true);
  paperList_->clear();
  std::vector<std::string> keys = setup_.PaperChoices();
  const bool choice = !keys.empty();
  // Without a choice the list shows the printer's paper, when it has a name.
  if (!choice && !setup_.PrinterPaper().empty()) keys.push_back(setup_.PrinterPaper());
  for (const std::string& key : keys) {
    const QString name = QString::fromStdString(key);
    const std::optional<QPageSize::PageSizeId> id = PaperForKey(name);
    // The key is stored as item data, and OnPaper and ShowRecord work with it alone. The visible
    // text is Qt's name for the size, or the key itself when it matches no known size.
    paperList_->addItem(id ? QPageSize::name(*id) : name, name);
  }
  paperList_->setEnabled(choice);
}

// Reads margins, orientation and list selection; paper size, minimum margins and units are left
// alone. working_.inches must still match what the fields show: 2.50 in centimetres becomes 2.5 *
// 0.3937 = 0.984 inches.
void CPageSetupDlg::ReadControls() {
  // The edits show the record's units; the record keeps inches.
  const double toInches = working_.inches != 0 ? 1.0 : kInchesPerCentimetre;
  working_.top = marginSpins_[kTop]->GetPos() * toInches;
  working_.left = marginSpins_[kLeft]->GetPos() * toInches;
  working_.bottom = marginSpins_[kBottom]->GetPos() * toInches;
  working_.right = marginSpins_[kRight]->GetPos() * toInches;
  working_.portrait = portraitButton_->isChecked() ? 1 : 0;
  working_.autoFormat = list_->currentIndex();
}

// Writes the record to the controls, converting inches to the display units. The guard covers the
// whole method, since nearly every call here would otherwise raise a change signal.
void CPageSetupDlg::ShowRecord() {
  QScopedValueRollback<bool> quiet(updating_, true);
  const bool inches = working_.inches != 0;
  const double shown = inches ? 1.0 : kCentimetresPerInch;
  const double step = inches ? kInchStep : kCentimetreStep;
  const double minX = working_.minMarginX * shown;
  const double minY = working_.minMarginY * shown;
  const double width = working_.width * shown;
  const double height = working_.height * shown;
  const std::array<double, kMarginCount> values = {working_.top, working_.left, working_.bottom, working_.right};
  for (int m = 0; m < kMarginCount; ++m) {
    CDoubleSpinButton* spin = marginSpins_[m];
    const bool horizontal = m == kLeft || m == kRight;
    spin->SetDecimals(kMarginDecimals);
    if (horizontal) {
      // The upper limit is the page less twice the minimum margin: width 8.5 with minX 0.25 gives
      // 0.25 to 8.0 inches, or 0.635 to 20.32 centimetres. The range is set before the position,
      // so a value never meets the limits of a former paper or unit.
      spin->SetRangeAndStep(minX, width - 2 * minX, step);
    } else {
      spin->SetRangeAndStep(minY, height - 2 * minY, step);
    }
    spin->SetPos(values[m] * shown);
    marginEdits_[m]->setCursorPosition(0);
  }
  const bool portrait = working_.portrait != 0;
  // Qt ignores unchecking the checked button of an exclusive pair, so the call that passes true
  // makes the switch; setting both covers either direction.
  portraitButton_->setChecked(portrait);
  landscapeButton_->setChecked(!portrait);
  pageIcon_->setPixmap(PageIcon(portrait).pixmap(QSize(kPageIconSize, kPageIconSize)));
  // An index outside the list, including -1 for the user's own margins, shows as no selection.
  const bool listed = working_.autoFormat >= 0 && working_.autoFormat < list_->count();
  list_->setCurrentIndex(listed ? working_.autoFormat : -1);
  // findData gives -1 for a paper that is not listed, which clears the selection.
  paperList_->setCurrentIndex(paperList_->findData(QString::fromStdString(setup_.PrinterPaper())));
  heightEdit_->setText(marginSpins_[kTop]->FormatValue(height));
  widthEdit_->setText(marginSpins_[kTop]->FormatValue(width));
  UpdateButtons();
}

// Save is offered only with no format selected, Delete only for a user's format, so both are never
// enabled together.
void CPageSetupDlg::UpdateButtons() {
  const int selected = list_->currentIndex();
  saveButton_->setEnabled(selected < 0);
  deleteButton_->setEnabled(IsUserAutoFormat(selected));
}

// Callers bring working_ up to date first. The signal goes out after CPageSetup has handled the
// record, so listeners receive the applied values.
void CPageSetupDlg::ApplyLayout() {
  setup_.ApplyPageLayout(working_, lookup_);
  emit PageLayoutChanged(working_);
}

// Clears the selection without reaching OnListSelection. Called before ReadControls, it makes the
// record's autoFormat -1, marking the margins as the user's own.
void CPageSetupDlg::DropSelection() {
  QScopedValueRollback<bool> quiet(updating_, true);
  list_->setCurrentIndex(-1);
  UpdateButtons();
}

void CPageSetupDlg::OnListSelection() {
  if (updating_) return;
  // A pending typing timer would fire later and drop the format just chosen.
  typingTimer_.stop();
  ReadControls();
  ApplyLayout();
  ShowRecord();
}

void CPageSetupDlg::OnOrientation(bool checked) {
  // Switching the pair gives two signals, one from each button; only the newly checked one counts,
  // so the layout is applied once.
  if (updating_ || !checked) return;
  typingTimer_.stop();
  DropSelection();
  ReadControls();
  ApplyLayout();
  ShowRecord();
}

void CPageSetupDlg::OnPaper() {
  if (updating_ || paperList_->currentIndex() < 0) return;
  typingTimer_.stop();
  // The margins and the auto-format stay; the page takes the paper's size and
  // the margins are brought into line with it.
  setup_.SetPrinterPaper(paperList_->currentData().toString().toStdString());
  ReadControls();
  ApplyLayout();
  ShowRecord();
}

void CPageSetupDlg::OnMarginEdited() {
  if (updating_) return;
  // Applied once the user pauses, so the printer is not reset at every key.
  typingTimer_.start();
}

// Leaves out ShowRecord, which would rewrite the fields and move the cursor to the start while the
// user may still be typing.
void CPageSetupDlg::ApplyTypedMargins() {
  DropSelection();
  ReadControls();
  ApplyLayout();
}

void CPageSetupDlg::OnUnits(bool checked) {
  if (updating_ || !checked) return;
  // The fields are read under the old unit before the flag changes; in the other order, 2.54
  // centimetres would be taken as 2.54 inches. Nothing is applied to the printer, as the lengths
  // themselves do not change.
  ReadControls();
  working_.inches = inchesButton_->isChecked() ? 1 : 0;
  ShowRecord();
}

void CPageSetupDlg::OnSave() {
  CAutoFormatNameDlg ask(this);
  if (IUserInteraction::Current().RunDialog(ask) != QDialog::Accepted) return;
  const QString name = ask.Name();
  if (name.isEmpty()) return;
  ReadControls();
  const std::optional<QString> key = store_.Save(name, working_);
  if (!key) CUserMessages::Show(this, CUserMessages::Kind::Warning, tr(kSaveFailed));
  // The list is rebuilt even after a failed save; key is then empty, so the loop below selects
  // nothing.
  FillList();
  // The format just written is selected, whatever other names share its beginning.
  for (int i = 0; key && i < userFormats_.size(); ++i) {
    if (userFormats_[i].key != *key) continue;
    QScopedValueRollback<bool> quiet(updating_, true);
    list_->setCurrentIndex(kBuiltInAutoFormatCount + i);
    working_.autoFormat = kBuiltInAutoFormatCount + i;
    break;
  }
  UpdateButtons();
}

void CPageSetupDlg::OnDelete() {
  const int selected = list_->currentIndex();
  if (selected < 0) return;
  // Delete is disabled for built-in entries, so this is a second check that keeps them out of the
  // store call.
  if (IsBuiltInAutoFormat(selected)) {
    CUserMessages::Show(this, CUserMessages::Kind::Warning, tr(kBuiltInNotDeleted));
    return;
  }
  const int position = selected - kBuiltInAutoFormatCount;
  if (position >= userFormats_.size()) return;
  if (store_.Delete(userFormats_[position].key) != CAutoFormatStore::DeleteResult::Deleted)
    CUserMessages::Show(this, CUserMessages::Kind::Warning, tr(kRemoveFailed));
  FillList();
  // The list now has no selection, and the record's index would name another format.
  working_.autoFormat = -1;
  UpdateButtons();
  // Only the index changed and the margins stay, so the record is announced without being applied
  // to the printer again.
  emit PageLayoutChanged(working_);
}

// The last ApplyLayout emits before the dialog closes, so Run's caller has the final record by the
// time RunDialog returns.
void CPageSetupDlg::accept() {
  typingTimer_.stop();
  ReadControls();
  ApplyLayout();
  QDialog::accept();
}

void CPageSetupDlg::reject() {
  typingTimer_.stop();
  working_ = saved_;
  // An empty savedPaper_ means the starting size had no key to set it by; an unchanged paper is
  // not set again.
  if (!savedPaper_.empty() && setup_.PrinterPaper() != savedPaper_) setup_.SetPrinterPaper(savedPaper_);
  // The argument means landscape, hence the test for portrait == 0.
  setup_.SetPrinterOrientation(saved_.portrait == 0);
  // Without this signal Run's caller would keep the last edit, since each change was already
  // copied to its record.
  emit PageLayoutChanged(working_);
  QDialog::reject();
}
