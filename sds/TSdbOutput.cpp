#include "sds/TSdbOutput.h"

#include "core/IniSettings.h"
#include "core/Logging.h"
#include "core/SettingsSections.h"
#include "layout/IOutput.h"
#include "layout/SperreGuard.h"
#include "sds/SdbDrucker.h"
#include "sds/SdbKapitel.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <string>

namespace sds {

TSdbOutput::TSdbOutput(core::IniSettings* settings, SdbClass sheetClass)
    : TOutputInstructionsBlatt(settings), m_optionen(readSdbSettings(settings)),
      m_sheetClass(sheetClass)
{
    m_maxLocaleAnzahl = 3;
    // The preview offers the sheet's options dialog.
    OptionenVorhanden = true;
}

TSdbOutput::~TSdbOutput() = default;

void TSdbOutput::SetAusgabe(layout::IOutput* AAusgabe)
{
    // The engine it leaves must not call back into this sheet.
    if (Ausgabe() != nullptr && Ausgabe() != AAusgabe)
        Ausgabe()->SetOnEmptyHeading(nullptr);
    TOutputInstructionsBlatt::SetAusgabe(AAusgabe);
    // The orders are built again for the new engine: its fonts and headings flag.
    m_reihenfolgenBasis.reset();
    if (AAusgabe == nullptr)
        return;
    AAusgabe->SetOnInit([this](layout::IOutput& s) { DoInit(s); });
    AAusgabe->SetOnHeader([this](layout::IOutput& s) { DatenblattHeader(s); });
    AAusgabe->SetOnChapter([this](layout::IOutput& s) { DatenblattChapter(s); });
    AAusgabe->SetOnSection([this](layout::IOutput& s) { DatenblattSection(s); });
    AAusgabe->SetOnBody([this](layout::IOutput& s, core::TParagraph& p) { DatenblattBody(s, p); });
    AAusgabe->SetOnFooter([this](layout::IOutput& s) { DatenblattFooter(s); });
    AAusgabe->SetOnEmptyHeading([this](layout::IOutput&) { textloserAbschnitt(); });
    AAusgabe->SetOrientierung(Orientierung());
    AAusgabe->SetShowChapterNums(true);
}

std::string TSdbOutput::option(std::string_view key, std::string_view defaultValue) const
{
    if (settings() == nullptr)
        return std::string(defaultValue);
    return settings()->ReadString(core::kTaviroOptions, key, defaultValue);
}

int TSdbOutput::intOption(std::string_view key, int defaultValue) const
{
    const std::string text = option(key, "");
    int value = defaultValue;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size())
        return defaultValue;
    return value;
}

int TSdbOutput::mm(double millimetres) const
{
    return static_cast<int>(std::lround(millimetres * Ausgabe()->RealPixelsPerMmY()));
}

void TSdbOutput::SetDatenAnschrift(Datensatz AKundenDatensatz,
                                   const productdata::TAnschriftDatensatz* AKundenAnschrift)
{
    m_hauptDatensatz = AKundenDatensatz;
    m_sprachen.clear();
    m_reihenfolgenBasis.reset();
    m_aktiveSprache = 0;
    TOutputInstructionsBlatt::SetDatenAnschrift(std::move(AKundenDatensatz), AKundenAnschrift);
}

