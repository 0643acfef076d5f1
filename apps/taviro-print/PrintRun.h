#pragma once

#include "apps/taviro-print/PrintOptions.h"

#include <iosfwd>

namespace taviroprint {

// Sets up the core services headless (settings, a logging that writes to
// `log`, the screen-language catalogue, the data areas) and carries out what
// the options ask. Answers the process exit code.
int run(const PrintOptions& options, std::ostream& out, std::ostream& log);

} // namespace taviroprint
