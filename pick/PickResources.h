// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pick dialogs' compiled resources (the case pictures) live in a static library,
// whose resource initialiser the linker may drop: call this before using
// ":/pick/...". The dialogs call it themselves.

void InitPickResources();
