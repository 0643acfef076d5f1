#pragma once

#include "platform/canvas/TextExtent.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// What a canvas shaped to measure a text; only the canvas that made it reads it.
struct TextShaping;

// One line of text as a canvas measured it (Canvas::shapeText): the text, its extent and the
// shaping that measured it. The caller keeps it for as long as it may draw the text or lines of
// it and hands it back to Canvas::drawShaped or Canvas::drawLineOf, so that the text is not
// shaped a second time; dropping the last copy gives the shaping up. Copies share the shaping.
// A canvas that keeps no shaping hands back the text and its extent alone, and draws them as
// drawText would.
class ShapedText {
public:
    ShapedText() = default;
    ShapedText(std::string_view text, TextExtent extent,
               std::shared_ptr<const TextShaping> shaping = nullptr)
        : m_text(text),
          m_extent(std::move(extent)),
          m_shaping(std::move(shaping))
    {
    }

    const std::string& text() const { return m_text; }
    const TextExtent& extent() const { return m_extent; }
    // The extent, moved out and left empty: a caller that keeps the text only to draw it need
    // not hold its extent twice.
    TextExtent takeExtent() { return std::exchange(m_extent, {}); }
    // The canvas's shaping of the text; nullptr when it kept none.
    const TextShaping* shaping() const { return m_shaping.get(); }

private:
    std::string m_text;
    TextExtent m_extent;
    std::shared_ptr<const TextShaping> m_shaping;
};

} // namespace platform