void TSdbOutput::DoInit(layout::IOutput& Sender)
{
    TOutputInstructionsBlatt::DoInit(Sender);
    layout::IOutput* out = Ausgabe();
    if (out == nullptr)
        return;
    m_optionen = readSdbSettings(settings());
    m_switches.KopfVgFarbe = static_cast<platform::Colorref>(m_optionen.HeaderColor);
    m_switches.TitelVgFarbe = static_cast<platform::Colorref>(m_optionen.TitelColor);
    m_switches.KapitelHgFarbe = static_cast<platform::Colorref>(m_optionen.SectionColor);
    m_switches.KapitelRahmenFarbe = static_cast<platform::Colorref>(m_optionen.SectionFrameColor);
    m_switches.AbschnittVgFarbe = static_cast<platform::Colorref>(m_optionen.SubsectionColor);
    if (m_switches.KapitelHgFarbe == 0xFFFFFF)
        m_switches.KapitelVgFarbe = m_switches.AbschnittVgFarbe;
    else
        m_switches.KapitelVgFarbe = IstHelleFarbe(m_switches.KapitelHgFarbe) ? 0x000000 : 0xFFFFFF;
    if (Sender.ActivePage() > 1) {
        // The header of the page is drawn next: it shows the language of the page.
        spracheAktivieren(spracheVon(Sender.Paragraph()));
        return;
    }
    // Every pass starts with the main record, whatever language the last pass ended in.
    spracheAktivieren(0);
    druckLocaleSichern();
    transportParamsSetzen();
    if (LayoutDurchlauf())
        seitenlayoutSetzen(*out);
    if (Daten() == nullptr) {
        m_sprachen.clear();
        m_reihenfolgenBasis.reset();
        m_sdbPars.clear();
        m_ladeFehler = "safety data sheet: no product record to lay out";
        core::logEntry(core::TMessageId::msgError, m_ladeFehler);
        return;
    }
    schalterSetzen();
    reihenfolgenLaden();
    gradEinheitenSetzen(*out);
    if (LayoutDurchlauf()) {
        KopfdatenLaden();
        xmlTabellenMessen(*out);
    }
}

core::Status TSdbOutput::ParagraphFolgeLaden()
{
    // A base sheet made for another class lays out that class's order (the format classes
    // load their own order themselves).
    if (m_sheetClass != SdbClass::TSdbOutput)
        return eigeneOrdnungLaden();
    const auto tabelle = orderTableFor('G');
    assert(tabelle && "the GHS order table exists");
    m_ordnung = *tabelle;
    m_sdbPars.assign(m_ordnung->pars.begin(), m_ordnung->pars.end());
    // Set either way: an engine that laid out a sheet of another format before must not
    // force empty headings onto this one.
    if (Ausgabe() != nullptr)
        Ausgabe()->SetForceSection(false);
    return {};
}

core::Status TSdbOutput::eigeneOrdnungLaden()
{
    const auto tabelle = orderTableForSheet(m_sheetClass, SdbTyp());
    if (!tabelle)
        return core::Error{tabelle.error()};
    if ((*tabelle)->sdbTyp != SdbTyp()) {
        core::logEntry(core::TMessageId::msgWarning,
                       "safety data sheet of product " + Kennung() + ": " +
                           std::string(sdbClassInfo(m_sheetClass).name) +
                           " does not lay out format code '" + SdbTyp() + "' and prints format '" +
                           (*tabelle)->sdbTyp + "'");
        m_sdbTyp = (*tabelle)->sdbTyp;
    }
    m_ordnung = *tabelle;
    m_sdbPars.assign(m_ordnung->pars.begin(), m_ordnung->pars.end());
    if (Ausgabe() != nullptr)
        Ausgabe()->SetForceSection(sdbClassInfo(m_sheetClass).forceSection);
    return {};
}

void TSdbOutput::ParagraphTitel(TSdbPar AKind, std::string& ATitel) const
{
    if (AKind == TSdbPar::spEHArzt)
        ATitel = phrase(370);
}

std::string TSdbOutput::KapitelText(int AAbschnitt) const
{
    // In the pattern of the format's other chapters: the EU family, Mexico and sheets for
    // Argentina "SECTION n: ...", Ukraine "Section n. ...", the other formats "n. ...".
    KapitelStil stil = KapitelStil::nummeriert;
    if (FormatIn("0235Mgrtu") || HauptlandIst("AR"))
        stil = KapitelStil::abschnitt;
    else if (FormatIn("U"))
        stil = KapitelStil::ukraine;
    return phrase(kapitelPhrase(AAbschnitt, stil));
}

