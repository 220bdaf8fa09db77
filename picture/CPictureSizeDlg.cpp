// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/CPictureSizeDlg.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>
#include <initializer_list>

namespace {

// The boxes take more than the limits allow, so a number out of range is
// named by the refusal below them rather than silently held at an end.
constexpr int kMostTyped = 99999;

// The range has to be set before the value: a new QSpinBox ends at 99 and would hold 1920 there.
// With the range set, 1920 stays, and a stored 120000 is held at 99999.
QSpinBox* WholeBox(int value, const QString& suffix, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  box->setLocale(QLocale::c());
  box->setRange(0, kMostTyped);
  box->setValue(value);
  box->setSuffix(suffix);
  box->setAccelerated(true);
  return box;
}

// The stretch at the end takes the spare width, so the boxes and their labels stay together at the
// left. The row has no parent until addLayout takes it over.
QHBoxLayout* Row(std::initializer_list<QWidget*> widgets) {
  auto* row = new QHBoxLayout;
  for (QWidget* widget : widgets) row->addWidget(widget);
  row->addStretch(1);
  return row;
}

}  // namespace

CPictureSizeDlg::CPictureSizeDlg(const PictureSizeChoice& choice, const QSize& viewSize, double viewDpi,
                                 QWidget* parent)
    : QDialog(parent),
      viewSize_(viewSize),
      viewDpi_(viewDpi),
      view_(new QRadioButton(tr("Size of the &view: %1 × %2 pixels").arg(viewSize.width()).arg(viewSize.height()),
                             this)),
      pixels_(new QRadioButton(tr("&Pixels:"), this)),
      millimetres_(new QRadioButton(tr("For &print:"), this)),
      width_(WholeBox(choice.width, QString(), this)),
      height_(WholeBox(choice.height, QString(), this)),
      widthMm_(new QDoubleSpinBox(this)),
      dpi_(WholeBox(choice.dpi, QString(), this)),
      result_(new QLabel(this)),
      ok_(nullptr) {
  setWindowTitle(tr("Picture Size"));

  widthMm_->setLocale(QLocale::c());
  widthMm_->setDecimals(1);
  widthMm_->setRange(0.0, kMostTyped);
  // Decimals and range come first here too, as the default range ends at 99.99 and would cut a
  // width of 210.0. NaN cannot be held within a range, so a width that is not finite starts as
  // 0.0.
  widthMm_->setValue(std::isfinite(choice.widthMm) ? choice.widthMm : 0.0);
  widthMm_->setAccelerated(true);
  width_->setToolTip(tr("Width in pixels, %1").arg(PictureSideLimitsText()));
  height_->setToolTip(tr("Height in pixels, %1").arg(PictureSideLimitsText()));
  widthMm_->setToolTip(tr("Width on paper, %1 to %2 mm; the height keeps the view's proportions")
                           .arg(kMinPictureWidthMm)
                           .arg(kMaxPictureWidthMm));
  dpi_->setToolTip(tr("Resolution, %1 to %2 dots per inch; written into the file").arg(kMinPictureDpi).arg(kMaxPictureDpi));

  // The group keeps the three buttons exclusive and gives one signal for all of them.
  auto* group = new QButtonGroup(this);
  group->addButton(view_);
  group->addButton(pixels_);
  group->addButton(millimetres_);
  // With no button checked, Choice() would report the view's size.
  switch (choice.mode) {
    case PictureSizeMode::kView: view_->setChecked(true); break;
    case PictureSizeMode::kPixels: pixels_->setChecked(true); break;
    case PictureSizeMode::kMillimetres: millimetres_->setChecked(true); break;
  }

  auto* grid = new QGridLayout;
  grid->addWidget(view_, 0, 0, 1, 2);
  grid->addWidget(pixels_, 1, 0);
  grid->addLayout(Row({width_, new QLabel(QStringLiteral("×"), this), height_, new QLabel(tr("pixels"), this)}), 1, 1);
  grid->addWidget(millimetres_, 2, 0);
  grid->addLayout(Row({widthMm_, new QLabel(tr("mm wide at"), this), dpi_, new QLabel(tr("dpi"), this)}), 2, 1);
  grid->setColumnStretch(1, 1);

  result_->setWordWrap(true);
  // The label wraps its text, so it needs a width of its own: about 60 average characters.
  result_->setMinimumWidth(result_->fontMetrics().averageCharWidth() * 60);
  // Room for a refusal of two lines, so the dialog does not jump as it is edited.
  result_->setMinimumHeight(result_->fontMetrics().lineSpacing() * 2);
  result_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  // ShowResult uses ok_ without a null test, so this must be set before the first call.
  ok_ = buttons->button(QDialogButtonBox::Ok);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addSpacing(result_->fontMetrics().lineSpacing() / 2);
  layout->addWidget(result_);
  layout->addWidget(buttons);

  const auto changed = [this] { ShowResult(); };
  connect(group, &QButtonGroup::buttonToggled, this, changed);
  // Connected only after the boxes have their starting values, so filling them does not run
  // ShowResult on a half-built dialog.
  for (QSpinBox* box : {width_, height_, dpi_}) connect(box, &QSpinBox::valueChanged, this, changed);
  connect(widthMm_, &QDoubleSpinBox::valueChanged, this, changed);
  // No signal has fired yet, so this call sets the first text and the enabled states. It comes
  // before the height is fixed, so that the size hint includes the text.
  ShowResult();
  // Only the height is fixed; the width can still be changed.
  setFixedHeight(sizeHint().height());
}

