// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/CLatchButton.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace {

// The edge is two lines deep; the caption keeps four more pixels from it and moves
// one pixel right and down while the button is pressed.
constexpr int kEdge = 2;
constexpr int kCaptionMargin = 4;
constexpr int kPressedShift = 1;

void DrawEdge(QPainter& painter, const QRect& r, const QPalette& palette, bool sunken) {
  // Two nested bevel lines: light above and left of the face, shadow below and right
  // when raised, the other way round when sunken. The inner line is the softer one.
  const QColor outerLight = palette.color(QPalette::Light);
  const QColor innerLight = palette.color(QPalette::Midlight);
  const QColor outerDark = palette.color(QPalette::Dark);
  const QColor innerDark = palette.color(QPalette::Mid);
  const QColor topLeftOuter = sunken ? outerDark : outerLight;
  const QColor topLeftInner = sunken ? innerDark : innerLight;
  const QColor bottomRightOuter = sunken ? outerLight : outerDark;
  const QColor bottomRightInner = sunken ? innerLight : innerDark;

  auto bevel = [&painter](const QRect& box, const QColor& topLeft, const QColor& bottomRight) {
    painter.setPen(topLeft);
    painter.drawLine(box.topLeft(), box.topRight());
    painter.drawLine(box.topLeft(), box.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(box.bottomLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomRight());
  };
  bevel(r, topLeftOuter, bottomRightOuter);
  bevel(r.adjusted(1, 1, -1, -1), topLeftInner, bottomRightInner);
}

}  // namespace

CLatchButton::CLatchButton(const QString& caption, QWidget* parent) : QAbstractButton(parent) {
  setCheckable(true);
  setText(caption);
  setFocusPolicy(Qt::StrongFocus);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void CLatchButton::SetPressed(bool pressed) {
  if (pressed == isChecked()) return;
  setChecked(pressed);
  update();
}

void CLatchButton::SetCaptionAlignment(Qt::Alignment alignment) {
  alignment_ = alignment;
  update();
}

QSize CLatchButton::sizeHint() const {
  const QFontMetrics metrics(font());
  const QSize caption = metrics.size(0, text().isEmpty() ? QStringLiteral("X") : text());
  const int pad = 2 * (kEdge + kCaptionMargin) + kPressedShift;
  return QSize(caption.width() + pad + 2 * metrics.averageCharWidth(), caption.height() + pad + 2);
}

QSize CLatchButton::minimumSizeHint() const { return sizeHint(); }

void CLatchButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const bool sunken = isChecked() || isDown();
  const QRect box = rect();
  QColor face = palette().color(QPalette::Button);
  // The pressed face is a shade darker and takes a hint of the selection colour, so
  // a latched case stands out from its neighbours at a glance.
  if (isChecked()) {
    const QColor tint = palette().color(QPalette::Highlight);
    face = QColor((face.red() * 4 + tint.red()) / 5, (face.green() * 4 + tint.green()) / 5,
                  (face.blue() * 4 + tint.blue()) / 5)
               .darker(104);
  }
  painter.fillRect(box, face);
  DrawEdge(painter, box, palette(), sunken);

  QRect caption = box.adjusted(kEdge + kCaptionMargin, kEdge + kCaptionMargin, -(kEdge + kCaptionMargin),
                               -(kEdge + kCaptionMargin));
  if (sunken) caption.translate(kPressedShift, kPressedShift);
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
  painter.setFont(font());
  painter.drawText(caption, static_cast<int>(alignment_), text());

  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = box.adjusted(kEdge + 1, kEdge + 1, -(kEdge + 1), -(kEdge + 1));
    focus.backgroundColor = face;
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
  }
}
