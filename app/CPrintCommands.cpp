// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CPrintCommands.h"

#include <QFile>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <string>

#include "app/CChildFrame.h"
#include "app/COpenDocument.h"
#include "commands/CommandIds.h"
#include "commands/ICommandTarget.h"
#include "document/CSafeFileWriter.h"
#include "plot/CTessaraView.h"
#include "print/CApplicationPrinter.h"
#include "print/CPrintPreviewFrame.h"
#include "print/PdfPage.h"
#include "print/PrintPlotPage.h"
#include "widgets/CUserMessages.h"
#include "widgets/IUserInteraction.h"

namespace {

// Print and Print Preview for the view of one window.
class CViewPrintTarget : public ICommandTarget {
 public:
  CViewPrintTarget(CPrintCommands* commands, CChildFrame* frame) : commands_(commands), frame_(frame) {}

  bool ExecuteCommand(int id) override {
    // Lets only the two print commands through, so the else branch below can only mean the
    // preview.
    if (!IsCommandEnabled(id)) return false;
    if (id == ID_FILE_PRINT)
      commands_->Print(frame_);
    else
      commands_->Preview(frame_);
    return true;
  }
  bool IsCommandEnabled(int id) const override {
    return (id == ID_FILE_PRINT || id == ID_FILE_PRINT_PREVIEW) && commands_ && commands_->Available() && frame_;
  }
  bool IsCommandChecked(int) const override { return false; }

 private:
  // Both pointers clear themselves when their object is destroyed. A target that outlives its
  // window or the print commands then reports its commands as disabled instead of following a dead
  // pointer.
  QPointer<CPrintCommands> commands_;
  QPointer<CChildFrame> frame_;
};

// The caption name, so an analysis without a file still gives the print job and the PDF a name.
QString DocumentName(const CChildFrame& frame) { return frame.openDocument()->name(); }

int RunDialog(QDialog& dialog) { return IUserInteraction::Current().RunDialog(dialog); }

}  // namespace

CPrintCommands::CPrintCommands(CApplicationPrinter* printer, QWidget* window)
    : QObject(window), printer_(printer), window_(window) {}

CPrintCommands::~CPrintCommands() {
  // The preview is a child of the main window, not of this object, yet its page callback uses this
  // object and its printer. It therefore has to go first; one that has already been deleted reads
  // as null here.
  if (preview_) delete preview_.data();
}

std::unique_ptr<ICommandTarget> CPrintCommands::ViewCommands(CChildFrame* frame) {
  return std::make_unique<CViewPrintTarget>(this, frame);
}

void CPrintCommands::PageSetup(QWidget* parent) {
  if (!printer_) return;
  printer_->RunPageSetup(parent ? parent : window_.data(), [this] { emit pageLayoutChanged(); });
}

void CPrintCommands::PaintPage(QPainter& painter, CChildFrame& frame) {
  const CTessaraView* view = frame.view();
  PrintPlotPage(painter, view->scene(), printer_->Layout(), view->logicalDpiX(), view->logicalDpiY());
}

bool CPrintCommands::Print(CChildFrame* frame) {
  if (!printer_ || !frame || !frame->view()) return false;
  QPrinter& printer = printer_->Printer();
  // The first page layout of a run turns the printer to its auto-format. That
  // happens before the print dialog, so the dialog shows the page as it will be
  // printed and what the user chooses there is kept.
  printer_->PageSetup().PreparePageLayout();
  printer.setDocName(DocumentName(*frame));
  QPrintDialog dialog(&printer, window_);
  // There is one page, so the range is fixed at 1 to 1 and the choices of selection, page range
  // and current page are switched off.
  dialog.setMinMax(1, 1);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  // The dialog can run an event loop in which the window is closed and destroyed. The guarded
  // pointer shows that afterwards, and nothing is printed then.
  const QPointer<CChildFrame> source(frame);
  if (RunDialog(dialog) != QDialog::Accepted || !source) return false;
  return PrintOn(printer, *source);
}

bool CPrintCommands::PrintOn(QPrinter& printer, CChildFrame& frame) {
  printer_->PageSetup().PreparePageLayout();
  if (printer.outputFormat() == QPrinter::PdfFormat) {
    // A PDF file is written like every other file of ours: a temporary file
    // renamed over the target, read-only and special files refused.
    const QString path = printer.outputFileName();
    // Stands for the empty path; the other failures replace it. Only a completed write leaves this
    // block with true, every other way ends in the message below.
    std::string error = "no file name was given";
    if (!path.isEmpty()) {
      // The whole page is made in memory before the target is touched, so a failed rendering
      // leaves an existing file alone.
      const QByteArray pdf = PdfPage(printer.pageLayout(), printer.resolution(), DocumentName(frame),
                                     [this, &frame](QPainter& painter) { PaintPage(painter, frame); });
      if (pdf.isEmpty())
        error = "the PDF could not be made";
      else if (WriteFileAtomically(QFile::encodeName(path).toStdString(), pdf.toStdString(), error))
        return true;
    }
    CUserMessages::Show(window_, CUserMessages::Kind::Warning,
                        tr("Cannot print to \"%1\".\n%2\nThe previous file, if there was one, is unchanged.")
                            .arg(path, QString::fromStdString(error)));
    return false;
  }
  QPainter painter;
  if (painter.begin(&printer)) {
    PaintPage(painter, frame);
    // The page counts as printed only when the painter both began and ended successfully; a
    // failure of either falls through to the message.
    if (painter.end()) return true;
  }
  CUserMessages::Show(window_, CUserMessages::Kind::Warning,
                      tr("The page could not be printed on \"%1\".").arg(printer.printerName()));
  return false;
}

void CPrintCommands::Preview(CChildFrame* frame) {
  if (!printer_ || !frame || !frame->view()) return;
  // One preview exists at a time. A request for another window brings the open one forward, and it
  // keeps showing the window it was opened for.
  if (preview_) {
    preview_->raise();
    preview_->activateWindow();
    return;
  }
  QPrinter& printer = printer_->Printer();
  if (!printer.isValid()) {
    CUserMessages::Show(window_, CUserMessages::Kind::Warning, tr("The print preview could not be started."));
    return;
  }
  printer_->PageSetup().PreparePageLayout();
  const QPointer<CChildFrame> source(frame);
  auto* preview = new CPrintPreviewFrame(
      &printer,
      [this, source](QPrinter* pages) {
        // The preview can ask for its page again at any later time, for instance after a layout
        // change, so the callback checks each time that the window still exists and otherwise
        // draws nothing.
        if (!source) return;
        printer_->PageSetup().PreparePageLayout();
        QPainter painter(pages);
        PaintPage(painter, *source);
      },
      window_);
  // Closing deletes the preview, which clears preview_, so the next request builds a new one.
  preview->setAttribute(Qt::WA_DeleteOnClose);
  preview->setWindowModality(Qt::ApplicationModal);
  connect(preview, &CPrintPreviewFrame::pageSetupRequested, this, [this, preview] { PageSetup(preview); });
  connect(preview, &CPrintPreviewFrame::printRequested, this, [this, preview, source] {
    // The preview is application modal, so it is closed before the print dialog opens. Qt defers
    // the deletion on close to the event loop, which keeps this handler's captures alive while
    // Print runs.
    preview->close();
    if (source) Print(source);
  });
  // The preview shows one window's page and goes with it.
  connect(frame, &QObject::destroyed, preview, &QWidget::close);
  if (window_) preview->resize(window_->size());
  preview_ = preview;
  preview->show();
}

void CPrintCommands::ResynchronisePreview() {
  if (preview_) preview_->Resynchronise();
}
