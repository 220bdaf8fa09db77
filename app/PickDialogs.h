// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The side bar's pick buttons run the guidance dialogs: one function per field,
// installed into the side bar of a main window. The dialogs open over the main
// window through its dialog runner and share the run's memory of the last case and
// grade, which the application owns.

class CMainFrame;
struct RunMemory;

void InstallPickDialogs(CMainFrame& frame, RunMemory& memory);
