// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A push button showing a colour; clicking it opens the colour chooser on that
// colour, and a colour accepted there becomes the button's and is announced.

#include <QColor>
#include <QPushButton>

#include <functional>
#include <optional>

class CColourPicker : public QPushButton {
  Q_OBJECT

 public:
  // The colour the user accepted, or nothing for Cancel.
  using Chooser = std::function<std::optional<QColor>(QWidget* parent, const QColor& current)>;

  explicit CColourPicker(QWidget* parent = nullptr);

  QColor Colour() const { return colour_; }
  // Shows `colour`; nothing is announced.
  void SetColour(const QColor& colour);
  // Replaces the platform's colour dialog (tests answer it).
  void SetChooser(Chooser chooser) { chooser_ = std::move(chooser); }

  QSize sizeHint() const override;

 signals:
  void colourAccepted(const QColor& colour);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Choose();

  QColor colour_ = Qt::black;
  Chooser chooser_;
};
