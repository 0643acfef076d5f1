#include "apps/taviro-print/PrintOptions.h"
#include "apps/taviro-print/PrintRun.h"

#include <iostream>

int main(int argc, char** argv)
{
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
