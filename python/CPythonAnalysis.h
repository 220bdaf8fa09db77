// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One analysis as the Python module holds it: the model and title built from
// the arguments of quarzel.Analysis, or read from a file, with the values of
// its Copy Data report. It keeps no document: nothing asks whether it changed,
// so the file text a document keeps for that question is never made. Plain C++: the bindings turn the false returns into Python
// exceptions with the messages given here. An analysis never changes once
// made, so several threads may use one at once.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/AnalysisState.h"
#include "model/CFailureEnvelope.h"
#include "model/LabPair.h"
#include "python/WholeNumber.h"
#include "report/ReportValues.h"

// The arguments of quarzel.Analysis, as given.
struct AnalysisArguments {
  double sigci = 0, GSI = 0, mi = 0, D = 0;
  long long units = 0;
  long long application = 0;
  std::optional<double> sig3max, gamma, height;
  // The title's bytes; the program's default title when not given.
  std::optional<std::string> title;
  LabPairs labData;
};

// Why a document file gave no analysis.
enum class ReadFailure {
  kFile,     // the file could not be read: the system's reason
  kContent,  // it holds no analysis the side bar would take, or one without finite results
};

class CPythonAnalysis {
 public:
  // Point count of a new plot view, which the report's envelope count follows
  // (as in quarzel-cli report).
  static constexpr int kReportPlotPoints = 100;
  // The most points envelope() gives, as quarzel-cli envelope.
  static constexpr long long kMaxEnvelopePoints = 10000000;

  // A new analysis in unit system `units` with the inputs, checked against the
  // side bar's ranges in the side bar's order and worded as it words them:
  // "GSI: 101 is out of range. Please enter a number from 5 to 100." A Custom
  // analysis without sig3max uses sigci/4; unit weight and height default to the
  // unit system's. A title holds no line break, and every laboratory value is
  // finite. An analysis whose results are not finite is refused too.
  static std::unique_ptr<CPythonAnalysis> Make(const AnalysisArguments& arguments, std::string& error);
  // The analysis of a .qzl file. Null with `error` when there is none:
  // kFile with the system's reason in `error` (`path` is the caller's to name),
  // kContent with "PATH: " and every problem DocumentProblems finds, laboratory
  // values that are not finite, or results that are not finite.
  static std::unique_ptr<CPythonAnalysis> Read(const std::string& path, std::string& error, ReadFailure& failure);

  // The arguments that make this analysis again, exactly: Make(Arguments())
  // gives an analysis equal to this one.
  AnalysisArguments Arguments() const;
  // Every input, the title and the laboratory pairs equal, bit for bit as
  // doubles compare (so 0 equals -0).
  bool operator==(const CPythonAnalysis& other) const;

  // The exact document file, through the safe writer; false with the system's reason.
  bool Save(const std::string& path, std::string& error) const;
  // The Copy Data text (CRLF line ends).
  std::string Report() const;
  // Whether n is a point count envelope() takes: false with a message for a
  // count outside 1 to kMaxEnvelopePoints.
  static bool CheckEnvelopeCount(const WholeNumber& n, std::string& error);
  // n points (a count CheckEnvelopeCount takes) from the tensile strength to
  // sig3max, written as n rows of sig3, sig1, sigN, tau into `table` (4n
  // doubles); false with a message for a point that is not finite.
  bool Envelope(int n, double* table, std::string& error) const;

  const ReportValues& Values() const { return values_; }
  const CHoekBrownModel& Model() const { return analysis_.model; }
  // The title's bytes as the file holds them (UTF-8, or Windows-1252 from older programs).
  const std::string& TitleBytes() const { return analysis_.title; }

 private:
  CPythonAnalysis();
  // Gathers the report's values; false with a message when there is no report.
  bool Gather(const std::string& what, std::string& error);

  AnalysisState analysis_;
  ReportValues values_;
};

// The shortest text that reads back as `value` ("30", "0.25", "1e-08", "nan"),
// for messages about what a caller gave.
std::string ShortestText(double value);
