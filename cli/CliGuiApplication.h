// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Qt application the picture and page commands draw with: a GUI application
// (for the fonts) on the offscreen platform unless the caller chose one, so no
// display is ever needed. Qt's notes about the environment are kept quiet; its
// critical messages go to standard error.

#include <QGuiApplication>

#include <memory>

// Null when an application exists already.
std::unique_ptr<QGuiApplication> MakeGuiApplication();
