#pragma once

#include "platform/Result.h"

#include <filesystem>
#include <vector>

namespace platform {

// An image object of a PDF file: a file holds one per picture, however many pages draw it.
struct PdfImage {
    int width = 0;
    int height = 0;
    bool mask = false; // the soft mask (the transparency) of another image
};

// Every image object of the file, in the order of their object numbers; an error naming the
// file when it cannot be read.
Result<std::vector<PdfImage>> pdfImages(const std::filesystem::path& pdf);

} // namespace platform
