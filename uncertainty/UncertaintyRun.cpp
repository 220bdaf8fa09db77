// SPDX-License-Identifier: GPL-3.0-or-later
#include "uncertainty/UncertaintyRun.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

#include "model/CNumericLocale.h"
#include "uncertainty/CBlockRunner.h"
#include "uncertainty/CRunControl.h"
#include "uncertainty/CTruncatedDistribution.h"
#include "uncertainty/CounterRandom.h"
#include "uncertainty/LatinHypercube.h"

namespace {

// The samples are split into this many blocks whatever the thread count.
constexpr int kWorkBlocks = 256;
// Progress units of one sample, against the band's (see BandWorkUnits).
constexpr std::int64_t kSampleUnits = 16;
// Marks a block without a bad sample. Being the largest index, it loses to any real one when
// DrawSamples takes the minimum over the blocks.
constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
// Samples whose results are staged before they go to their columns.
constexpr std::size_t kStage = 64;

// Both bounds are allowed. The error is written only on failure, so checks chained with || keep
// the message of the first that fails.
bool CountInRange(const char* what, int value, int low, int high, std::string& error) {
  if (value >= low && value <= high) return true;
  error = FormatC("%s: %d is out of range; use %d to %d.", what, value, low, high);
  return false;
}

std::string NonFiniteNames(const OutputValues& out) {
  std::string names;
  for (int o = 0; o < kOutputCount; ++o) {
    if (std::isfinite(out[static_cast<std::size_t>(o)])) continue;
    names += (names.empty() ? "" : ", ") + std::string(kOutputNames[o]) + " = " +
             FormatC("%g", out[static_cast<std::size_t>(o)]);
  }
  return names;
}

bool AllFinite(const OutputValues& out) {
  return std::all_of(out.begin(), out.end(), [](double v) { return std::isfinite(v); });
}

// One run from start to finish. DrawSamples fills the sample columns and passes_, and Summarise
// then merges those passes, so the two must run in that order on the same object.
class CRun {
 public:
  CRun(const CHoekBrownModel& analysis, const UncertaintySettings& settings, CRunControl* control)
      : settings_(settings), control_(control), runner_(settings.threads), base_(analysis),
        n_(static_cast<std::size_t>(settings.samples)) {}

  RunStatus Execute(UncertaintyResult& result, std::string& error);

 private:
  const std::atomic<bool>* Cancel() const { return control_ ? control_->CancelFlag() : nullptr; }
  bool DrawSamples(UncertaintyResult& r, std::size_t& firstBad);
  // False when cancelled; firstUnsummarised is the first output whose
  // standard deviation exceeds a double, or -1.
  bool Summarise(UncertaintyResult& r, int& firstUnsummarised);

