#pragma once

#include "layout/TOutput.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace layout::test {

// An engine whose operations for the table printer have fixed metrics and write what they are
// asked to draw as lines of text. Every character is kCharWidth pixels wide in every font, every
// line kLineHeight high; text wraps at blanks to the width it is given. The page runs from y 0
// to the footer position the test chooses.
class FakeOutput : public TOutput {
public:
    static constexpr int kCharWidth = 10;
    static constexpr int kLineHeight = 20;

    explicit FakeOutput(int footer = 1000, float pixelsPerMm = 4.0f)
        : m_footer(footer),
          m_pixelsPerMm(pixelsPerMm)
    {
    }

    // What was drawn, one call a line, with "page N" lines between pages.
    std::vector<std::string> trace;
    int newPageRequests = 0;

    // Starts the next page after RequestNewPage, as the engine would.
    void nextPage()
    {
        ++m_page;
        m_y = 0;
        trace.push_back("page " + std::to_string(m_page));
    }

    int Breite(std::string_view s, int) override { return kCharWidth * characters(s); }
    int Hoehe(std::string_view s, int) override
    {
        if (s.empty())
            return 0;
        return kLineHeight * static_cast<int>(1 + std::count(s.begin(), s.end(), '\n'));
    }
    int MaxWortbreite(std::string_view s, int) override
    {
        int widest = 0;
        for (const std::string& word : words(s))
            widest = std::max(widest, kCharWidth * characters(word));
        return widest;
    }
    int MaxZifferwortbreite(std::string_view s, int) override
    {
        int widest = 0;
        for (const std::string& word : words(s)) {
            if (std::ranges::any_of(word, [](char c) { return c >= '0' && c <= '9'; }))
                widest = std::max(widest, kCharWidth * characters(word));
        }
        return widest;
    }
    float GetRealPixelsPerMmX(float) override { return m_pixelsPerMm; }
    float GetRealPixelsPerMmY(float) override { return m_pixelsPerMm; }
    std::string GetTitle() override { return m_title; }
    void SetTitle(const std::string& t) override { m_title = t; }
    int GetVerticalPos() override { return m_y; }
    void SetVerticalPos(int APos) override { m_y = APos; }
    int GetPageFooterPos() override { return m_footer; }
    void RequestNewPage() override
    {
        ++newPageRequests;
        trace.emplace_back("new page requested");
    }
    void VerticalSpace(int v) override { m_y += v; }
    int Ueberschrift() override { return 0; }
    void TextLeft(int links, std::string_view ls, int i) override
    {
        trace.push_back("title " + at(links, m_y) + " f" + std::to_string(i) + " \"" +
                        std::string(ls) + "\"");
    }
    bool MultilineLeft(int links, int, int mitte, int cf, int rechts, std::string_view AInput,
                       int ASpace) override
    {
        if (AInput.empty())
            return false;
        const int width = rechts - mitte;
        for (const std::string& line : wrap(AInput, width)) {
            trace.push_back("text " + at(links, m_y) + " f" + std::to_string(cf) + " w" +
                            std::to_string(width) + " \"" + line + "\"");
            m_y += kLineHeight;
        }
        m_y += ASpace;
        return true;
    }
    void DrawRectangle(int X1, int Y1, int X2, int Y2, int p, int b) override
    {
        trace.push_back("rect " + at(X1, Y1) + " " + at(X2, Y2) + " p" + std::to_string(p) + " b" +
                        std::to_string(b));
    }
    void DrawLine(int X1, int Y1, int X2, int Y2, int p) override
    {
        trace.push_back("line " + at(X1, Y1) + " " + at(X2, Y2) + " p" + std::to_string(p));
    }

private:
    static std::string at(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }

    static int characters(std::string_view s)
    {
        return static_cast<int>(std::count_if(s.begin(), s.end(), [](char c) {
            return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        }));
    }

    static std::vector<std::string> words(std::string_view s)
    {
        std::vector<std::string> result;
        std::string word;
        for (const char c : s) {
            if (static_cast<unsigned char>(c) <= ' ') {
                if (!word.empty())
                    result.push_back(std::move(word));
                word.clear();
            } else {
                word += c;
            }
        }
        if (!word.empty())
            result.push_back(std::move(word));
        return result;
    }

    // Greedy wrap at blanks; a word wider than the line gets a line of its own.
    static std::vector<std::string> wrap(std::string_view s, int width)
    {
        std::vector<std::string> lines;
        std::string line;
        for (const std::string& word : words(s)) {
            const std::string joined = line.empty() ? word : line + " " + word;
            if (!line.empty() && kCharWidth * characters(joined) > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = joined;
            }
        }
        if (!line.empty())
            lines.push_back(line);
        return lines;
    }

    int m_footer;
    float m_pixelsPerMm;
    int m_y = 0;
    int m_page = 1;
    std::string m_title;
};

} // namespace layout::test
