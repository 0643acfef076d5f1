#include "sds/TSdbOutput.h"

#include "core/Logging.h"
#include "layout/TOutput.h"
#include "sds/ParagraphOrder.h"
#include "sds/SdbKapitel.h"
#include "sds/PiecedTables.h"

#include <algorithm>
#include <string>
#include <utility>

namespace sds {
namespace {

// The record's countries of the sheet: the main ones lead IsoLaender.
std::size_t hauptlaenderAnzahl(const productdata::TKundenStammdaten& daten)
{
    return std::min(daten.IsoLaenderKurz.size(), daten.IsoLaender.size());
}

// How many paragraphs of an order print before its first spEnde.
core::TParagraph lebendeParagraphen(const TSdbPars& APars)
{
    const auto ende = std::find(APars.begin(), APars.end(), TSdbPar::spEnde);
    return static_cast<core::TParagraph>(ende - APars.begin());
}

} // namespace

void TSdbOutput::reihenfolgenLaden()
{
    // Before the languages are rebuilt the current bookkeeping goes back to its language.
    if (m_aktiveSprache < m_sprachen.size()) {
        Sprache& aktiv = m_sprachen[m_aktiveSprache];
        aktiv.tab3 = Tab3;
        aktiv.tabSonstProdukt = TabSonstProdukt;
        aktiv.tabGiltFuerProdukte = TabGiltFuerProdukte;
        aktiv.tab16 = Tab16;
        aktiv.tab8 = Tab8;
        aktiv.tab8Bio = Tab8Bio;
        aktiv.tabDNEL = TabDNEL;
        aktiv.tabPNEC = TabPNEC;
        aktiv.tabToxAkut = TabToxAkut;
        aktiv.tabTox = TabTox;
        aktiv.tabAquaTox = TabAquaTox;
        aktiv.regulationTables = RegulationTables;
    }
    std::vector<Sprache> vorher = std::move(m_sprachen);
    m_sprachen.clear();
    m_aktiveSprache = 0;
    m_sdbPars.clear();
    m_kapitelAnfaenge.clear();
    m_ladeFehler.clear();
    m_ordnung = nullptr;

    const productdata::TKundenStammdaten& haupt = KundenDaten();
    m_sdbTyp = haupt.SdbTyp;
    const auto formatGueltig = orderTableFor(m_sdbTyp);
    core::Status geladen =
        formatGueltig ? ParagraphFolgeLaden() : core::Error{formatGueltig.error()};
    if (geladen && m_ordnung == nullptr)
        geladen = core::Error{"the format's loader took no order table"};
    if (!geladen) {
        m_ladeFehler = "safety data sheet of product " + haupt.Kennung + ": " + geladen.error();
        core::logEntry(core::TMessageId::msgError, m_ladeFehler);
        return;
    }

    // Every language prints in the sheet's format: the table its class loaded for the main
    // record, with the national block of the language's own countries. A block longer than
    // the table's reserve makes the order longer instead of overwriting section 16, so there
    // is no overflow to report.
    std::vector<Datensatz> datensaetze{KundenDatensatz()};
    for (const Datensatz& weiterer : KundenDatensaetze()) {
        if (datensaetze.size() >= MaxLocaleAnzahl())
            break;
        if (weiterer == nullptr)
            continue;
        const productdata::TKundenStammdaten& daten = weiterer->KundenDaten();
        if (daten.SdbTyp != haupt.SdbTyp) {
            core::logEntry(core::TMessageId::msgInfo,
                           "safety data sheet of product " + haupt.Kennung + ": the record in " +
                               daten.IsoLocale + " has another format code and prints in the " +
                               "sheet's format '" + SdbTyp() + "'");
        }
        if (!gleicheSchriften(weiterer)) {
            core::logEntry(core::TMessageId::msgWarning,
                           "safety data sheet of product " + haupt.Kennung + ": print language " +
                               daten.IsoLocale + " needs other fonts than " + haupt.IsoLocale +
                               " and is left out");
            continue;
        }
        datensaetze.push_back(weiterer);
    }
    core::TParagraph anfang = 0;
    for (Datensatz& datensatz : datensaetze) {
        const productdata::TKundenStammdaten& daten = datensatz->KundenDaten();
        Sprache sprache;
        sprache.pars =
            buildParagraphOrder(*m_ordnung, daten.IsoLaender, hauptlaenderAnzahl(daten), SdbTyp());
        addTableContinuations(sprache.pars, daten);
        sprache.daten = std::move(datensatz);
        sprache.anfang = anfang;
        anfang += lebendeParagraphen(sprache.pars) + 1;
        m_sprachen.push_back(std::move(sprache));
    }
    // The print pass breaks each language's tables at the rows its layout pass recorded.
    if (!LayoutDurchlauf() && vorher.size() == m_sprachen.size()) {
        for (std::size_t i = 0; i < vorher.size(); ++i) {
            m_sprachen[i].tab3 = vorher[i].tab3;
            m_sprachen[i].tabSonstProdukt = vorher[i].tabSonstProdukt;
            m_sprachen[i].tabGiltFuerProdukte = vorher[i].tabGiltFuerProdukte;
            m_sprachen[i].tab16 = vorher[i].tab16;
            m_sprachen[i].tab8 = vorher[i].tab8;
            m_sprachen[i].tab8Bio = vorher[i].tab8Bio;
            m_sprachen[i].tabDNEL = vorher[i].tabDNEL;
            m_sprachen[i].tabPNEC = vorher[i].tabPNEC;
            m_sprachen[i].tabToxAkut = vorher[i].tabToxAkut;
            m_sprachen[i].tabTox = vorher[i].tabTox;
            m_sprachen[i].tabAquaTox = vorher[i].tabAquaTox;
            m_sprachen[i].regulationTables = vorher[i].regulationTables;
        }
    }
    const Sprache& erste = m_sprachen.front();
    Tab3 = erste.tab3;
    TabSonstProdukt = erste.tabSonstProdukt;
    TabGiltFuerProdukte = erste.tabGiltFuerProdukte;
    Tab16 = erste.tab16;
    Tab8 = erste.tab8;
    Tab8Bio = erste.tab8Bio;
    TabDNEL = erste.tabDNEL;
    TabPNEC = erste.tabPNEC;
    TabToxAkut = erste.tabToxAkut;
    TabTox = erste.tabTox;
    TabAquaTox = erste.tabAquaTox;
    RegulationTables = erste.regulationTables;
    m_sdbPars = erste.pars;
    m_kapitelAnfaenge = kapitelAnfaenge(m_sdbPars);
}

bool TSdbOutput::gleicheSchriften(const Datensatz& AWeiterer)
{
    layout::TOutput* out = Ausgabe();
    if (out == nullptr)
        return true;
    const Datensatz haupt = KundenDatensatz();
    const std::string face = out->Fonts().FontFaceName();
    const int charset = out->Fonts().FontCharset();
    // A trial switch: on the first page of a pass the engine does not restart its layout.
    TOutputInstructionsBlatt::SetDatenAnschrift(AWeiterer, KundenAnschrift());
    const bool gleich =
        out->Fonts().FontFaceName() == face && out->Fonts().FontCharset() == charset;
    TOutputInstructionsBlatt::SetDatenAnschrift(haupt, KundenAnschrift());
    return gleich;
}

std::size_t TSdbOutput::spracheVon(core::TParagraph APar) const
{
    std::size_t sprache = 0;
    for (std::size_t i = 1; i < m_sprachen.size(); ++i) {
        if (APar >= m_sprachen[i].anfang)
            sprache = i;
    }
    return sprache;
}

void TSdbOutput::spracheAktivieren(std::size_t AIndex)
{
    if (AIndex >= m_sprachen.size() || AIndex == m_aktiveSprache)
        return;
    if (m_aktiveSprache < m_sprachen.size()) {
        Sprache& alt = m_sprachen[m_aktiveSprache];
        alt.tab3 = Tab3;
        alt.tabSonstProdukt = TabSonstProdukt;
        alt.tabGiltFuerProdukte = TabGiltFuerProdukte;
        alt.tab16 = Tab16;
        alt.tab8 = Tab8;
        alt.tab8Bio = Tab8Bio;
        alt.tabDNEL = TabDNEL;
        alt.tabPNEC = TabPNEC;
        alt.tabToxAkut = TabToxAkut;
        alt.tabTox = TabTox;
        alt.tabAquaTox = TabAquaTox;
        alt.regulationTables = RegulationTables;
    }
    const Sprache& neu = m_sprachen[AIndex];
    Tab3 = neu.tab3;
    TabSonstProdukt = neu.tabSonstProdukt;
    TabGiltFuerProdukte = neu.tabGiltFuerProdukte;
    Tab16 = neu.tab16;
    Tab8 = neu.tab8;
    Tab8Bio = neu.tab8Bio;
    TabDNEL = neu.tabDNEL;
    TabPNEC = neu.tabPNEC;
    TabToxAkut = neu.tabToxAkut;
    TabTox = neu.tabTox;
    TabAquaTox = neu.tabAquaTox;
    RegulationTables = neu.regulationTables;
    m_aktiveSprache = AIndex;
    // The language's record and its print locale; the sheet's format code stays.
    TOutputInstructionsBlatt::SetDatenAnschrift(neu.daten, KundenAnschrift());
    m_sdbPars = neu.pars;
    m_kapitelAnfaenge = kapitelAnfaenge(m_sdbPars);
    transportParamsSetzen();
    schalterSetzen();
    if (layout::TOutput* out = Ausgabe()) {
        // Each language numbers its chapters from 1.
        out->SetShowChapterNums(out->ShowChapterNums());
        gradEinheitenSetzen(*out);
        xmlTabellenMessen(*out);
    }
}

} // namespace sds
