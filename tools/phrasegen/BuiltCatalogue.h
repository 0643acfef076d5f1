#pragma once

#include "core/PhraseCatalogue.h"
#include "core/Result.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace phrasegen {

// A phrase catalogue built in memory: the index of text numbers, column after
// column, and the deduplicated texts with the empty text as text 0. Move-only:
// the views it hands out point into its own texts.
class BuiltCatalogue {
public:
    BuiltCatalogue();
    BuiltCatalogue(BuiltCatalogue&&) = default;
    BuiltCatalogue& operator=(BuiltCatalogue&&) = default;
    BuiltCatalogue(const BuiltCatalogue&) = delete;
    BuiltCatalogue& operator=(const BuiltCatalogue&) = delete;

    // Gives the phrase in the column its text, sharing an equal text already
    // stored. Column and phrase must lie in range; the empty text is text 0.
    // Fails when a new text would need a number beyond 16 bits.
    core::Status setText(int column, int phrase, std::string_view text);

    const std::vector<std::uint16_t>& index() const { return m_index; }
    std::span<const std::string_view> texts() const { return m_textViews; }

    // The catalogue in the form the engine reads; valid while this object lives
    // and is not changed.
    core::PhraseCatalogue view() const { return {m_index, m_textViews}; }

private:
    std::vector<std::uint16_t> m_index;
    std::deque<std::string> m_texts; // a deque keeps its elements in place as it grows
    std::vector<std::string_view> m_textViews;
    std::unordered_map<std::string_view, std::uint16_t> m_numberOfText;
};

// Reads the phrase files (names "NN-<lang>.txt", see PhraseFile.h) into one
// catalogue; a column without a file has no texts. The first malformed file
// or line, or two files for one column, is the error.
core::Result<BuiltCatalogue> readCatalogue(std::span<const std::filesystem::path> files);

} // namespace phrasegen
