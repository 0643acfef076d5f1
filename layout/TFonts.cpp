#include "layout/TFonts.h"

#include "layout/Rundung.h"
#include "platform/canvas/FontResolver.h"
#include "platform/canvas/Points.h"

#include <algorithm>
#include <cassert>

namespace layout {

namespace {

constexpr int kMaxPunkte = 99;

} // namespace

int TFonts::AddFont(const TFontInfo& x)
{
    if (x.Charset < 0 || x.Charset > 255)
        return -1;
    m_fontListe.push_back(x);
    return FontCount() - 1;
}

int TFonts::FindFont(const TFontInfo& info)
{
    const auto it = std::find_if(m_fontListe.begin(), m_fontListe.end(),
                                 [&](const TFontInfo& f) { return f.Ident == info.Ident; });
    if (it != m_fontListe.end())
        return static_cast<int>(it - m_fontListe.begin());
    return AddFont(info);
}

TFontInfo& TFonts::GetFont(int i)
{
    assert(IstFont(i) && "font number outside the table");
    return m_fontListe[static_cast<std::size_t>(i)];
}

const TFontInfo& TFonts::GetFont(int i) const
{
    assert(IstFont(i) && "font number outside the table");
    return m_fontListe[static_cast<std::size_t>(i)];
}

void TFonts::Clear(int AMin)
{
    if (AMin < FontCount())
        m_fontListe.resize(static_cast<std::size_t>(std::max(AMin, 0)));
}

bool TFonts::ResizeFont(int i, int newsize)
{
    if (!IstFont(i) || newsize > kMaxPunkte)
        return false;
    TFontInfo& font = GetFont(i);
    font.Size = newsize;
    if (font.FaceName.empty())
        font.FaceName = m_faceName;
    return true;
}

bool TFonts::ResizeFontTo(int i, int j, double faktor)
{
    if (!IstFont(j))
        return false;
    return ResizeFont(i, rundeGerade(GetFont(j).Size * faktor));
}

void TFonts::SetFaceCharset(int AIndex)
{
    if (!IstFont(AIndex))
        return;
    GetFont(AIndex).FaceName = m_faceName;
    GetFont(AIndex).Charset = m_charset;
}

bool TFonts::SetStandardFont(const std::string& AFace, int ACharset, int ATo)
{
    const platform::ResolvedFont resolved = platform::resolveFont(AFace, ACharset);
    const std::string face = resolved.faceOffersCharset ? AFace : resolved.family;
    const bool changed = face != m_faceName || ACharset != m_charset;
    m_faceName = face;
    m_charset = ACharset;
    if (changed) {
        for (int i = 0; i < std::min(FontCount(), ATo); ++i)
            SetFaceCharset(i);
    }
    return changed;
}

platform::FontDesc TFonts::FontDesc(int i) const
{
    const TFontInfo& font = GetFont(i);
    platform::FontDesc desc;
    desc.face = font.FaceName.empty() ? m_faceName : font.FaceName;
    desc.charset = font.Charset;
    desc.height = rundeGerade(font.Size * m_pixelsPerInch / platform::kPointsPerInch);
    desc.weight = font.Bold;
    desc.italic = font.Italic;
    desc.underline = font.Underline;
    return desc;
}

} // namespace layout
