#pragma once

#include <stdexcept>
#include <string>

namespace core {

// Raised by ILocaleRes::LoadString for a phrase number outside 0..1354 (or a
// column or text number the catalogue lacks). Phrase numbers are constants of
// the code, so this marks a programming error, not a failure of data.
class PhraseRangeError : public std::out_of_range {
public:
    explicit PhraseRangeError(const std::string& what) : std::out_of_range(what) {}
};

} // namespace core
