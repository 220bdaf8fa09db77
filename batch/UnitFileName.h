// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file name a unit of a batch is written under (its analysis, its figure),
// made from its name so that it is safe on every common file system, and the
// creation of such a file in a folder without ever replacing what is there.
// No Qt.

#include <string>

// The name made safe, without extension: control characters and / \ : * ? " <
// > | become "_", blanks and dots at either end are dropped (no "..", no
// hidden file), a device name of Windows (con, nul, com1, ...) gets a "_"
// before it, and the name is cut to 100 bytes at a character boundary. An
// empty result becomes "unit-LINE", after the row's line in the table.
std::string UnitFileStem(const std::string& name, long long line);

// Creates a new file in the folder open as `folderFd`, "STEM.EXT" or, when
// that name is taken by anything (a file, a folder, a link, which is never
// followed), "STEM-2.EXT", "STEM-3.EXT", ... Returns the open descriptor and
// the name chosen; -1 with the reason when none can be made.
int CreateUnitFile(int folderFd, const std::string& stem, const std::string& extension, std::string& name,
                   std::string& error);
