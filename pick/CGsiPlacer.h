// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The body of the "Pick GSI Value" dialog: one of the GSI chart pictures, with the
// chart list, the "GSI Selection:" edit and the OK button placed over its heading.
// A click in the chart's field picks the GSI under the cursor (interpolated between
// the nearest iso-lines) and marks it; hovering shows that value, or over a column
// heading the column's full surface condition, in a tool tip.

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>

#include "pick/GsiChart.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CGsiPlacer : public QWidget {
  Q_OBJECT

 public:
  explicit CGsiPlacer(QWidget* parent = nullptr);

  // The value before any pick: the edit shows it ("%d"), no mark is drawn.
  void SetPickedGsi(int gsi);
  int PickedGsi() const { return pickedGsi_; }
  // 0 General, 1 Flysch. Choosing a chart moves the controls to its places and
  // removes the mark; the picked value and the edit's text stay.
  void SetCurrentChart(int chart);
  int CurrentChart() const { return currentChart_; }
  const GsiChart& Chart() const { return GsiChartAt(currentChart_); }
  // Where the mark is; (-1, -1) when there is none.
  QPoint PickPoint() const { return pickPoint_; }

  // GSI at a picture point of the current chart, or a value <= 0 for none.
  int GsiAtPoint(const QPoint& point) const;
  // The tool tip at a picture point: the GSI there, else the column heading's text.
  QString TipTextAt(const QPoint& point) const;
  // The current picture's size in its own pixels.
  QSize PictureSize() const;

  // OK (button or Enter): the edit's text by the C text-to-integer rule; 1 to 100
  // becomes the picked value and okRequested follows, anything else is refused with
  // "Please pick a GSI value from 1 to 100".
  void SubmitEdit();

  QComboBox* ChartList() const { return list_; }
  QLineEdit* Edit() const { return edit_; }
  QPushButton* OkButton() const { return ok_; }

  static QString RangeMessage();

 signals:
  // Another chart was chosen: the picture has a new size.
  void chartChanged();
  // The dialog should run its OK.
  void okRequested();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  static QPoint ChartPixel(const QMouseEvent* event);
  void PlaceControls();
  const QImage& Picture();
  QRect MarkSquare(const QPoint& point) const;

  int currentChart_ = kGeneralChart;
  int pickedGsi_ = 0;
  QPoint pickPoint_{-1, -1};
  QFont markFont_;
  QComboBox* list_;
  QLineEdit* edit_;
  QPushButton* ok_;
  QLabel* rockTypeLabel_;
  QLabel* selectionLabel_;
  // Each chart's picture, drawn at the ratio it was last shown at.
  QImage pictures_[kGsiChartCount];
};
