// SPDX-License-Identifier: GPL-3.0-or-later
#include "reportui/CReportSettingsDlg.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "reportui/LogoImage.h"
#include "widgets/CUserMessages.h"
#include "widgets/IUserInteraction.h"

namespace {

// The preview's box, in average character widths and lines of the dialog's font.
constexpr int kPreviewChars = 24;
constexpr int kPreviewLines = 4;

QLineEdit* TextEdit(QWidget* parent, const QString& text, int maxLength, const QString& tip) {
  auto* edit = new QLineEdit(parent);
  // A stored text over the limit is cut to it, so Record() gives back the shortened text even if
  // the user edits nothing.
  edit->setMaxLength(maxLength);
  edit->setText(text);
  edit->setToolTip(tip.arg(maxLength));
  edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 50);
  return edit;
}

}  // namespace

// A stored logo that does not decode to a picture is dropped at the start, so Record() then
// returns an empty logo. Otherwise logo_ keeps the bytes as given.
CReportSettingsDlg::CReportSettingsDlg(const ReportSettingsRecord& record, QWidget* parent)
    : QDialog(parent),
      author_(TextEdit(this, record.author, ReportSettingsRecord::kMaxNameLength,
                       tr("Shown in the title block of every report; at most %1 characters"))),
      company_(TextEdit(this, record.company, ReportSettingsRecord::kMaxNameLength,
                        tr("Shown in the title block of every report; at most %1 characters"))),
      projectNumber_(TextEdit(this, record.projectNumber, ReportSettingsRecord::kMaxProjectNumberLength,
                              tr("Shown in the title block of every report; at most %1 characters"))),
      preview_(new QLabel(this)),
      choose_(new QPushButton(tr("&Choose..."), this)),
      remove_(new QPushButton(tr("&Remove"), this)),
      logo_(LogoPicture(record.logo).isNull() ? QByteArray() : record.logo) {
  setWindowTitle(tr("Report Settings"));

  preview_->setAlignment(Qt::AlignCenter);
  preview_->setFrameShape(QFrame::StyledPanel);
  // The size is fixed so that a change of logo does not move the layout, and ShowLogo() relies on
  // it to scale the picture.
  preview_->setFixedSize(fontMetrics().averageCharWidth() * kPreviewChars, fontMetrics().height() * kPreviewLines);
  choose_->setToolTip(tr("An image file (PNG, JPEG, BMP, GIF or SVG) of at most %1 KB and %2 by %2 pixels, "
                         "kept with the settings")
                          .arg(ReportSettingsRecord::kMaxLogoBytes / 1024)
                          .arg(kMaxLogoSide));
  remove_->setToolTip(tr("Reports without a logo"));
  connect(choose_, &QPushButton::clicked, this, &CReportSettingsDlg::ChooseLogo);
  connect(remove_, &QPushButton::clicked, this, &CReportSettingsDlg::RemoveLogo);

  auto* logoButtons = new QVBoxLayout;
  logoButtons->addWidget(choose_);
  logoButtons->addWidget(remove_);
  logoButtons->addStretch();
  auto* logoRow = new QHBoxLayout;
  logoRow->addWidget(preview_);
  logoRow->addLayout(logoButtons);
  logoRow->addStretch();

  auto* form = new QFormLayout;
  form->addRow(tr("&Author:"), author_);
  form->addRow(tr("C&ompany:"), company_);
  form->addRow(tr("&Project Number:"), projectNumber_);
  form->addRow(tr("Logo:"), logoRow);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
  // Needs the preview's size set above; it also gives the Remove button its first state.
  ShowLogo();
  setFixedHeight(sizeHint().height());
}

// The logo returned is the held file content, not the scaled preview.
ReportSettingsRecord CReportSettingsDlg::Record() const {
  ReportSettingsRecord record;
  record.author = author_->text();
  record.company = company_->text();
  record.projectNumber = projectNumber_->text();
  record.logo = logo_;
  return record;
}

// An empty path, as when no file is chosen, leaves the logo and the remembered folder unchanged.
void CReportSettingsDlg::ChooseLogo() {
  const QString path = IUserInteraction::Current().ChooseOpenFile(
      this, tr("Logo Image"), lastFolder_, tr("Images (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;All Files (*)"));
  if (!path.isEmpty()) TakeLogoFile(path);
}

// Returns true once the file has become the logo. On failure the user sees the reader's message
// and the former logo stays.
bool CReportSettingsDlg::TakeLogoFile(const QString& path) {
  // Remembered before reading, so even after a rejected file the next choice starts in its folder.
  lastFolder_ = QFileInfo(path).absolutePath();
  QByteArray bytes;
  QString error;
  // Reading into a local buffer keeps logo_ intact until success is known.
  if (!ReadLogoFile(path, bytes, error)) {
    CUserMessages::Show(this, CUserMessages::Kind::Warning, error);
    return false;
  }
  logo_ = bytes;
  ShowLogo();
  return true;
}

// Changes only the dialog's copy; the caller sees it through Record().
void CReportSettingsDlg::RemoveLogo() {
  logo_.clear();
  ShowLogo();
}

// Decodes logo_ afresh and brings the preview and the Remove button in line with it, so it must
// follow every change of logo_.
void CReportSettingsDlg::ShowLogo() {
  const QImage picture = LogoPicture(logo_);
  remove_->setEnabled(!picture.isNull());
  if (picture.isNull()) {
    preview_->setPixmap(QPixmap());
    preview_->setText(tr("No logo"));
    return;
  }
  // Comes before setPixmap(), because a QLabel shows either text or a pixmap, and setting the text
  // afterwards would clear the picture.
  preview_->setText(QString());
  const qreal ratio = devicePixelRatioF();
  // Scales in device pixels to stay sharp on dense screens, leaving 4 units free on each side. For
  // a 168 by 64 preview at ratio 2, the target is 320 by 112, and a square logo becomes 112 by
  // 112. Smaller pictures are enlarged too.
  QPixmap pixmap = QPixmap::fromImage(
      picture.scaled((QSizeF(preview_->size() - QSize(8, 8)) * ratio).toSize(), Qt::KeepAspectRatio,
                     Qt::SmoothTransformation));
  // Makes those 112 pixels draw as 56 units; without it the picture would appear twice as large
  // and overflow the preview.
  pixmap.setDevicePixelRatio(ratio);
  preview_->setPixmap(pixmap);
}
