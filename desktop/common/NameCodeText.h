#pragma once

#include <string>

namespace batch {
struct NameCode;
}

namespace desktop {

// A product whose documents carry the code of its id in their file names because other ids of
// the delivery give the same file name (batch::ProductNameCodes), worded for the desktop's user
// in the screen language: the product, the ids it meets, the code and that files written before
// under its plain name are left as they are.
std::string productNameCodeText(const std::string& kennung, const batch::NameCode& coded);

} // namespace desktop
