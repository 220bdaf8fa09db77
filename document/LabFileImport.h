// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One laboratory file read with the reader its extension chooses, as the
// command-line tool and the Python module read one: a Corevex file's unit
// question is answered with `choice` (LabDataReaders.h), and every failure
// comes back as one line naming the file.

#include <string>

#include "model/LabPair.h"

struct LabFileImport {
  LabPairs pairs;           // in the unit system `units`
  int units = 0;            // the caller's unit system, or the data's own after kChoiceMatchData
  int newUnits = -1;        // the unit system to switch a document to; kNoUnitsChange (-1) for none
};

// False with `message` for a file that cannot be opened ("cannot open PATH:
// REASON"), a Corevex file without a full header ("cannot read PATH: no Corevex
// header line with five fields"), a Corevex status the lab-data dialog would show
// (its message on one line), or a file of another kind ("cannot read PATH: not a
// .cvx, .csv, .txt or .qzl file"). A file without pairs is read: `pairs` is empty.
bool ReadLabFile(const std::string& path, int units, int choice, LabFileImport& import, std::string& message);
// The same with the reader of `kind` (LabFileKind), whatever the name says:
// for standard input ("/dev/stdin"), whose name has no extension.
bool ReadLabFile(const std::string& path, int kind, int units, int choice, LabFileImport& import,
                 std::string& message);
