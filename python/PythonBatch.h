// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// quarzel.analyse and quarzel.analyse_table: many units at once through the
// batch kernel (batch/UnitAnalysis.h), on NumPy arrays, with the interpreter
// lock released while the units are analysed. A row that cannot be analysed
// gets NaN results and its reason, in the side bar's words, in `status`.
// Arguments of the wrong kind raise TypeError, shapes that do not broadcast
// ValueError (pybind11's type_error and value_error).

#include <pybind11/pybind11.h>

#include "python/WholeNumber.h"

// The named result arrays of the units the arguments give (scalars or arrays,
// broadcast together): one float64 array for each result, named as the
// reports name them, and `status`, an object array of str. `sig3max`, `gamma`
// and `height` may be None (the side bar's value for each row).
pybind11::dict AnalyseArrays(const pybind11::handle& sigci, const pybind11::handle& gsi, const pybind11::handle& mi,
                             const pybind11::handle& d, const pybind11::handle& units,
                             const pybind11::handle& application, const pybind11::handle& sig3max,
                             const pybind11::handle& gamma, const pybind11::handle& height,
                             const WholeNumber& threads);

// A table of units, a dict of columns or a pandas DataFrame, with the result
// columns and `status` added: a new dict, or a new DataFrame (pandas is never
// imported here; a DataFrame brings its own).
pybind11::object AnalyseTable(const pybind11::handle& table, const WholeNumber& threads);
