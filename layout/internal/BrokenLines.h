#pragma once

#include "layout/internal/Zeilenumbruch.h"
#include "platform/canvas/CanvasTypes.h"
#include "platform/canvas/ShapedText.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace layout {

// A word-wrapped text as the line breaker left it: the height of its lines and the lines, and
// the text as the canvas shaped it to measure it when it is to be drawn from that shaping.
struct BrokenText {
    int lineHeight = 0;
    std::vector<Zeile> zeilen;
    std::shared_ptr<const platform::ShapedText> shaped;
};

// The texts the engine has broken into lines, by text, font, width and the settings that
// change the lines. The layout pass breaks every text of the document; the print pass draws
// the same texts on the same geometry and takes their lines from here instead of measuring
// and breaking them again. Breaking is a function of exactly these inputs, so a text read
// back comes out as it would have been broken afresh.
class BrokenLines {
public:
    struct Key {
        const platform::FontDesc& font;
        int avail = 0;
        int folgeEinzug = 0;
        double mindestZeilenabstand = 0.0;
        std::string_view text;
    };

    const BrokenText* find(const Key& key) const;
    // Keeps the lines of a text; beyond kMaxTexts further texts are no longer kept. Beyond
    // kMaxShapedTexts texts or kMaxShapedBytes of text with their shaping, the texts kept first
    // give up their shaping, and their lines are shaped as they are drawn.
    void keep(const Key& key, BrokenText lines);
    void clear();
    std::size_t size() const { return m_texts.size(); }
    // How many of the texts kept hold their shaping, and their bytes.
    std::size_t shapedTexts() const { return m_shapedOrder.size(); }
    std::size_t shapedBytes() const { return m_shapedBytes; }

    // More than the texts of the longest document; bounds what a runaway document holds.
    static constexpr std::size_t kMaxTexts = 50000;
    // A shaped text holds a layout several times the size of its text: enough for the texts of
    // a long safety data sheet, laid out in full before its first page is drawn.
    static constexpr std::size_t kMaxShapedTexts = 4096;
    static constexpr std::size_t kMaxShapedBytes = 256 * 1024;

private:
    // A key as kept: it owns its font and text. Lookups hash and compare a Key as it stands,
    // without copying the text.
    struct KeptKey {
        platform::FontDesc font;
        int avail = 0;
        int folgeEinzug = 0;
        double mindestZeilenabstand = 0.0;
        std::string text;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(const Key& key) const;
        std::size_t operator()(const KeptKey& key) const;
    };
    struct Equal {
        using is_transparent = void;
        bool operator()(const KeptKey& a, const KeptKey& b) const;
        bool operator()(const Key& a, const KeptKey& b) const;
        bool operator()(const KeptKey& a, const Key& b) const { return (*this)(b, a); }
    };

    std::unordered_map<KeptKey, BrokenText, Hash, Equal> m_texts;
    // The texts kept with their shaping, first kept first, and the bytes of their texts.
    std::deque<BrokenText*> m_shapedOrder;
    std::size_t m_shapedBytes = 0;
};

} // namespace layout
