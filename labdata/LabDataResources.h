// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lab data dialog's compiled resources (icons) live in a static library,
// whose resource initialiser the linker may drop: call this before using
// ":/labdata/...".
void InitLabDataResources();
