// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CDisplayOptionsDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "plot/ColorRef.h"
#include "widgets/CColourPicker.h"
#include "widgets/IUserInteraction.h"

namespace {

// Builds a dialog whose controls write straight into the caller's DisplaySettings while it is
// open. ShowSettings copies the settings into the controls, and ApplyChanges copies the controls
// back and then calls the applied callback; updating_ keeps list changes made by the first from
// starting the second. The chart font takes its own path: ChooseFont stores it directly, because
// ApplyChanges does not read the font edit. Run wraps the whole session and holds the copy that
// Cancel goes back to.
constexpr int kMaxLineWidth = 20;
constexpr int kMaxDecimalPlaces = 8;
// The settings hold the position in this list, not the count itself: index 3 means "100".
// Reordering the entries or inserting one changes what a stored index means.
const char* const kPointCounts[] = {"10", "20", "50", "100", "200", "500"};
// Must match the entries of kPointCounts, since ShowSettings uses it to decide whether a stored
// index has an item.
constexpr int kPointCountItems = 6;
constexpr int kBoldWeight = 700;

// The platform's font dialog without the effects (strike-out, underline, colour)
// and without the choice of script.
std::optional<QFont> AskFont(QWidget* parent, const QFont& initial) {
  QFont start = initial;
  // A face that is not installed starts the chooser on the face that stands in for it.
  if (!QFontDatabase::hasFamily(start.family())) start.setFamily(QFontInfo(initial).family());
  QFontDialog dialog(start, parent);
  // The steps below hide Qt child widgets, which has an effect only on Qt's own dialog, not on a
  // native one.
  dialog.setOption(QFontDialog::DontUseNativeDialog);
  // The groups are told apart by their content: the one holding check boxes is the effects group.
  for (QGroupBox* group : dialog.findChildren<QGroupBox*>()) {
    if (!group->findChildren<QCheckBox*>().isEmpty())
      group->hide();
    else
      // The sample keeps its room when the rows beside it are hidden.
      group->setMinimumHeight(group->fontMetrics().height() * 5);
  }
  for (QComboBox* script : dialog.findChildren<QComboBox*>()) {
    script->hide();
    // The caption of a hidden combo box is found through its buddy link and hidden with it.
    for (QLabel* label : dialog.findChildren<QLabel*>())
      if (label->buddy() == script) label->hide();
  }
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.selectedFont();
}

// The list's item for `value` (item i shows first + i); none for a value outside it.
int ItemOf(int value, int first, int count) {
  // With first = 1, a line width of 3 gives item 2, while 0 gives -1, which clears a combo box's
  // selection.
  const long item = static_cast<long>(value) - first;
  return item >= 0 && item < count ? static_cast<int>(item) : -1;
}

}  // namespace

// Keeps a reference to the settings, not a copy. BuildControls must run before ShowSettings, which
// uses the control pointers that it sets.
CDisplayOptionsDlg::CDisplayOptionsDlg(DisplaySettings& settings, std::function<void()> applied, QWidget* parent)
    : QDialog(parent), settings_(settings), applied_(std::move(applied)), fontChooser_(AskFont) {
  setWindowTitle(tr("Display Options"));
  {
    // Filling the lists selects their first items: nothing is applied yet.
    QScopedValueRollback<bool> quiet(updating_, true);
    // ApplyChanges reads every control. Without the guard, the first item added to the line width
    // list would run it while later lists and the check boxes are still null.
    BuildControls();
  }
  ShowSettings();
}

int CDisplayOptionsDlg::Run(DisplaySettings& settings, QWidget* parent, const std::function<void()>& refresh) {
  // A copy of the whole object, so the restore also covers fields that have no control here.
  const DisplaySettings saved = settings;
  CDisplayOptionsDlg dialog(settings, refresh, parent);
  const int result = IUserInteraction::Current().RunDialog(dialog);
  // Anything but OK undoes the changes that were shown while the dialog was open.
  if (result != QDialog::Accepted) settings = saved;
  // After a restore the views still show the last edited values, so they need this call. After OK
  // it follows the one that accept() has already caused.
  if (refresh) refresh();
  return result;
}

// The point size is a separate argument because the record holds a height in device units. Face
// "Arial", size 8 and weight 700 give " Arial, 8 pt, Bold".
QString CDisplayOptionsDlg::FontDescription(const ChartFontRecord& font, int pointSize) {
  QString text = QStringLiteral(" %1, %2 pt").arg(QString::fromStdString(font.FaceName())).arg(pointSize);
  if (font.weight > kBoldWeight - 1) text += QStringLiteral(", Bold");
  if (font.italic != 0) text += QStringLiteral(", Italic");
  return text;
}

