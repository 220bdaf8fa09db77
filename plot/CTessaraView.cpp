// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/CTessaraView.h"

#include "commands/CommandIds.h"
#include "document/CTessaraDoc.h"
#include "picture/CImageExporter.h"
#include "plot/CWorkbookExport.h"
#include "plot/ScenePicture.h"
#include "settings/CRegistryKey.h"
#include "widgets/ClipboardText.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "plot/PlotZoom.h"

// Turns Qt's paint, resize, mouse, wheel and key events into calls on the plot scene and draws the
// zoom box over the result. A left press starts either a zoom box, marked by boxFrom_ being set,
// or a sampler drag, whose state the scene keeps. The move and release handlers test boxFrom_
// first, so a zoom box in progress takes the mouse before a sampler does. Commands pass down a
// chain: the installed extension, then the view's own copy and export commands, then the scene.
CTessaraView::CTessaraView(CTessaraDoc* doc, const DisplaySettings* settings, QWidget* parent)
    : QWidget(parent), scene_(doc, settings) {
  // Every paint covers the whole view: no background erase, no flicker while dragging.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setContextMenuPolicy(Qt::CustomContextMenu);
  // A click gives the view the keyboard focus, which it needs for Escape to reach keyPressEvent
  // during a zoom box.
  setFocusPolicy(Qt::ClickFocus);
  scene_.Layout(size(), logicalDpiY());
  scene_.SetRepaintRequest([this] { update(); });
  scene_.SetCommandStateNotice([this] {
    FollowDrag();
    emit commandStateChanged();
  });
  doc->AddObserver(this);
}

// The destructor body runs before the members are destroyed, so scene_ can still supply the
// document here.
CTessaraView::~CTessaraView() { document()->RemoveObserver(this); }

void CTessaraView::OnUpdate(UpdateHint hint) { scene_.OnUpdate(hint); }

void CTessaraView::OnDocumentChanged(CTessaraDoc&, UpdateHint hint) { scene_.OnUpdate(hint); }

void CTessaraView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  scene_.Draw(painter);
  // The rubber band belongs to the screen only: pictures and pages never show it.
  if (!boxFrom_) return;
  // The chart is looked up from where the drag began, so the band stays with that chart even when
  // the mouse is over the other one.
  const CChart2D* chart = scene_.ChartAt(*boxFrom_);
  if (!chart) return;
  // Normalizing lets the drag run in any direction: from (200, 150) to (120, 90) gives a rectangle
  // at (120, 90), 80 wide and 60 high. The intersection then cuts off what lies outside the plot
  // area.
  const QRectF band = QRectF(*boxFrom_, boxTo_).normalized().intersected(QRectF(chart->PlotArea()));
  const QColor edge = palette().color(QPalette::Highlight);
  QColor fill = edge;
  // An alpha of 40 out of 255 is about 16 percent, so the curves show through the band.
  fill.setAlpha(40);
  QPen pen(edge, 1.0, Qt::DashLine);
  pen.setCosmetic(true);
  painter.setPen(pen);
  painter.setBrush(fill);
  painter.drawRect(band);
}

void CTessaraView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  scene_.Layout(size(), logicalDpiY());
}

// --- Mouse (the samplers and the zooms) --------------------------------------------------

void CTessaraView::mousePressEvent(QMouseEvent* event) {
  // A zoom box: with Shift held, or any drag in Zoom Box mode, over a plot area.
  const bool zoomDrag = (event->modifiers() & Qt::ShiftModifier) || scene_.ZoomBoxMode();
  // Tested before the samplers, so a press that starts a box never also moves a sample line. When
  // one condition fails, the press is still offered to the samplers below.
  if (event->button() == Qt::LeftButton && zoomDrag && scene_.MouseZoomAllowed() && scene_.ChartAt(event->position())) {
    boxFrom_ = event->position();
    // Both corners start at the press, so a paint before the first move does not stretch the band
    // to where an earlier box ended.
    boxTo_ = event->position();
    setCursor(Qt::CrossCursor);
    return;
  }
  if (event->button() == Qt::LeftButton && scene_.Press(event->position())) {
    setCursor(Qt::SizeHorCursor);
    // Moves without the button must reach the view too: they end a drag whose
    // release went elsewhere.
    setMouseTracking(true);
    return;
  }
  QWidget::mousePressEvent(event);
}

void CTessaraView::mouseMoveEvent(QMouseEvent* event) {
  if (boxFrom_) {
    // For a move, buttons() must be asked: button() names only the button that caused an event,
    // and a move has none.
    if (event->buttons() & Qt::LeftButton) {
      boxTo_ = event->position();
      update();
    } else {
      EndZoomBox();  // its release went elsewhere
    }
    return;
  }
  if (!scene_.Sampler().IsOn() || !scene_.IsDragging()) {
    QWidget::mouseMoveEvent(event);
    return;
  }
  if (event->buttons() & Qt::LeftButton) {
    scene_.DragTo(event->position());
  } else {
    scene_.EndDrag();
    setMouseTracking(false);
    unsetCursor();
  }
}

