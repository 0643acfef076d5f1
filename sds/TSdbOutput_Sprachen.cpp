#include "sds/TSdbOutput.h"

#include "core/Logging.h"
#include "layout/IOutput.h"
#include "sds/CountryKindOrder.h"
#include "sds/ParagraphOrder.h"
#include "sds/PiecedTables.h"
#include "sds/SdbKapitel.h"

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

SdbSprachZustand& TSdbOutput::Tabellen()
{
    return m_aktiveSprache < m_sprachen.size() ? *m_sprachen[m_aktiveSprache].zustand
                                               : m_ohneSprache;
}

void TSdbOutput::reihenfolgenLaden()
{
    // The orders are the sheet's: built in its first pass, kept by later ones. A layout pass
    // records each language's table rows afresh; the print pass breaks the tables at them.
    OrderBasis basis{m_optionen, KundenDatensaetze()};
    if (m_reihenfolgenBasis == basis) {
        if (LayoutDurchlauf()) {
            for (Sprache& sprache : m_sprachen)
                sprache.zustand = std::make_unique<SdbSprachZustand>();
        }
        return;
    }
    m_reihenfolgenBasis = std::move(basis);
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
        orderKindsByCountry(sprache.pars, daten);
        addTableContinuations(sprache.pars, daten);
        sprache.anfang = anfang;
        sprache.vorspann = VorspannUmfang(daten);
        sprache.anhang = lebendeParagraphen(sprache.pars) + 1;
        sprache.anhangUmfang = AnhangUmfang(daten);
        sprache.daten = std::move(datensatz);
        anfang += sprache.vorspann + sprache.anhang + sprache.anhangUmfang;
        m_sprachen.push_back(std::move(sprache));
    }
    const Sprache& erste = m_sprachen.front();
    m_sdbPars = erste.pars;
    m_kapitelAnfaenge = kapitelAnfaenge(m_sdbPars);
}

bool TSdbOutput::gleicheSchriften(const Datensatz& AWeiterer)
{
    layout::IOutput* out = Ausgabe();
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
    const Sprache& neu = m_sprachen[AIndex];
    m_aktiveSprache = AIndex;
    // The language's record and its print locale; the sheet's format code stays.
    TOutputInstructionsBlatt::SetDatenAnschrift(neu.daten, KundenAnschrift());
    m_sdbPars = neu.pars;
    m_kapitelAnfaenge = kapitelAnfaenge(m_sdbPars);
    transportParamsSetzen();
    schalterSetzen();
    if (layout::IOutput* out = Ausgabe()) {
        // Each language numbers its chapters from 1.
        out->SetShowChapterNums(out->ShowChapterNums());
        gradEinheitenSetzen(*out);
        xmlTabellenMessen(*out);
    }
}

} // namespace sds
