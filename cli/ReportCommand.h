// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The analysis report of quarzel-cli (report --out, batch --report), built with
// the desktop libraries only.

#include <optional>
#include <string>

#include "reportdoc/AnalysisReport.h"

class CCliArgs;

// The report's options of the report command: --out and what to include.
void DeclareReportOptions(CCliArgs& args);
// Whether any option that only a report takes is given.
bool ReportOptionsGiven(const CCliArgs& args);
// The report of the documents named by the positional words, at --out.
int RunReportDocument(const CCliArgs& args);
