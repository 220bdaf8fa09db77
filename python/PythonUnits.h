// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// quarzel.read_units: a table of units read as quarzel-cli batch reads it,
// returned as a dict of columns.

#include <pybind11/pybind11.h>

// Adds read_units to the module.
void RegisterReadUnits(pybind11::module_& module);
