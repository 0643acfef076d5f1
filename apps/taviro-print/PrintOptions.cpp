#include "apps/taviro-print/PrintOptions.h"

#include <iostream>
#include <string_view>

namespace taviroprint {

std::string usageText()
{
    return "usage: taviro-print [options] [text command ...]\n"
           "\n"
           "Writes documents of a delivery without a window.\n"
           "\n"
           "options:\n"
           "  --data-root DIR   folder holding one folder per customer (default: the setting)\n"
           "  --out DIR         folder the documents are written to (default: out)\n"
           "  --help            show this text\n";
}

core::Result<PrintOptions> parseOptions(int argc, const char* const* argv)
{
    PrintOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto takeValue = [&](std::string_view name) -> core::Result<std::string> {
            if (i + 1 >= argc)
                return core::Error{std::string(name) + " needs a value"};
            return std::string(argv[++i]);
        };
        if (arg == "--help" || arg == "-h") {
            options.showHelp = true;
        } else if (arg == "--data-root") {
            auto value = takeValue(arg);
            if (!value)
                return core::Error{value.error()};
            options.dataRoot = *value;
        } else if (arg == "--out") {
            auto value = takeValue(arg);
            if (!value)
                return core::Error{value.error()};
            options.outDir = *value;
        } else if (arg.starts_with("--")) {
            return core::Error{"unknown option " + std::string(arg)};
        } else {
            options.commands.emplace_back(arg);
        }
    }
    return options;
}

int run(const PrintOptions& options)
{
    std::error_code error;
    std::filesystem::create_directories(options.outDir, error);
    if (error) {
        std::cerr << "taviro-print: " << options.outDir.string()
                  << ": cannot create the folder: " << error.message() << "\n";
        return kExitFailure;
    }
    return kExitOk;
}

} // namespace taviroprint