void TSdbOutput::LandParagraphDrucken(layout::IOutput&, core::TParagraph& Paragraph)
{
    Paragraph = core::kKeinParagraph;
}

void TSdbOutput::kapitelOeffnen(core::TParagraph Paragraph)
{
    const int abschnitt = m_kapitelAnfaenge.at(static_cast<std::size_t>(Paragraph));
    // A kind with a common printer sets its chapter in the format's own wording.
    if (abschnitt == 0 || gemeinsamerDrucker(m_sdbPars[static_cast<std::size_t>(Paragraph)]))
        return;
    // The band prints at once, so a chapter stands on the sheet even while no paragraph of it
    // prints anything.
    Ausgabe()->SetChapter(KapitelText(abschnitt));
    Ausgabe()->Ueberschrift();
}

void TSdbOutput::DatenblattBody(layout::IOutput& Sender, core::TParagraph& Paragraph)
{
    if (Daten() == nullptr || Paragraph < 0 || m_sprachen.empty()) {
        Paragraph = core::kKeinParagraph;
        return;
    }
    const std::size_t sprache = spracheVon(Paragraph);
    spracheAktivieren(sprache);
    const Sprache& aktiv = m_sprachen[sprache];
    const bool hauptteil = HauptteilDrucken();
    if (Paragraph - aktiv.anfang < aktiv.vorspann && hauptteil) {
        vorspannDrucken(Sender, Paragraph, sprache, Paragraph - aktiv.anfang);
        return;
    }
    // The main body and the annex count from the main body's first paragraph.
    const core::TParagraph rumpf = aktiv.anfang + aktiv.vorspann;
    const core::TParagraph lokal = std::max<core::TParagraph>(Paragraph - rumpf, 0);
    if (lokal >= aktiv.anhang) {
        anhangDrucken(Sender, Paragraph, sprache, lokal - aktiv.anhang);
        return;
    }
    if (hauptteil && static_cast<std::size_t>(lokal) < m_sdbPars.size() &&
        m_sdbPars[static_cast<std::size_t>(lokal)] != TSdbPar::spEnde) {
        core::TParagraph antwort = lokal;
        paragraphDrucken(Sender, antwort);
        Paragraph = rumpf + antwort;
        return;
    }
    if (!hauptteil) {
        // Without its main body the language's first page starts with the annex (a record
        // that has none gives its language header and footer only).
        anhangDrucken(Sender, Paragraph, sprache, 0);
        return;
    }
    if (aktiv.anhangUmfang > 0) {
        // The annex starts on a page of its own after the main body.
        Sender.RequestNewPage();
        Paragraph = rumpf + aktiv.anhang;
        return;
    }
    sprachEnde(Sender, Paragraph, sprache);
}

void TSdbOutput::vorspannDrucken(layout::IOutput& Sender, core::TParagraph& Paragraph,
                                 std::size_t ASprache, core::TParagraph AVorspannPar)
{
    VorspannDrucken(Sender, AVorspannPar);
    const Sprache& aktiv = m_sprachen[ASprache];
    if (AVorspannPar + 1 >= aktiv.vorspann)
        Sender.RequestNewPage();
    Paragraph = aktiv.anfang + AVorspannPar + 1;
}

void TSdbOutput::anhangDrucken(layout::IOutput& Sender, core::TParagraph& Paragraph,
                               std::size_t ASprache, core::TParagraph AAnhangPar)
{
    core::TParagraph naechster = AAnhangPar;
    AnhangDrucken(Sender, naechster);
    if (naechster < 0) {
        sprachEnde(Sender, Paragraph, ASprache);
        return;
    }
    const Sprache& aktiv = m_sprachen[ASprache];
    Paragraph = aktiv.anfang + aktiv.vorspann + aktiv.anhang + naechster;
}

core::TParagraph TSdbOutput::VorspannUmfang(const productdata::TKundenStammdaten&) const
{
    return 0;
}

