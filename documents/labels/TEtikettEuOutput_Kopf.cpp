// The head of the EU label: heading, product number, identifier line with the UN number, UFI
// line, uses, the notice about the safety data sheet and the rule above the pictograms.
#include "documents/labels/TEtikettEuOutput.h"

#include "core/Globals.h"
#include "core/ILocaleRes.h"
#include "core/IniSettings.h"
#include "core/ProgramSettings.h"
#include "documents/DocumentPhrases.h"
#include "documents/labels/LabelSettings.h"
#include "documents/labels/UfiZeile.h"
#include "layout/DocumentSettings.h"
#include "layout/IOutput.h"
#include "productdata/UnNumber.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace documents {

namespace {

constexpr int kPhraseIndexnummer = 693;
constexpr int kPhraseElincs = 517;

std::chrono::year_month_day datumVon(core::DateTime zeit)
{
    return std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(zeit)};
}

} // namespace

// The product identifier in every language of the label (CLP Art. 17(2) and 18(2)): the
// product name of each language's record, each name once, joined by " / ".
std::string TEtikettEuOutput::namenAllerSprachen() const
{
    std::vector<std::string> namen;
    const auto aufnehmen = [&](const productdata::TKundenStammdaten& d) {
        if (d.Stoffnamen.empty() || d.Stoffnamen.front().Stoffname.empty())
            return;
        const std::string& name = d.Stoffnamen.front().Stoffname;
        if (std::find(namen.begin(), namen.end(), name) == namen.end())
            namen.push_back(name);
    };
    aufnehmen(*Daten());
    for (const auto& datensatz : KundenDatensaetze())
        aufnehmen(datensatz->KundenDaten());
    std::string text;
    for (const std::string& name : namen)
        text += (text.empty() ? "" : " / ") + name;
    return text;
}

std::string TEtikettEuOutput::inAllenSprachen(int phraseNr) const
{
    std::string text = phrase(phraseNr);
    for (const auto& locale : DruckLocales()) {
        if (locale)
            text += "/" + std::string(locale->LoadString(phraseNr));
    }
    return text;
}

