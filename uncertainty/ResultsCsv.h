#pragma once
// The results table of a run as CSV text.

#include <string>

#include "uncertainty/UncertaintyRun.h"

namespace quarzel {

// The header "output,mean,sd,min,p5,p50,p95,max", then one line per output in
// the order mb, s, a, c, phi, sigt, sigc, sigcm, Em, sig3max; numbers with 17
// significant digits ("%.17g") in the C locale, lines ending in "\n".
std::string ResultsCsvText(const UncertaintyResult& result);

}  // namespace quarzel
