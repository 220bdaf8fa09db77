// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Pick Mi Value": the typical mi of 42 rock types, narrowed by rock class and
// texture. A row's mi goes into the edit, which may also be typed into; OK returns
// the edit's whole number.

#include <QDialog>
#include <QStringList>

#include "pick/RockTypeTable.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QRadioButton;

class CMiDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CMiDlg(QWidget* parent = nullptr);

  // The value the edit shows when the dialog opens (the side bar's mi, truncated).
  void SetMi(int mi);
  int Mi() const { return mi_; }

  // OK: the edit's text by the C text-to-integer rule. A text with no digits at all is
  // refused with a message naming the field; the range is the side bar's to check.
  void accept() override;

  // A row's text in the list: name, four blanks, mi, " ± ", spread.
  static QString ListText(const std::string& name, int mi, int spread);

  QListWidget* List() const { return list_; }
  QLineEdit* Edit() const { return edit_; }
  QCheckBox* ClassCheck() const { return classCheck_; }
  QCheckBox* TextureCheck() const { return textureCheck_; }
  QRadioButton* ClassRadio(int choice) const;
  QRadioButton* TextureRadio(int choice) const;

 protected:
  // The dialog opens with the focus in the edit, its value selected: typing replaces it.
  void showEvent(QShowEvent* event) override;

 private:
  // The check boxes and radios into the members, the radios' enabling, and the list.
  void ReadFilters();
  void UpdateEnabling();
  void FillList();
  void OnSelectionChanged();

  int mi_ = 0;
  bool filterByClass_ = false;
  bool filterByTexture_ = false;
  int classChoice_ = 0;
  int textureChoice_ = 0;
  QStringList classNames_;
  QStringList textureNames_;
  RockTypeTable table_;

  QListWidget* list_;
  QLineEdit* edit_;
  QCheckBox* classCheck_;
  QCheckBox* textureCheck_;
  QButtonGroup* classGroup_;
  QButtonGroup* textureGroup_;
};
