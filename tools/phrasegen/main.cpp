// phrasegen [--function NAME] <output.cpp> <phrase file>...: compiles the
// phrase files into the C++ source of a phrase catalogue, by default
// core::compiledPhraseCatalogue(). On a malformed file it prints the file, the
// line and the reason, writes nothing and exits with 1, failing the build.
#include "platform/file/AtomicFile.h"
#include "tools/phrasegen/BuiltCatalogue.h"
#include "tools/phrasegen/CatalogueSource.h"

#include <filesystem>
#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv)
{
    std::vector<std::string_view> args(argv + 1, argv + argc);
    std::string_view function = "compiledPhraseCatalogue";
    if (args.size() >= 2 && args[0] == "--function") {
        function = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.empty()) {
        std::cerr << "usage: phrasegen [--function NAME] <output.cpp> <phrase file>...\n";
        return 2;
    }
    const std::filesystem::path output = args[0];
    const std::vector<std::filesystem::path> files(args.begin() + 1, args.end());
    const auto catalogue = phrasegen::readCatalogue(files);
    if (!catalogue) {
        std::cerr << "phrasegen: " << catalogue.error() << '\n';
        return 1;
    }
    std::error_code ignored;
    std::filesystem::create_directories(output.parent_path(), ignored);
    const core::Status written =
        platform::writeFileAtomically(output, phrasegen::catalogueSource(*catalogue, function));
    if (!written) {
        std::cerr << "phrasegen: " << written.error() << '\n';
        return 1;
    }
    return 0;
}