  // Held by reference, so the caller's settings must outlive the run.
  const UncertaintySettings& settings_;
  CRunControl* control_;
  CBlockRunner runner_;
  CSampleAnalysis base_;
  std::size_t n_;
  std::array<CTruncatedDistribution, kInputCount> distributions_;
  // Filled for varied inputs under Latin hypercube sampling only; otherwise the vectors stay empty
  // and must not be indexed.
  std::array<std::vector<std::uint32_t>, kInputCount> strata_;
  std::vector<std::array<FirstPass, kOutputCount>> passes_;  // per block
};

RunStatus CRun::Execute(UncertaintyResult& r, std::string& error) {
  r.settings = settings_;
  r.analysisInputs = base_.AnalysisInputs();
  // The deterministic results must exist before sampling starts: DrawSamples takes them as the
  // shifts of the first pass, and the band is computed from them too.
  base_.Run(r.analysisInputs, r.analysis);
  for (int j = 0; j < kInputCount; ++j) {
    const auto input = static_cast<UncertainInput>(j);
    const std::size_t jj = static_cast<std::size_t>(j);
    distributions_[jj] = CTruncatedDistribution(input, settings_.inputs[jj], r.analysisInputs[jj]);
  }
  // A column per varied input and per output; a fixed input needs none.
  for (std::size_t j = 0; j < kInputCount; ++j)
    if (!distributions_[j].IsFixed()) r.inputSamples[j].resize(n_);
  // Columns get their full length before any block runs, so the blocks can write to their own
  // index ranges at once without a reallocation moving the data.
  for (SampleColumn& column : r.outputSamples) column.resize(n_);
  if (control_)
    control_->Start(static_cast<std::int64_t>(n_) * kSampleUnits +
                    (settings_.bandPoints > 0 ? BandWorkUnits(n_, settings_.bandPoints) : 0));

  std::size_t firstBad = kNone;
  if (!DrawSamples(r, firstBad)) return RunStatus::kCancelled;
  // The failing sample is rebuilt from its stored columns; an empty input column means the input
  // stayed at its analysis value. The message counts samples from 1, so index 0 is reported as
  // sample 1.
  if (firstBad != kNone) {
    InputValues in;
    OutputValues out;
    for (std::size_t j = 0; j < kInputCount; ++j)
      in[j] = r.inputSamples[j].empty() ? r.analysisInputs[j] : r.inputSamples[j][firstBad];
    for (std::size_t o = 0; o < kOutputCount; ++o) out[o] = r.outputSamples[o][firstBad];
    error = FormatC("Sample %zu (sigci %.15g, GSI %.15g, mi %.15g, D %.15g) gives ", firstBad + 1, in[kInputSigci],
                    in[kInputGSI], in[kInputMi], in[kInputD]) +
            NonFiniteNames(out) + "; the run has no results.";
    return RunStatus::kFailed;
  }
  int unsummarised = -1;
  if (!Summarise(r, unsummarised)) return RunStatus::kCancelled;
  if (unsummarised >= 0) {
    const Summary& s = r.summaries[static_cast<std::size_t>(unsummarised)];
    error = FormatC("The samples of %s (%.15g to %.15g) spread too widely for their standard deviation to be a "
                    "number; the run has no results.",
                    kOutputNames[unsummarised], s.minimum, s.maximum);
    return RunStatus::kFailed;
  }
  if (settings_.bandPoints > 0) {
    // A fixed sigci has no column, so the band gets a null pointer together with the single
    // analysis value that holds for every sample.
    const SampleColumn& sigci = r.inputSamples[kInputSigci];
    const BandSamples columns{sigci.empty() ? nullptr : sigci.data(), r.analysisInputs[kInputSigci],
                              r.outputSamples[kOutputMb].data(),
                              r.outputSamples[kOutputS].data(), r.outputSamples[kOutputA].data(), n_};
    if (!ComputeEnvelopeBand(r.analysisInputs[kInputSigci], r.analysis, columns, settings_.bandPoints, runner_,
                             control_, r.band))
      return RunStatus::kCancelled;
  }
  return RunStatus::kDone;
}

bool CRun::DrawSamples(UncertaintyResult& r, std::size_t& firstBad) {
  const bool lhs = settings_.method == SamplingMethod::kLatinHypercube;
  if (lhs) {
    // One shuffle per varied input, each its own block.
    std::vector<int> varied;
    for (int j = 0; j < kInputCount; ++j)
      if (!distributions_[static_cast<std::size_t>(j)].IsFixed()) varied.push_back(j);
    for (int j : varied) strata_[static_cast<std::size_t>(j)].resize(n_);
    // Each shuffle depends on the seed and the input's number, not on the thread that makes it,
    // and writes only that input's strata.
    const auto shuffle = [&](int block, int) {
      const int j = varied[static_cast<std::size_t>(block)];
      strata_[static_cast<std::size_t>(j)] = LatinHypercubeStrata(settings_.seed, static_cast<std::uint32_t>(j), n_);
    };
    if (!runner_.Run(static_cast<int>(varied.size()), shuffle, Cancel())) return false;
  }

  // Never more blocks than samples, so no block is empty: 100 samples make 100 blocks of one,
  // 10000 make 256 blocks of 39 or 40.
  const int blocks = static_cast<int>(std::min<std::size_t>(n_, kWorkBlocks));
  // One copy of the analysis per thread slot, so that blocks running at the same time do not share
  // one.
  std::vector<CSampleAnalysis> analyses(static_cast<std::size_t>(runner_.Threads()), base_);
  std::vector<std::size_t> badInBlock(static_cast<std::size_t>(blocks), kNone);
  passes_.assign(static_cast<std::size_t>(blocks), {});
  // One random draw yields two numbers, for inputs 0 and 1 (sigci, GSI) or 2 and 3 (mi, D). A pair
  // is skipped only when both its inputs are fixed.
  std::array<bool, kInputCount / 2> pairVaried{};
  for (std::size_t j = 0; j < kInputCount; ++j) pairVaried[j / 2] = pairVaried[j / 2] || !distributions_[j].IsFixed();
  const auto work = [&](int block, int slot) {
    CSampleAnalysis& analysis = analyses[static_cast<std::size_t>(slot)];
    // A block ends where the next begins, because both use the same rounded-down product, so the
    // blocks cover every sample exactly once. With 10000 samples block 0 is [0, 39) and block 255
    // is [9960, 10000).
    const std::size_t begin = n_ * static_cast<std::size_t>(block) / static_cast<std::size_t>(blocks);
    const std::size_t end = n_ * (static_cast<std::size_t>(block) + 1) / static_cast<std::size_t>(blocks);
    // The summaries' first pass is made here, while the values are at hand;
    // shifted by the analysis's own results, so that constant outputs keep
    // their exact mean.
    std::array<FirstPass, kOutputCount> pass;
    for (std::size_t o = 0; o < kOutputCount; ++o) pass[o].shift = r.analysis[o];
    // Starts at the analysis values; the loop below overwrites only the varied inputs, so fixed
    // ones keep theirs for every sample.
    InputValues in = r.analysisInputs;
    OutputValues out;
    // Inputs and results wait in a small stage of kStage samples that stays
    // in the first-level cache, and go to their columns and the first pass a
    // stage at a time: stores into a dozen columns at every sample, between
    // the analysis's library calls, cost nearly half the analysis's own work.
    alignas(64) double stage[kOutputCount][kStage];
    alignas(64) double inputStage[kInputCount][kStage];
    for (std::size_t first = begin; first < end; first += kStage) {
      // The last stage of a block may be short: 100 samples go as 64 and then 36.
      const std::size_t count = std::min(kStage, end - first);
      for (std::size_t k = 0; k < count; ++k) {
        const std::size_t i = first + k;
        // Inputs 2p and 2p+1 take the two halves of the block of dimension p.
        for (std::size_t p = 0; p < kInputCount / 2; ++p) {
          if (!pairVaried[p]) continue;
          const std::array<double, 2> units =
              RandomOpenUnitPair(settings_.seed, i, static_cast<std::uint32_t>(p), kStreamSamples);
          for (std::size_t h = 0; h < 2; ++h) {
            const std::size_t j = 2 * p + h;
            const CTruncatedDistribution& d = distributions_[j];
            // The number drawn for a fixed input is dropped, not passed on to its partner, so
            // fixing one input leaves the random numbers of the others unchanged.
            if (d.IsFixed()) continue;
            // Latin hypercube sampling places the draw within the stratum shuffled to this sample,
            // while Monte Carlo uses it as it is. Either way the result is a probability that
            // Quantile turns into an input value.
            const double u = lhs ? StratifiedUnit(strata_[j][i], units[h], n_) : units[h];
            in[j] = d.Quantile(u);
            inputStage[j][k] = in[j];
          }
        }
        analysis.Run(in, out);
        for (std::size_t o = 0; o < kOutputCount; ++o) stage[o][k] = out[o];
        // Indices rise within a block, so the first bad one kept is the block's smallest. Sampling
        // carries on after it, which makes the sample finally reported the same however the blocks
        // were scheduled.
        if (badInBlock[static_cast<std::size_t>(block)] == kNone && !AllFinite(out))
          badInBlock[static_cast<std::size_t>(block)] = i;
      }
      // Fixed inputs must be skipped: their columns are empty and their stage rows were never
      // written.
      for (std::size_t j = 0; j < kInputCount; ++j)
        if (!distributions_[j].IsFixed())
          std::copy(inputStage[j], inputStage[j] + count, r.inputSamples[j].data() + first);
      for (std::size_t o = 0; o < kOutputCount; ++o) {
        std::copy(stage[o], stage[o] + count, r.outputSamples[o].data() + first);
        // Stages start at the same samples whatever the thread count, so the additions are
        // grouped, and rounded, the same way in every run.
        pass[o].AddRange(stage[o], count);
      }
    }
    // Each block stores its pass in its own element; merging waits for Summarise, which takes them
    // in block order.
    passes_[static_cast<std::size_t>(block)] = pass;
    if (control_) control_->Advance(static_cast<std::int64_t>(end - begin) * kSampleUnits);
  };
  // After a cancel the columns may be partly filled, and firstBad is left unset by this call, so
  // the caller must stop here.
  if (!runner_.Run(blocks, work, Cancel())) return false;
  // There is at least one block, since ValidateSettings refuses fewer than one sample, so the
  // minimum always exists.
  firstBad = *std::min_element(badInBlock.begin(), badInBlock.end());
  return true;
}

bool CRun::Summarise(UncertaintyResult& r, int& firstUnsummarised) {
  // An array of bool gives each output its own object, so the threads can set their flags at the
  // same time without a lock.
  std::array<bool, kOutputCount> summarised{};
  const auto work = [&](int o, int) {
    const std::size_t oo = static_cast<std::size_t>(o);
    // All blocks used the same shift for an output, its analysis result, which is what makes their
    // sums fit to be merged.
    FirstPass first = passes_.front()[oo];
    for (std::size_t b = 1; b < passes_.size(); ++b) first.Merge(passes_[b][oo]);
    // The leading :: picks the free function; inside this class the plain name would find the
    // member instead.
    summarised[oo] =
        ::Summarise(r.outputSamples[oo].data(), n_, settings_.histogramBins, first, r.summaries[oo]);
  };
  if (!runner_.Run(kOutputCount, work, Cancel())) return false;
  firstUnsummarised = -1;
  // Counting down leaves the lowest failing output in place: if 3 and 7 both failed, 7 is stored
  // first and then replaced by 3.
  for (int o = kOutputCount - 1; o >= 0; --o)
    if (!summarised[static_cast<std::size_t>(o)]) firstUnsummarised = o;
  return true;
}

}  // namespace