void CTessaraView::mouseReleaseEvent(QMouseEvent* event) {
  if (boxFrom_ && event->button() == Qt::LeftButton) {
    // Copied first, because EndZoomBox() empties boxFrom_.
    const QPointF from = *boxFrom_;
    EndZoomBox();
    scene_.ZoomToBox(from, event->position());
    return;
  }
  if (event->button() == Qt::LeftButton && scene_.IsDragging()) {
    scene_.Release(event->position());
    setMouseTracking(false);
  }
  unsetCursor();
  QWidget::mouseReleaseEvent(event);
}

void CTessaraView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && !boxFrom_) {
    ExecuteCommand(ID_ZOOM_EXTENTS);  // refused while the axes are locked
    return;
  }
  QWidget::mouseDoubleClickEvent(event);
}

void CTessaraView::wheelEvent(QWheelEvent* event) {
  if (scene_.WheelZoom(event->position(), WheelNotches(event->angleDelta(), event->pixelDelta()))) {
    event->accept();
    return;
  }
  QWidget::wheelEvent(event);
}

void CTessaraView::keyPressEvent(QKeyEvent* event) {
  // Once the box is dropped here, the button release that follows finds boxFrom_ empty and zooms
  // nothing.
  if (boxFrom_ && event->key() == Qt::Key_Escape) {
    EndZoomBox();
    return;
  }
  QWidget::keyPressEvent(event);
}

void CTessaraView::EndZoomBox() {
  boxFrom_.reset();
  unsetCursor();
  // The band is drawn only in paintEvent, so a repaint is needed to take it off the screen.
  update();
}

// A sampler command passes through off, which ends any drag.
void CTessaraView::FollowDrag() {
  // The notice can arrive while a drag is still running; its tracking and cursor are then left
  // alone.
  if (!scene_.IsDragging()) {
    setMouseTracking(false);
    unsetCursor();
  }
}

// --- Commands ------------------------------------------------------------------------

bool CTessaraView::ExecuteCommand(int id) {
  if (extension_ && extension_->ExecuteCommand(id)) return true;
  switch (id) {
    case ID_COPY_DATA: ExportData(false); return true;
    case ID_EXCEL: ExportData(true); return true;
    case ID_EDIT_COPY: CopyChartBitmap(); return true;
    case ID_EXPORT_IMAGE: ExportImage(); return true;
    default: return scene_.ExecuteCommand(id);
  }
}

bool CTessaraView::IsCommandChecked(int id) const {
  return (extension_ && extension_->IsCommandChecked(id)) || scene_.IsCommandChecked(id);
}

bool CTessaraView::IsCommandEnabled(int id) const {
  // A false from the extension is not final: the id is still looked up below, so an extension can
  // enable a command but not disable one.
  if (extension_ && extension_->IsCommandEnabled(id)) return true;
  switch (id) {
    case ID_COPY_DATA:
    case ID_EXCEL:
    case ID_EDIT_COPY:
    case ID_EXPORT_IMAGE:
      return true;
    default:
      return scene_.IsCommandEnabled(id);
  }
}

void CTessaraView::ExportData(bool toExcel) {
  if (!toExcel) {
    CopyData();
    return;
  }
  // Calling an empty std::function throws, so without a source the name is simply left empty.
  const QString documentFile = documentFile_ ? documentFile_() : QString();
  CWorkbookExport::Export(this, scene_, documentFile);
}

PictureSource CTessaraView::Picture() const { return ScenePicture(scene_, devicePixelRatioF()); }

void CTessaraView::CopyChartBitmap() { CImageExporter::CopyToClipboard(Picture()); }

void CTessaraView::ExportImage() {
  SizedPictureExport request;
  request.documentFile = documentFile_ ? documentFile_() : QString();
  // The view's picture has the screen's device pixels (twice the layout's on a
  // screen of ratio 2), as Copy has them.
  const double ratio = devicePixelRatioF();
  // Rounded because the ratio may be fractional: a layout of 801 by 600 at ratio 1.5 gives 1201.5,
  // stored as 1202, by 900.
  request.viewSize = QSize(qRound(scene_.Size().width() * ratio), qRound(scene_.Size().height() * ratio));
  request.viewDpi = scene_.Dpi();
  request.store = store_.get();
  // The ratio is captured by value, but the scene is reached through this, so the callback may be
  // called only while the view exists.
  request.picture = [this, ratio](const PictureExportSize& size) { return ScenePicture(scene_, size, ratio); };
  CImageExporter::ExportSized(this, request);
}

void CTessaraView::SetSettingsStore(const CRegistryKey& store) { store_ = std::make_unique<CRegistryKey>(store); }

void CTessaraView::CopyData() {
  const std::string text = scene_.CopyDataText();
  // With no report text the clipboard keeps what it held.
  if (!text.empty()) CopyTextToClipboard(text);
}

