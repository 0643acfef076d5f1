#pragma once

#include "core/Result.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace phrasegen {

// One text of a phrase file, escapes resolved.
struct PhraseLine {
    int phrase = 0;
    std::string text;
    int lineNumber = 0; // in the file, counting from 1
};

// The column a phrase file belongs to, from its name "NN-<lang>.txt": NN the
// two-digit column number, <lang> that column's language. Any other name, a
// column outside 0..58 or one that holds no texts is an error naming the file.
core::Result<int> columnOfPhraseFile(const std::filesystem::path& file);

// The texts of a phrase file in UTF-8: one "phrase number<TAB>text" per line,
// where "\n" in the text stands for a line break, "\t" for a tab and "\\" for a
// backslash; blank lines and lines starting with "#" are skipped, a trailing CR
// is dropped. A malformed line, a number outside 0..1354 or a number given twice
// is an error "<fileName>:<line>: <reason>".
core::Result<std::vector<PhraseLine>> parsePhraseFile(std::string_view fileName,
                                                      std::string_view content);

} // namespace phrasegen
