#include "apps/taviro-print/PrintOptions.h"
#include "apps/taviro-print/PrintRun.h"
#include "apps/taviro-print/TerminalStream.h"
#include "core/PhraseFill.h"
#include "platform/file/FileSizeLimit.h"
#include "platform/file/RemovedOnSignal.h"

#include <iostream>

namespace {

int runWith(int argc, char** argv, std::ostream& out, std::ostream& log)
{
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

} // namespace

int main(int argc, char** argv)
{
    // Everything the program prints passes through these: outside text may carry control
    // characters.
    taviroprint::TerminalStream out(std::cout);
    taviroprint::TerminalStream log(std::cerr);
    platform::letWritesFailAtFileSizeLimit();
    // A run ended by a signal (asked to end, its terminal closed, its output read by nobody)
    // leaves no temporary page or lock file behind.
    platform::removeFilesOnTermination();
    // The libraries' messages for the user come in English, as the program's own.
    core::reportInEnglish();
    const int code = runWith(argc, argv, out, log);
    // A listing that never reached its file (a full disk) is no success.
    if (core::Status written = out.finish(); !written) {
        log << "taviro-print: cannot write to standard output: " << written.error() << '\n';
        return taviroprint::kExitFailure;
    }
    return code;
}
