// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// quarzel.report: the analysis report, written by quarzel-cli report --out.
// The module itself stays free of Qt (the plots are drawn by the plot scene,
// which needs Qt): the analyses are saved as documents in a temporary folder
// and the installed or built quarzel-cli writes the report from them.

#include <pybind11/pybind11.h>

void RegisterReport(pybind11::module_& m);
