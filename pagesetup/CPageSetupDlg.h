// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Page Setup: margins (typed, stepped or from a named auto-format), paper,
// orientation and display units of the printed page. The paper list offers the
// sizes the printer lets the user choose (every known size for the PDF output);
// with no choice it shows the printer's paper, disabled. Every change is applied
// to the printer at once and announced with PageLayoutChanged; Cancel puts back
// the record the dialog started with, and the printer's paper and orientation
// with it.

#include <QDialog>
#include <QList>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "pagesetup/AutoFormats.h"
#include "pagesetup/CAutoFormatStore.h"
#include "pagesetup/CPageSetup.h"
#include "pagesetup/PageLayout.h"

class CDoubleSpinButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class CPageSetupDlg : public QDialog {
  Q_OBJECT

 public:
  // Typing in a margin is applied once the user pauses this long.
  static constexpr int kTypingDelayMs = 500;

  // Works on a copy of the application's record in `setup`. Its messages and
  // the "New Auto-Format Name" dialog go through the installed IUserInteraction.
  CPageSetupDlg(CPageSetup& setup, const CAutoFormatStore& store, QWidget* parent = nullptr);
  ~CPageSetupDlg() override;

  const PageLayout& WorkingLayout() const { return working_; }

  // The Page Setup command: the application's record is prepared from the
  // printer, edited in the dialog, and replaced by the dialog's record at each
  // notice, after which `layoutChanged` runs (to repaint what shows the page).
  // The dialog runs through the installed IUserInteraction; returns its result.
  static int Run(CPageSetup& setup, const CAutoFormatStore& store, QWidget* parent,
                 const std::function<void()>& layoutChanged = {});

 public slots:
  void accept() override;
  void reject() override;

 signals:
  // The working record changed (or, after Cancel, went back to the start).
  void PageLayoutChanged(const PageLayout& layout);

 private:
  enum Margin { kTop, kLeft, kBottom, kRight, kMarginCount };

  void BuildControls();
  void FillList();
  void FillPapers();
  void ReadControls();
  void ShowRecord();
  void UpdateButtons();
  void ApplyLayout();
  std::optional<UserAutoFormat> UserFormat(int index) const;

  void OnListSelection();
  void OnOrientation(bool checked);
  void OnPaper();
  void OnMarginEdited();
  void ApplyTypedMargins();
  void OnUnits(bool checked);
  void OnSave();
  void OnDelete();
  void DropSelection();

  CPageSetup& setup_;
  CAutoFormatStore store_;
  CPageSetup::UserFormatLookup lookup_;

  PageLayout working_;
  PageLayout saved_;
  std::string savedPaper_;
  QList<CAutoFormatStore::Entry> userFormats_;
  // Set while the dialog writes its own controls, whose notices it then ignores.
  bool updating_ = false;
  QTimer typingTimer_;

  QComboBox* list_ = nullptr;
  QPushButton* saveButton_ = nullptr;
  QPushButton* deleteButton_ = nullptr;
  std::array<QLineEdit*, kMarginCount> marginEdits_{};
  std::array<CDoubleSpinButton*, kMarginCount> marginSpins_{};
  QLabel* pageIcon_ = nullptr;
  QRadioButton* portraitButton_ = nullptr;
  QRadioButton* landscapeButton_ = nullptr;
  QComboBox* paperList_ = nullptr;
  QLineEdit* heightEdit_ = nullptr;
  QLineEdit* widthEdit_ = nullptr;
  QRadioButton* centimetresButton_ = nullptr;
  QRadioButton* inchesButton_ = nullptr;
};
