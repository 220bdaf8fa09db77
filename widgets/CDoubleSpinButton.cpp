// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/CDoubleSpinButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimerEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "model/CNumericLocale.h"

namespace {

// The platform's up-down control takes at most this many integer positions.
constexpr int kMaxPositions = 32767;
// Press-and-hold repeats like a push button's auto-repeat.
constexpr int kRepeatDelayMs = 300;
constexpr int kRepeatIntervalMs = 100;
// One wheel notch.
constexpr int kWheelNotch = 120;

// True for a printf format holding exactly one conversion of a double (besides "%%"),
// so that formatting one double with it is well defined.
bool IsDoubleFormat(const char* format) {
  int conversions = 0;
  for (const char* c = format; *c != '\0'; ++c) {
    if (*c != '%') continue;
    ++c;
    if (*c == '%') continue;
    while (*c != '\0' && std::strchr("-+ #0", *c) != nullptr) ++c;
    while (*c >= '0' && *c <= '9') ++c;
    if (*c == '.') {
      ++c;
      while (*c >= '0' && *c <= '9') ++c;
    }
    if (*c == 'l') ++c;
    if (*c == '\0' || std::strchr("aAeEfFgG", *c) == nullptr) return false;
    ++conversions;
  }
  return conversions == 1;
}

// Drops trailing zeros and then one trailing decimal point.
void TrimFraction(std::string& text, char decimalPoint) {
  const std::string::size_type last = text.find_last_not_of('0');
  text.erase(last == std::string::npos ? 0 : last + 1);
  if (!text.empty() && text.back() == decimalPoint) text.pop_back();
}

}  // namespace

CDoubleSpinButton::CDoubleSpinButton(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);  // the focus stays in the buddy, where the arrow keys work
  setMouseTracking(true);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setAttribute(Qt::WA_Hover);
}

void CDoubleSpinButton::SetBuddy(QLineEdit* buddy) {
  if (buddy_ == buddy) return;
  if (buddy_) buddy_->removeEventFilter(this);
  buddy_ = buddy;
  if (buddy_) buddy_->installEventFilter(this);
  updateGeometry();
  SetRangeAndStep(minimum_, maximum_, step_);
}

void CDoubleSpinButton::SetRangeAndStep(double minimum, double maximum, double step) {
  minimum_ = minimum;
  maximum_ = maximum;
  step_ = step;
  if (step != 0) {
    const double count = std::fabs((maximum - minimum) / step);
    // Compared before the conversion, which would overflow (or see a NaN) otherwise.
    positions_ = count <= kMaxPositions ? static_cast<int>(count) : kMaxPositions;
  }
  UpdateIntegerPos(GetPos());
}

void CDoubleSpinButton::SetPos(double value) {
  if (buddy_) buddy_->setText(FormatValue(value));
  UpdateIntegerPos(value);
}

double CDoubleSpinButton::GetPos() const {
  if (!buddy_) return 0;
  const QByteArray text = buddy_->text().toUtf8();
  CNumericLocale cLocale;
  return std::strtod(text.constData(), nullptr);
}

void CDoubleSpinButton::SetDecimals(int decimals) { decimals_ = decimals; }

void CDoubleSpinButton::SetFormat(const char* format) {
  format_ = format != nullptr && IsDoubleFormat(format) ? QByteArray(format) : QByteArray();
}

void CDoubleSpinButton::SetTrimZeros(bool trim) { trimZeros_ = trim; }

QString CDoubleSpinButton::FormatValue(double value) const {
  if (!format_.isEmpty()) return QString::fromStdString(FormatC(format_.constData(), value));
  const std::string general = FormatC("%g", value);
  if (decimals_ < 0) return QString::fromStdString(general);

  const bool exponent = general.find('e') != std::string::npos;
  const std::string format = FormatC(exponent ? "%%.%de" : "%%.%df", decimals_);
  std::string text = FormatC(format.c_str(), value);
  if (trimZeros_ && text.find(decimalPoint_) != std::string::npos) {
    const std::string::size_type e = exponent ? text.find('e') : std::string::npos;
    std::string mantissa = text.substr(0, e);
    TrimFraction(mantissa, decimalPoint_);
    text = e == std::string::npos ? mantissa : mantissa + text.substr(e);
  }
  return QString::fromStdString(text);
}

