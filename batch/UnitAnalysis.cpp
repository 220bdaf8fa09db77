// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/UnitAnalysis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <system_error>
#include <thread>
#include <vector>

#include "model/HoekBrownFormulas.h"
#include "model/UnitFactors.h"

namespace {

// Computes the ten results of one unit, or of many units given as columns. Both ways go through
// AnalyseRow, which checks the inputs, applies the formulas and returns a status; AnalyseUnit
// turns that into text, AnalyseUnits stores it. For columns the rows are cut into contiguous
// chunks, and each thread runs AnalyseRange on its own chunk and writes only to its own row
// indices, so no lock is needed. A row that fails has NaN in every result.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Fewer rows than this a thread cost more to start than they take.
constexpr std::size_t kRowsPerThread = 16384;
// As many threads as an uncertainty run takes at most.
constexpr int kMostThreads = 256;

// The analysis of one unit, as CHoekBrownModel gives it once Apply has
// written the inputs (units, then sigci, mi, GSI and D, then the application)
// and FitMohrCoulomb has fitted its line: the same formulas on the same values,
// with -0 kept as +0 where the model keeps it so.
inline UnitStatus AnalyseRow(const AnalysisInputs& in, UnitResults& r) {
  // The order matters: the units index kUnitFactors further down, and the application decides
  // which fields are checked at all.
  if (!IsValidUnitSystem(in.units)) return UnitStatus::kNotAUnitSystem;
  if (!IsValidApplication(in.application)) return UnitStatus::kNotAnApplication;
  if (const std::optional<InputField> field = FirstRefusedField(in, InputScope::kShown))
    return InputRefusedStatus(*field);

  const double sigci = HbUnsigned0(in.sigci);
  const double mi = HbUnsigned0(in.mi);
  const double GSI = HbUnsigned0(in.GSI);
  const double D = HbUnsigned0(in.D);
  const UnitFactors& u = kUnitFactors[in.units];
  const double mb = HbMb(mi, GSI, D);
  const double s = HbS(GSI, D);
  const double a = HbA(GSI);
  // Needed before the switch, because sig3max for tunnels and slopes is worked out from it.
  const double sigcm = HbSigcm(sigci, mb, s, a);
  double sig3max = 0;
  switch (in.application) {
    case kGeneral:
      sig3max = HbSig3maxGeneral(sigci);
      break;
    case kTunnels:
      sig3max = HbSig3maxTunnels(sigcm, HbUnsigned0(in.unitWeight), HbUnsigned0(in.height), u.weightTimesLength);
      break;
    case kSlopes:
      sig3max = HbSig3maxSlopes(sigcm, HbUnsigned0(in.unitWeight), HbUnsigned0(in.height), u.weightTimesLength);
      break;
    // Custom takes the typed sig3max, or General's value when none was typed: sigci 40 gives 10.
    default:
      sig3max = HbUnsigned0(in.sig3max ? *in.sig3max : HbSig3maxGeneral(sigci));
      break;
  }
  const MohrCoulombLine line = HbEquivalentMohrCoulomb(sigci, mb, s, a, sig3max);

  r[static_cast<int>(Result::kMb)] = mb;
  r[static_cast<int>(Result::kS)] = s;
  r[static_cast<int>(Result::kA)] = a;
  r[static_cast<int>(Result::kC)] = line.cohesion;
  r[static_cast<int>(Result::kPhi)] = line.phiDegrees;
  r[static_cast<int>(Result::kSigt)] = HbSigt(sigci, mb, s);
  r[static_cast<int>(Result::kSigc)] = HbSigc(sigci, s, a);
  r[static_cast<int>(Result::kSigcm)] = sigcm;
  r[static_cast<int>(Result::kEm)] = HbEm(sigci, GSI, D, u);
  r[static_cast<int>(Result::kSig3max)] = sig3max;
  // Inputs within their ranges can still overflow a formula. The scan follows the order of Result,
  // so the status names the first bad one. The array keeps its numbers here, and the callers
  // overwrite them with NaN.
  for (int k = 0; k < kResultCount; ++k)
    if (!std::isfinite(r[static_cast<std::size_t>(k)])) return ResultNotFiniteStatus(static_cast<Result>(k));
  return UnitStatus::kAnalysed;
}

// The new analysis of each unit system, whose values a column not given takes.
const std::array<AnalysisInputs, 3>& UnitDefaults() {
  // Initialised once, even when several threads arrive together, and only read afterwards. The
  // order must stay that of the unit system numbers, which RowInputs uses as the index.
  static const std::array<AnalysisInputs, 3> defaults = {
      DefaultInputs(kUnitsMPa), DefaultInputs(kUnitsKsf),
      DefaultInputs(kUnitsKsi)};
  return defaults;
}

inline AnalysisInputs RowInputs(const UnitColumns& in, std::size_t i,
                                         const std::array<AnalysisInputs, 3>& defaults) {
  const int units = in.units.Given() ? in.units.At(i) : kUnitsMPa;
  // A number that is no unit system borrows the first defaults only to have a full row. Units of 7
  // read index 0 but stay 7 in the row, so AnalyseRow refuses it.
  AnalysisInputs row = defaults[IsValidUnitSystem(units) ? static_cast<std::size_t>(units) : 0];
  row.units = units;
  if (in.sigci.Given()) row.sigci = in.sigci.At(i);
  if (in.GSI.Given()) row.GSI = in.GSI.At(i);
  if (in.mi.Given()) row.mi = in.mi.At(i);
  if (in.D.Given()) row.D = in.D.At(i);
  if (in.application.Given()) row.application = static_cast<Application>(in.application.At(i));
  if (in.unitWeight.Given()) row.unitWeight = in.unitWeight.At(i);
  if (in.height.Given()) row.height = in.height.At(i);
  // A given column sets the optional in every row, so the fallback to sigci/4 for Custom is left
  // to tables without this column.
  if (in.sig3max.Given()) row.sig3max = in.sig3max.At(i);
  return row;
}

void AnalyseRange(const UnitColumns& in, std::size_t begin, std::size_t end, const UnitResultColumns& out) {
  const std::array<AnalysisInputs, 3>& defaults = UnitDefaults();
  UnitResults r;
  for (std::size_t i = begin; i < end; ++i) {
    UnitStatus status = AnalyseRow(RowInputs(in, i, defaults), r);
    // The array is reused from row to row; without the fill a refused row would show numbers of
    // the row before.
    if (status != UnitStatus::kAnalysed) r.fill(kNaN);
    for (std::size_t k = 0; k < r.size(); ++k) out.results[k][i] = r[k];
    out.status[i] = status;
  }
}

}  // namespace

