// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/CColourPicker.h"

#include <QColorDialog>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// Runs a button that asks for a colour when clicked and paints the current one as a swatch on its
// own face. A click reaches Choose, which calls the replaceable chooser, by default this modal
// dialog, whose invalid colour on cancel becomes an empty optional. An accepted colour is stored
// before the signal goes out, so receivers already read the new value.
std::optional<QColor> AskColour(QWidget* parent, const QColor& current) {
  const QColor chosen = QColorDialog::getColor(current, parent);
  if (!chosen.isValid()) return std::nullopt;
  return chosen;
}

}  // namespace

CColourPicker::CColourPicker(QWidget* parent) : QPushButton(parent), chooser_(AskColour) {
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, &CColourPicker::Choose);
}

void CColourPicker::SetColour(const QColor& colour) {
  if (colour_ == colour) return;
  colour_ = colour;
  update();
}

QSize CColourPicker::sizeHint() const {
  const int height = QPushButton::sizeHint().height();
  return QSize(height * 2, height);
}

void CColourPicker::Choose() {
  const std::optional<QColor> chosen = chooser_ ? chooser_(this, colour_) : std::nullopt;
  // An empty chooser ends here like a cancel: the colour stays and no signal is sent. Accepting
  // the unchanged colour still emits.
  if (!chosen || !chosen->isValid()) return;
  SetColour(*chosen);
  emit colourAccepted(colour_);
}

void CColourPicker::paintEvent(QPaintEvent* event) {
  QPushButton::paintEvent(event);
  // The swatch fills the button's face inside its bevel.
  QStyleOptionButton option;
  initStyleOption(&option);
  const QRect face = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  const int inset = style()->pixelMetric(QStyle::PM_ButtonMargin, &option, this) / 2;
  const QRect swatch = face.adjusted(inset, inset, -inset, -inset);
  if (swatch.isEmpty()) return;
  QPainter painter(this);
  painter.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : palette().color(QPalette::Mid));
  painter.setBrush(isEnabled() ? colour_ : palette().color(QPalette::Button));
  // A one-pixel outline reaches one pixel past the rectangle's width and height, hence the
  // reduction.
  painter.drawRect(swatch.adjusted(0, 0, -1, -1));
}
