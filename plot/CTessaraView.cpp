#include "plot/CTessaraView.h"

#include "commands/CommandIds.h"
#include "document/CTessaraDoc.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

CTessaraView::CTessaraView(CTessaraDoc* doc, const DisplaySettings* settings, QWidget* parent)
    : QWidget(parent), scene_(doc, settings) {
  // Every paint covers the whole view: no background erase, no flicker while dragging.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setContextMenuPolicy(Qt::CustomContextMenu);
  setFocusPolicy(Qt::ClickFocus);
  scene_.Layout(size(), logicalDpiY());
  scene_.SetRepaintRequest([this] { update(); });
  scene_.SetCommandStateNotice([this] {
    FollowDrag();
    emit commandStateChanged();
  });
  doc->AddObserver(this);
}

CTessaraView::~CTessaraView() { document()->RemoveObserver(this); }

void CTessaraView::OnUpdate() { scene_.OnUpdate(); }

// The scene reads the hint from the document, which holds it while it tells.
void CTessaraView::OnDocumentChanged(CTessaraDoc&, int) { scene_.OnUpdate(); }

void CTessaraView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  scene_.Draw(painter);
}

void CTessaraView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  scene_.Layout(size(), logicalDpiY());
}

// --- Mouse (the samplers) ---------------------------------------------------------------

void CTessaraView::mousePressEvent(QMouseEvent* event) {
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
  if (event->button() == Qt::LeftButton && scene_.IsDragging()) {
    scene_.Release(event->position());
    setMouseTracking(false);
  }
  unsetCursor();
  QWidget::mouseReleaseEvent(event);
}

// A sampler command passes through off, which ends any drag.
void CTessaraView::FollowDrag() {
  if (!scene_.IsDragging()) {
    setMouseTracking(false);
    unsetCursor();
  }
}

// --- Commands ------------------------------------------------------------------------

bool CTessaraView::ExecuteCommand(int id) {
  if (extension_ && extension_->ExecuteCommand(id)) return true;
  if (id == ID_COPY_DATA) {
    CopyData();
    return true;
  }
  return scene_.ExecuteCommand(id);
}

bool CTessaraView::IsCommandChecked(int id) const {
  return (extension_ && extension_->IsCommandChecked(id)) || scene_.IsCommandChecked(id);
}

bool CTessaraView::IsCommandEnabled(int id) const {
  return (extension_ && extension_->IsCommandEnabled(id)) || id == ID_COPY_DATA || scene_.IsCommandEnabled(id);
}

void CTessaraView::CopyData() {
  const std::string text = scene_.CopyDataText();
  if (!text.empty()) CopyTextToClipboard(text);
}

bool CTessaraView::CopyTextToClipboard(const std::string& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) return false;
  clipboard->setText(QString::fromLatin1(text.data(), static_cast<int>(text.size())), QClipboard::Clipboard);
  return true;
}
