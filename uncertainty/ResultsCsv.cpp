// SPDX-License-Identifier: GPL-3.0-or-later
#include "uncertainty/ResultsCsv.h"

#include "model/CNumericLocale.h"

namespace {

// One line per output: its name, the unit column when asked for, then the
// seven numbers, each written with `number` after a separator.
std::string Table(const UncertaintyResult& result, const char* header, char separator, const char* number,
                  const std::string* stressUnit) {
  std::string text = header;
  // The separator becomes part of the format, for example ",%.17g", so every number brings its
  // own.
  const std::string format = std::string(1, separator) + number;
  for (int o = 0; o < kOutputCount; ++o) {
    const Summary& s = result.summaries[static_cast<std::size_t>(o)];
    text += kOutputNames[o];
    // An output without a unit still gets its separator, which keeps the later columns aligned.
    if (stressUnit) text += separator + OutputUnit(static_cast<UncertainOutput>(o), *stressUnit);
    for (double v : {s.mean, s.sd, s.minimum, s.p5, s.p50, s.p95, s.maximum}) text += FormatC(format.c_str(), v);
    text += '\n';
  }
  return text;
}

}  // namespace

std::string ResultsCsvText(const UncertaintyResult& result, const std::string& stressUnit) {
  return Table(result, "output,unit,mean,sd,min,p5,p50,p95,max\n", ',', "%.17g", &stressUnit);
}

std::string OutputUnit(UncertainOutput output, const std::string& stressUnit) {
  return ResultUnit(ResultOf(output), stressUnit);
}

std::string ResultsTableText(const UncertaintyResult& result, const std::string& stressUnit) {
  return Table(result, "output\tunit\tmean\tsd\tmin\tp5\tp50\tp95\tmax\n", '\t', "%g", &stressUnit);
}