bool ValidateSettings(const CHoekBrownModel& analysis, const UncertaintySettings& settings, std::string& error) {
  if (!CountInRange("samples", settings.samples, 1, kMaxSamples, error) ||
      !CountInRange("histogram bins", settings.histogramBins, 1, kMaxHistogramBins, error))
    return false;
  // Zero skips the check because it means no band, while 1 is refused since the grid needs at
  // least 2 points.
  if (settings.bandPoints != 0 && !CountInRange("band points", settings.bandPoints, 2, kMaxBandPoints, error))
    return false;
  if (settings.threads < 0) {
    error = FormatC("threads: %d is out of range; use 0 (one per core) or more.", settings.threads);
    return false;
  }
  CSampleAnalysis base(analysis);
  for (int j = 0; j < kInputCount; ++j) {
    const std::size_t jj = static_cast<std::size_t>(j);
    if (!ValidateDistribution(static_cast<UncertainInput>(j), settings.inputs[jj], base.AnalysisInputs()[jj], error))
      return false;
  }
  // Finite results matter beyond the message: they become the shifts of the first pass, and
  // subtracting an infinity or NaN would spoil every shifted sum.
  OutputValues out;
  base.Run(base.AnalysisInputs(), out);
  if (!AllFinite(out)) {
    error = "The analysis itself gives " + NonFiniteNames(out) + "; check its inputs and sig3max.";
    return false;
  }
  return true;
}

