// SPDX-License-Identifier: GPL-3.0-or-later
// The batch kernel against the analysis itself: every row of a table of inputs
// (all four applications, the three unit systems, the edges of the ranges,
// -0, refusals of each kind) analysed by AnalyseUnit and by AnalyseUnits on
// one and on several threads gives the bits a CHoekBrownModel gives once the
// inputs are applied and its Mohr-Coulomb line fitted, and the side bar's
// words where it refuses.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "batch/UnitAnalysis.h"
#include "model/AnalysisInputs.h"
#include "model/CHoekBrownModel.h"

namespace {


// Crosses small tables of classifications, applications and unit systems into one list of inputs,
// and has CHoekBrownModel work out the answer for each. Cases() feeds both the one-unit test and
// Table, which lays the same inputs out as columns for AnalyseUnits. Table and Output own the
// vectors, while the column structs passed to the kernel hold pointers into them. Results of
// either route end in ExpectSameBits, and refusals are compared as text. The other tests use
// literal expectations for refusal texts, defaults and names.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Copies the bytes into an integer of the same size, so that a comparison tells 0.0 from -0.0,
// which == on doubles takes as equal.
std::uint64_t Bits(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// What the side bar and quarzel-cli compute: the check, then the model.
std::string ModelAnalysis(const AnalysisInputs& in, UnitResults& r) {
  // Filled before the first check, so that each early return below leaves NaN in all results.
  r.fill(kNaN);
  // The order of the checks decides which text is given when several inputs are wrong: the unit
  // system first, then the application, then the fields. Units 3 with application 4 is therefore
  // refused for its units.
  if (!IsValidUnitSystem(in.units)) return NotAUnitSystemText(std::to_string(in.units));
  if (!IsValidApplication(in.application))
    return NotAnApplicationText(std::to_string(static_cast<int>(in.application)));
  if (const auto refusal = CheckInputs(in, InputScope::kShown)) return refusal->Text();
  CHoekBrownModel model;
  Apply(in, model);
  // Only receives the first output argument; sigci is an input and is not among the results
  // compared.
  double sigci = 0;
  model.GetHoekBrownConstants(sigci, r[int(Result::kMb)], r[int(Result::kS)], r[int(Result::kA)]);
  model.GetRockMassParameters(r[int(Result::kSigc)], r[int(Result::kSigt)], r[int(Result::kEm)],
                              r[int(Result::kSigcm)]);
  const MohrCoulombLine line = model.FitMohrCoulomb();
  r[int(Result::kC)] = line.cohesion;
  r[int(Result::kPhi)] = line.phiDegrees;
  r[int(Result::kSig3max)] = model.GetSig3max();
  // The first non-finite result in the order of Result is the one named.
  for (int k = 0; k < kResultCount; ++k)
    if (!std::isfinite(r[k])) {
      // One non-finite value voids the row: the finite results beside it are wiped too, so a row
      // has either all its results or none.
      r.fill(kNaN);
      return std::string("The results are not finite (") + kResultNames[k] + ").";
    }
  return "";
}

// The table: each unit system and application over inputs at and beyond the
// edges of the side bar's ranges.
std::vector<AnalysisInputs> Cases() {
  struct Classification {
    double sigci, GSI, mi, D;
  };
  // 25 classifications. The bounds are met exactly (GSI 5 and 100, mi 5 and 40, D 0 and 1) and
  // passed by a little (GSI 4.999 and 100.001, D 1.01 and -0.01). The huge values of sigci are
  // there because its range has no upper limit short of what a double holds.
  const Classification classifications[] = {
      {30, 50, 10, 0},      {100, 75, 25, 0.5},   {1e-7, 5, 5, 1},     {250, 100, 40, 0},   {99.999, 5, 40, 1},
      {1e5, 85, 17, -0.0},  {0.5, 100, 5, 1},     {1e300, 60, 12, 0},  {5e307, 90, 30, 0.3},
      {1.79769313486231e308, 50, 10, 0},                       // the top of the range: results overflow
      {30, 4.999, 10, 0},   {30, 100.001, 10, 0}, {30, 50, 4, 0},    {30, 50, 41, 0},     {30, 50, 10, 1.01},
      {30, 50, 10, -0.01},  {0, 50, 10, 0},       {-0.0, 50, 10, 0}, {kNaN, 50, 10, 0},   {30, kNaN, 10, 0},
      {30, 50, kNaN, 0},    {30, 50, 10, kNaN},   {kInf, 50, 10, 0}, {-kInf, 50, 10, 0},  {30, 50, 10, kInf},
  };
  // The application is kept as a plain int here, since the table also holds 4 and -1.
  struct Application {
    int application;
    double unitWeight, height;
    std::optional<double> sig3max;
  };
  // 18 applications. NaN in a field which an application does not use must not cause a refusal,
  // while the same NaN in a field it does use must.
  const Application applications[] = {
      {kGeneral, kNaN, kNaN, kNaN},   // unit weight, height and sig3max are not General's
      {kTunnels, 0.027, 300, std::nullopt},
      {kTunnels, 0.166, 1200, -1.0},  // sig3max is not the Tunnels'
      {kTunnels, 0, 50, std::nullopt},
      {kTunnels, -0.0, -0.0, std::nullopt},
      {kTunnels, kNaN, 50, std::nullopt},
      {kTunnels, 0.026, -1, std::nullopt},
      {kSlopes, 0.025, 80, std::nullopt},
      {kSlopes, 1e308, 1e308, std::nullopt},
      {kSlopes, 0.026, kInf, std::nullopt},
      {kCustom, kNaN, kNaN, std::nullopt},  // sigci/4
      {kCustom, 0.026, 50, 12.5},
      {kCustom, 0.026, 50, 1e-300},
      {kCustom, 0.026, 50, 0.0},
      {kCustom, 0.026, 50, kNaN},
      {kCustom, 0.026, 50, kInf},
      {4, 0.026, 50, 10.0},   // not an application
      {-1, 0.026, 50, 10.0},
  };
  std::vector<AnalysisInputs> cases;
  // 3 and -1 are not unit systems. The five values cross 18 applications and 25 classifications,
  // which makes 5 * 18 * 25 = 2250 cases.
  for (int units : {0, 1, 2, 3, -1})
    for (const Application& a : applications)
      for (const Classification& c : classifications) {
        AnalysisInputs in;
        in.units = units;
        in.sigci = c.sigci;
        in.GSI = c.GSI;
        in.mi = c.mi;
        in.D = c.D;
        // The leading :: is needed because the local struct Application hides the enumeration of
        // that name. The cast carries 4 and -1 through unchanged, so that the analysis has to
        // refuse them.
        in.application = static_cast<::Application>(a.application);
        in.unitWeight = a.unitWeight;
        in.height = a.height;
        in.sig3max = a.sig3max;
        cases.push_back(in);
      }
  return cases;
}

// Names a case in a failure message. A sig3max that is not given prints as -999, a number no case
// uses.
std::string Describe(const AnalysisInputs& in) {
  char text[256];
  std::snprintf(text, sizeof text, "units %d application %d sigci %g GSI %g mi %g D %g gamma %g H %g sig3max %g",
                in.units, static_cast<int>(in.application), in.sigci, in.GSI, in.mi, in.D, in.unitWeight, in.height,
                in.sig3max.value_or(-999));
  return text;
}

// Where a NaN is expected, a NaN of any sign or payload will do, as those bits carry no result.
// Other values must agree to the last bit, so a zero of the wrong sign fails.
void ExpectSameBits(const UnitResults& actual, const UnitResults& expected, const std::string& what) {
  for (int k = 0; k < kResultCount; ++k) {
    if (std::isnan(expected[k]))
      EXPECT_TRUE(std::isnan(actual[k])) << what << ": " << kResultNames[k];
    else
      EXPECT_EQ(Bits(actual[k]), Bits(expected[k]))
          << what << ": " << kResultNames[k] << " " << actual[k] << " vs " << expected[k];
  }
}

TEST(UnitKernel, EachUnitGivesTheModelsBitsAndTheSideBarsWords) {
  int analysed = 0, refused = 0;
  for (const AnalysisInputs& in : Cases()) {
    // Both start at zero, so if AnalyseUnit refused a row without writing NaN to its results, the
    // comparison with the model's NaN would fail.
    UnitResults expected{}, actual{};
    const std::string expectedText = ModelAnalysis(in, expected);
    const std::string text = AnalyseUnit(in, actual);
    EXPECT_EQ(text, expectedText) << Describe(in);
    ExpectSameBits(actual, expected, Describe(in));
    (text.empty() ? analysed : refused)++;
  }
  // The table holds both kinds, of every reason.
  EXPECT_GT(analysed, 150);
  // The unit systems 3 and -1 alone refuse 2 * 18 * 25 = 900 rows, so this bound guards against a
  // table that has lost its bad inputs.
  EXPECT_GT(refused, 300);
}

// GSI 101 and mi 50 are both out of range, yet only GSI is reported: a refusal names one field and
// stops there.
TEST(UnitKernel, RefusalsNameTheFirstFieldInTheSideBarsOrder) {
  AnalysisInputs in;
  UnitResults r{};
  in.GSI = 101;
  in.mi = 50;
  EXPECT_EQ(AnalyseUnit(in, r), "GSI: 101 is out of range. Please enter a number from 5 to 100.");
  // r started at zero, so a NaN here was written by the refusal.
  EXPECT_TRUE(std::isnan(r[0]));
  in = AnalysisInputs();
  // The label follows the application: under Slopes the height is called Slope Height.
  in.application = kSlopes;
  in.height = kNaN;
  EXPECT_EQ(AnalyseUnit(in, r), "Slope Height: \"nan\" is not a number. Please enter a number of at least 0.");
  // The height is still NaN from the step before, so this also shows that the unit system is
  // checked ahead of the fields.
  in.units = 7;
  EXPECT_EQ(AnalyseUnit(in, r),
            "units: 7 is not a unit system. Please choose 0 (MPa), 1 (ksf) or 2 (ksi).");
  in = AnalysisInputs();
  // The largest double passes the range check of sigci, and the overflow shows only in the
  // results. The text names the first result that is not finite.
  in.sigci = 1.79769313486231e308;
  EXPECT_EQ(AnalyseUnit(in, r), "The results are not finite (sigcm).");
}

// The columns of a table: every case, repeated so that several threads share it.
struct Table {
  std::vector<double> sigci, GSI, mi, D, unitWeight, height, sig3max;
  std::vector<int> units, application;
  std::vector<AnalysisInputs> rows;

  // Adds whole passes over the cases until the size is reached: 40000 asked for takes 18 passes of
  // 2250, which is 40500 rows. All vectors grow together, so index i is the same unit in each.
  explicit Table(std::size_t atLeast) {
    const std::vector<AnalysisInputs> cases = Cases();
    while (rows.size() < atLeast)
      for (AnalysisInputs in : cases) {
        // A column holds a sig3max in every row; none is sigci/4 given.
        if (!in.sig3max) in.sig3max = in.sigci * 0.25;
        // The row is stored after sig3max has been filled in, so the model is later given the same
        // value as the column holds.
        rows.push_back(in);
        sigci.push_back(in.sigci);
        GSI.push_back(in.GSI);
        mi.push_back(in.mi);
        D.push_back(in.D);
        unitWeight.push_back(in.unitWeight);
        height.push_back(in.height);
        sig3max.push_back(*in.sig3max);
        units.push_back(in.units);
        application.push_back(in.application);
      }
  }
  // The result points into the vectors of this Table, so it may be used only while the Table lives
  // and its vectors do not grow. Only the data pointers are set; the strides keep their defaults.
  UnitColumns Columns() const {
    UnitColumns c;
    c.sigci.data = sigci.data();
    c.GSI.data = GSI.data();
    c.mi.data = mi.data();
    c.D.data = D.data();
    c.unitWeight.data = unitWeight.data();
    c.height.data = height.data();
    c.sig3max.data = sig3max.data();
    c.units.data = units.data();
    c.application.data = application.data();
    return c;
  }
};

// Holds the result vectors and the pointers into them that the kernel writes through. A copy would
// still point to the vectors of the original, so an Output is made in place and used there.
struct Output {
  std::vector<std::vector<double>> results;
  std::vector<UnitStatus> status;
  UnitResultColumns columns;

  // Results start at -1, so a cell the kernel left unwritten does not pass for a NaN of a refused
  // row. The pointers are taken once the vectors have their full size.
  explicit Output(std::size_t n) : results(kResultCount, std::vector<double>(n, -1)), status(n) {
    for (int k = 0; k < kResultCount; ++k) columns.results[k] = results[k].data();
    columns.status = status.data();
  }
  // Gathers one unit from across the columns: results are stored by result first and row second.
  UnitResults Row(std::size_t i) const {
    UnitResults r;
    for (int k = 0; k < kResultCount; ++k) r[k] = results[k][i];
    return r;
  }
};

TEST(UnitKernel, ColumnsOnAnyNumberOfThreadsGiveEachRowsAnalysis) {
  const Table table(40000);
  const std::size_t n = table.rows.size();
  for (int threads : {1, 3, 0}) {
    // A new Output for each number of threads, so that values from an earlier run cannot stand in
    // for rows this one failed to write.
    Output out(n);
    AnalyseUnits(table.Columns(), n, out.columns, threads);
    for (std::size_t i = 0; i < n; ++i) {
      UnitResults expected{};
      const std::string expectedText = ModelAnalysis(table.rows[i], expected);
      const std::string what = Describe(table.rows[i]) + " row " + std::to_string(i);
      EXPECT_EQ(out.status[i] == UnitStatus::kAnalysed, expectedText.empty()) << what;
      // The kernel leaves a status for a row, not a text. The words are made afterwards from the
      // status and the inputs of that row.
      EXPECT_EQ(UnitStatusText(out.status[i], UnitInputsAt(table.Columns(), i)), expectedText) << what;
      ExpectSameBits(out.Row(i), expected, what);
      // Stops at the first row that differs; otherwise one fault could print messages for 40500
      // rows.
      if (testing::Test::HasFailure()) return;
    }
  }
}

// A column of one value repeats it (stride 0); a column not given takes the
// value of a new analysis in the row's unit system, as quarzel.Analysis does.
TEST(UnitKernel, RepeatedAndMissingColumnsTakeTheValueAndTheUnitSystemsDefaults) {
  const std::vector<int> units = {0, 1, 2, 1};
  const std::vector<double> GSI = {40, 55, 70, 85};
  const double sigci = 60, mi = 12;
  const int tunnels = kTunnels;
  UnitColumns in;
  // The second member is the stride. With 0, row i reads the same element as row 0, so one double
  // serves all four rows.
  in.sigci = {&sigci, 0};
  in.mi = {&mi, 0};
  in.GSI.data = GSI.data();
  in.units.data = units.data();
  in.application = {&tunnels, 0};
  Output out(units.size());
  AnalyseUnits(in, units.size(), out.columns, 2);
  for (std::size_t i = 0; i < units.size(); ++i) {
    AnalysisInputs expectedInputs = DefaultInputs(units[i]);
    expectedInputs.sigci = sigci;
    expectedInputs.mi = mi;
    expectedInputs.GSI = GSI[i];
    expectedInputs.application = kTunnels;
    // Checks the inputs put together for the row first, then the results below, so a wrong default
    // is told apart from a wrong analysis.
    EXPECT_EQ(UnitInputsAt(in, i), expectedInputs) << i;
    EXPECT_EQ(out.status[i], UnitStatus::kAnalysed);
    UnitResults expected{};
    ModelAnalysis(expectedInputs, expected);
    ExpectSameBits(out.Row(i), expected, "row " + std::to_string(i));
  }
  EXPECT_EQ(DefaultInputs(kUnitsKsf).unitWeight, 0.166);
  EXPECT_EQ(DefaultInputs(kUnitsKsi).height, 150);
  AnalyseUnits(in, 0, UnitResultColumns(), 4);  // no rows, nothing written
}

// Names match as a whole, in any case and with blanks or tabs around them. A number matches only
// as its single digit, so "01" and "1.0" name nothing.
TEST(UnitKernel, NamesOfUnitSystemsAndApplications) {
  struct Case {
    const char* text;
    std::optional<int> units, application;
  } cases[] = {
      {"MPa", 0, std::nullopt},  {" ksf ", 1, std::nullopt}, {"KSI", 2, std::nullopt},
      {"2", 2, 2},                {"General", std::nullopt, 0}, {"\ttunnels", std::nullopt, 1},
      {"SLOPES", std::nullopt, 2}, {"custom", std::nullopt, 3}, {"3", std::nullopt, 3},
      {"", std::nullopt, std::nullopt}, {"Tunnel", std::nullopt, std::nullopt}, {"01", std::nullopt, std::nullopt},
      {"1.0", std::nullopt, std::nullopt},
  };
  // Each text is put to both functions: a unit system must not be taken for an application or the
  // reverse. Only "2" is both, ksi and Slopes.
  for (const Case& c : cases) {
    EXPECT_EQ(UnitSystemNamed(c.text), c.units) << c.text;
    EXPECT_EQ(ApplicationNamed(c.text), c.application) << c.text;
  }
}

}  // namespace
