#include "tools/phrasegen/BuiltCatalogue.h"

#include "platform/file/AtomicFile.h"
#include "tools/phrasegen/PhraseFile.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <map>

namespace phrasegen {

BuiltCatalogue::BuiltCatalogue()
    : m_index(static_cast<std::size_t>(core::kPhraseColumnCount) * core::kPhraseCount, 0)
{
    m_texts.emplace_back();
    m_textViews.emplace_back(m_texts.back());
    m_numberOfText.emplace(m_textViews.back(), 0);
}

core::Status BuiltCatalogue::setText(int column, int phrase, std::string_view text)
{
    assert(column >= 0 && column < core::kPhraseColumnCount && "column in range");
    assert(phrase >= 0 && phrase < core::kPhraseCount && "phrase in range");
    auto found = m_numberOfText.find(text);
    if (found == m_numberOfText.end()) {
        if (m_texts.size() > std::numeric_limits<std::uint16_t>::max())
            return core::Error{"more than 65535 distinct texts, the limit of 16-bit text numbers"};
        m_texts.emplace_back(text);
        m_textViews.emplace_back(m_texts.back());
        found = m_numberOfText
                    .emplace(m_textViews.back(), static_cast<std::uint16_t>(m_texts.size() - 1))
                    .first;
    }
    m_index[static_cast<std::size_t>(column) * core::kPhraseCount +
            static_cast<std::size_t>(phrase)] = found->second;
    return {};
}

core::Result<BuiltCatalogue> readCatalogue(std::span<const std::filesystem::path> files)
{
    std::map<int, std::filesystem::path> fileOfColumn;
    std::vector<std::pair<int, std::vector<PhraseLine>>> columns;
    for (const std::filesystem::path& file : files) {
        const auto column = columnOfPhraseFile(file);
        if (!column)
            return core::Error{column.error()};
        const auto [previous, isNew] = fileOfColumn.emplace(*column, file);
        if (!isNew)
            return core::Error{file.string() + ": column " + std::to_string(*column) +
                               " already read from " + previous->second.string()};
        auto content = platform::readWholeFile(file);
        if (!content)
            return core::Error{content.error()};
        auto lines = parsePhraseFile(file.string(), *content);
        if (!lines)
            return core::Error{lines.error()};
        columns.emplace_back(*column, std::move(*lines));
    }

    // Texts are numbered column by column, phrase by phrase, so the output does
    // not depend on the order of the files or of the lines within them.
    std::sort(columns.begin(), columns.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    BuiltCatalogue catalogue;
    for (auto& [column, lines] : columns) {
        std::sort(lines.begin(), lines.end(),
                  [](const PhraseLine& a, const PhraseLine& b) { return a.phrase < b.phrase; });
        for (const PhraseLine& line : lines) {
            const core::Status stored = catalogue.setText(column, line.phrase, line.text);
            if (!stored)
                return core::Error{fileOfColumn[column].string() + ":" +
                                   std::to_string(line.lineNumber) + ": " + stored.error()};
        }
    }
    return catalogue;
}

} // namespace phrasegen