std::string UnitStatusText(UnitStatus status, const AnalysisInputs& inputs) {
  const int code = static_cast<int>(status);
  if (status == UnitStatus::kAnalysed) return "";
  if (status == UnitStatus::kNotAUnitSystem) return NotAUnitSystemText(std::to_string(inputs.units));
  if (status == UnitStatus::kNotAnApplication)
    return NotAnApplicationText(std::to_string(static_cast<int>(inputs.application)));
  // Codes 3 to 9 stand for a refused field and those from 10 for a result: 5 is field number 2, 12
  // is result number 2.
  if (status < UnitStatus::kFirstResultNotFinite) {
    const auto field = static_cast<InputField>(code - static_cast<int>(UnitStatus::kFirstInputRefused));
    // The status holds the field but not the reason, so the check is run again on the same inputs.
    // Inputs that do not belong to the status may pass it, which gives an empty text.
    const std::optional<InputRefusal> refusal =
        CheckInput(field, inputs.application, inputs.Value(field));
    return refusal ? refusal->Text() : "";
  }
  const int result = code - static_cast<int>(UnitStatus::kFirstResultNotFinite);
  // Keeps a byte beyond the last result, 20 or more, from indexing past the names.
  if (result >= kResultCount) return "";
  return std::string("The results are not finite (") + kResultNames[result] + ").";
}

std::string AnalyseUnit(const AnalysisInputs& inputs, UnitResults& results) {
  const UnitStatus status = AnalyseRow(inputs, results);
  if (status == UnitStatus::kAnalysed) return "";
  results.fill(kNaN);
  return UnitStatusText(status, inputs);
}

// Builds the row just as AnalyseRange does, so a stored status can be worded with the values that
// caused it.
AnalysisInputs UnitInputsAt(const UnitColumns& in, std::size_t row) {
  return RowInputs(in, row, UnitDefaults());
}

void AnalyseUnits(const UnitColumns& in, std::size_t count, const UnitResultColumns& out, int threads) {
  if (count == 0) return;
  // hardware_concurrency() may return 0 when the number of cores is unknown, hence the floor of
  // one.
  std::size_t wanted = threads > 0 ? static_cast<std::size_t>(std::min(threads, kMostThreads))
                                   : std::max(1u, std::thread::hardware_concurrency());
  // Both divisions round up. 40000 rows allow at most 3 threads, in chunks of 13334, 13334 and
  // 13332 rows.
  wanted = std::max<std::size_t>(1, std::min(wanted, (count + kRowsPerThread - 1) / kRowsPerThread));
  const std::size_t chunk = (count + wanted - 1) / wanted;
  std::vector<std::thread> workers;
  std::size_t begin = chunk;
  // The first chunk is the calling thread's; a thread the system will not
  // start leaves its rows to the calling thread too.
  try {
    // `begin` moves on only after a thread has started, so when a start fails it marks the first
    // row nobody has taken, and the calling thread does everything from there.
    for (; begin < count; begin += chunk)
      workers.emplace_back(AnalyseRange, std::cref(in), begin, std::min(count, begin + chunk), std::cref(out));
  } catch (const std::system_error&) {
  }
  AnalyseRange(in, 0, std::min(count, chunk), out);
  if (begin < count) AnalyseRange(in, begin, count, out);
  // The workers hold references to the caller's columns, so none may still run when this returns.
  for (std::thread& worker : workers) worker.join();
}
