// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The MDI child window: one plot view of one analysis. Every window of an
// analysis shares its COpenDocument, which closes with the last of them.

#include <QMdiSubWindow>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

class COpenDocument;
class CTessaraView;
class DisplaySettings;

class CChildFrame : public QMdiSubWindow {
  Q_OBJECT

 public:
  // Asked before the window closes; false keeps it open (the user kept a changed analysis).
  using CloseCheck = std::function<bool(CChildFrame& frame)>;

  CChildFrame(std::shared_ptr<COpenDocument> document, DisplaySettings* settings, QWidget* parent = nullptr);
  ~CChildFrame() override;

  void SetCloseCheck(CloseCheck check) { closeCheck_ = std::move(check); }

  CTessaraView* view() const { return view_; }
  // Whether the window has started to close (or to be destroyed).
  bool IsClosing() const { return closingSent_; }
  COpenDocument* openDocument() const { return document_.get(); }
  const std::shared_ptr<COpenDocument>& sharedDocument() const { return document_; }

  // The caption: the document's name, with ":n" when it has several windows,
  // and the desktop's [*] place for the changed mark, which is set from the
  // document's comparison with its file (the main window keeps it up to date).
  void SetCaption(int windowNumber);
  // The caption as shown: with "*" while the mark is set.
  QString ShownCaption() const;

  // Two thirds of the workspace the window is in.
  QSize sizeHint() const override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 signals:
  // Sent once, when the window closes (or is destroyed unclosed), while the frame and
  // its view still exist.
  void frameClosing(CChildFrame* frame);

 private:
  std::shared_ptr<COpenDocument> document_;
  CTessaraView* view_;
  CloseCheck closeCheck_;
  QString caption_;
  bool closingSent_ = false;
  // Whether the window has had a size of its own while shown normally; one made
  // maximised has none, and restoring it must not leave a bare title bar.
  bool hasNormalSize_ = false;
  bool changingState_ = false;
};