PictureSizeChoice CPictureSizeDlg::Choice() const {
  PictureSizeChoice choice;
  // The view's size is the fallback, taken when neither of the other two buttons is checked.
  choice.mode = pixels_->isChecked()        ? PictureSizeMode::kPixels
                : millimetres_->isChecked() ? PictureSizeMode::kMillimetres
                                            : PictureSizeMode::kView;
  // All numbers are read whatever the mode, disabled boxes included, so switching modes loses
  // nothing that was typed.
  choice.width = width_->value();
  choice.height = height_->value();
  choice.widthMm = widthMm_->value();
  choice.dpi = dpi_->value();
  return choice;
}

// Runs after each edit and derives everything from the fields: which boxes can be edited, whether
// OK can be pressed, and the text. It changes no value, so running twice when one button goes off
// and another on does no harm.
void CPictureSizeDlg::ShowResult() {
  const PictureSizeChoice choice = Choice();
  for (QWidget* box : std::initializer_list<QWidget*>{width_, height_})
    box->setEnabled(choice.mode == PictureSizeMode::kPixels);
  // The element type is spelled out because the two boxes are of different classes, from which no
  // common list type could be deduced.
  for (QWidget* box : std::initializer_list<QWidget*>{widthMm_, dpi_})
    box->setEnabled(choice.mode == PictureSizeMode::kMillimetres);
  PictureExportSize size;
  QString error;
  // ExportSized makes this same call after OK, so the size shown here is the size written.
  const bool usable = ResolvePictureSize(choice, viewSize_, viewDpi_, size, error);
  ok_->setEnabled(usable);
  if (!usable) {
    result_->setText(error);
    return;
  }
  // The millimetres are computed back from whole pixels, so they can differ slightly from the
  // width typed: 1181 pixels at 300 dpi are 1181 × 25.4 / 300 = 99.99, shown as 100.0.
  QString text = tr("The picture: %1 × %2 pixels").arg(size.pixels.width()).arg(size.pixels.height());
  if (size.physical)
    text += tr(" at %1 dpi, %2 × %3 mm")
                .arg(choice.dpi)
                .arg(QString::number(size.pixels.width() * 25.4 / size.dpi, 'f', 1),
                     QString::number(size.pixels.height() * 25.4 / size.dpi, 'f', 1));
  result_->setText(text + QStringLiteral("."));
}
