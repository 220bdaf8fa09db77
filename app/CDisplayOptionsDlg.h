// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Display Options": how the plots look, edited live. Every change is stored in
// the application's display settings at once and announced, so all open plots
// and the side bar show it while the dialog is still open; Run() puts the
// settings back when the dialog ends with anything but OK.

#include <QDialog>
#include <QFont>
#include <QString>

#include <array>
#include <functional>
#include <optional>

#include "settings/DisplaySettings.h"

class CColourPicker;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class CDisplayOptionsDlg : public QDialog {
  Q_OBJECT

 public:
  // The font the user accepted, or nothing for Cancel.
  using FontChooser = std::function<std::optional<QFont>(QWidget* parent, const QFont& initial)>;
  // The check boxes, in the order of the dialog.
  enum Flag { kGridOverlay, kCropAxes, kProjectData, kBoundingBox, kProjectTitle, kMogisLine, kGraphIcons, kFlagCount };

  // Edits `settings` (which must outlive the dialog); `applied` runs after each
  // change has been stored (the shell refreshes every view).
  CDisplayOptionsDlg(DisplaySettings& settings, std::function<void()> applied, QWidget* parent = nullptr);

  // The command: keeps a copy of the settings, runs the dialog through the
  // installed interaction, puts the copy back unless it ended with OK, and
  // calls `refresh` in both cases.
  static int Run(DisplaySettings& settings, QWidget* parent, const std::function<void()>& refresh);

  // " Face, 8 pt", with ", Bold" for a weight above 699 and ", Italic".
  static QString FontDescription(const ChartFontRecord& font, int pointSize);

  // Replaces the platform's font dialog (tests answer it).
  void SetFontChooser(FontChooser chooser) { fontChooser_ = std::move(chooser); }

  CColourPicker* HoekBrownPicker() const { return hbPicker_; }
  CColourPicker* MohrCoulombPicker() const { return mcPicker_; }
  QComboBox* LineWidthList() const { return lineWidth_; }
  QComboBox* AxesLineWidthList() const { return axesLineWidth_; }
  QComboBox* DecimalPlacesList() const { return decimalPlaces_; }
  QComboBox* PointsList() const { return points_; }
  QLineEdit* FontEdit() const { return fontEdit_; }
  QCheckBox* FlagBox(Flag flag) const { return flags_[flag]; }

 public slots:
  void accept() override;
  // Stores what the controls show and announces it.
  void ApplyChanges();
  // The current mode's colours and every other setting of the dialog to their
  // defaults; the other mode's colours stay.
  void RestoreDefaults();
  void ChooseFont();

 private:
  void BuildControls();
  void ShowSettings();
  std::array<std::int32_t*, kFlagCount> FlagFields();

  DisplaySettings& settings_;
  std::function<void()> applied_;
  FontChooser fontChooser_;
  // Set while the dialog writes its own controls, whose notices it then ignores.
  bool updating_ = false;

  CColourPicker* hbPicker_ = nullptr;
  CColourPicker* mcPicker_ = nullptr;
  QComboBox* lineWidth_ = nullptr;
  QComboBox* axesLineWidth_ = nullptr;
  QComboBox* decimalPlaces_ = nullptr;
  QComboBox* points_ = nullptr;
  QLineEdit* fontEdit_ = nullptr;
  QPushButton* fontButton_ = nullptr;
  std::array<QCheckBox*, kFlagCount> flags_{};
  QPushButton* applyButton_ = nullptr;
};
