#include "documents/lists/TSubstanzlisteOutput.h"

#include "core/Globals.h"
#include "core/ILocaleRes.h"
#include "core/IniSettings.h"
#include "core/Logging.h"
#include "core/NumberNameOptions.h"
#include "core/PhraseFill.h"
#include "core/SettingsSections.h"
#include "core/StringHelpers.h"
#include "documents/lists/ListColumns.h"
#include "documents/lists/ListPhrases.h"
#include "documents/lists/ListSettings.h"
#include "documents/lists/NameList.h"
#include "layout/HeaderBox.h"
#include "layout/IOutput.h"
#include "layout/Rundung.h"
#include "productdata/TProgrammdatenListe.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <set>
#include <tuple>

namespace documents {

namespace {

constexpr int kPhraseAuszug = 1210;       // "Excerpt from substance list"
constexpr int kPhraseDatenbestand = 484;  // "Data area"
constexpr int kPhraseVersion = 1283;      // "Version"
constexpr int kPhraseUeberarbeitet = 720; // "Revision date"
constexpr int kPhraseFuer = 558;          // "for:"
constexpr int kPhraseErstausgabe = 718;   // "Date of first version"
constexpr int kPhraseGepflegt = 580;      // "maintained until"
constexpr int kPhraseGrund = 369;         // "Reason of change:"
constexpr int kPhraseS = 861;             // "S"
constexpr int kPhraseO = 402;             // "O"
constexpr int kPhraseR = 561;             // "R"
constexpr platform::Colorref kFarbeI = 0xB4FFFF; // RGB 255, 255, 180
constexpr platform::Colorref kFarbeF = 0xD4FFD4; // RGB 212, 255, 212

// A date of the names table; nothing for none or for a date on or before the zero day.
std::optional<std::chrono::year_month_day> tagVon(const std::optional<core::DateTime>& wert)
{
    using namespace std::chrono;
    constexpr local_days kNulltag{1899y / December / 30};
    if (!wert || *wert <= local_time<milliseconds>(kNulltag))
        return std::nullopt;
    const local_days tag = floor<days>(*wert);
    return year_month_day{sys_days{tag.time_since_epoch()}};
}

// The date as the list prints it, in the print locale's format.
std::string datum(layout::IOutput& out, const std::optional<core::DateTime>& wert)
{
    const auto tag = tagVon(wert);
    return tag ? out.MyDatenKonverter().DatumFormatieren(*tag) : std::string();
}

// The date as the export writes it.
std::string exportDatum(const std::optional<core::DateTime>& wert)
{
    const auto tag = tagVon(wert);
    return tag ? layout::CsvDatum(*tag) : std::string();
}

// A product's further names in one locale and data area: every entry after the first with
// the same product, locale and data area. Search links stay: each points elsewhere.
void weitereNamenEntfernen(std::vector<productdata::TSubstanzEintrag>& liste)
{
    std::set<std::tuple<std::string, std::string, std::string>> gesehen;
    std::erase_if(liste, [&](const productdata::TSubstanzEintrag& e) {
        return !e.IstSuchlink() && !gesehen.emplace(e.DatenbereichName, e.Kennung, e.Land).second;
    });
}

} // namespace

std::string FreigabeBuchstaben(const productdata::TSubstanzEintrag& e, std::string_view s,
                               std::string_view o, std::string_view r)
{
    std::string text;
    text += e.FreiSdb ? std::string(s) : "-";
    text += e.FreiBa ? std::string(o) : "-";
    text += e.FreiGk ? std::string(r) : "-";
    return text;
}

TSubstanzlisteOutput::TSubstanzlisteOutput(core::IniSettings* settings,
                                           const std::filesystem::path& lieferung)
    : TOutputInstructionsListe(settings), m_lieferung(lieferung)
{
    OptionenVorhanden = true;
    m_titel = phrase(kPhraseTitelSubstanzliste);
    FSortierung = core::readBool(settings, setting::DateOrderSL) ? TSortierung::sortLandBearbeitet
                                                                 : TSortierung::sortLandKennung;
    SetEingeschraenkt(false);
    MitLinks = core::readBool(settings, setting::WithLinksSL);
    FAenderungsgrundAusgeben = core::readBool(settings, setting::ChangeReasonSL);
    SetVerfuegbarkeitAusgeben(core::readBool(settings, setting::AvailabilitySL));
}

void TSubstanzlisteOutput::abfrageartSetzen()
{
    if (MyStammabfrageKundenModule == nullptr)
        return;
    switch (FSortierung) {
    case TSortierung::sortKennungLand:
        MyStammabfrageKundenModule->Abfrageart = productdata::TStammabfrageArt::aaListeKennung;
        break;
    case TSortierung::sortLandBearbeitet:
        MyStammabfrageKundenModule->Abfrageart = productdata::TStammabfrageArt::aaListeBearbeitet;
        break;
    case TSortierung::sortLandKennung:
        MyStammabfrageKundenModule->Abfrageart = productdata::TStammabfrageArt::aaListeLand;
        break;
    case TSortierung::sortLandUnnummer:
        break;
    }
}

void TSubstanzlisteOutput::SetSortierung(TSortierung value)
{
    if (FEingeschraenkt)
        return;
    FSortierung = value;
    abfrageartSetzen();
}

void TSubstanzlisteOutput::SetVerfuegbarkeitAusgeben(bool value)
{
    FVerfuegbarkeitAusgeben = value;
    SetOrientierung(value ? layout::TPrinterOrientation::poLandscape
                          : layout::TPrinterOrientation::poPortrait);
    CalcLayout();
}

void TSubstanzlisteOutput::SetAenderungsgrundAusgeben(bool value)
{
    FAenderungsgrundAusgeben = value;
    CalcLayout();
}

void TSubstanzlisteOutput::SetEingeschraenkt(bool value,
                                             productdata::TStammabfrageKundenModule* suche)
{
    if (value) {
        m_titel = phrase(kPhraseAuszug);
        m_eigeneAbfrage.reset();
        MyStammabfrageKundenModule = suche;
    } else {
        m_titel = phrase(kPhraseTitelSubstanzliste);
        if (!m_eigeneAbfrage) {
            m_eigeneAbfrage = std::make_unique<productdata::TStammabfrageKundenModule>(m_lieferung);
            MyStammabfrageKundenModule = m_eigeneAbfrage.get();
            FEingeschraenkt = false;
            abfrageartSetzen();
        }
        MyStammabfrageKundenModule = m_eigeneAbfrage.get();
    }
    FEingeschraenkt = value;
    CalcLayout();
}

int TSubstanzlisteOutput::mm() const
{
    const layout::IOutput* out = Ausgabe();
    return out ? layout::rundeGerade(out->RealPixelsPerMmY()) : 0;
}

bool TSubstanzlisteOutput::alleDatenbereiche() const
{
    return core::readBool(settings(), setting::AllDataAreas);
}

void TSubstanzlisteOutput::SetAusgabe(layout::IOutput* AAusgabe)
{
    TOutputInstructionsListe::SetAusgabe(AAusgabe);
    m_titel = phrase(FEingeschraenkt ? kPhraseAuszug : kPhraseTitelSubstanzliste);
    if (AAusgabe == nullptr)
        return;
    AAusgabe->SetOnHeader([this](layout::IOutput& s) { DoHeader(s); });
    AAusgabe->SetOnChapter(nullptr);
    AAusgabe->SetOnBody([this](layout::IOutput& s, core::TParagraph& par) { DoBody(s, par); });
    if (AAusgabe->Orientierung() != Orientierung())
        AAusgabe->SetOrientierung(Orientierung());
}

void TSubstanzlisteOutput::sammeln()
{
    m_fehler.clear();
    productdata::TStammabfrageKundenModule* abfrage = MyStammabfrageKundenModule;
    if (abfrage == nullptr)
        return;
    abfrage->ListeLeeren();
    if (auto status = abfrage->NeuBerechnen(); !status) {
        m_fehler = status.error();
        core::logEntry(core::TMessageId::msgError, m_fehler);
        return;
    }
    abfrage->ListeFuellen();
    if (!FEingeschraenkt && alleDatenbereiche()) {
        // Every further delivery of the customer is read through a query of its own; the
        // current delivery and the settings never change on the way.
        const core::ProgrammWerte& werte = core::programmWerte();
        const auto& bereiche = productdata::TProgrammdatenListe::AssertInstance();
        for (const std::string& name : bereiche.Lieferungsliste()) {
            if (name == werte.AktuelleLieferung)
                continue;
            const productdata::TTaviroDaten* bereich = bereiche.TaviroDaten(name);
            if (bereich == nullptr || bereich->Kunde != werte.AktuellerKunde)
                continue;
            productdata::TStammabfrageKundenModule andere(bereich->Pfad);
            andere.Abfrageart = abfrage->Abfrageart;
            if (auto status = andere.NeuBerechnen(); !status) {
                core::logEntry(core::TMessageId::msgWarning, name + ": " + status.error());
                continue;
            }
            andere.ListeFuellen();
            for (productdata::TSubstanzEintrag& e : andere.Ergebnisliste) {
                e.DatenbereichName = name;
                abfrage->Ergebnisliste.push_back(std::move(e));
            }
        }
    }
    abfrage->ListeSortieren();
    // The full list names each product once per locale, under its main name (the first of
    // its names); the restricted list shows the search's rows as they are.
    if (!FEingeschraenkt)
        weitereNamenEntfernen(abfrage->Ergebnisliste);
}

const productdata::TSubstanzEintrag* TSubstanzlisteOutput::eintrag() const
{
    if (MyStammabfrageKundenModule == nullptr ||
        EintragIndex >= MyStammabfrageKundenModule->Ergebnisliste.size())
        return nullptr;
    return &MyStammabfrageKundenModule->Ergebnisliste[EintragIndex];
}

void TSubstanzlisteOutput::EintragSuchen()
{
    if (MyStammabfrageKundenModule == nullptr || Sprachen.empty())
        return;
    const auto& liste = MyStammabfrageKundenModule->Ergebnisliste;
    while (EintragIndex < liste.size() && !SpracheGewaehlt(liste[EintragIndex].Land))
        ++EintragIndex;
}

void TSubstanzlisteOutput::DoInit(layout::IOutput& Sender)
{
    TOutputInstructionsListe::DoInit(Sender);
    layout::IOutput* out = Ausgabe();
    if (out == nullptr)
        return;
    if (m_pinselEngine != out) {
        m_pinselEngine = out;
        m_pinselI = out->AddBrush({platform::BrushStyle::Solid, kFarbeI});
        m_pinselF = out->AddBrush({platform::BrushStyle::Solid, kFarbeF});
    }
    if (out->Layout() == layout::TLayout::lyTesting && out->Paragraph() <= 0)
        sammeln();
}

void TSubstanzlisteOutput::DoHeader(layout::IOutput&)
{
    layout::IOutput* out = Ausgabe();
    if (out == nullptr)
        return;
    const layout::TabPositionen& tabs = out->Tabs();
    EintragIndex = static_cast<std::size_t>(std::max<core::TParagraph>(out->Paragraph(), 0));
    EintragSuchen();
    const productdata::TSubstanzEintrag* e = eintrag();
    altesLand = e ? e->Land : std::string("*");

    std::string titel;
    if (FEingeschraenkt) {
        titel = phrase(kPhraseAuszug);
        out->SetSection(altesLand);
    } else if (Seitenwechsel()) {
        titel = phrase(kPhraseTitelSubstanzliste) + " (" + altesLand + ")";
        out->SetSection("*");
    } else {
        titel = phrase(kPhraseTitelSubstanzliste);
        out->SetSection(altesLand);
    }
    const layout::HeaderBoxLines kasten{
        {phrase(kPhraseDruckdatum), out->MyDatenKonverter().DatumFormatieren(today())},
        {phrase(kPhraseSeite) + ":",
         core::phraseFill(phrase(kPhraseSeiteVon),
                          {std::to_string(out->ActivePage()), std::to_string(out->MaxPage())})}};
    // The box moves left as far as a language's long label needs; the title ends before it.
    const int links =
        layout::headerBoxLeft(*out, tabs.tab160, tabs.tabRechts, kasten, out->FontFeld());
    const int titelEnde =
        layout::printHeaderTitle(*out, tabs.tabLinks, links, titel, out->FontKapitel());
    layout::printHeaderBox(*out, links, tabs.tabRechts, kasten, out->FontFeld());
    out->SetVertical(std::max(out->Vertical(), titelEnde));
    out->VerticalSpace(mm());
    platform::DevRect linie{tabs.tabLinks, out->Vertical(), tabs.tabRechts, out->Vertical()};
    out->Linie(linie, layout::IOutput::BlattPen);
    out->VerticalSpace(2 * mm());

    if (out->ActivePage() == 1 && CsvDaten.empty()) {
        std::vector<std::string> titelzeile{phrase(kPhraseSprache) + ":",
                                            phrase(kPhraseDatenbestand) + ":"};
        if (identifierColumnShown()) {
            titelzeile.push_back(ListenKennungLang() + ":");
            if (alleDatenbereiche())
                titelzeile.push_back(ListenKennungLang() + " 2:");
        }
        for (const int nummer : {kPhraseName, kPhraseVersion})
            titelzeile.push_back(phrase(nummer) + ":");
        titelzeile.push_back("Status:");
        titelzeile.push_back(phrase(kPhraseUeberarbeitet) + ":");
        titelzeile.push_back(phrase(kPhraseFuer));
        titelzeile.push_back(phrase(kPhraseErstausgabe) + ":");
        titelzeile.push_back(phrase(kPhraseGepflegt) + ":");
        titelzeile.push_back(phrase(kPhraseGrund));
        CsvZeileHinzufuegen(exportLine(titelzeile, CsvTrenner));
    }
}

void TSubstanzlisteOutput::DoSection(layout::IOutput& Sender)
{
    layout::IOutput* out = Ausgabe();
    if (out == nullptr)
        return;
    EintragIndex = static_cast<std::size_t>(std::max<core::TParagraph>(out->Paragraph(), 0));
    EintragSuchen();
    const productdata::TSubstanzEintrag* e = eintrag();
    altesLand = e ? e->Land : std::string("*");
    if (out->Section() != "*" && !FEingeschraenkt)
        TOutputInstructionsListe::DoSection(Sender);
    blockzaehler = 0;
    out->SetUeberschriftSperre(out->GetUeberschriftSperre() + 1);
    const layout::TabPositionen& tabs = out->Tabs();
    const int fett = out->FontFeldFett();
    if (identifierColumnShown()) {
        out->TextLeft(tabs.tabLinks, ListenKennungLang() + ":", fett);
        NameTab = FVerfuegbarkeitAusgeben ? tabs.tab40 : tabs.tab50;
    } else {
        NameTab = tabs.tabLinks;
    }
    out->TextLeft(NameTab, phrase(kPhraseName) + ":", fett);
    if (FVerfuegbarkeitAusgeben) {
        NameRechtsTab = tabs.tab140;
        out->TextRight(tabs.tab160 - 9 * mm(), phrase(kPhraseVersion) + ":", fett);
        out->TextRight(tabs.tab170 - 3 * mm(), phrase(kPhraseUeberarbeitet) + ":", fett);
        out->TextLeft(tabs.tab170, phrase(kPhraseFuer), fett);
        out->TextRight(tabs.tabRechts, phrase(kPhraseGepflegt) + ":", fett);
    } else {
        NameRechtsTab = tabs.tab160;
        out->TextRight(tabs.tab170 - 3 * mm(), phrase(kPhraseVersion) + ":", fett);
        out->TextRight(tabs.tabRechts, phrase(kPhraseUeberarbeitet) + ":", fett);
    }
    out->VerticalSpace(out->FeldHeight());
    if (FAenderungsgrundAusgeben) {
        out->TextLeft(NameTab, phrase(kPhraseGrund), fett);
        out->VerticalSpace(out->FeldHeight());
    }
    out->SetUeberschriftSperre(out->GetUeberschriftSperre() - 1);
    out->SetSection({});
}

std::string TSubstanzlisteOutput::exportZeile(const productdata::TSubstanzEintrag& e) const
{
    const std::string version = e.Lieferstatus == "P" ? "(" + e.Version + ")" : e.Version;
    // Every line carries its own entry's locale, also on pages without a language heading.
    std::vector<std::string> felder{e.Land, e.DatenbereichName};
    if (identifierColumnShown()) {
        felder.push_back(e.Kennung);
        if (alleDatenbereiche())
            felder.push_back(e.ReferenzKennung);
    }
    felder.insert(felder.end(),
                  {e.Name, version, e.Lieferstatus, exportDatum(e.Bearbeitet),
                   FreigabeBuchstaben(e, phrase(kPhraseS), phrase(kPhraseO), phrase(kPhraseR)),
                   exportDatum(e.Erstellt), exportDatum(e.GueltigBis), e.Aenderungsgrund});
    return exportLine(felder, CsvTrenner);
}

void TSubstanzlisteOutput::DoBody(layout::IOutput&, core::TParagraph& Paragraph)
{
    layout::IOutput* out = Ausgabe();
    if (out == nullptr || Paragraph < 0) {
        Paragraph = core::kKeinParagraph;
        return;
    }
    EintragIndex = static_cast<std::size_t>(Paragraph);
    EintragSuchen();
    const productdata::TSubstanzEintrag* e = eintrag();
    if (e != nullptr && (MitLinks || !e->IstSuchlink())) {
        const layout::TabPositionen& tabs = out->Tabs();
        if (e->Lieferstatus == "I" || e->Lieferstatus == "F") {
            out->DrawRectangle(tabs.tabLinks, out->Vertical(), tabs.tabRechts,
                               out->Vertical() + out->InhaltHeight(), layout::IOutput::TranspPen,
                               e->Lieferstatus == "I" ? m_pinselI : m_pinselF);
        }
        int y0 = out->Vertical();
        int nameY = y0;
        int unten = y0;
        if (identifierColumnShown()) {
            out->TextLeft(tabs.tabLinks, e->Kennung, out->FontInhalt());
            y0 = out->Vertical();
            out->VerticalSpace(out->InhaltHeight());
            nameY = out->Breite(e->Kennung, out->FontInhalt()) < NameTab - tabs.tabLinks
                        ? y0
                        : out->Vertical();
            if (e->IstSuchlink())
                out->MultilineLeft(tabs.tabLinks, LocalFeldFont, tabs.tabLinks, LocalFeldFont,
                                   NameTab, "-> " + e->Link, 0);
            unten = out->Vertical();
        } else {
            out->TextLeft(tabs.tabLinks, std::string(), out->FontInhalt());
            y0 = nameY = unten = out->Vertical();
        }
        out->SetVertical(nameY);
        const std::string name = FSortierung == TSortierung::sortKennungLand || FEingeschraenkt
                                     ? e->Land + ": " + e->Name
                                     : e->Name;
        if (!out->MultilineLeft(NameTab, LocalInhaltFont, NameTab, LocalInhaltFont,
                                NameRechtsTab, name, 0))
            out->VerticalSpace(out->InhaltHeight());
        unten = std::max(unten, out->Vertical());
        out->SetVertical(nameY);
        const std::string freigaben =
            FreigabeBuchstaben(*e, phrase(kPhraseS), phrase(kPhraseO), phrase(kPhraseR));
        const std::string version = e->Lieferstatus == "P" ? "(" + e->Version + ")" : e->Version;
        const int inhalt = out->FontInhalt();
        if (FVerfuegbarkeitAusgeben) {
            out->TextRight(tabs.tab160 - 9 * mm(), version, inhalt);
            out->TextRight(tabs.tab170 - 3 * mm(), datum(*out, e->Bearbeitet), inhalt);
            out->TextLeft(tabs.tab170, freigaben, inhalt);
            out->TextRight(tabs.tabRechts, datum(*out, e->GueltigBis), inhalt);
        } else {
            out->TextRight(tabs.tab170 - 3 * mm(), version, inhalt);
            out->TextRight(tabs.tabRechts, datum(*out, e->Bearbeitet), inhalt);
        }
        out->SetVertical(unten);
        if (FAenderungsgrundAusgeben && !e->Aenderungsgrund.empty())
            out->MultilineLeft(NameTab, LocalFeldFont, NameTab, LocalFeldFont, NameRechtsTab,
                               e->Aenderungsgrund, 0);
        if (++blockzaehler >= kEntriesPerBlock) {
            blockzaehler = 0;
            out->SetSpace(out->FeldHeight());
        }
        if (e->DatenbereichName == core::programmWerte().AktuelleLieferung) {
            const std::string ziel = e->Link.empty() ? e->Kennung : e->Link;
            std::string kennzeichen;
            for (const bool flag : {e->FreiSdb, e->FreiBa})
                kennzeichen += core::JaNeinZeichen(flag);
            kennzeichen += "N";
            for (const bool flag : {e->FreiEtikett, e->FreiGk})
                kennzeichen += core::JaNeinZeichen(flag);
            out->SetLinkAction(listenLink(ziel, e->Land, kennzeichen));
            out->SetLinkHint(out->GetLinkAction().empty() ? std::string()
                                                          : ziel + " (" + e->Land + ")");
        }
        CsvZeileHinzufuegen(exportZeile(*e));
    }

    ++EintragIndex;
    EintragSuchen();
    const productdata::TSubstanzEintrag* naechster = eintrag();
    if (naechster == nullptr) {
        Paragraph = core::kKeinParagraph;
        return;
    }
    Paragraph = static_cast<core::TParagraph>(EintragIndex);
    if (!FEingeschraenkt && naechster->Land != altesLand) {
        if (Seitenwechsel())
            out->RequestNewPage();
        else
            out->SetSection(naechster->Land);
    }
}

} // namespace documents
