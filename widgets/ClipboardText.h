// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plain text on the clipboard, from Latin-1 bytes (the Copy Data text of the
// view and of the side bar). False when there is no clipboard.
#include <string>

bool CopyTextToClipboard(const std::string& text);