void CDoubleSpinButton::Step(int delta) {
  if (!buddy_) return;
  double value = GetPos() + delta * step_;
  // The clamp follows the direction: a value below the range may still be stepped up.
  if (delta < 0 && value < minimum_) value = minimum_;
  if (delta >= 0 && value > maximum_) value = maximum_;
  buddy_->setText(FormatValue(value));
  UpdateIntegerPos(value);
  emit Stepped(delta);
}

void CDoubleSpinButton::UpdateIntegerPos(double value) {
  if (maximum_ == minimum_) return;
  if (value < minimum_) {
    position_ = 0;
  } else if (value > maximum_) {
    position_ = positions_;
  } else {
    const double scaled = (value - minimum_) / (maximum_ - minimum_) * positions_ + 0.5;
    // A NaN value or an overflowing span has no position; keep the last one.
    if (scaled >= 0 && scaled <= positions_ + 1.0) position_ = std::min(static_cast<int>(scaled), positions_);
  }
}

QSize CDoubleSpinButton::sizeHint() const {
  const int width = std::max(16, fontMetrics().height());
  const int height = buddy_ ? buddy_->sizeHint().height() : std::max(22, fontMetrics().height() + 8);
  return QSize(width, height);
}

QSize CDoubleSpinButton::minimumSizeHint() const { return QSize(12, 16); }

CDoubleSpinButton::Arrow CDoubleSpinButton::ArrowAt(const QPoint& point) const {
  if (!rect().contains(point)) return Arrow::None;
  return point.y() < height() / 2 ? Arrow::Up : Arrow::Down;
}

void CDoubleSpinButton::SetHovered(Arrow arrow) {
  if (hovered_ == arrow) return;
  hovered_ = arrow;
  update();
}

void CDoubleSpinButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !isEnabled()) {
    QWidget::mousePressEvent(event);
    return;
  }
  pressed_ = ArrowAt(event->position().toPoint());
  if (pressed_ == Arrow::None) return;
  hovered_ = pressed_;
  update();
  // Started before the step: a handler that opens a modal box stops the repeat at once.
  repeating_ = false;
  repeatTimer_.start(kRepeatDelayMs, this);
  Step(pressed_ == Arrow::Up ? 1 : -1);
  event->accept();
}

void CDoubleSpinButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mouseReleaseEvent(event);
    return;
  }
  repeatTimer_.stop();
  pressed_ = Arrow::None;
  SetHovered(ArrowAt(event->position().toPoint()));
  update();
}

void CDoubleSpinButton::mouseMoveEvent(QMouseEvent* event) {
  SetHovered(isEnabled() ? ArrowAt(event->position().toPoint()) : Arrow::None);
  QWidget::mouseMoveEvent(event);
}

void CDoubleSpinButton::leaveEvent(QEvent* event) {
  SetHovered(Arrow::None);
  QWidget::leaveEvent(event);
}

void CDoubleSpinButton::timerEvent(QTimerEvent* event) {
  if (event->timerId() != repeatTimer_.timerId()) {
    QWidget::timerEvent(event);
    return;
  }
  // The button is no longer held, or a modal window (a message from the side bar's
  // validation) has taken over: stop instead of stepping behind it.
  const QWidget* modal = QApplication::activeModalWidget();
  if (pressed_ == Arrow::None || !(QApplication::mouseButtons() & Qt::LeftButton) ||
      (modal != nullptr && modal != window())) {
    repeatTimer_.stop();
    pressed_ = Arrow::None;
    update();
    return;
  }
  if (!repeating_) {
    repeating_ = true;
    repeatTimer_.start(kRepeatIntervalMs, this);
  }
  // Holding the button outside its arrow pauses the repeat, as with push buttons.
  if (hovered_ == pressed_) Step(pressed_ == Arrow::Up ? 1 : -1);
}

void CDoubleSpinButton::wheelEvent(QWheelEvent* event) {
  if (isEnabled() && TurnWheel(event)) {
    event->accept();
    return;
  }
  QWidget::wheelEvent(event);
}

