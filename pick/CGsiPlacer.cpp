// SPDX-License-Identifier: GPL-3.0-or-later
#include "pick/CGsiPlacer.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolTip>

#include <cmath>

#include "pick/CGsiPicture.h"
#include "widgets/CUserMessages.h"
#include "widgets/NumberEntry.h"

namespace {

// A pick repaints the square of this size around the old and the new mark.
constexpr int kMarkSquare = 50;
// Passed to QToolTip::showText as its display time in milliseconds, so a tip goes away after ten
// seconds even if the cursor rests.
constexpr int kToolTipMs = 10000;
const QColor kMarkColour(160, 0, 0);

QRect ToQRect(const PixelRect& r) { return QRect(r.x, r.y, r.width, r.height); }

}  // namespace

// Brings the widgets in line with the member defaults before the two connections are made.
// PlaceControls comes last because it sets the geometry of all five child widgets.
CGsiPlacer::CGsiPlacer(QWidget* parent)
    : QWidget(parent),
      list_(new QComboBox(this)),
      edit_(new QLineEdit(this)),
      ok_(new QPushButton(tr("OK"), this)),
      rockTypeLabel_(new QLabel(tr("Rock Type:"), this)),
      selectionLabel_(new QLabel(tr("GSI Selection:"), this)) {
  setObjectName(QStringLiteral("GSI_Placer"));
  // Without tracking, move events arrive only while a button is held, and the hover tips would not
  // appear.
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  // Qt no longer clears the background before a paint, so paintEvent must cover the region itself.
  // It does so by drawing the picture first.
  setAttribute(Qt::WA_OpaquePaintEvent);

  // The mark: 9 points bold at 96 dots per inch, in the picture's own pixels.
  markFont_.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
  // 9 points are 9/72 inch, and 9 · 96 / 72 = 12. A pixel size keeps the mark in step with the
  // picture, whatever dots per inch the screen reports.
  markFont_.setPixelSize(12);
  markFont_.setWeight(QFont::ExtraBold);

  QFont controls = font();
  controls.setPointSizeF(8);
  for (QWidget* w : {static_cast<QWidget*>(list_), static_cast<QWidget*>(edit_), static_cast<QWidget*>(ok_),
                     static_cast<QWidget*>(rockTypeLabel_), static_cast<QWidget*>(selectionLabel_)})
    w->setFont(controls);
  // The entry's index is the chart number. SetCurrentChart receives that index straight from the
  // list's signal.
  for (int c = 0; c < kGsiChartCount; ++c) list_->addItem(QString::fromStdString(GsiChartAt(c).name));
  list_->setCurrentIndex(currentChart_);
  edit_->setText(QString::number(pickedGsi_));
  ok_->setDefault(true);
  rockTypeLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  selectionLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  rockTypeLabel_->setBuddy(list_);
  selectionLabel_->setBuddy(edit_);
  // The labels lie on the picture: black text on whatever the picture shows.
  for (QLabel* label : {rockTypeLabel_, selectionLabel_}) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
  }
  setTabOrder(list_, edit_);
  setTabOrder(edit_, ok_);

  // activated comes from a user's choice, even of the entry already shown; choosing the same chart
  // again therefore also removes the mark.
  connect(list_, &QComboBox::activated, this, &CGsiPlacer::SetCurrentChart);
  connect(ok_, &QPushButton::clicked, this, &CGsiPlacer::SubmitEdit);
  PlaceControls();
}

QString CGsiPlacer::RangeMessage() { return tr("Please pick a GSI value from 1 to 100"); }

// Takes the value unchecked. It sets no pick point, so by itself it brings up no mark.
void CGsiPlacer::SetPickedGsi(int gsi) {
  pickedGsi_ = gsi;
  edit_->setText(QString::number(gsi));
}

// An index outside the charts is ignored and no signal follows. currentChart_ has to change before
// PlaceControls, which reads the places and the size through it, and chartChanged goes out last so
// that a listener already finds the new size.
void CGsiPlacer::SetCurrentChart(int chart) {
  if (chart < 0 || chart >= kGsiChartCount) return;
  currentChart_ = chart;
  {
    const QSignalBlocker blocker(list_);
    list_->setCurrentIndex(chart);
  }
  // The old point belongs to the other picture's pixels and would mean nothing on this one.
  pickPoint_ = QPoint(-1, -1);
  PlaceControls();
  update();
  emit chartChanged();
}

int CGsiPlacer::GsiAtPoint(const QPoint& point) const { return Chart().GsiAtPoint(point.x(), point.y()); }

// A GSI value wins over a column heading. An empty result means there is nothing to show, and
// mouseMoveEvent then hides the tip.
QString CGsiPlacer::TipTextAt(const QPoint& point) const {
  const int gsi = GsiAtPoint(point);
  if (gsi > 0) return QString::number(gsi);
  if (const std::string* tip = Chart().ColumnTipAt(point.x(), point.y())) return QString::fromStdString(*tip);
  return QString();
}

QSize CGsiPlacer::PictureSize() const { return CGsiPicture::Size(currentChart_); }