// Runs once, from the constructor, with updating_ set. The widgets get this dialog or one of its
// group boxes as parent, which deletes them.
void CDisplayOptionsDlg::BuildControls() {
  auto* colours = new QGroupBox(tr("Colours"), this);
  hbPicker_ = new CColourPicker(colours);
  hbPicker_->setObjectName(QStringLiteral("hoekBrownColour"));
  mcPicker_ = new CColourPicker(colours);
  mcPicker_->setObjectName(QStringLiteral("mohrCoulombColour"));
  auto* colourGrid = new QGridLayout(colours);
  colourGrid->addWidget(new QLabel(tr("Hoek-Brown"), colours), 0, 0);
  colourGrid->addWidget(hbPicker_, 0, 1);
  colourGrid->addWidget(new QLabel(tr("Mohr-Coulomb"), colours), 1, 0);
  colourGrid->addWidget(mcPicker_, 1, 1);
  colourGrid->setColumnStretch(2, 1);
  for (CColourPicker* picker : {hbPicker_, mcPicker_})
    connect(picker, &CColourPicker::colourAccepted, this, &CDisplayOptionsDlg::ApplyChanges);

  const auto makeList = [this](const char* name) {
    auto* list = new QComboBox(this);
    list->setObjectName(QLatin1String(name));
    // currentIndexChanged also fires when code moves the selection, so the handler has to check
    // updating_.
    connect(list, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
      if (!updating_) ApplyChanges();
    });
    return list;
  };
  lineWidth_ = makeList("lineWidthList");
  axesLineWidth_ = makeList("axesLineWidthList");
  // Item i shows width i + 1; ShowSettings and ApplyChanges both rely on this offset.
  for (int width = 1; width <= kMaxLineWidth; ++width) {
    lineWidth_->addItem(QString::number(width));
    axesLineWidth_->addItem(QString::number(width));
  }
  decimalPlaces_ = makeList("decimalPlacesList");
  // "Default" comes first and stands for the setting -1, so item 1 is 0 places and item 9 is 8
  // places.
  decimalPlaces_->addItem(tr("Default"));
  for (int places = 0; places <= kMaxDecimalPlaces; ++places) decimalPlaces_->addItem(QString::number(places));
  points_ = makeList("pointsList");
  for (const char* count : kPointCounts) points_->addItem(QString::fromLatin1(count));

  fontEdit_ = new QLineEdit(this);
  fontEdit_->setObjectName(QStringLiteral("fontEdit"));
  fontEdit_->setReadOnly(true);
  fontEdit_->setMinimumWidth(fontEdit_->fontMetrics().horizontalAdvance(QStringLiteral(" Liberation Sans, 10 pt, Bold, Italic")));
  fontButton_ = new QPushButton(tr("..."), this);
  fontButton_->setObjectName(QStringLiteral("fontButton"));
  // Push buttons in a QDialog are auto-default, so Enter could otherwise press this one instead of
  // OK.
  fontButton_->setAutoDefault(false);
  fontButton_->setFixedWidth(fontButton_->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 24);
  connect(fontButton_, &QPushButton::clicked, this, &CDisplayOptionsDlg::ChooseFont);

  auto* lists = new QGridLayout;
  const auto addRow = [this, lists](int row, const QString& text, QWidget* field) {
    auto* label = new QLabel(text, this);
    label->setBuddy(field);
    lists->addWidget(label, row, 0);
    lists->addWidget(field, row, 1, Qt::AlignLeft);
  };
  addRow(0, tr("Line Width:"), lineWidth_);
  addRow(1, tr("Axes Line Width:"), axesLineWidth_);
  addRow(2, tr("Decimal Places:"), decimalPlaces_);
  addRow(3, tr("Points to create plots:"), points_);
  auto* fontRow = new QHBoxLayout;
  fontRow->setSpacing(2);
  fontRow->addWidget(fontEdit_, 1);
  fontRow->addWidget(fontButton_);
  auto* fontLabel = new QLabel(tr("Font:"), this);
  // The edit is read-only, so the label leads to the button, the part of the row that can be
  // operated.
  fontLabel->setBuddy(fontButton_);
  lists->addWidget(fontLabel, 4, 0);
  lists->addLayout(fontRow, 4, 1);
  lists->setColumnStretch(1, 1);

  auto* plot = new QGroupBox(tr("Plot"), this);
  auto* flagGrid = new QGridLayout(plot);
  // The texts, the object names and FlagFields() must all follow the order of the Flag enum,
  // because one index ties them together.
  const std::array<QString, kFlagCount> texts = {tr("Grid Overlay"), tr("Crop Axes"),   tr("Project Data"),
                                                 tr("Bounding Box"), tr("Project Title"), tr("Mogi's Line"),
                                                 tr("Graph Icons")};
  const std::array<const char*, kFlagCount> names = {"gridOverlayBox",  "cropAxesBox", "projectDataBox", "boundingBoxBox",
                                                     "projectTitleBox", "mogisLineBox", "graphIconsBox"};
  for (int f = 0; f < kFlagCount; ++f) {
    auto* box = new QCheckBox(texts[f], plot);
    box->setObjectName(QLatin1String(names[f]));
    // clicked comes from the user only; setChecked() in ShowSettings does not emit it, so no
    // updating_ check is needed.
    connect(box, &QCheckBox::clicked, this, &CDisplayOptionsDlg::ApplyChanges);
    flags_[f] = box;
    // Fills columns of four: box 5 goes to row 1, column 1.
    flagGrid->addWidget(box, f % 4, f / 4);
  }

  auto* restore = new QPushButton(tr("Restore Defaults"), this);
  restore->setObjectName(QStringLiteral("restoreDefaultsButton"));
  restore->setAutoDefault(false);
  connect(restore, &QPushButton::clicked, this, &CDisplayOptionsDlg::RestoreDefaults);
  // Every change applies itself; the button stays for keyboard users of old habits, hidden.
  applyButton_ = new QPushButton(tr("Apply"), this);
  applyButton_->setObjectName(QStringLiteral("applyButton"));
  applyButton_->hide();
  connect(applyButton_, &QPushButton::clicked, this, &CDisplayOptionsDlg::ApplyChanges);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &CDisplayOptionsDlg::accept);
  // Cancel restores nothing by itself. The changes are undone by Run, so a dialog run without it
  // keeps them.
  connect(buttons, &QDialogButtonBox::rejected, this, &CDisplayOptionsDlg::reject);
  auto* buttonRow = new QHBoxLayout;
  buttonRow->addWidget(restore);
  buttonRow->addStretch(1);
  buttonRow->addWidget(buttons);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(colours);
  layout->addLayout(lists);
  layout->addWidget(plot);
  layout->addLayout(buttonRow);
  // Holds the dialog at its layout's preferred size, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The one mapping from Flag order to settings fields, used for both reading and writing. The
