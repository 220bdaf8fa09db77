// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The logo of the report settings: an image file read whole and checked
// before it is kept, so the store never holds a file no report can show,
// nor one whose pictures would take unbounded memory to decode.

#include <QByteArray>
#include <QImage>
#include <QString>

// Largest logo, each side, in pixels.
constexpr int kMaxLogoSide = 4096;

// The file's bytes when it is an image Qt reads, of at most
// ReportSettingsRecord::kMaxLogoBytes bytes and kMaxLogoSide pixels a side;
// false with the message for the user in `error` otherwise.
bool ReadLogoFile(const QString& path, QByteArray& bytes, QString& error);

// The checks of ReadLogoFile on bytes already read; `name` is the file's, for the message.
bool CheckLogoBytes(const QByteArray& bytes, const QString& name, QString& error);

// The picture of stored bytes; null when they are none or no longer pass the checks.
QImage LogoPicture(const QByteArray& bytes);
