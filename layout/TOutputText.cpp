#include "layout/TOutputText.h"

#include "core/FileNames.h"
#include "layout/TXmlTabelle.h"
#include "platform/canvas/ImageSurface.h"
#include "platform/file/AtomicFile.h"

#include <cassert>
#include <system_error>

namespace layout {

namespace {

// 254 dpi: exactly 10 pixels per millimetre.
constexpr double kMessDpi = 254.0;

std::string_view getrimmt(std::string_view text)
{
    const auto istRand = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!text.empty() && istRand(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && istRand(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

TOutputText::TOutputText(std::filesystem::path debugVerzeichnis)
    : m_debugVerzeichnis(std::move(debugVerzeichnis))
{
    // The file holds the characters, whichever fonts could draw them.
    m_zeichenPruefen = false;
    platform::ImageSurfaceOptions optionen;
    optionen.size = {1, 1};
    optionen.dpiX = optionen.dpiY = kMessDpi;
    auto flaeche = platform::ImageSurface::create(optionen);
    assert(flaeche && "a 1 by 1 image surface can always be made");
    m_messflaeche = std::move(*flaeche);
}

TOutputText::~TOutputText()
{
    SetCanvas(nullptr);
}

platform::Canvas& TOutputText::Messflaeche()
{
    return m_messflaeche->canvas();
}

std::filesystem::path TOutputText::Zieldatei() const
{
    if (!m_zieldatei.empty())
        return m_zieldatei;
    const std::string name =
        core::DateinameNachModus("0", FKennung + "_" + FIsoCountryLanguage + ".txt");
    return m_debugVerzeichnis / FSubDirectory / name;
}

core::Status TOutputText::Speichern() const
{
    const std::filesystem::path ziel = Zieldatei();
    std::error_code fehler;
    std::filesystem::create_directories(ziel.parent_path(), fehler);
    if (fehler)
        return core::Error{ziel.parent_path().string() +
                           ": cannot create the folder: " + fehler.message()};
    std::string inhalt = "\xEF\xBB\xBF";
    for (const std::string& zeile : DocumentLines) {
        inhalt += zeile;
        inhalt += "\r\n";
    }
    return platform::writeFileAtomically(ziel, inhalt);
}

void TOutputText::TextAusgeben(int, int, std::string_view text, platform::TextAlign)
{
    if (Layout() != TLayout::lyTested || text.empty())
        return;
    Line += text;
    Line += "   ";
}

void TOutputText::VerticalSpace(int v)
{
    TOutput::VerticalSpace(v);
    if (v <= 0)
        return;
    const std::string_view zeile = getrimmt(Line);
    if (zeile.empty())
        return;
    DocumentLines.emplace_back(zeile);
    Line.clear();
}

bool TOutputText::multilineAusgabe(int links, int tf, int mitte, int cf, int rechts, bool,
                                   bool zeichnen)
{
    LayoutError = false;
    if (!zeichnen)
        return true;
    if (m_input.starts_with("<?")) {
        TXmlTabelle tabelle;
        tabelle.SetXML(m_input);
        tabelle.Berechnen(*this, links, tf, mitte, cf, cf, rechts, cf);
        tabelle.Drucken(*this, links, NoPen, TranspBrush, -1, -1);
        return true;
    }
    if (m_input.empty())
        return true;
    m_input = MyDatenKonverter().FormatParameters(m_input);
    Ueberschrift();
    noteText();
    TitleLeft(links, tf, mitte, cf);
    VerticalSpace(1);
    if (Layout() == TLayout::lyTested)
        DocumentLines.push_back(m_input);
    SetVertical(0);
    return true;
}

} // namespace layout
