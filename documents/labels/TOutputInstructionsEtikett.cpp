#include "documents/labels/TOutputInstructionsEtikett.h"

#include "core/Debug.h"
#include "core/Globals.h"
#include "core/ILocaleRes.h"
#include "core/IniSettings.h"
#include "core/Logging.h"
#include "documents/labels/EtikettTexte.h"
#include "documents/labels/Gebindevolumen.h"
#include "documents/labels/LabelRegime.h"
#include "documents/labels/LabelSettings.h"
#include "documents/labels/PackageSize.h"
#include "layout/DocumentSettings.h"
#include "layout/Gefahrzettel.h"
#include "layout/IOutput.h"
#include "layout/IProduktLader.h"
#include "layout/Rundung.h"
#include "productdata/TAnschriftDatensatz.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <utility>

namespace documents {

namespace {

constexpr int kPhraseEtikett = 535;
constexpr double kUeberschriftGross = 1.3;
constexpr std::string_view kZuWenigBreite = "Zu wenig Breite f\u00FCr ein Gefahrsymbol!";

void startSchritt(int schritt)
{
    core::programmWerte().StartSchritt = schritt;
}

layout::TPrinterOrientation orientierungAus(core::IniSettings* settings)
{
    const bool hoch = core::readBool(settings, setting::LabelPortrait);
    return hoch ? layout::TPrinterOrientation::poPortrait
                : layout::TPrinterOrientation::poLandscape;
}

// The borders of a sheet of one label, top, left, bottom and right, in millimetres.
constexpr int kBlattRandMm[] = {15, 20, 20, 20};

// A label's margins shrink with the label, evenly on every side: the sheet's borders divided
// by the larger of its rows and columns. Divided by the rows at top and bottom and by the
// columns at the sides, a 105 mm wide label of a 2 x 4 sheet kept 10 mm at each side, a fifth
// of its width, where a 52 mm wide one of a 4 x 4 sheet kept 5 mm. Set at every page, so
// that the borders a document set before on the same engine do not carry over.
void labelRaenderSetzen(layout::IOutput& out)
{
    const double teile = std::max({out.AnzSpalten(), out.AnzZeilen(), 1});
    const auto rand = [&](int mm, int anzahl) {
        return static_cast<std::uint32_t>(layout::rundeGerade(mm * anzahl / teile));
    };
    out.SetPageBorderMm(
        rand(kBlattRandMm[0], out.AnzZeilen()), rand(kBlattRandMm[1], out.AnzSpalten()),
        rand(kBlattRandMm[2], out.AnzZeilen()), rand(kBlattRandMm[3], out.AnzSpalten()));
}

} // namespace

TOutputInstructionsEtikett::TOutputInstructionsEtikett(core::IniSettings* settings)
    : TOutputInstructionsBlatt(settings)
{
    startSchritt(200);
    OptionenVorhanden = true;
    if (settings != nullptr)
        Zusatztext = etikettTextAusEinstellungen(*settings);
    // The sheet's orientation is known before the first layout, so a print job sets its page
    // up the way the label will be laid out.
    SetOrientierung(orientierungAus(settings));
}

TOutputInstructionsEtikett::~TOutputInstructionsEtikett() = default;

bool TOutputInstructionsEtikett::magic(char letter) const
{
    return core::readText(settings(), layout::setting::Magic).find(letter) != std::string::npos;
}

int TOutputInstructionsEtikett::mmY(double mm) const
{
    return Ausgabe() != nullptr ? layout::rundeGerade(mm * Ausgabe()->PixelsPerMmY()) : 0;
}

int TOutputInstructionsEtikett::mmX(double mm) const
{
    return Ausgabe() != nullptr ? layout::rundeGerade(mm * Ausgabe()->PixelsPerMmX()) : 0;
}

void TOutputInstructionsEtikett::TitelAktualisieren()
{
    m_titel = core::readText(settings(), setting::PDFNameLABEL);
    if (m_titel.empty()) {
        const std::string etikett =
            core::LocaleRes() ? std::string(core::LocaleRes()->LoadString(kPhraseEtikett)) : "";
        m_titel = etikett + " " + Kennung() + " (" + Land() + ")";
    }
    TOutputInstructionsBlatt::TitelAktualisieren();
}

void TOutputInstructionsEtikett::SetAusgabe(layout::IOutput* AAusgabe)
{
    startSchritt(201);
    TOutputInstructionsBlatt::SetAusgabe(AAusgabe);
    if (AAusgabe == nullptr)
        return;
    AAusgabe->SetFitOnNPages(1);
    textMindestmassSetzen();
    AAusgabe->SetOnInit([this](layout::IOutput& s) { DoInit(s); });
    AAusgabe->SetOnChapter({});
    AAusgabe->SetOnSection({});
    AAusgabe->SetOnFooter([this](layout::IOutput& s) { DoFooter(s); });
    AAusgabe->SetOnFontReset([this](layout::IOutput& s) { DoFontReset(s); });
    AAusgabe->SetOnTextBesidePictures([this] { return textNebenPiktogrammenMoeglich(); });
    AAusgabe->SetOnTextInColumns([this] { return columnsPossible(); });
    AAusgabe->SetOnSeiteVergroessern([this] { return unterKlasseVersuchen(); });
    AAusgabe->SetOrientierung(Orientierung());
}

double TOutputInstructionsEtikett::gebindeLiter() const
{
    if (const auto liter = containerLitresFrom(
            m_gebindegroesse, Daten() != nullptr ? dichteKgProLiter(*Daten()) : std::nullopt))
        return *liter;
    if (GebindevolumenMax() > 0.0)
        return GebindevolumenMax();
    // The label as it comes off its sheet: one cell of the printable area.
    const layout::IOutput* out = Ausgabe();
    if (out == nullptr)
        return 0.0;
    const layout::Point flaeche = out->SheetPrintAreaMm();
    return classLitresWithoutSize(static_cast<double>(flaeche.X) / std::max(out->AnzSpalten(), 1),
                                  static_cast<double>(flaeche.Y) / std::max(out->AnzZeilen(), 1));
}

bool TOutputInstructionsEtikett::sizeUnknown() const
{
    return GebindevolumenMax() <= 0.0 && !containerLitresFrom(m_gebindegroesse, std::nullopt);
}

void TOutputInstructionsEtikett::SetGebindevolumenMax(double value)
{
    m_gebindevolumenMax = value;
    textMindestmassSetzen();
    klasseAnwenden();
}

void TOutputInstructionsEtikett::SetDatenAnschrift(
    Datensatz AKundenDatensatz, const productdata::TAnschriftDatensatz* AKundenAnschrift)
{
    layout::TOutputInstructionsBlatt::SetDatenAnschrift(std::move(AKundenDatensatz),
                                                        AKundenAnschrift);
    klasseAnwenden();
}

void TOutputInstructionsEtikett::klasseAnwenden()
{
    const Gebindevolumenklasse klasse =
        clpRegime() ? gebindevolumenKlasse(GebindevolumenMax()) : Gebindevolumenklasse{};
    MaxSeitenProBlatt = klasse.maxSeitenProBlatt;
    m_ghsSymbolgroesseMm = klasse.ghsSymbolgroesseMm;
}

int TOutputInstructionsEtikett::symbolClassMm() const
{
    if (!pictogramsOfTheClass())
        return 0;
    return sizeUnknown() ? gebindevolumenKlasse(gebindeLiter()).ghsSymbolgroesseMm
                         : m_ghsSymbolgroesseMm;
}

std::optional<ClpLabelRegime> TOutputInstructionsEtikett::clpRegime() const
{
    return Daten() != nullptr ? findClpLabelRegime(*Daten()) : std::nullopt;
}

std::optional<ClpLabelRegime> TOutputInstructionsEtikett::xHeightRegime() const
{
    return Daten() != nullptr ? findXHeightRegime(Daten()->IsoLocale) : std::nullopt;
}

bool TOutputInstructionsEtikett::unterKlasse() const
{
    const layout::IOutput* out = Ausgabe();
    return out != nullptr && out->Enlargement() > 0 && !xHeightRegime();
}

bool TOutputInstructionsEtikett::unterKlasseVersuchen()
{
    const layout::IOutput* out = Ausgabe();
    return out != nullptr && out->Enlargement() == 0 && !xHeightRegime() &&
           mindestTexthoehe(gebindeLiter()).xHeightMm > kLegibilityFloorMm;
}

bool TOutputInstructionsEtikett::textMindestmassSetzen()
{
    layout::IOutput* out = Ausgabe();
    if (out == nullptr)
        return false;
    const Mindesttexthoehe hoehe = mindestTexthoehe(gebindeLiter());
    const std::string klasse =
        std::string(hoehe.klasse) + (sizeUnknown() ? " (the package size is not given)" : "");
    double mm = hoehe.xHeightMm;
    std::string regel;
    if (const auto regime = xHeightRegime()) {
        regel = "as " + std::string(regime->name) + " asks of " + klasse;
    } else if (unterKlasse() || mm <= kLegibilityFloorMm) {
        // Without a minimum x-height the class's is tried first, then the floor.
        mm = kLegibilityFloorMm;
        regel = legibilityFloorClause(Land());
    } else {
        regel = "the size the program aims at for " + klasse + " (after " +
                std::string(kClpClassesSource) + "), where that fits";
    }
    const bool anders = out->MinimumXHeightMm() != mm;
    out->SetMinimumXHeight(mm, std::move(regel));
    out->SetMindestZeilenabstand(kMindestZeilenabstand);
    return anders;
}

std::vector<LabelNote> TOutputInstructionsEtikett::notes() const
{
    std::vector<LabelNote> result;
    const layout::IOutput* out = Ausgabe();
    const productdata::TKundenStammdaten* daten = Daten();
    if (out == nullptr || daten == nullptr || out->Layout() != layout::TLayout::lyTested)
        return result;
    const double liter = gebindeLiter();
    const Mindesttexthoehe klasse = mindestTexthoehe(liter);
    LabelNote note;
    if (const auto clp = clpRegime())
        note.regime = clp->name;
    note.xHeightOfRegime = xHeightRegime().has_value();
    note.kennung = Kennung();
    note.locale = Land();
    note.klasse = klasse.klasse;
    note.classXHeightMm = klasse.xHeightMm;
    // A label for the general public without its size is refused, never laid out.
    if (Gebindegroesse().empty() && sizeUnknown() && !mustStateNominalQuantity(*daten)) {
        note.kind = LabelNote::Kind::SizeNotGiven;
        note.classLitres = liter;
        note.pictogramsOfClass = pictogramsOfTheClass();
        result.push_back(note);
    }
    const double gedruckt = out->XHeightMm(out->FontInhalt());
    if (unterKlasse() && gedruckt < klasse.xHeightMm - 1e-9) {
        note.kind = LabelNote::Kind::TextBelowClass;
        note.classLitres = 0.0;
        note.printedXHeightMm = gedruckt;
        note.floorMm = kLegibilityFloorMm;
        result.push_back(note);
    }
    return result;
}

void TOutputInstructionsEtikett::DoFontReset(layout::IOutput&)
{
    FontReset = true;
}

core::Status TOutputInstructionsEtikett::SetGebindegroesse(std::string value)
{
    if (const auto menge = readPackageSize(value); !menge)
        return core::Error{menge.error()};
    m_gebindegroesse = std::move(value);
    m_gebindegroesseGegeben = true;
    klasseAusGroesse();
    textMindestmassSetzen();
    return {};
}

void TOutputInstructionsEtikett::klasseAusGroesse()
{
    const std::optional<double> dichte =
        Daten() != nullptr ? dichteKgProLiter(*Daten()) : std::nullopt;
    if (const auto index = gebindevolumenAusGroesse(m_gebindegroesse, dichte))
        SetGebindevolumenMax(gebindevolumenListe()[static_cast<std::size_t>(*index)].liter);
}

core::Status TOutputInstructionsEtikett::keepGivenPackageSize()
{
    if (!m_gebindegroesseGegeben || settings() == nullptr || Kennung().empty())
        return {};
    return keepPackageSize(*settings(), Kennung(), m_gebindegroesse);
}

double TOutputInstructionsEtikett::GetUeberschriftFaktor() const
{
    const double groesse = core::readNumber(settings(), setting::LabelHeaderSize);
    if (groesse != 0.0)
        return groesse;
    const bool gross = core::readBool(settings(), setting::LabelHeader);
    return gross ? kUeberschriftGross : 1.0;
}

// Order data replace the settings' label text once: the record keeps them only for the label
// made from it, so the document goes on with a copy without them (or with the records of the
// order's locales).
void TOutputInstructionsEtikett::auftragUebernehmen()
{
    const productdata::TKundenStammdaten* daten = Daten();
    if (m_auftragGelesen || daten == nullptr || !daten->EtikFelderAuswerten)
        return;
    m_auftragGelesen = true;
    Zusatztext = auftragsText(*daten);
    if (!daten->EtikGebindegroesse.empty()) {
        // The order's package size also chooses the volume class: the pictograms and the text
        // follow the package being labelled.
        if (auto status = SetGebindegroesse(daten->EtikGebindegroesse); !status)
            core::logEntry(core::TMessageId::msgWarning,
                           "product " + daten->Kennung + ", order: " + status.error());
    }
    const core::StringArray locales = daten->EtikLocales;
    auto ohneAuftrag = std::make_shared<productdata::TKundenDatensatz>(*KundenDatensatz());
    ohneAuftrag->KundenDaten().EtikFelderAuswerten = false;
    SetDatenAnschrift(std::move(ohneAuftrag), KundenAnschrift());
    if (!locales.empty() && m_lader != nullptr)
        LocaleWechseln(locales, *m_lader);
}

void TOutputInstructionsEtikett::DoInit(layout::IOutput& Sender)
{
    startSchritt(202);
    TOutputInstructionsBlatt::DoInit(Sender);
    SchriftenInitialisieren();
    startSchritt(203);
    layout::IOutput* out = Ausgabe();
    if (out == nullptr)
        return;
    // A label given no size of its own shows the one kept for its product, read afresh at every
    // page, as the options dialog may have kept another meanwhile; a kept size refused as no
    // amount (one an older version kept) is not shown, and said so once.
    if (!m_gebindegroesseGegeben && settings() != nullptr && !Kennung().empty()) {
        auto gespeichert = keptPackageSize(*settings(), Kennung());
        if (!gespeichert && !std::exchange(m_gespeichertVerweigert, true))
            core::logEntry(core::TMessageId::msgWarning, gespeichert.error());
        m_gebindegroesse = gespeichert ? std::move(*gespeichert) : std::string();
        // A size kept since the last page (by the options of another preview of the product)
        // brings its class along, as a label made afresh from the same settings takes it.
        if (m_gespeichertGelesen && *m_gespeichertGelesen != m_gebindegroesse)
            gebindevolumenAusEinstellungen(*this, *settings());
        m_gespeichertGelesen = m_gebindegroesse;
        textMindestmassSetzen();
    }
    Strassenanschrift =
        KundenAnschrift() != nullptr && !KundenAnschrift()->AnschriftDaten().Strasse1.empty();
    auftragUebernehmen();
    out->SetSchriftStartfaktor(core::readInteger(settings(), setting::FontSizeLabels));
    out->SetOrientierung(orientierungAus(settings()));
    if (out->Orientierung() != Orientierung()) {
        SetOrientierung(out->Orientierung());
        out->DruckseitenErneuern();
    }
    labelRaenderSetzen(*out);
    // The package size read here may name another class than the one the fonts were sized for.
    if (textMindestmassSetzen())
        out->SchriftenBerechnen();
}

void TOutputInstructionsEtikett::mengeFehltPruefen()
{
    layout::IOutput* out = Ausgabe();
    const productdata::TKundenStammdaten* daten = Daten();
    if (out == nullptr || daten == nullptr || !Gebindegroesse().empty())
        return;
    // The callers name the product before the reason.
    if (mustStateNominalQuantity(*daten))
        out->Verweigern(nominalQuantityMissing(daten->IsoLocale));
}

void TOutputInstructionsEtikett::UeberschriftDrucken(int ALinks, int ARechts)
{
    layout::IOutput* out = Ausgabe();
    if (out == nullptr)
        return;
    out->SetTitle({});
    const bool trennung = out->GetTrennungNachVorschlag();
    out->SetTrennungNachVorschlag(true);
    layout::TFonts& fonts = out->Fonts();
    if (FontReset) {
        FontReset = false;
        if (!fonts.IstFont(FontGross))
            FontGross = fonts.AddFont(fonts.GetFont(out->FontKapitel()));
        else
            fonts.SetFaceCharset(FontGross);
        const int punkte =
            layout::rundeGerade(GetUeberschriftFaktor() * fonts.GetFont(out->FontKapitel()).Size);
        if (!fonts.ResizeFont(FontGross, punkte))
            fonts.GetFont(FontGross).Size = punkte;
    }
    out->MultilineLeft(ALinks, FontGross, ALinks, FontGross, ARechts, false);
    out->SetTrennungNachVorschlag(trennung);
}

int TOutputInstructionsEtikett::HPSaetzeDruckenCount(
    const std::vector<productdata::TKundenKennzeichnung>& ASaetze,
    std::string_view AEinschraenkungFeld)
{
    int anzahl = 0;
    for (const productdata::TKundenKennzeichnung& satz : ASaetze) {
        if (!satz.AusRohstoff && EinschraenkungOk(satz, AEinschraenkungFeld))
            ++anzahl;
    }
    return anzahl;
}

std::vector<productdata::TKundenKennzeichnung> TOutputInstructionsEtikett::ergaenzendeSaetze(
    const std::vector<productdata::TKundenKennzeichnung>& ASaetze)
{
    std::vector<productdata::TKundenKennzeichnung> saetze;
    for (const productdata::TKundenKennzeichnung& satz : ASaetze) {
        if (satz.EuBesKennzeichnung && !satz.SdbAbschnitt2)
            saetze.push_back(satz);
    }
    return saetze;
}

void TOutputInstructionsEtikett::GefahrenKennzeichenRaute()
{
    layout::IOutput* out = Ausgabe();
    const productdata::TKundenStammdaten* daten = Daten();
    gefbitmap = {};
    if (out == nullptr || daten == nullptr)
        return;
    const layout::TabPositionen& tabs = out->Tabs();
    char zeile[120];
    std::snprintf(zeile, sizeof zeile,
                  "GefahrenKennzeichenRaute tabLinks %d, tabRechts %d, GrößeX %d", tabs.tabLinks,
                  tabs.tabRechts, out->GrafikgroessePixelX());
    core::DebugAusgabe(zeile);
    // Small packages carry the reduced labelling for professional or consumer use.
    bool productdata::TKundenKennzeichnung::*flag =
        &productdata::TKundenKennzeichnung::SdbAbschnitt2;
    if (kleingebinde(GebindevolumenMax()) && clpRegime())
        flag = daten->ProduktGewerblich == 'J'
                   ? &productdata::TKundenKennzeichnung::EuEtikettKleinGew
                   : &productdata::TKundenKennzeichnung::EuEtikettKleinVerbr;
    std::vector<int> bilder;
    for (const productdata::TKundenKennzeichnung& symbol : daten->GhsSymbole) {
        const layout::GhsPictogram* bild = productPictogram(symbol.Name);
        if (symbol.*flag && bild != nullptr)
            bilder.push_back(bild->bild);
    }
    startSchritt(320);
    // Beside the text the pictograms keep to the left half of the label.
    const int breite = tabs.tabRechts - tabs.tabLinks;
    gefbitmap = piktogrammeAnordnen(bilder, out->GrafikgroessePixelX(), out->GrafikGroessePixelY(),
                                    out->TextBesidePictures() ? breite / 2 : breite);
    if (gefbitmap.zuWenigBreite) {
        if (out->GetHint().empty())
            out->SetHint(std::string(kZuWenigBreite));
        core::DebugAusgabe(kZuWenigBreite);
    }
    startSchritt(341);
}

double TOutputInstructionsEtikett::piktogrammMindestkanteMm(int klasseMm) const
{
    const layout::IOutput* out = Ausgabe();
    const layout::Point blatt = out->SheetSizeMm();
    const double flaeche =
        static_cast<double>(blatt.X - static_cast<int>(out->BorderLeftMm()) -
                            static_cast<int>(out->BorderRightMm())) *
        (blatt.Y - static_cast<int>(out->BorderTopMm()) - static_cast<int>(out->BorderBottomMm())) /
        std::max(out->SeitenProBlatt(), 1);
    if (klasseMm == 0)
        return std::sqrt(std::max(2.0 * flaeche / 15.0, 400.0));
    // The class measures the red frame's edge; the picture's square holds it with its margin.
    return std::sqrt(2.0) * (klasseMm + kRahmenZugabeMm) / kRahmenAnteil;
}

bool TOutputInstructionsEtikett::textNebenPiktogrammenMoeglich() const
{
    const layout::IOutput* out = Ausgabe();
    if (out == nullptr || gefbitmap.plaetze.empty())
        return false;
    const layout::TabPositionen& tabs = out->Tabs();
    return out->GrafikgroessePixelX() <= (tabs.tabRechts - tabs.tabLinks) / 2;
}

void TOutputInstructionsEtikett::PiktogrammeSetzen(int x, int abstand)
{
    layout::IOutput* out = Ausgabe();
    const int oben = out->Vertical();
    if (!out->TextBesidePictures()) {
        GefahrenbildZeichnen(x, oben);
        out->SetVertical(oben + gefbitmap.hoehe + abstand);
        return;
    }
    const layout::TabPositionen& tabs = out->Tabs();
    GefahrenbildZeichnen(tabs.tabLinks, oben);
    m_piktogrammeUnten = oben + gefbitmap.hoehe + abstand;
    out->SetTextFloat({tabs.tabLinks, oben, tabs.tabLinks + gefbitmap.breite + GrafikAbstandX(),
                       m_piktogrammeUnten});
}

void TOutputInstructionsEtikett::PiktogrammeBeenden()
{
    layout::IOutput* out = Ausgabe();
    if (!out->TextBesidePictures())
        return;
    out->ClearTextFloat();
    if (out->Vertical() < m_piktogrammeUnten)
        out->SetVertical(m_piktogrammeUnten);
}

void TOutputInstructionsEtikett::GefahrenbildZeichnen(int x, int y)
{
    layout::IOutput* out = Ausgabe();
    if (out == nullptr)
        return;
    for (const PiktogrammPlatz& platz : gefbitmap.plaetze) {
        platform::DevRect re{x + platz.rect.left, y + platz.rect.top, x + platz.rect.right,
                             y + platz.rect.bottom};
        out->GrafikGif(re, platz.bildId, layout::IOutput::TranspPen, layout::IOutput::TranspBrush);
    }
}

} // namespace documents
