// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Pick GSI Value": a GSI chart to click on (CGsiPlacer), sized to its picture.
// Set the value before running it; after OK, Gsi() is the chosen value, 1 to 100.

#include <QDialog>

class CGsiPlacer;

class CGsiDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CGsiDlg(QWidget* parent = nullptr);

  // The value shown in the edit when the dialog opens (the side bar's GSI,
  // truncated to an integer).
  void SetGsi(int gsi);
  int Gsi() const { return gsi_; }
  CGsiPlacer* Placer() const { return placer_; }

  // OK takes the placer's picked value; outside 1 to 100 it says so and stays open.
  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The dialog takes the picture's size, centred over its parent and kept on screen.
  void FitToPicture();

  CGsiPlacer* placer_;
  int gsi_ = 0;
};