void TSdbOutput::VorspannDrucken(layout::IOutput&, core::TParagraph) {}

core::TParagraph TSdbOutput::AnhangUmfang(const productdata::TKundenStammdaten&) const
{
    return 0;
}

bool TSdbOutput::HauptteilDrucken() const
{
    return KundenDaten().Drucken;
}

void TSdbOutput::AnhangDrucken(layout::IOutput&, core::TParagraph& AAnhangPar)
{
    AAnhangPar = core::kKeinParagraph;
}

int TSdbOutput::ExpoSzenarioSeite(int) const
{
    return 0;
}

void TSdbOutput::sprachEnde(layout::IOutput& Sender, core::TParagraph& Paragraph,
                            std::size_t ASprache)
{
    if (ASprache + 1 < m_sprachen.size()) {
        // The next language starts a page of its own.
        Paragraph = m_sprachen[ASprache + 1].anfang;
        Sender.RequestNewPage();
        return;
    }
    m_schlussSprache = ASprache;
    spracheAktivieren(0);
    Paragraph = core::kKeinParagraph;
}

void TSdbOutput::textloserAbschnitt()
{
    // The heading got no text from the paragraphs since it was set; the last of them stands in
    // its section.
    const core::TParagraph vorher = std::max<core::TParagraph>(m_currentParagraph - 1, 0);
    const bool transport = static_cast<std::size_t>(vorher) < m_sdbPars.size() &&
                           sdbAbschnitt(m_sdbPars[static_cast<std::size_t>(vorher)]) == 14;
    FeldZeile(Phrase(transport ? kPhraseNichtAnwendbar : kPhraseKeineDatenVerfuegbar));
    AbstandFeld();
}

void TSdbOutput::paragraphDrucken(layout::IOutput& Sender, core::TParagraph& Paragraph)
{
    const TSdbPar kind = m_sdbPars[static_cast<std::size_t>(Paragraph)];
    m_currentParagraph = Paragraph;
    kapitelOeffnen(Paragraph);
    core::TParagraph antwort = Paragraph;
    LandParagraphDrucken(Sender, antwort);
    if (antwort != core::kKeinParagraph) {
        Paragraph = antwort;
        return;
    }
    for (auto teil : {&TSdbOutput::DatenblattTeil1, &TSdbOutput::DatenblattTeil2,
                      &TSdbOutput::DatenblattTeil3}) {
        antwort = Paragraph;
        (this->*teil)(Sender, antwort);
        if (antwort != core::kKeinParagraph) {
            Paragraph = antwort;
            return;
        }
    }
    // No printer knows this kind: the sheet goes on without it.
    core::logEntry(core::TMessageId::msgVerbose,
                   "safety data sheet of product " + Kennung() + ": paragraph " +
                       std::to_string(Paragraph) + " (" + std::string(sdbParName(kind)) +
                       ") has no printer and is skipped");
    ++Paragraph;
}

void TSdbOutput::DatenblattFooter(layout::IOutput& Sender)
{
    layout::SperreGuard sperre(Sender);
    // The two customer layouts have no footer.
    if (m_optionen.seitenlayout() == SdbSeitenlayout::standard) {
        // Each language's pages carry that language's footer: document number and wording.
        // The last page is footed after the sheet went back to its main language.
        const bool letzteSeite = Sender.Paragraph() == core::kKeinParagraph &&
                                 m_schlussSprache < m_sprachen.size() &&
                                 m_schlussSprache != m_aktiveSprache;
        if (letzteSeite)
            TOutputInstructionsBlatt::SetDatenAnschrift(m_sprachen[m_schlussSprache].daten,
                                                        KundenAnschrift());
        DoFooter(Sender);
        if (letzteSeite)
            TOutputInstructionsBlatt::SetDatenAnschrift(m_sprachen[m_aktiveSprache].daten,
                                                        KundenAnschrift());
    }
}

} // namespace sds
