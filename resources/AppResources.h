// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Our compiled resources (the artwork of the shell and the plot, the desktop files)
// live in a static library, whose resource initialiser the linker may drop: call
// this before using ":/icons/...", ":/plot/icons/..." or ":/desktop/...". Safe to
// call any number of times.
void InitAppResources();