// The run fills a local result that is moved out only when done, so the caller's object stays
// untouched on any other status. Clearing the error first is what leaves it empty after a cancel.
RunStatus RunUncertainty(const CHoekBrownModel& analysis, const UncertaintySettings& settings,
                         UncertaintyResult& result, std::string& error, CRunControl* control) {
  error.clear();
  try {
    if (!ValidateSettings(analysis, settings, error)) return RunStatus::kInvalid;
    UncertaintyResult r;
    CRun run(analysis, settings, control);
    const RunStatus status = run.Execute(r, error);
    if (status == RunStatus::kDone) result = std::move(r);
    return status;
  } catch (const std::bad_alloc&) {
    error = FormatC("Not enough memory for a run of %d samples.", settings.samples);
    return RunStatus::kFailed;
  }
}

std::array<double, kInputCount> RankCorrelations(const UncertaintyResult& result, UncertainOutput output) {
  std::array<double, kInputCount> rho{};
  const SampleColumn& y = result.outputSamples[static_cast<std::size_t>(output)];
  for (std::size_t j = 0; j < kInputCount; ++j) {
    const SampleColumn& x = result.inputSamples[j];
    // The length test also covers an input whose kind is not fixed but whose column was left
    // empty; like a fixed one, it keeps 0.
    if (result.settings.inputs[j].kind != DistributionKind::kFixed && x.size() == y.size())
      rho[j] = RankCorrelation(x.data(), y.data(), y.size());
  }
  return rho;
}

// Ranks the columns in parallel, then correlates the 40 input and output pairs on the calling
// thread. Ranking up front spares sorting each input again for all ten outputs.
bool AllRankCorrelations(const UncertaintyResult& result, int threads, const std::atomic<bool>* cancel,
                         RankCorrelationTable& table) {
  // Columns 0 .. 3 are the inputs, 4 .. 13 the outputs; a fixed input has none.
  constexpr int kColumns = kInputCount + kOutputCount;
  const std::size_t n = result.outputSamples[0].size();
  const auto column = [&](int c) -> const SampleColumn& {
    return c < kInputCount ? result.inputSamples[static_cast<std::size_t>(c)]
                           : result.outputSamples[static_cast<std::size_t>(c - kInputCount)];
  };
  const auto varied = [&](std::size_t j) {
    return result.settings.inputs[j].kind != DistributionKind::kFixed && result.inputSamples[j].size() == n;
  };
  std::array<std::vector<double>, kColumns> ranks;
  const auto rank = [&](int c, int) {
    if (c >= kInputCount || varied(static_cast<std::size_t>(c)))
      ranks[static_cast<std::size_t>(c)] = Ranks(column(c).data(), n);
  };
  const CBlockRunner runner(threads);
  if (!runner.Run(kColumns, rank, cancel)) return false;
  // Starts at zero, which is what fixed inputs and runs of fewer than two samples keep.
  RankCorrelationTable t{};
  for (std::size_t o = 0; o < kOutputCount; ++o)
    for (std::size_t j = 0; j < kInputCount; ++j)
      if (varied(j) && n >= 2) t[o][j] = CorrelationOfRanks(ranks[j], ranks[kInputCount + o]);
  // The caller's table is written only here, so a cancelled call leaves it unchanged.
  table = t;
  return true;
}
