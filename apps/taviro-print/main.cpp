#include "apps/taviro-print/PrintOptions.h"
#include "apps/taviro-print/PrintRun.h"
#include "apps/taviro-print/TerminalStream.h"

#include <csignal>
#include <iostream>

int main(int argc, char** argv)
{
    // Everything the program prints passes through these: outside text may carry control
    // characters.
    taviroprint::TerminalStream out(std::cout);
    taviroprint::TerminalStream log(std::cerr);
    // A file-size limit (ulimit -f) would end the run by SIGXFSZ without a word; ignored, the
    // write fails with EFBIG and the run names the file and the limit.
    std::signal(SIGXFSZ, SIG_IGN);
    auto options = taviroprint::parseOptions(argc, argv);
    if (!options) {
        log << "taviro-print: " << options.error() << "\n\n" << taviroprint::usageText();
        return taviroprint::kExitUsage;
    }
    if (options->showHelp) {
        out << taviroprint::usageText();
        return taviroprint::kExitOk;
    }
    return taviroprint::run(*options, out, log);
}
