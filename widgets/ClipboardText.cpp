// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ClipboardText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

// Widens each Latin-1 byte to one character and replaces the clipboard's text, leaving the X11
// mouse selection alone.
bool CopyTextToClipboard(const std::string& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) return false;
  clipboard->setText(QString::fromLatin1(text.data(), static_cast<int>(text.size())), QClipboard::Clipboard);
  return true;
}
