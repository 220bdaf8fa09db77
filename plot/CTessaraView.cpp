#include "plot/CTessaraView.h"

#include "commands/CommandIds.h"
#include "document/CTessaraDoc.h"
#include "picture/CImageExporter.h"
#include "plot/CWorkbookExport.h"
#include "plot/ScenePicture.h"
#include "settings/CRegistryKey.h"
#include "widgets/ClipboardText.h"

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

void CTessaraView::OnUpdate(UpdateHint hint) { scene_.OnUpdate(hint); }

void CTessaraView::OnDocumentChanged(CTessaraDoc&, UpdateHint hint) { scene_.OnUpdate(hint); }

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
  request.viewSize = QSize(qRound(scene_.Size().width() * ratio), qRound(scene_.Size().height() * ratio));
  request.viewDpi = scene_.Dpi();
  request.store = store_.get();
  request.picture = [this, ratio](const PictureExportSize& size) { return ScenePicture(scene_, size, ratio); };
  CImageExporter::ExportSized(this, request);
}

void CTessaraView::SetSettingsStore(const CRegistryKey& store) { store_ = std::make_unique<CRegistryKey>(store); }

void CTessaraView::CopyData() {
  const std::string text = scene_.CopyDataText();
  if (!text.empty()) CopyTextToClipboard(text);
}

