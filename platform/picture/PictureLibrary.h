#pragma once

#include "platform/Result.h"
#include "platform/picture/Picture.h"

#include <filesystem>
#include <map>
#include <memory>

namespace platform {

// The program's own pictures by resource number. The folder holds the picture files and an
// index ("index.tsv": one "number<TAB>file name" line per picture; empty lines and lines
// starting with "#" are skipped). Pictures load on first use and stay loaded.
class PictureLibrary {
public:
    // Reads the index; fails naming the line when a line is malformed or a number repeats.
    static Result<std::unique_ptr<PictureLibrary>> open(const std::filesystem::path& folder);

    // The picture, owned by the library and valid as long as it lives; an error when the
    // number is not in the index or its file cannot be read. A failed load is tried again
    // on the next call.
    Result<const Picture*> picture(int number);
    bool contains(int number) const { return m_files.contains(number); }

private:
    PictureLibrary(std::filesystem::path folder, std::map<int, std::string> files);

    std::filesystem::path m_folder;
    std::map<int, std::string> m_files;
    std::map<int, std::unique_ptr<Picture>> m_loaded;
};

} // namespace platform
