// fit: mi and sigci fitted to the test pairs of a laboratory file.
#include "cli/CliCommands.h"
int RunFit(const CliWords&) { return Failure("fit is not available yet"); }
