// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plot view: the widget that shows one analysis's plot scene on the screen.
// It owns the scene, lays it out at its own size and resolution, paints it, and
// passes the mouse to it (the samplers' drags, and the zooms: the wheel about the
// cursor, a box dragged with Shift held or in Zoom Box mode, shown as a rubber band
// while it is dragged, and a double click for Zoom Extents); everything the plot shows and every plot
// command is the scene's. It observes its document: a change notice replots the
// scene. It is the target of the view's commands.
#include "commands/ICommandTarget.h"
#include "document/IDocumentObserver.h"
#include "picture/PictureFile.h"
#include "plot/CPlotScene.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class CRegistryKey;
class CTessaraDoc;
class DisplaySettings;

class CTessaraView : public QWidget, public ICommandTarget, private IDocumentObserver {
  Q_OBJECT

 public:
  // doc and settings must outlive the view.
  CTessaraView(CTessaraDoc* doc, const DisplaySettings* settings, QWidget* parent = nullptr);
  ~CTessaraView() override;

  CTessaraDoc* document() const { return scene_.document(); }
  CPlotScene& scene() { return scene_; }
  const CPlotScene& scene() const { return scene_; }

  // Replots the scene after a change of the document or the settings, with the
  // given update hint.
  void OnUpdate(UpdateHint hint);

  // The data report: the text on the clipboard (Copy Data), or the workbook
  // (Excel) saved where the user chooses and opened.
  void ExportData(bool toExcel);
  // Copy Data: the report text on the clipboard.
  void CopyData();
  // Copy: the picture of the view, at its size in screen pixels, on the clipboard.
  void CopyChartBitmap();
  // Export Image File: the picture of the view in a file of the user's choice,
  // at the size the user chooses (the view's, pixels, or millimetres at a
  // resolution), its name proposed from the document's.
  void ExportImage();
  // The picture Copy uses, and Export Image File at the view's size: a copy of
  // the scene at the view's size.
  PictureSource Picture() const;

  // The document's file, or its name while it has none ("Quarzel1"): the
  // workbook's proposed name comes from it.
  void SetDocumentFileSource(std::function<QString()> source) { documentFile_ = std::move(source); }
  // The settings store in which Export Image File remembers the format and the
  // size chosen last (a copy is kept); without one nothing is remembered.
  void SetSettingsStore(const CRegistryKey& store);

  // --- Commands ------------------------------------------------------------------
  // The scene's commands, Copy, Export Image File, Copy Data and Excel, by id from commands/CommandIds.h.
  bool ExecuteCommand(int id) override;
  bool IsCommandChecked(int id) const override;
  bool IsCommandEnabled(int id) const override;
  // View commands that need what lies above the plot (printing) are answered by
  // an extension the view's window installs; the view owns it.
  void SetCommandExtension(std::unique_ptr<ICommandTarget> extension) { extension_ = std::move(extension); }

 signals:
  // A check mark or enabled state of a command may have changed.
  void commandStateChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void OnDocumentChanged(CTessaraDoc& document, UpdateHint hint) override;
  void FollowDrag();
  void EndZoomBox();

  CPlotScene scene_;
  std::function<QString()> documentFile_;
  std::unique_ptr<CRegistryKey> store_;
  std::unique_ptr<ICommandTarget> extension_;
  // The zoom box being dragged: where it began, and where the mouse is.
  std::optional<QPointF> boxFrom_;
  QPointF boxTo_;
};
