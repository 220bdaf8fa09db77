// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One geotechnical unit analysed as a row of numbers: the inputs checked in the
// side bar's order and words, then the ten results in the order of Result
// (report/ResultFormats.h), exactly as an analysis of the same inputs gives
// them. The batch table, quarzel-cli batch, the Python module's analyse and the
// batch window all analyse a unit here, so their numbers agree.
//
//   AnalyseUnit   checks the inputs (a unit system and an application that
//                 are ones, then every field the application shows, as the side
//                 bar does), analyses them and checks that every result is
//                 finite. Returns "" when the unit was analysed; otherwise the
//                 reason, in the side bar's words, with every result NaN.
//   AnalyseUnits  the same for many units given as columns, on any number of
//                 threads, with a one-byte UnitStatus a row; UnitStatusText
//                 words a row's status as AnalyseUnit would.
//
// The numbers are those of CHoekBrownModel and its Mohr-Coulomb fit to the
// last bit: both compute with the formulas of model/HoekBrownFormulas.h.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "model/AnalysisInputs.h"
#include "report/ResultFormats.h"

using UnitResults = std::array<double, kResultCount>;

std::string AnalyseUnit(const AnalysisInputs& inputs, UnitResults& results);

// Why a unit was not analysed, one byte a row: kAnalysed, a unit system or an
// application that is none, the first field out of range (kFirstInputRefused +
// InputField) or the first result that is not finite (kFirstResultNotFinite +
// Result).
enum class UnitStatus : std::uint8_t {
  kAnalysed = 0,
  kNotAUnitSystem = 1,
  kNotAnApplication = 2,
  kFirstInputRefused = 3,
  kFirstResultNotFinite = kFirstInputRefused + 7,
};
constexpr UnitStatus InputRefusedStatus(InputField field) {
  return static_cast<UnitStatus>(static_cast<int>(UnitStatus::kFirstInputRefused) + static_cast<int>(field));
}
constexpr UnitStatus ResultNotFiniteStatus(Result result) {
  return static_cast<UnitStatus>(static_cast<int>(UnitStatus::kFirstResultNotFinite) + static_cast<int>(result));
}

// The reason AnalyseUnit gives for a unit of these inputs with this status:
// "" for kAnalysed.
std::string UnitStatusText(UnitStatus status, const AnalysisInputs& inputs);

// A column of numbers: element i at `data` plus i times `stride` bytes (0
// repeats one value, as NumPy's broadcasting does). A column without data is
// one not given.
template <class T>
struct UnitColumn {
  const T* data = nullptr;
  std::ptrdiff_t stride = sizeof(T);

  bool Given() const { return data != nullptr; }
  T At(std::size_t i) const {
    T value;
    std::memcpy(&value, reinterpret_cast<const char*>(data) + static_cast<std::ptrdiff_t>(i) * stride, sizeof value);
    return value;
  }
};

// The inputs of many units. A column not given takes, in every row, the value
// of a new analysis in that row's unit system (DefaultInputs): MPa, General,
// the unit system's unit weight and height, no typed sig3max (sigci/4 for
// Custom). A unit system or application outside its numbers is refused.
struct UnitColumns {
  UnitColumn<double> sigci, GSI, mi, D;
  UnitColumn<int> units, application;
  UnitColumn<double> unitWeight, height, sig3max;
};

// Where AnalyseUnits writes: `count` doubles for each result (in the order of
// Result) and `count` statuses.
struct UnitResultColumns {
  std::array<double*, kResultCount> results{};
  UnitStatus* status = nullptr;
};

// Row `row` of the columns as one analysis's inputs.
AnalysisInputs UnitInputsAt(const UnitColumns& in, std::size_t row);

// Analyses rows 0 to count - 1 on `threads` threads (0: one per core; fewer
// for few rows); each row's results and status are those AnalyseUnit gives.
void AnalyseUnits(const UnitColumns& in, std::size_t count, const UnitResultColumns& out, int threads);
