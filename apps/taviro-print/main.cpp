#include "apps/taviro-print/PrintOptions.h"
#include "apps/taviro-print/PrintRun.h"

#include <csignal>
#include <iostream>

int main(int argc, char** argv)
{
    // A file-size limit (ulimit -f) would end the run by SIGXFSZ without a word; ignored, the
    // write fails with EFBIG and the run names the file and the limit.
    std::signal(SIGXFSZ, SIG_IGN);
    auto options = taviroprint::parseOptions(argc, argv);
    if (!options) {
        std::cerr << "taviro-print: " << options.error() << "\n\n" << taviroprint::usageText();
        return taviroprint::kExitUsage;
    }
    if (options->showHelp) {
        std::cout << taviroprint::usageText();
        return taviroprint::kExitOk;
    }
    return taviroprint::run(*options, std::cout, std::cerr);
}
