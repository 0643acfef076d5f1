#include "documents/lists/NameList.h"

#include "core/ILocaleRes.h"
#include "core/Logging.h"
#include "core/NumberNameOptions.h"
#include "core/PhraseFill.h"
#include "documents/lists/ListColumns.h"
#include "documents/lists/ListPhrases.h"
#include "layout/HeaderBox.h"
#include "layout/IOutput.h"
#include "layout/Rundung.h"
#include "platform/dataset/Filter.h"

namespace documents {

namespace {

constexpr std::string_view kLinkTrenner = "\xC2\xA7"; // "§"

} // namespace

std::string listenLink(std::string_view kennung, std::string_view locale,
                       std::string_view freigaben)
{
    for (const std::string_view teil : {kennung, locale, freigaben}) {
        if (teil.find(kLinkTrenner) != std::string_view::npos) {
            core::logEntry(core::TMessageId::msgWarning,
                           "No link for the list entry " + std::string(kennung) + " (" +
                               std::string(locale) + "): \"" + std::string(teil) +
                               "\" holds the link separator");
            return {};
        }
    }
    std::string link;
    for (const std::string_view teil : {kennung, locale, freigaben}) {
        link += kLinkTrenner;
        link += teil;
    }
    return link;
}

NameList::NameList(core::IniSettings* settings, const std::filesystem::path& lieferung,
                         int titelPhrase)
    : TOutputInstructionsListe(settings), m_titelPhrase(titelPhrase)
{
    OptionenVorhanden = true;
    SetOrientierung(layout::TPrinterOrientation::poLandscape);
    MyStammdatenKundenModule.TabellenSetzen(lieferung);
    m_titel = phrase(titelPhrase);
}

bool NameList::kennungSpalte()
{
    return identifierColumnShown();
}

int NameList::beschriftungTab(const layout::TabPositionen& tabs) const
{
    return tabs.tab170;
}

int NameList::mm() const
{
    const layout::IOutput* out = Ausgabe();
    return out ? layout::rundeGerade(out->RealPixelsPerMmY()) : 0;
}

void NameList::SetAusgabe(layout::IOutput* AAusgabe)
{
    TOutputInstructionsListe::SetAusgabe(AAusgabe);
    m_titel = phrase(m_titelPhrase);
    if (AAusgabe == nullptr)
        return;
    AAusgabe->SetOnHeader([this](layout::IOutput& s) { DoHeader(s); });
    AAusgabe->SetOnChapter(nullptr);
    AAusgabe->SetOnBody([this](layout::IOutput& s, core::TParagraph& par) { DoBody(s, par); });
    if (AAusgabe->Orientierung() != Orientierung())
        AAusgabe->SetOrientierung(Orientierung());
}

void NameList::DoInit(layout::IOutput& Sender)
{
    TOutputInstructionsListe::DoInit(Sender);
    layout::IOutput* out = Ausgabe();
    if (out == nullptr)
        return;
    m_fehler.clear();
    if (auto status = tabelleVorbereiten(); !status) {
        // The list then ends at once; the error is logged and kept for the caller.
        m_fehler = status.error();
        core::logEntry(core::TMessageId::msgError, m_fehler);
        return;
    }
    // The cursor goes to the page's first entry: past as many entries as were printed.
    platform::dataset::TableView& namen = MyStammdatenKundenModule.NamenTable();
    const core::TParagraph gedruckt = out->Paragraph() > 0 ? out->Paragraph() : 0;
    core::TParagraph uebergangen = 0;
    m_letzterEintrag.clear();
    for (namen.first(); !namen.eof(); namen.next()) {
        if (neuerEintrag() && uebergangen++ == gedruckt)
            break;
    }
}

bool NameList::neuerEintrag()
{
    if (MyStammdatenKundenModule.IstSuchlink())
        return false;
    std::string eintrag = namensFeld("Kennung") + '\n' + namensFeld("IsoLocale");
    if (eintrag == m_letzterEintrag)
        return false;
    m_letzterEintrag = std::move(eintrag);
    return true;
}

core::Status NameList::tabelleVorbereiten()
{
    if (auto status = MyStammdatenKundenModule.TabellenAktivieren(true); !status)
        return status;
    platform::dataset::TableView& namen = MyStammdatenKundenModule.NamenTable();
    if (auto status = namen.setIndexFieldNames(namensIndex()); !status)
        return status;
    const std::vector<std::string> locales = SprachenListe();
    if (locales.empty()) {
        namen.clearFilter();
        return {};
    }
    std::string filter;
    for (const std::string& locale : locales)
        filter += (filter.empty() ? "" : " or ") + std::string("IsoLocale = ") +
                  platform::dataset::quoteFilterValue(locale);
    return namen.setFilter(filter);
}

std::string NameList::namensFeld(std::string_view feld) const
{
    auto& modul = const_cast<productdata::TStammdatenKundenModule&>(MyStammdatenKundenModule);
    platform::dataset::TableView& namen = modul.NamenTable();
    if (!modul.Aktiv() || namen.eof() || namen.isEmpty())
        return {};
    return fieldText(namen.table(), namen.current(), feld);
}

void NameList::stammWaehlen()
{
    m_hatStamm = false;
    auto zeilen = MyStammdatenKundenModule.ZeilenZumSchluessel(
        productdata::TStammdatenKundenModule::Tabelle::Stamm, {Basis, IsoLocale});
    if (zeilen && !zeilen->empty()) {
        m_hatStamm = true;
        m_stammZeile = zeilen->front();
    }
}

std::string NameList::stammFeld(std::string_view feld) const
{
    if (!m_hatStamm)
        return {};
    const platform::dataset::Table& stamm =
        MyStammdatenKundenModule.table(productdata::TStammdatenKundenModule::Tabelle::Stamm);
    return fieldText(stamm, stamm.rows()[m_stammZeile].values, feld);
}

double NameList::stammZahl(std::string_view feld, double ersatz) const
{
    if (!m_hatStamm)
        return ersatz;
    const platform::dataset::Table& stamm =
        MyStammdatenKundenModule.table(productdata::TStammdatenKundenModule::Tabelle::Stamm);
    const auto index = stamm.findField(feld);
    if (!index)
        return ersatz;
    const auto& wert = stamm.rows()[m_stammZeile].values.at(*index);
    if (platform::dataset::isNull(wert))
        return ersatz;
    const auto zahl = platform::dataset::toFloat(wert);
    return zahl ? *zahl : ersatz;
}

std::string NameList::stammFeldVon(std::string_view kennung, std::string_view feld)
{
    using Tabelle = productdata::TStammdatenKundenModule::Tabelle;
    auto zeilen = MyStammdatenKundenModule.ZeilenZumSchluessel(
        Tabelle::Stamm, {std::string(kennung), IsoLocale});
    if (!zeilen || zeilen->empty())
        return {};
    const platform::dataset::Table& stamm = MyStammdatenKundenModule.table(Tabelle::Stamm);
    return fieldText(stamm, stamm.rows()[zeilen->front()].values, feld);
}

int NameList::umbrochen(layout::IOutput& out, int links, int rechts, std::string_view text,
                        int font)
{
    if (rechts < out.Tabs().tabRechts)
        rechts -= layout::rundeGerade(2 * out.RealPixelsPerMmX());
    if (!text.empty())
        out.MultilineLeft(links, font, links, font, rechts, text, 0);
    return out.Vertical();
}

void NameList::DoHeader(layout::IOutput&)
{
    layout::IOutput* out = Ausgabe();
    if (out == nullptr)
        return;
    const layout::TabPositionen& tabs = out->Tabs();
    altesLand = namensFeld("IsoLocale");
    const std::string titel = phrase(m_titelPhrase);
    const layout::HeaderBoxLines kasten{
        {phrase(kPhraseDruckdatum), out->MyDatenKonverter().DatumFormatieren(today())},
        {phrase(kPhraseSeite) + (seiteMitDoppelpunkt() ? ":" : ""),
         core::phraseFill(phrase(kPhraseSeiteVon),
                          {std::to_string(out->ActivePage()), std::to_string(out->MaxPage())})}};
    // The box moves left as far as a language's long label needs; the title ends before it.
    const int links =
        layout::headerBoxLeft(*out, beschriftungTab(tabs), tabs.tabRechts, kasten, out->FontFeld());
    int titelEnde = 0;
    if (Seitenwechsel()) {
        titelEnde = layout::printHeaderTitle(*out, tabs.tabLinks, links,
                                             titel + " (" + altesLand + ")", out->FontKapitel());
        out->SetSection("*");
    } else {
        titelEnde = layout::printHeaderTitle(*out, tabs.tabLinks, links, titel, out->FontKapitel());
        out->SetSection(altesLand);
    }
    layout::printHeaderBox(*out, links, tabs.tabRechts, kasten, out->FontFeld());
    out->SetVertical(std::max(out->Vertical(), titelEnde));
    out->VerticalSpace(mm());
    platform::DevRect linie{tabs.tabLinks, out->Vertical(), tabs.tabRechts, out->Vertical()};
    out->Linie(linie, layout::IOutput::BlattPen);
    out->VerticalSpace(2 * mm());

    if (out->ActivePage() == 1 && CsvDaten.empty()) {
        std::vector<std::string> titelzeile{phrase(kPhraseSprache)};
        if (kennungSpalte())
            titelzeile.push_back(kennungTitel());
        titelzeile.push_back(phrase(kPhraseName));
        for (std::string& t : exportTitel())
            titelzeile.push_back(std::move(t));
        CsvZeileHinzufuegen(exportLine(titelzeile, CsvTrenner));
    }
}

void NameList::DoSection(layout::IOutput& Sender)
{
    layout::IOutput* out = Ausgabe();
    if (out == nullptr)
        return;
    altesLand = namensFeld("IsoLocale");
    if (out->Section() != "*")
        TOutputInstructionsListe::DoSection(Sender);
    out->SetUeberschriftSperre(out->GetUeberschriftSperre() + 1);
    const layout::TabPositionen& tabs = out->Tabs();
    if (kennungSpalte()) {
        out->TextLeft(tabs.tabLinks, kennungTitel(), out->FontFeldFett());
        NameTab = tabs.tab40;
    } else {
        NameTab = tabs.tabLinks;
    }
    out->TextLeft(NameTab, phrase(kPhraseName), out->FontFeldFett());
    spaltenkoepfe(*out);
    out->SetUeberschriftSperre(out->GetUeberschriftSperre() - 1);
    out->SetSection({});
}

std::string NameList::exportZeile(const std::vector<std::string>& felder) const
{
    // Every line carries its own row's locale, also on pages without a language heading.
    std::vector<std::string> zeile{IsoLocale};
    if (kennungSpalte())
        zeile.push_back(Kennung);
    zeile.push_back(Name);
    zeile.insert(zeile.end(), felder.begin(), felder.end());
    return exportLine(zeile, CsvTrenner);
}

void NameList::DoBody(layout::IOutput&, core::TParagraph& Paragraph)
{
    layout::IOutput* out = Ausgabe();
    if (out == nullptr || Paragraph < 0 || !m_fehler.empty() || !MyStammdatenKundenModule.Aktiv() ||
        MyStammdatenKundenModule.NamenTable().eof() ||
        MyStammdatenKundenModule.NamenTable().isEmpty()) {
        Paragraph = core::kKeinParagraph;
        return;
    }
    Kennung = namensFeld("Kennung");
    Name = namensFeld("Name");
    IsoLocale = namensFeld("IsoLocale");
    Basis = MyStammdatenKundenModule.BasisDatensatz();
    stammWaehlen();
    EintragLandSetzen(IsoLocale);
    const layout::TabPositionen& tabs = out->Tabs();
    out->TextLeft(tabs.tabLinks, kennungSpalte() ? Kennung : std::string(), out->FontInhalt());
    const int y0 = out->Vertical();
    for (const std::vector<std::string>& felder : eintragDrucken(*out, y0))
        CsvZeileHinzufuegen(exportZeile(felder));
    const std::string ziel = linkKennung();
    out->SetLinkAction(listenLink(ziel, IsoLocale, MyStammdatenKundenModule.Freigaben()));
    out->SetLinkHint(out->GetLinkAction().empty() ? std::string() : ziel + " (" + IsoLocale + ")");

    platform::dataset::TableView& namen = MyStammdatenKundenModule.NamenTable();

    do
        namen.next();
    while (!namen.eof() && !neuerEintrag());
    if (namen.eof()) {
        Paragraph = core::kKeinParagraph;
        return;
    }
    const std::string naechstesLand = namensFeld("IsoLocale");
    if (naechstesLand != altesLand) {
        if (Seitenwechsel())
            out->RequestNewPage();
        else
            out->SetSection(naechstesLand);
    }
    ++Paragraph;
}

} // namespace documents