bool CDoubleSpinButton::TurnWheel(QWheelEvent* event) {
  const int turn = event->angleDelta().y();
  if (turn == 0) return false;
  // Fine-grained wheels and touch pads send fractions of a notch: add them up.
  wheelTurn_ += turn;
  while (std::abs(wheelTurn_) >= kWheelNotch) {
    const int delta = wheelTurn_ > 0 ? 1 : -1;
    wheelTurn_ -= delta * kWheelNotch;
    Step(delta);
  }
  return true;
}

bool CDoubleSpinButton::eventFilter(QObject* watched, QEvent* event) {
  // The type first: a buddy being destroyed still sends events here, and comparing it
  // with the QPointer then casts an object that is no longer a QLineEdit.
  const bool keyOrWheel = event->type() == QEvent::KeyPress || event->type() == QEvent::Wheel;
  if (keyOrWheel && watched == buddy_ && isEnabled()) {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Up || key == Qt::Key_Down) {
        Step(key == Qt::Key_Up ? 1 : -1);
        return true;
      }
    } else if (event->type() == QEvent::Wheel && buddy_->hasFocus()) {
      // Only a focused edit takes the wheel, so scrolling the side bar past it changes nothing.
      if (TurnWheel(static_cast<QWheelEvent*>(event))) return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void CDoubleSpinButton::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange && !isEnabled()) {
    repeatTimer_.stop();
    pressed_ = Arrow::None;
    hovered_ = Arrow::None;
  }
  if (event->type() == QEvent::EnabledChange || event->type() == QEvent::PaletteChange) update();
  QWidget::changeEvent(event);
}

void CDoubleSpinButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPalette& colours = palette();
  const bool enabled = isEnabled();
  const QPalette::ColorGroup group = enabled ? QPalette::Active : QPalette::Disabled;

  const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  const qreal radius = std::min<qreal>(3.0, frame.width() / 4);
  QPainterPath outline;
  outline.addRoundedRect(frame, radius, radius);
  painter.fillPath(outline, colours.color(group, QPalette::Button));

  const qreal middle = frame.top() + frame.height() / 2;
  const QRectF upper(frame.left(), frame.top(), frame.width(), middle - frame.top());
  const QRectF lower(frame.left(), middle, frame.width(), frame.bottom() - middle);

  // The arrow under the mouse is tinted; the held one more strongly.
  const Arrow tinted = pressed_ != Arrow::None ? pressed_ : hovered_;
  if (enabled && tinted != Arrow::None) {
    QColor tint = colours.color(QPalette::Highlight);
    tint.setAlphaF(pressed_ != Arrow::None && hovered_ == pressed_ ? 0.38f : 0.16f);
    painter.save();
    painter.setClipPath(outline);
    painter.fillRect(tinted == Arrow::Up ? upper : lower, tint);
    painter.restore();
  }

  QColor border = colours.color(group, QPalette::Mid);
  painter.setPen(QPen(border, 1.0));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(outline);
  border.setAlphaF(0.6f);
  painter.setPen(QPen(border, 1.0));
  painter.drawLine(QPointF(frame.left() + 2, middle), QPointF(frame.right() - 2, middle));

  PaintArrow(painter, upper, true);
  PaintArrow(painter, lower, false);
}

void CDoubleSpinButton::PaintArrow(QPainter& painter, const QRectF& area, bool up) const {
  const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
  const qreal halfWidth = std::max<qreal>(2.0, std::min(area.width() * 0.25, area.height() * 0.38));
  const qreal rise = halfWidth * 0.55;
  const QPointF centre = area.center();
  const qreal tip = up ? centre.y() - rise / 2 : centre.y() + rise / 2;
  const qreal base = up ? centre.y() + rise / 2 : centre.y() - rise / 2;
  const QPointF chevron[3] = {QPointF(centre.x() - halfWidth, base), QPointF(centre.x(), tip),
                              QPointF(centre.x() + halfWidth, base)};
  QPen pen(palette().color(group, QPalette::ButtonText), 1.5);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  painter.setPen(pen);
  painter.drawPolyline(chevron, 3);
}
