#include "uncertainty/ResultsCsv.h"

#include "model/CNumericLocale.h"

namespace quarzel {

std::string ResultsCsvText(const UncertaintyResult& result) {
  std::string text = "output,mean,sd,min,p5,p50,p95,max\n";
  for (int o = 0; o < kOutputCount; ++o) {
    const Summary& s = result.summaries[static_cast<std::size_t>(o)];
    text += FormatC("%s,%.17g,%.17g,%.17g,%.17g,%.17g,%.17g,%.17g\n", kOutputNames[o], s.mean, s.sd, s.minimum, s.p5,
                    s.p50, s.p95, s.maximum);
  }
  return text;
}

}  // namespace quarzel
