// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page setup's compiled resources (the orientation pictures) live in a static
// library, whose resource initialiser the linker may drop: call this before
// using ":/pagesetup/...".
void InitPageSetupResources();
