// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Picture Size": asks Export Image File for the size of the picture. The
// view's size (preselected the first time), a width and height in pixels, or a
// width in millimetres at a resolution with the height following the view's
// aspect ratio. The size that results, or why it cannot be made, shows below
// the choices as they are edited; OK is offered only for a size that can be
// made. The numbers are read in the C locale.

#include <QDialog>
#include <QSize>

#include "picture/PictureSize.h"

class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

class CPictureSizeDlg : public QDialog {
  Q_OBJECT

 public:
  // viewSize and viewDpi: the view's picture, whose size is the first choice and
  // whose aspect ratio a width in millimetres keeps.
  CPictureSizeDlg(const PictureSizeChoice& choice, const QSize& viewSize, double viewDpi, QWidget* parent = nullptr);

  // The choice as the fields stand.
  PictureSizeChoice Choice() const;

  QRadioButton* ViewButton() const { return view_; }
  QRadioButton* PixelsButton() const { return pixels_; }
  QRadioButton* MillimetresButton() const { return millimetres_; }
  QSpinBox* WidthBox() const { return width_; }
  QSpinBox* HeightBox() const { return height_; }
  QDoubleSpinBox* WidthMmBox() const { return widthMm_; }
  QSpinBox* DpiBox() const { return dpi_; }
  // The size the choice gives, or the refusal.
  QLabel* ResultLabel() const { return result_; }
  QPushButton* OkButton() const { return ok_; }

 private:
  void ShowResult();

  QSize viewSize_;
  double viewDpi_;
  QRadioButton* view_;
  QRadioButton* pixels_;
  QRadioButton* millimetres_;
  QSpinBox* width_;
  QSpinBox* height_;
  QDoubleSpinBox* widthMm_;
  QSpinBox* dpi_;
  QLabel* result_;
  QPushButton* ok_;
};
