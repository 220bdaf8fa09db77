// SPDX-License-Identifier: GPL-3.0-or-later
#include "pagesetup/AutoFormats.h"

// Margins in inches: left, top, right, bottom.
const std::array<BuiltInAutoFormat, kBuiltInAutoFormatCount> kBuiltInAutoFormats = {{
    {"Landscape - Default", false, false, 1.0, 0.5, 0.5, 0.5},
    {"Landscape - Binding on Top", false, false, 0.5, 1.5, 0.5, 0.5},
    {"Landscape - Full Page", false, true, 0, 0, 0, 0},
    {"Portrait - Logotip at the Top", true, false, 0.75, 1.5, 0.35, 0.75},
    {"Portrait - Binding on Left", true, false, 1.5, 0.5, 0.5, 0.5},
    {"Portrait - Full Page", true, true, 0, 0, 0, 0},
    {"Portrait - Large Binding on Left", true, false, 1.3, 0.8, 1.0, 1.9},
}};
