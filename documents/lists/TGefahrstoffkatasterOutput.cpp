#include "documents/lists/TGefahrstoffkatasterOutput.h"

#include "core/CaseInsensitive.h"
#include "core/ILocaleRes.h"
#include "core/Logging.h"
#include "core/NumberNameOptions.h"
#include "core/PhraseFill.h"
#include "documents/lists/Kommatext.h"
#include "documents/lists/ListColumns.h"
#include "documents/lists/ListPhrases.h"
#include "documents/lists/MengeFormatieren.h"
#include "layout/HeaderBox.h"
#include "layout/IOutput.h"
#include "layout/Rundung.h"
#include "productdata/StockAmounts.h"

#include <algorithm>

namespace documents {

namespace {

constexpr int kPhrasePlatz = 757;       // "place"
constexpr int kPhraseBestand = 445;     // "stock"
constexpr int kPhraseDurchschnitt = 501; // "Average"
constexpr int kPhraseMaximum = 775;     // "maximum"
constexpr int kPhrasePictograms = 825;  // "GHS pictograms"
// What the list doubts about a stock row it lists, with the row's product and place.
constexpr int kPhraseBezweifelt = 1002;    // "product %s, place %s: %s; the row is listed as ..."
constexpr int kPhraseNichtGehalten = 1332; // "product %s, place %s: the delivery holds no such ..."
// The doubts the viewer's note names at most; a line "…" stands for the others, which the log
// names.
constexpr std::size_t kHinweisZeilen = 20;
// The locale of the record that holds the German water hazard class.
constexpr std::string_view kWgkLocale = "de-DE";

constexpr std::string_view kNachProdukt = "Kennung;GroesseEinheit";
constexpr std::string_view kNachPlatz = "Platz;Kennung;GroesseEinheit";

} // namespace

TGefahrstoffkatasterOutput::TGefahrstoffkatasterOutput(core::IniSettings* settings,
                                                       const std::filesystem::path& lieferung,
                                                       const std::filesystem::path& lokal)
    : TOutputInstructionsListe(settings), m_lieferung(lieferung)
{
    OptionenVorhanden = true;
    SetOrientierung(layout::TPrinterOrientation::poLandscape);
    m_titel = ListenPhrase(kPhraseTitelGefahrstoffkataster);
    MyStammdatenKundenModule.TabellenSetzen(lieferung);
    MyPlaetzeModule.TabellenSetzen(lokal);
    auto index = productdata::TKennzeichnungen::Einlesen(lieferung);
    if (index)
        MyStammKennzeichnungen = std::move(*index);
    else
        core::logEntry(core::TMessageId::msgError, index.error());
    if (auto plaetze = MyPlaetzeModule.PlatzTabelle())
        m_plaetze = productdata::placeNames((*plaetze)->table());
    else
        core::logEntry(core::TMessageId::msgError,
                       plaetze.error() + "; the places of the stock are not checked");
}

void TGefahrstoffkatasterOutput::fehler(const std::string& text)
{
    m_fehler = text;
    core::logEntry(core::TMessageId::msgError, text);
}

std::string TGefahrstoffkatasterOutput::listenLocale() const
{
    const core::ILocaleRes* katalog = ListenKatalog();
    return katalog != nullptr ? katalog->GetLocale() : std::string();
}

int TGefahrstoffkatasterOutput::mm() const
{
    const layout::IOutput* out = Ausgabe();
    return out ? layout::rundeGerade(out->RealPixelsPerMmY()) : 0;
}

int TGefahrstoffkatasterOutput::mmX() const
{
    const layout::IOutput* out = Ausgabe();
    return out ? layout::rundeGerade(out->RealPixelsPerMmX()) : 0;
}

std::string TGefahrstoffkatasterOutput::Plaetze() const
{
    return KommatextSchreiben(Platzliste);
}

void TGefahrstoffkatasterOutput::SetPlaetze(std::string_view kommatext)
{
    Platzliste.clear();
    for (std::string& platz : KommatextLesen(kommatext)) {
        if (!platzGewaehlt(platz))
            Platzliste.push_back(std::move(platz));
    }
    std::ranges::sort(Platzliste, [](const std::string& a, const std::string& b) {
        return core::foldCase(a) < core::foldCase(b);
    });
    m_eintrag.reset();
    CalcLayout();
}

bool TGefahrstoffkatasterOutput::platzGewaehlt(std::string_view platz) const
{
    return std::ranges::any_of(Platzliste, [&](const std::string& gewaehlt) {
        return core::equalsIgnoringCase(gewaehlt, platz);
    });
}

void TGefahrstoffkatasterOutput::SetSortierungNummer(bool value)
{
    if (value == FSortierungNummer)
        return;
    FSortierungNummer = value;
    m_eintrag.reset();
    CalcLayout();
}

void TGefahrstoffkatasterOutput::SetAusgabe(layout::IOutput* AAusgabe)
{
    TOutputInstructionsListe::SetAusgabe(AAusgabe);
    m_titel = ListenPhrase(kPhraseTitelGefahrstoffkataster);
    if (AAusgabe == nullptr)
        return;
    AAusgabe->SetOnHeader([this](layout::IOutput& s) { DoHeader(s); });
    AAusgabe->SetOnChapter(nullptr);
    AAusgabe->SetOnSection(nullptr);
    AAusgabe->SetOnBody([this](layout::IOutput& s, core::TParagraph& par) { DoBody(s, par); });
    if (AAusgabe->Orientierung() != Orientierung())
        AAusgabe->SetOrientierung(Orientierung());
}

std::string TGefahrstoffkatasterOutput::bestandFeld(std::string_view feld) const
{
    if (m_bestand == nullptr || m_bestand->eof() || m_bestand->isEmpty())
        return {};
    return fieldText(m_bestand->table(), m_bestand->current(), feld);
}

productdata::StockRowReading TGefahrstoffkatasterOutput::bestandLesen() const
{
    const platform::dataset::Table& table = m_bestand->table();
    if (!m_twins || !m_twins->isFor(table))
        m_twins.emplace(table);
    return productdata::readStockRow(table, m_bestand->current(),
                                     m_plaetze ? &*m_plaetze : nullptr, &*m_twins);
}

bool TGefahrstoffkatasterOutput::ausgelassen()
{
    if (m_bestand == nullptr || m_bestand->eof() || m_bestand->isEmpty())
        return false;
    const productdata::StockRowReading zeile = bestandLesen();
    if (zeile.listed())
        return false;
    // Named once per row, whichever pass of the layout meets it first.
    if (m_benannt.insert(m_bestand->rowPosition()).second)
        core::logEntry(core::TMessageId::msgError,
                       std::string(productdata::kStockFile) + ": product " +
                           bestandFeld("Kennung") + ", place " + bestandFeld("Platz") + ": " +
                           zeile.refusal + "; the row is left out of the register and its totals");
    return true;
}

void TGefahrstoffkatasterOutput::nichtGehaltenNennen(const std::string& kennung,
                                                     const std::string& platz)
{
    zweifelMelden(m_nichtGehalten, core::screenMessage(kPhraseNichtGehalten, {kennung, platz}));
}

void TGefahrstoffkatasterOutput::zweifelNennen(const std::string& kennung, const std::string& platz,
                                               const productdata::StockRowReading& zeile)
{
    if (zeile.doubts.empty())
        return;
    zweifelMelden(m_bezweifelt,
                  core::screenMessage(kPhraseBezweifelt, {kennung, platz, zeile.note()}));
}

void TGefahrstoffkatasterOutput::zweifelMelden(std::set<std::size_t>& benannt,
                                               const std::string& grund)
{
    const std::string text = std::string(productdata::kStockFile) + ": " + grund;
    // Logged once per row, whichever pass of the layout meets it first.
    if (benannt.insert(m_bestand->rowPosition()).second)
        core::logEntry(core::TMessageId::msgError, text);
    // The viewer's note names it once a layout: an entry read again on a later page adds nothing.
    // Once the note ends in "…" it takes no more, and the set stays as small as the note.
    layout::IOutput* out = Ausgabe();
    if (out == nullptr || m_hinweise.size() > kHinweisZeilen || !m_hinweise.insert(text).second)
        return;
    std::string hinweis = out->GetHint();
    hinweis += (hinweis.empty() ? "" : "\n") +
               (m_hinweise.size() > kHinweisZeilen ? std::string("\u2026") : text);
    out->SetHint(std::move(hinweis));
}

std::string TGefahrstoffkatasterOutput::wgkText(const std::string& daten)
{
    const platform::dataset::Table& stamm =
        MyStammdatenKundenModule.table(productdata::TStammdatenKundenModule::Tabelle::Stamm);
    const auto text = [&](std::size_t zeile) {
        const platform::dataset::RowValues& werte = stamm.rows()[zeile].values;
        std::string wgk = fieldText(stamm, werte, "DeWgk");
        if (const std::string katalog = fieldText(stamm, werte, "DeWgkKatalognummer");
            !wgk.empty() && !katalog.empty())
            wgk += " (" + katalog + ")";
        return wgk;
    };
    if (m_stammZeile) {
        if (std::string wgk = text(*m_stammZeile); !wgk.empty())
            return wgk;
    }
    // The water hazard class is a German classification, which the product's German record
    // holds whatever language the list is printed in.
    auto deutsch = MyStammdatenKundenModule.ZeilenZumSchluessel(
        productdata::TStammdatenKundenModule::Tabelle::Stamm, {daten, std::string(kWgkLocale)});
    return deutsch && !deutsch->empty() ? text(deutsch->front()) : std::string();
}

std::string TGefahrstoffkatasterOutput::stammFeld(std::string_view feld) const
{
    if (!m_stammZeile)
        return {};
    const platform::dataset::Table& stamm =
        MyStammdatenKundenModule.table(productdata::TStammdatenKundenModule::Tabelle::Stamm);
    return fieldText(stamm, stamm.rows()[*m_stammZeile].values, feld);
}

const productdata::TKurzdatenProdukt*
TGefahrstoffkatasterOutput::produktEintrag(std::string_view kennung) const
{
    return MyStammKennzeichnungen ? MyStammKennzeichnungen->EintragFinden(kennung) : nullptr;
}

bool TGefahrstoffkatasterOutput::nichtInDerLieferung(std::string_view kennung) const
{
    // Without an index nothing can be said about the product: the index's own error is named.
    return MyStammKennzeichnungen && MyStammKennzeichnungen->EintragFinden(kennung) == nullptr;
}

void TGefahrstoffkatasterOutput::BestandBewegen(int anzahl)
{
    if (m_bestand == nullptr)
        return;
    // In one step: each page starts by moving from the first row to its own.
    m_bestand->moveBy(anzahl);
    m_stammZeile.reset();
    if (m_bestand->eof() || m_bestand->isEmpty() || !MyStammdatenKundenModule.Aktiv())
        return;
    // An article that shows another product's data under its own id ("=NC-1001") takes that
    // product's master record, as its sheets read it. A product without names in the list's
    // language takes the record of the first locale it has names and a record in, so that its
    // name, classification and WGK come from one locale. Key lookups: the product id and
    // locale go into no filter text.
    using Tabelle = productdata::TStammdatenKundenModule::Tabelle;
    const std::string kennung = bestandFeld("Kennung");
    const productdata::TKurzdatenProdukt* produkt = produktEintrag(kennung);
    const std::string daten = produkt != nullptr ? produkt->KennungDaten : kennung;
    const auto zeileIn = [&](const std::string& locale) {
        auto zeilen = MyStammdatenKundenModule.ZeilenZumSchluessel(Tabelle::Stamm, {daten, locale});
        if (zeilen && !zeilen->empty())
            m_stammZeile = zeilen->front();
        return m_stammZeile.has_value();
    };
    if (produkt == nullptr || produkt->EintragFinden(listenLocale()) != nullptr) {
        if (zeileIn(listenLocale()))
            return;
    } else {
        for (const auto& eintrag : produkt->LandDict) {
            if (zeileIn(eintrag.first))
                return;
        }
    }
    auto zeilen = MyStammdatenKundenModule.ZeilenZumSchluessel(Tabelle::Stamm, {daten});
    if (zeilen && !zeilen->empty())
        m_stammZeile = zeilen->front();
}

void TGefahrstoffkatasterOutput::zeileAnsteuern(std::size_t zeile)
{
    m_bestand->first();
    m_bestand->moveBy(static_cast<std::ptrdiff_t>(zeile));
}

const TGefahrstoffkatasterOutput::EntryRows&
TGefahrstoffkatasterOutput::eintragLesen(const std::string& kennung, bool fremd)
{
    const std::size_t anfang = m_bestand->recordNumber();
    const std::uint64_t stand = m_bestand->table().version();
    if (m_eintrag && m_eintrag->view == m_bestand && m_eintrag->first == anfang &&
        m_eintrag->tableVersion == stand && m_eintrag->byProduct == FSortierungNummer)
        return *m_eintrag;
    EntryRows eintrag;
    eintrag.view = m_bestand;
    eintrag.first = anfang;
    eintrag.tableVersion = stand;
    eintrag.byProduct = FSortierungNummer;
    const std::string einheit = bestandFeld("GroesseEinheit");
    while (!m_bestand->eof() && bestandFeld("Kennung") == kennung &&
           bestandFeld("GroesseEinheit") == einheit) {
        const std::string platz = bestandFeld("Platz");
        if ((Platzliste.empty() || platzGewaehlt(platz)) && !ausgelassen()) {
            if (fremd)
                nichtGehaltenNennen(kennung, platz);
            const productdata::StockRowReading zeile = bestandLesen();
            zweifelNennen(kennung, platz, zeile);
            const productdata::StockAmounts& menge = zeile.amounts;
            const double groesse = *menge.size;
            const double durchschnitt = menge.average.value_or(0);
            const double maximal = menge.maximum.value_or(0);
            eintrag.listed.push_back(m_bestand->recordNumber());
            eintrag.averageTotal += durchschnitt * groesse;
            eintrag.maximumTotal += maximal * groesse;
        }
        m_bestand->moveBy(1);
        // A grouping by place keeps each place's rows of the product apart.
        if (!FSortierungNummer && !m_bestand->eof() && bestandFeld("Platz") != platz)
            break;
    }
    eintrag.end = m_bestand->eof() ? m_bestand->recordCount() : m_bestand->recordNumber();
    m_eintrag = std::move(eintrag);
    return *m_eintrag;
}

void TGefahrstoffkatasterOutput::DoInit(layout::IOutput& Sender)
{
    TOutputInstructionsListe::DoInit(Sender);
    layout::IOutput* out = Ausgabe();
    if (out == nullptr)
        return;
    m_fehler.clear();
    m_bestand = nullptr;
    // A layout pass starts on page 1 at paragraph 0: its note names the doubts anew, and the
    // entry last read is read again, so that its rows are met in this layout.
    if (out->Paragraph() == 0 && out->ActivePage() == 1 &&
        out->Layout() == layout::TLayout::lyTesting) {
        m_hinweise.clear();
        out->SetHint({});
        m_eintrag.reset();
    }
    if (auto status = MyStammdatenKundenModule.TabellenAktivieren(true); !status) {
        fehler(status.error());
        return;
    }
    auto bestand = MyPlaetzeModule.BestandTabelle();
    if (!bestand) {
        fehler(bestand.error());
        return;
    }
    m_bestand = *bestand;
    if (auto status =
            m_bestand->setIndexFieldNames(FSortierungNummer ? kNachProdukt : kNachPlatz);
        !status) {
        fehler(status.error());
        m_bestand = nullptr;
        return;
    }
    m_bestand->first();
    BestandBewegen(static_cast<int>(std::max<core::TParagraph>(out->Paragraph(), 1) - 1));
}

void TGefahrstoffkatasterOutput::DoHeader(layout::IOutput&)
{
    layout::IOutput* out = Ausgabe();
    if (out == nullptr)
        return;
    const layout::TabPositionen& tabs = out->Tabs();
    const int oben = out->Vertical();
    std::string seiten = ListenPhrase(kPhraseSeiteVon);
    for (const int zahl : {out->ActivePage(), out->MaxPage()}) {
        const auto pos = seiten.find("%d");
        if (pos != std::string::npos)
            seiten.replace(pos, 2, std::to_string(zahl));
    }
    const layout::HeaderBoxLines kasten{
        {ListenPhrase(kPhraseDruckdatum), out->MyDatenKonverter().DatumFormatieren(today())},
        {ListenPhrase(kPhraseSeite) + ":", seiten}};
    // The box moves left as far as a language's long label needs; title and places end
    // before it.
    const int links =
        layout::headerBoxLeft(*out, tabs.tab170, tabs.tabRechts, kasten, out->FontFeld());
    const int titelEnde = layout::printHeaderTitle(*out, tabs.tabLinks, links,
                                                   ListenPhrase(kPhraseTitelGefahrstoffkataster), out->FontKapitel());
    out->VerticalSpace(out->KapitelHeight());
    out->SetVertical(std::max(out->Vertical(), titelEnde));
    if (!Platzliste.empty()) {
        std::string plaetze;
        for (const std::string& platz : Platzliste)
            plaetze += (plaetze.empty() ? "" : ", ") + platz;
        out->MultilineLeft(tabs.tabLinks, out->FontInhaltFett(), tabs.tabLinks,
                           out->FontInhaltFett(), links - 2 * mmX(), plaetze, 0);
    }
    const int listenEnde = out->Vertical();
    out->SetVertical(oben);
    layout::printHeaderBox(*out, links, tabs.tabRechts, kasten, out->FontFeld());
    out->SetVertical(std::max(out->Vertical(), listenEnde));
    out->VerticalSpace(mm());
    platform::DevRect linie{tabs.tabLinks, out->Vertical(), tabs.tabRechts, out->Vertical()};
    out->Linie(linie, layout::IOutput::BlattPen);
    out->VerticalSpace(2 * mm());

    const int fett = out->FontFeldFett();
    if (identifierColumnShown()) {
        out->TextLeft(tabs.tabLinks, ListenKennungLang(), fett);
        NameTab = tabs.tab40;
    } else {
        NameTab = tabs.tabLinks;
    }
    out->TextLeft(NameTab, ListenPhrase(kPhraseName), fett);
    out->TextLeft(tabs.tab70, ListenPhrase(kPhrasePlatz), fett);
    const std::string bestand = ListenPhrase(kPhraseBestand) + " ";
    out->TextRight(tabs.tab100, bestand + ListenPhrase(kPhraseDurchschnitt), fett);
    out->TextRight(tabs.tab120, bestand + ListenPhrase(kPhraseMaximum), fett);
    // The two hazard columns: the GHS pictograms and the hazard statements (H and EUH).
    out->TextLeft(tabs.tab130, ListenPhrase(kPhrasePictograms), fett);
    out->TextLeft(tabs.tab150, ListenPhrase(kPhraseHSaetze), fett);
    if (FWgk)
        out->TextLeft(tabs.tab180, ListenPhrase(kPhraseWgk), fett);
    out->VerticalSpace(mm() + out->FeldHeight());

    if (out->ActivePage() == 1 && CsvDaten.empty()) {
        std::vector<std::string> titel{ListenPhrase(layout::kPhraseSprache)};
        if (identifierColumnShown())
            titel.push_back(ListenKennungLang());
        titel.push_back(ListenPhrase(kPhraseName));
        titel.push_back(ListenPhrase(kPhrasePlatz));
        titel.push_back(bestand + ListenPhrase(kPhraseDurchschnitt));
        titel.push_back(bestand + ListenPhrase(kPhraseMaximum));
        titel.push_back(ListenPhrase(kPhrasePictograms));
        titel.push_back(ListenPhrase(kPhraseHSaetze));
        if (FWgk)
            titel.push_back(ListenPhrase(kPhraseWgk));
        CsvZeileHinzufuegen(exportZeile(titel));
    }
}

std::string TGefahrstoffkatasterOutput::exportZeile(const std::vector<std::string>& felder) const
{
    return exportLine(felder, CsvTrenner);
}

void TGefahrstoffkatasterOutput::DoBody(layout::IOutput&, core::TParagraph& Paragraph)
{
    layout::IOutput* out = Ausgabe();
    if (out == nullptr || m_bestand == nullptr || Paragraph < 0 || m_bestand->eof() ||
        m_bestand->isEmpty()) {
        Paragraph = core::kKeinParagraph;
        return;
    }
    const auto weiter = [&] {
        Paragraph = m_bestand->eof() ? core::kKeinParagraph
                                     : static_cast<core::TParagraph>(m_bestand->recordNumber() + 1);
    };
    const std::string kennung = bestandFeld("Kennung");
    if (kennung.empty() || (!Platzliste.empty() && !platzGewaehlt(bestandFeld("Platz"))) ||
        ausgelassen()) {
        BestandBewegen(1);
        weiter();
        return;
    }

    const layout::TabPositionen& tabs = out->Tabs();
    const productdata::TKurzdatenProdukt* produkt = produktEintrag(kennung);
    const std::string locale = listenLocale();
    const productdata::TKurzdatenLand* land = nullptr;
    if (produkt != nullptr) {
        land = produkt->EintragFinden(locale);
        if (land == nullptr)
            land = produkt->EintragFinden(stammFeld("IsoLocale"));
    }
    // A product the delivery does not hold has no data to show: its row says so in the name's
    // place, and each of its places is named.
    const bool fremd = nichtInDerLieferung(kennung);
    std::string name = fremd ? ListenPhrase(productdata::kPhraseProductNotHeld) : std::string();
    if (land != nullptr) {
        name = land->Name(locale);
        if (name.empty() && !land->Namen.empty()) {
            const std::string& erster = land->Namen.front();
            const auto gleich = erster.find('=');
            name = gleich == std::string::npos ? erster : erster.substr(gleich + 1);
        }
    }

    const int y0 = out->Vertical();
    out->TextLeft(tabs.tabLinks, identifierColumnShown() ? kennung : std::string(), out->FontInhalt());
    // The name wraps before the place column, whose lines start under its first line.
    out->MultilineLeft(NameTab, out->FontInhalt(), NameTab, out->FontInhalt(),
                       tabs.tab70 - 2 * mmX(), name, 0);
    int unten = out->Vertical();
    out->SetVertical(y0);
    const std::string wgk = wgkText(produkt != nullptr ? produkt->KennungDaten : kennung);
    if (FWgk)
        out->TextLeft(tabs.tab180, wgk, out->FontInhalt());
    out->VerticalSpace(out->InhaltHeight());
    out->SetVertical(std::max(out->Vertical(), unten));
    // The product's pictogram codes and hazard statement codes from the short marking index,
    // each wrapped in its column from the entry's first line.
    const std::string pictograms = land != nullptr ? land->Symbole : std::string();
    const std::string statements = land != nullptr ? land->HSaetze : std::string();
    const auto hazardColumn = [&](int links, int rechts, const std::string& text) {
        if (text.empty())
            return;
        out->SetVertical(y0);
        out->MultilineLeft(links, out->FontFeld(), links, out->FontFeld(), rechts - 2 * mmX(), text,
                           0);
        unten = std::max(unten, out->Vertical());
    };
    hazardColumn(tabs.tab130, tabs.tab150, pictograms);
    hazardColumn(tabs.tab150, FWgk ? tabs.tab180 : tabs.tabRechts, statements);

    out->SetVertical(y0 + out->InhaltHeight());
    const char trenner = out->MyDatenKonverter().Dezimaltrenner();
    const std::string unit = stockUnit(bestandFeld("GroesseEinheit"));
    const EntryRows& eintrag = eintragLesen(kennung, fremd);
    // The entry's first run in the layout pass collects its export lines: it runs each line.
    // Any other run draws only the lines in the band the page shows and passes over the rest,
    // so that an entry running over many pages costs each page only its own lines.
    const layout::IOutput::ShownBand band = out->shownBand();
    const bool jedeZeile = out->Layout() == layout::TLayout::lyTesting && !band.goesOn();
    const int zeilenHoehe = out->FeldHeight();
    const std::size_t anzahl = eintrag.listed.size();
    std::size_t zeilenNummer = 0;
    if (!jedeZeile && zeilenHoehe > 0 && band.top > out->Vertical()) {
        const std::size_t darueber =
            static_cast<std::size_t>((band.top - out->Vertical() + zeilenHoehe - 1) / zeilenHoehe);
        zeilenNummer = std::min(anzahl, darueber);
        out->VerticalSpace(static_cast<int>(zeilenNummer) * zeilenHoehe);
    }
    for (; zeilenNummer < anzahl; ++zeilenNummer) {
        if (!jedeZeile && out->Vertical() >= out->shownBand().bottom)
            break;
        zeileAnsteuern(eintrag.listed[zeilenNummer]);
        const std::string platz = bestandFeld("Platz");
        const productdata::StockAmounts menge = bestandLesen().amounts;
        const double groesse = *menge.size;
        const std::string mittel = stockText(menge.average.value_or(0), groesse, unit, trenner);
        const std::string hoechst = stockText(menge.maximum.value_or(0), groesse, unit, trenner);
        out->TextLeft(tabs.tab70, platz, out->FontFeld());
        out->TextRight(tabs.tab100, mittel, out->FontFeld());
        out->TextRight(tabs.tab120, hoechst, out->FontFeld());
        // One export line per place, with the product's columns repeated.
        // Every line carries the locale its names and texts are in, as in the other lists.
        std::vector<std::string> felder{locale};
        if (identifierColumnShown())
            felder.push_back(kennung);
        felder.insert(felder.end(), {name, platz, mittel, hoechst, pictograms, statements});
        if (FWgk)
            felder.push_back(wgk);
        CsvZeileHinzufuegen(exportZeile(felder));
        out->VerticalSpace(zeilenHoehe);
    }
    out->VerticalSpace(static_cast<int>(anzahl - zeilenNummer) * zeilenHoehe);
    // On past the entry, with the master record of the row that follows it.
    zeileAnsteuern(0);
    BestandBewegen(static_cast<int>(eintrag.end));
    unten = std::max(unten, out->Vertical());
    out->SetVertical(y0);
    out->TextRight(tabs.tab100, MengeFormatieren(unit, eintrag.averageTotal, trenner),
                   out->FontInhalt());
    out->TextRight(tabs.tab120, MengeFormatieren(unit, eintrag.maximumTotal, trenner),
                   out->FontInhalt());
    out->SetVertical(unten);
    out->SetSpace(mm());
    out->VerticalSpace(out->InhaltHeight() / 2);
    weiter();
}

} // namespace documents
