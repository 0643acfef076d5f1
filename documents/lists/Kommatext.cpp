/*
 * Splits comma-separated text into items and joins items back into such text, with double quotes
 * and doubled inner quotes as escaping. The reader moves one index through the text. Quoted items
 * run to their closing quote, and unquoted ones run to the next comma with trailing blanks
 * trimmed. The writer quotes every item, so non-empty items read back unchanged.
 */
#include "documents/lists/Kommatext.h"

namespace documents {

std::vector<std::string> KommatextLesen(std::string_view text)
{
    std::vector<std::string> items;
    std::size_t i = 0;
    const auto blanksUeberspringen = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
            ++i;
    };
    while (true) {
        blanksUeberspringen();
        if (i >= text.size())
            break;
        std::string item;
        if (text[i] == '"') {
            ++i;
            while (i < text.size()) {
                if (text[i] == '"') {
                    // A doubled quote adds one literal quote, so "a""b" yields a"b.
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        item += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text[i++];
            }
            // Text after the closing quote that is neither blank nor a comma starts a new item:
            // "a"b gives a and b.
            blanksUeberspringen();
        } else {
            const auto ende = text.find(',', i);
            std::string_view roh =
                text.substr(i, ende == std::string_view::npos ? text.size() - i : ende - i);
            while (!roh.empty() && (roh.back() == ' ' || roh.back() == '\t'))
                roh.remove_suffix(1);
            item = std::string(roh);
            i = ende == std::string_view::npos ? text.size() : ende;
        }
        // Empty items, from ",," or "", are dropped, so the result never holds empty strings.
        if (!item.empty())
            items.push_back(std::move(item));
        if (i < text.size() && text[i] == ',')
            ++i;
    }
    return items;
}

std::string KommatextSchreiben(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items) {
        if (!text.empty())
            text += ',';
        text += '"';
        for (const char c : item) {
            if (c == '"')
                text += '"';
            text += c;
        }
        text += '"';
    }
    return text;
}

} // namespace documents