void TEtikettEuOutput::DoHeader(layout::IOutput&)
{
    layout::IOutput* out = Ausgabe();
    const productdata::TKundenStammdaten* daten = Daten();
    if (out == nullptr || daten == nullptr)
        return;
    const layout::TabPositionen& tabs = out->Tabs();
    core::programmWerte().StartSchritt = 301;
    std::string nummer = DruckLocale() != nullptr ? DruckLocale()->LoadStringKennungLang() : "";
    for (const auto& locale : DruckLocales()) {
        if (locale)
            nummer += "/" + locale->LoadStringKennungLang();
    }
    nummer += " " + daten->Kennung;
    const std::string name = namenAllerSprachen();
    if (magic('T')) {
        header_name = nummer;
        header_s1 = name;
    } else {
        header_name = name;
        header_s1 = nummer;
    }
    header_h = out->Breite(header_s1, m_fontKlein);
    const bool transport = core::readBool(settings(), setting::PrintTransportLabel);
    const std::string unNummer = productdata::roadUnNumber(*daten);
    header_s2 = transport && !unNummer.empty() ? "UN " + unNummer : "";
    header_h2 = out->Breite(header_s2, m_fontUn);
    const int h2 = header_s2.empty() ? 0 : out->Hoehe(header_s2, m_fontUn);

    out->SetInput(header_name);
    UeberschriftDrucken(tabs.tabLinks, tabs.tabRechts);
    core::programmWerte().StartSchritt = 302;
    if (core::readInteger(settings(), core::setting::NumberName) != -1)
        out->MultilineLeft(tabs.tabLinks, m_fontKlein, tabs.tabLinks, m_fontKlein, tabs.tabRechts,
                           header_s1, 0);
    core::programmWerte().StartSchritt = 303;
    // The UN number stands at the right of the identifier line, which wraps short of it; on a
    // label too narrow to share the line it follows on its own.
    const int breite = tabs.tabRechts - tabs.tabLinks;
    const int daneben = header_s2.empty() ? 0 : header_h2 + mmX(kUnAbstandMm);
    const bool besideEachOther = breite - daneben >= breite / 2;
    const int oben = out->Vertical();
    identifikationDrucken(besideEachOther ? tabs.tabRechts - daneben : tabs.tabRechts);
    if (!header_s2.empty()) {
        const int unten = out->Vertical();
        if (besideEachOther)
            out->SetVertical(oben);
        out->TextRight(tabs.tabRechts, header_s2, m_fontUn);
        out->SetVertical(besideEachOther ? std::max(unten, oben + h2) : unten + h2);
    }

    UfiFrage ufi;
    const std::string ufiLabel = core::readText(settings(), setting::UfiLabel);
    const std::string magicText = core::readText(settings(), layout::setting::Magic);
    ufi.ufiLabel = ufiLabel;
    ufi.magic = magicText;
    ufi.sdbTyp = daten->SdbTyp;
    // A view of the record's own text: a conditional with "" would make a temporary string.
    ufi.ersteLand = daten->IsoLaenderKurz.empty() ? std::string_view()
                                                  : std::string_view(daten->IsoLaenderKurz.front());
    ufi.bearbeitet = datumVon(Bearbeitet());
    if (ufiZeileDrucken(ufi) && !daten->Ufi.empty())
        out->MultilineLeft(tabs.tabLinks, m_fontKlein, tabs.tabLinks, m_fontKlein, tabs.tabRechts,
                           "UFI: " + daten->Ufi, 0);

    if (core::readBool(settings(), setting::PrintUseLabel)) {
        out->VerticalSpace(mmY(1));
        const auto verwendung = [&](const productdata::TKundenStammdaten& d,
                                    const std::string& vorsatz) {
            out->MultilineLeft(tabs.tabLinks, out->FontFeld(), tabs.tabLinks, out->FontInhalt(),
                               tabs.tabRechts,
                               vorsatz + d.VerwendungWirkungsweise + d.VerwendungIdentifiziert, 0);
        };
        if (KundenDatensaetze().empty()) {
            verwendung(*daten, "");
        } else {
            verwendung(*daten, "[" + BlattLocales.at(0) + "] ");
            for (std::size_t i = 0; i < KundenDatensaetze().size(); ++i)
                verwendung(KundenDatensaetze()[i]->KundenDaten(),
                           "[" + BlattLocales.at(i + 1) + "] ");
        }
    }
    if (daten->IsoLocale == "de-AT" && core::readBool(settings(), setting::LabelMsdsHint))
        out->MultilineLeft(tabs.tabLinks, m_fontKlein, tabs.tabLinks, m_fontKlein, tabs.tabRechts,
                           phrase(kPhraseSdbHinweis), 0);

    out->VerticalSpace(mmY(1));
    platform::DevRect linie{tabs.tabLinks, out->Vertical(), tabs.tabRechts, out->Vertical()};
    out->Linie(linie, layout::IOutput::NoPen);
    out->VerticalSpace(mmY(1));
    out->VerticalSpace(out->pen(layout::IOutput::BlattPen).width);
}

void TEtikettEuOutput::identifikationDrucken(int rechts)
{
    layout::IOutput* out = Ausgabe();
    const productdata::TKundenStammdaten& daten = *Daten();
    const layout::TabPositionen& tabs = out->Tabs();
    std::string t;
    if (!daten.Indexnummer.empty()) {
        t = inAllenSprachen(kPhraseIndexnummer) + " " + daten.Indexnummer;
    } else if (!daten.EgNummer.empty()) {
        const int nr = daten.EgNummer.front() == '4' ? kPhraseElincs : kPhraseEgNummer;
        t = inAllenSprachen(nr) + " " + daten.EgNummer;
    }
    if (t.empty() && !daten.CasNummer.empty())
        t = "CAS: " + daten.CasNummer;
    out->MultilineLeft(tabs.tabLinks, out->FontFeld(), tabs.tabLinks, m_fontKlein, rechts, t, 0);
}

} // namespace documents
