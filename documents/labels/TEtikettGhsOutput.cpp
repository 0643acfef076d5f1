#include "documents/labels/TEtikettGhsOutput.h"

#include "core/ILocaleRes.h"
#include "core/IniSettings.h"
#include "core/ProgramSettings.h"
#include "documents/DocumentPhrases.h"
#include "documents/labels/EtikettTexte.h"
#include "documents/labels/LabelSettings.h"
#include "layout/Colours.h"
#include "layout/IOutput.h"
#include "layout/Rundung.h"
#include "productdata/UnNumber.h"

#include <algorithm>
#include <cmath>

namespace documents {

namespace {

constexpr int kPhraseUnNummerLang = 968;
constexpr int kPhraseGefahrenhinweise = 565;
constexpr int kPhraseSicherheitshinweise = 1190;
constexpr int kFett = 700;

bool verkauftNachJapan(const productdata::TKundenStammdaten& daten)
{
    return std::find(daten.IsoLaenderKurz.begin(), daten.IsoLaenderKurz.end(), "JP") !=
           daten.IsoLaenderKurz.end();
}

} // namespace

TEtikettGhsOutput::TEtikettGhsOutput(core::IniSettings* settings)
    : TOutputInstructionsEtikett(settings)
{
}

void TEtikettGhsOutput::SetAusgabe(layout::IOutput* AAusgabe)
{
    TOutputInstructionsEtikett::SetAusgabe(AAusgabe);
    if (AAusgabe == nullptr)
        return;
    AAusgabe->SetOnHeader([this](layout::IOutput& s) { DoHeader(s); });
    AAusgabe->SetOnBody([this](layout::IOutput& s, core::TParagraph& p) { DoBody(s, p); });
    AAusgabe->SetOnBilderVerkleinern(
        [this] { return gezeigteKanteMm() > kleinsteKanteMm() + 1e-9; });
}

double TEtikettGhsOutput::blattKanteMm() const
{
    const layout::IOutput* out = Ausgabe();
    const layout::Point blatt = out->SheetSizeMm();
    return piktogrammKanteMm(blatt.X, blatt.Y, out->SeitenProBlatt());
}

// The sheet's pictogram never grows, nor shrinks below the label's minimum; under the CLP
// family that is the minimum of the package's volume class.
double TEtikettGhsOutput::kleinsteKanteMm() const
{
    if (const int klasseMm = symbolClassMm(); klasseMm > 0)
        return piktogrammMindestkanteMm(klasseMm);
    return std::min(blattKanteMm(), piktogrammMindestkanteMm(0));
}

double TEtikettGhsOutput::gezeigteKanteMm() const
{
    return std::max(blattKanteMm() * Ausgabe()->BilderFaktor(), kleinsteKanteMm());
}

double TEtikettGhsOutput::piktogrammKanteMm(int blattBreiteMm, int blattHoeheMm, int seitenProBlatt)
{
    return std::sqrt(static_cast<double>(blattHoeheMm) * blattBreiteMm /
                     (std::max(seitenProBlatt, 1) * 20.0));
}

void TEtikettGhsOutput::DoInit(layout::IOutput& Sender)
{
    TOutputInstructionsEtikett::DoInit(Sender);
    layout::IOutput* out = Ausgabe();
    if (out == nullptr)
        return;
    layout::TFonts& fonts = out->Fonts();
    if (!fonts.IstFont(m_fontKapitelFettRot)) {
        layout::TFontInfo rot = fonts.GetFont(out->FontKapitel());
        rot.Bold = kFett;
        rot.Color = layout::kRed;
        rot.Size = layout::rundeGerade(rot.Size * 2.0);
        m_fontKapitelFettRot = fonts.AddFont(rot);
    } else {
        fonts.ResizeFontTo(m_fontKapitelFettRot, out->FontKapitel(), 2.0);
    }
    const double kante = gezeigteKanteMm();
    out->SetGrafikgroessePixel(layout::rundeGerade(kante * out->PixelsPerMmX()),
                               layout::rundeGerade(kante * out->PixelsPerMmY()));
    GefahrenKennzeichenRaute();
    mengeFehltPruefen();
}

void TEtikettGhsOutput::DoHeader(layout::IOutput&)
{
    layout::IOutput* out = Ausgabe();
    const productdata::TKundenStammdaten* daten = Daten();
    if (out == nullptr || daten == nullptr)
        return;
    const layout::TabPositionen& tabs = out->Tabs();
    const std::string kennungLang =
        DruckLocale() != nullptr ? DruckLocale()->LoadStringKennungLang() : "";
    header_s1 = kennungLang + " " + daten->Kennung;
    header_h = 0;
    const std::string unNummer = productdata::roadUnNumber(*daten);
    header_s2 = unNummer.empty() ? "" : phrase(kPhraseUnNummerLang) + " " + unNummer;
    header_h2 = out->Breite(header_s2, out->FontFeld());
    out->SetInput(daten->Stoffnamen.empty() ? "" : daten->Stoffnamen.front().Stoffname);
    UeberschriftDrucken(tabs.tabLinks, tabs.tabRechts);
    const int numberName = core::readInteger(settings(), core::setting::NumberName);
    if (numberName != -1)
        out->TextLeft(tabs.tabLinks, header_s1, out->FontFeld());
    // The UN number shares the product number's line while both fit with a gap between them.
    const int links = numberName != -1 ? out->Breite(header_s1, out->FontFeld()) : 0;
    if (numberName != -1 && !header_s1.empty() && !header_s2.empty() &&
        links + mmX(kUnAbstandMm) + header_h2 > tabs.tabRechts - tabs.tabLinks)
        out->VerticalSpace(out->FeldHeight());
    out->TextRight(tabs.tabRechts, header_s2, out->FontFeld());
    out->VerticalSpace(out->FeldHeight());
    if (daten->IsoLocale == "de-AT" && core::readBool(settings(), setting::LabelMsdsHint))
        out->MultilineLeft(tabs.tabLinks, out->FontFeld(), tabs.tabLinks, out->FontFeld(),
                           tabs.tabRechts, phrase(kPhraseSdbHinweis), 0);
    out->VerticalSpace(mmY(1));
    platform::DevRect linie{tabs.tabLinks, out->Vertical(), tabs.tabRechts, out->Vertical()};
    out->Linie(linie, layout::IOutput::NoPen);
    out->VerticalSpace(mmY(1));
    out->VerticalSpace(out->pen(layout::IOutput::BlattPen).width);
}

bool TEtikettGhsOutput::saetzeHinzufuegen(
    std::vector<StatementPiece>& teile, int ueberschrift, int abstand,
    std::initializer_list<
        std::pair<const std::vector<productdata::TKundenKennzeichnung>*, std::string_view>>
        listen)
{
    layout::IOutput* out = Ausgabe();
    int anzahl = 0;
    for (const auto& [liste, feld] : listen)
        anzahl += HPSaetzeDruckenCount(*liste, feld);
    if (anzahl == 0)
        return false;
    teile.push_back({abstand, true, [this, out, ueberschrift](const TextColumn& spalte) {
                         out->TextLeft(spalte.left, phrase(ueberschrift), out->FontInhaltFett());
                         out->VerticalSpace(out->InhaltHeight());
                     }});
    for (const auto& [liste, feld] : listen)
        addStatementPieces(teile, *liste, feld, out->FontFeld());
    return true;
}

void TEtikettGhsOutput::DoBody(layout::IOutput&, core::TParagraph& Par)
{
    layout::IOutput* out = Ausgabe();
    const productdata::TKundenStammdaten* daten = Daten();
    Par = core::kKeinParagraph;
    if (out == nullptr || daten == nullptr)
        return;
    const layout::TabPositionen& tabs = out->Tabs();
    const int bodyTop = out->Vertical();
    const bool japan = verkauftNachJapan(*daten);
    int a = 0;
    if (japan) {
        const std::string t = JpPdsclText();
        out->TextFgColor(layout::kRed);
        a = out->Breite(t, m_fontKapitelFettRot);
        // Beside the text the pictograms leave no room for the class line on their top line.
        if (PdsclZeile || out->TextBesidePictures()) {
            out->TextLeft(tabs.tabLinks, t, m_fontKapitelFettRot);
            out->VerticalSpace(t.empty() ? 0 : out->Hoehe(t, m_fontKapitelFettRot));
        } else {
            out->TextRight(tabs.tabRechts, t, m_fontKapitelFettRot);
        }
        out->TextFgColor(layout::kBlack);
    }
    const int x = japan ? tabs.tabLinks
                        : tabs.tabLinks + (tabs.tabRechts - tabs.tabLinks - gefbitmap.breite) / 2;
    PiktogrammeSetzen(x, GrafikAbstandY());
    out->TextLeft(tabs.tabLinks, daten->GhsSignalwort, out->FontKapitel());
    PdsclZeile = a + x + gefbitmap.breite > tabs.tabRechts;
    out->VerticalSpace(out->KapitelHeight() + out->FeldHeight());
    out->Ueberschrift();
    const auto ergaenzend = ergaenzendeSaetze(daten->GhsHSaetze);
    std::vector<StatementPiece> teile;
    const bool gefahren = saetzeHinzufuegen(
        teile, kPhraseGefahrenhinweise, 0,
        {{&daten->GhsHSaetze, "KennzAbschnitt2"}, {&ergaenzend, "KennzEuBesKennz"}});
    const bool sicherheit =
        saetzeHinzufuegen(teile, kPhraseSicherheitshinweise, gefahren ? out->FeldHeight() : 0,
                          {{&daten->GhsPSaetze, "KennzAbschnitt2"}});
    printStatements(teile, 0);
    if (gefahren || sicherheit)
        out->VerticalSpace(out->FeldHeight());
    const std::string enthaelt =
        gefahrbestimmendeBestandteile(daten->EtikettGefahrbestimmend, phrase(kPhraseEnthaelt));
    for (const std::string* text :
         {&enthaelt, &daten->EtikettBiozid, &daten->EtikettDetergenz, &daten->EtikettText})
        out->MultilineLeft(tabs.tabLinks, out->FontFeld(), tabs.tabLinks, out->FontInhalt(),
                           tabs.tabRechts, *text, 0);
    PiktogrammeBeenden();
    reportOverflow(bodyTop);
}

} // namespace documents