// pointers lead into settings_ itself, so writing through them changes the live settings.
std::array<std::int32_t*, CDisplayOptionsDlg::kFlagCount> CDisplayOptionsDlg::FlagFields() {
  return {&settings_.grid_overlay, &settings_.crop,       &settings_.project_data, &settings_.bounding_box,
          &settings_.show_title,   &settings_.show_mogi, &settings_.show_icons};
}

void CDisplayOptionsDlg::ShowSettings() {
  QScopedValueRollback<bool> quiet(updating_, true);
  // The pickers show one colour pair at a time; ApplyChanges must choose the pair by the same
  // field, or it would store colours in the wrong mode.
  const bool gray = settings_.grayscale;
  hbPicker_->SetColour(FromColorRef(gray ? settings_.hbcolor_gray : settings_.hbcolor));
  mcPicker_->SetColour(FromColorRef(gray ? settings_.mccolor_gray : settings_.mccolor));
  // A stored width of 25 has no item, so the list shows no selection and ApplyChanges then keeps
  // the 25.
  lineWidth_->setCurrentIndex(ItemOf(settings_.line_width, 1, lineWidth_->count()));
  axesLineWidth_->setCurrentIndex(ItemOf(settings_.axes_line_width, 1, axesLineWidth_->count()));
  decimalPlaces_->setCurrentIndex(ItemOf(settings_.num_decimal_places, -1, decimalPlaces_->count()));
  points_->setCurrentIndex(ItemOf(settings_.num_pts_in_plot_index, 0, kPointCountItems));
  fontEdit_->setText(FontDescription(settings_.chart_font, settings_.font_point_size));
  const std::array<std::int32_t*, kFlagCount> fields = FlagFields();
  // Any nonzero value shows as checked, and the next ApplyChanges stores it as 1.
  for (int f = 0; f < kFlagCount; ++f) flags_[f]->setChecked(*fields[f] != 0);
}