// The limits are inclusive: 1 and 100 pass, 0 and 101 are refused. A refusal leaves pickedGsi_ as
// it was and selects the text for retyping. On success the value is stored before okRequested, so
// a listener can read PickedGsi().
void CGsiPlacer::SubmitEdit() {
  const int value = LeadingInteger(edit_->text());
  if (value <= 0 || value > 100) {
    CUserMessages::Show(window(), CUserMessages::Kind::Warning, RangeMessage());
    edit_->setFocus(Qt::OtherFocusReason);
    edit_->selectAll();
    return;
  }
  pickedGsi_ = value;
  emit okRequested();
}

// The places are in picture pixels and serve as widget coordinates because paintEvent draws the
// picture at (0, 0).
void CGsiPlacer::PlaceControls() {
  const GsiChart& chart = Chart();
  setFixedSize(PictureSize());
  // The list's place includes the height of its drop-down; the closed list is as
  // tall as the edit.
  QRect listPlace = ToQRect(chart.listPlace);
  listPlace.setHeight(chart.editPlace.height);
  list_->setGeometry(listPlace);
  edit_->setGeometry(ToQRect(chart.editPlace));
  ok_->setGeometry(ToQRect(chart.okPlace));
  rockTypeLabel_->setGeometry(ToQRect(chart.rockTypeLabelPlace));
  selectionLabel_->setGeometry(ToQRect(chart.selectionLabelPlace));
}

const QImage& CGsiPlacer::Picture() {
  // A reference into the cache, so the assignment below fills the chart's own slot. A picture is
  // rendered at its first use and again when the widget's pixel ratio changes, for example from
  // 1.0 to 2.0 on another screen.
  QImage& picture = pictures_[currentChart_];
  const qreal ratio = devicePixelRatioF();
  if (picture.isNull() || picture.devicePixelRatio() != ratio) picture = CGsiPicture::Render(currentChart_, ratio);
  return picture;
}

// For the point (100, 80) the square starts at (75, 55). It has to enclose the whole box that
// paintEvent draws, or a moved mark would leave remains behind.
QRect CGsiPlacer::MarkSquare(const QPoint& point) const {
  return QRect(point.x() - kMarkSquare / 2, point.y() - kMarkSquare / 2, kMarkSquare, kMarkSquare);
}

void CGsiPlacer::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setClipRegion(event->region());
  painter.drawImage(QPoint(0, 0), Picture());
  if (pickedGsi_ == -1 || pickPoint_ == QPoint(-1, -1)) return;
  const QString text = QString::number(pickedGsi_);
  painter.setFont(markFont_);
  // Measured after setFont, since the metrics are those of the painter's current font. The extra 4
  // pixels leave 2 on each side of the text.
  const QSize extent = painter.fontMetrics().size(Qt::TextSingleLine, text) + QSize(4, 4);
  const QRect box(pickPoint_.x() - extent.width() / 2, pickPoint_.y() - extent.height() / 2, extent.width(),
                  extent.height());
  painter.fillRect(box, kMarkColour);
  painter.setPen(Qt::white);
  painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, text);
}

QPoint CGsiPlacer::ChartPixel(const QMouseEvent* event) {
  // The pixel under the cursor: at a fractional position (a scaled screen) the one
  // that contains it.
  const QPointF p = event->position();
  // A plain cast rounds towards zero and would turn -0.5 into pixel 0; floor gives -1, which stays
  // outside the picture.
  return QPoint(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
}

// A click where the chart has no value keeps the earlier pick, mark and text.
void CGsiPlacer::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  const QPoint point = ChartPixel(event);
  const int gsi = GsiAtPoint(point);
  if (gsi <= 0) return;
  pickedGsi_ = gsi;
  // The old square must be marked for repainting before pickPoint_ is overwritten.
  if (pickPoint_ != QPoint(-1, -1)) update(MarkSquare(pickPoint_));
  update(MarkSquare(point));
  pickPoint_ = point;
  edit_->setText(QString::number(gsi));
}

// Qt delivers an ordinary press first, so mark and edit are already set by then. The value comes
// from the point under the cursor and not from the edit, hence no SubmitEdit here.
void CGsiPlacer::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mouseDoubleClickEvent(event);
  const int gsi = GsiAtPoint(ChartPixel(event));
  if (gsi <= 0) return;
  pickedGsi_ = gsi;
  emit okRequested();
}

void CGsiPlacer::mouseMoveEvent(QMouseEvent* event) {
  const QString tip = TipTextAt(ChartPixel(event));
  if (tip.isEmpty())
    QToolTip::hideText();
  else
    QToolTip::showText(event->globalPosition().toPoint(), tip, this, QRect(), kToolTipMs);
  QWidget::mouseMoveEvent(event);
}

void CGsiPlacer::leaveEvent(QEvent* event) {
  QToolTip::hideText();
  QWidget::leaveEvent(event);
}

// Returning without the base call leaves the key accepted, so Enter does not travel on to the
// dialog and trigger its default button as well.
void CGsiPlacer::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    SubmitEdit();
    return;
  }
  QWidget::keyPressEvent(event);
}