// Stores all controls whichever one changed, so they must already show the current settings.
void CDisplayOptionsDlg::ApplyChanges() {
  const std::uint32_t hb = ToColorRef(hbPicker_->Colour());
  const std::uint32_t mc = ToColorRef(mcPicker_->Colour());
  if (settings_.grayscale) {
    settings_.hbcolor_gray = hb;
    settings_.mccolor_gray = mc;
  } else {
    settings_.hbcolor = hb;
    settings_.mccolor = mc;
  }
  // A list without a selection leaves its field as it is.
  if (lineWidth_->currentIndex() >= 0) settings_.line_width = lineWidth_->currentIndex() + 1;
  if (axesLineWidth_->currentIndex() >= 0) settings_.axes_line_width = axesLineWidth_->currentIndex() + 1;
  // Reverses the offset of the list: item 0 stores -1 and item 3 stores 2.
  if (decimalPlaces_->currentIndex() >= 0) settings_.num_decimal_places = decimalPlaces_->currentIndex() - 1;
  if (points_->currentIndex() >= 0) settings_.num_pts_in_plot_index = points_->currentIndex();
  const std::array<std::int32_t*, kFlagCount> fields = FlagFields();
  for (int f = 0; f < kFlagCount; ++f) *fields[f] = flags_[f]->isChecked() ? 1 : 0;
  // Comes last so that the callback sees the complete new state. An empty std::function would
  // throw if called.
  if (applied_) applied_();
}

// Takes the defaults from a freshly constructed DisplaySettings.
void CDisplayOptionsDlg::RestoreDefaults() {
  const DisplaySettings defaults;
  if (settings_.grayscale) {
    settings_.hbcolor_gray = defaults.hbcolor_gray;
    settings_.mccolor_gray = defaults.mccolor_gray;
  } else {
    settings_.hbcolor = defaults.hbcolor;
    settings_.mccolor = defaults.mccolor;
  }
  settings_.chart_font = defaults.chart_font;
  settings_.font_point_size = defaults.font_point_size;
  settings_.line_width = defaults.line_width;
  settings_.axes_line_width = defaults.axes_line_width;
  settings_.num_decimal_places = defaults.num_decimal_places;
  settings_.num_pts_in_plot_index = defaults.num_pts_in_plot_index;
  settings_.grid_overlay = defaults.grid_overlay;
  settings_.crop = defaults.crop;
  settings_.project_data = defaults.project_data;
  settings_.bounding_box = defaults.bounding_box;
  settings_.show_title = defaults.show_title;
  settings_.show_mogi = defaults.show_mogi;
  settings_.show_icons = defaults.show_icons;
  // Must come before ApplyChanges, which copies the controls into the settings and would otherwise
  // overwrite the defaults with the old values.
  ShowSettings();
  ApplyChanges();
}

void CDisplayOptionsDlg::ChooseFont() {
  QFont initial(QString::fromStdString(settings_.chart_font.FaceName()));
  // QFont does not accept a point size below 1.
  initial.setPointSize(std::max(1, settings_.font_point_size));
  // QFont weights run from 1 to 1000, so a stored 0 becomes 1.
  initial.setWeight(static_cast<QFont::Weight>(std::clamp(settings_.chart_font.weight, 1, 1000)));
  initial.setItalic(settings_.chart_font.italic != 0);
  // An empty chooser counts as Cancel: nothing is stored or announced.
  const std::optional<QFont> chosen = fontChooser_ ? fontChooser_(this, initial) : std::nullopt;
  if (!chosen) return;
  // The size in tenths of a point, as the font chooser gives it, then whole points.
  const double points = chosen->pointSizeF() > 0 ? chosen->pointSizeF() : settings_.font_point_size;
  // A size of 10.5 pt gives 105. The cap bounds the result at 100000.
  const long tenths = std::lround(std::min(points, 10000.0) * 10);
  // Starts from a new record, so nothing of the previous font is carried over.
  ChartFontRecord font;
  font.SetFaceName(chosen->family().toStdString());
  // 720 is 72 points per inch times ten tenths. At 96 dpi, 10 pt gives 100 * 96 / 720 = 13.33,
  // stored as -13. A negative height follows the Windows LOGFONT convention for character height.
  font.height = -static_cast<std::int32_t>(std::lround(static_cast<double>(tenths) * logicalDpiY() / 720.0));
  font.weight = chosen->weight();
  font.italic = chosen->italic() ? 1 : 0;
  settings_.chart_font = font;
  // The division drops the fraction: 105 tenths are stored as 10 points, while the height above
  // keeps the half point.
  settings_.font_point_size = static_cast<std::int32_t>(tenths / 10);
  {
    QScopedValueRollback<bool> quiet(updating_, true);
    fontEdit_->setText(FontDescription(settings_.chart_font, settings_.font_point_size));
  }
  ApplyChanges();
}

void CDisplayOptionsDlg::accept() {
  // Stores before the base class ends the dialog, so the settings are complete when Run gets the
  // result.
  ApplyChanges();
  QDialog::accept();
}
