#include "documents/labels/TOutputSchulteretikett.h"

#include "documents/DocumentPhrases.h"
#include "documents/labels/EtikettTexte.h"
#include "documents/labels/Gebindevolumen.h"
#include "documents/labels/LabelRegime.h"
#include "documents/labels/PackageSize.h"
#include "documents/labels/TOutputInstructionsEtikett.h"

#include "core/Debug.h"
#include "core/ILocaleRes.h"
#include "core/IniSettings.h"
#include "core/Logging.h"
#include "layout/DocumentSettings.h"
#include "layout/Gefahrzettel.h"
#include "layout/IOutput.h"
#include "layout/Rundung.h"
#include "productdata/TAnschriftDatensatz.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

namespace documents {

namespace {

constexpr int kBandObenMm = 50;
// A band grows by this step, and keeps at least this much of the sheet below it.
constexpr int kBandSchrittMm = 5;
constexpr int kBandUntenMindestMm = 20;
// The title names the shoulder label, so its file never takes the name of the product's label.
constexpr int kPhraseSchulteretikett = 268;
constexpr int kPhraseCasNummer = 1034;
constexpr int kPhraseReachNummer = 851;
constexpr int kPhraseNotruf = 807;
constexpr double kUeberlappung = 0.2;
// The class a cylinder of unknown size is held to: below 75 mm of diameter a cylinder holds a
// few litres at most; a larger one is taken to hold up to 50 l.
constexpr double kKleinerZylinderLiter = 3.0;
constexpr double kZylinderLiter = 50.0;
// The code column of the compact band: a single code fits, a combined one breaks after a '+'.
constexpr std::string_view kCodeSpalte = "EUH000  ";

struct KlassenMasse {
    TSchulteretikettGroesse groesse;
    SchulterMasse masse;
};

constexpr KlassenMasse kMasse[] = {
    {TSchulteretikettGroesse::schMinDurchmesser0, {10, 60, 23, "D < 75mm"}},
    {TSchulteretikettGroesse::schMinDurchmesser75, {15, 90, 30, "75mm <= D < 180mm"}},
    {TSchulteretikettGroesse::schMinDurchmesser180, {25, 150, 45, "180mm <= D"}},
    {TSchulteretikettGroesse::schMinDurchmesser180plus, {37, 248, 45, "180mm <= D, wide band"}},
};

// The paragraphs of a text, without their line ends.
std::vector<std::string> absaetze(std::string_view text)
{
    std::vector<std::string> ergebnis;
    while (!text.empty()) {
        const std::size_t ende = text.find('\n');
        std::string_view absatz = text.substr(0, ende);
        if (absatz.ends_with('\r'))
            absatz.remove_suffix(1);
        ergebnis.emplace_back(absatz);
        text = ende == std::string_view::npos ? std::string_view{} : text.substr(ende + 1);
    }
    return ergebnis;
}

} // namespace

SchulterMasse schulterMasse(TSchulteretikettGroesse groesse)
{
    for (const KlassenMasse& k : kMasse) {
        if (k.groesse == groesse)
            return k.masse;
    }
    return kMasse[2].masse;
}

TOutputSchulteretikett::TOutputSchulteretikett(core::IniSettings* settings)
    : TOutputInstructionsBlatt(settings)
{
    OptionenVorhanden = true;
    SetOrientierung(layout::TPrinterOrientation::poLandscape);
    m_mehrseitig = false;
}

TOutputSchulteretikett::~TOutputSchulteretikett() = default;

int TOutputSchulteretikett::mmX(double mm) const
{
    return Ausgabe() != nullptr ? layout::rundeGerade(mm * Ausgabe()->PixelsPerMmX()) : 0;
}

void TOutputSchulteretikett::TitelAktualisieren()
{
    TOutputInstructionsBlatt::TitelAktualisieren();
    const std::string etikett =
        core::LocaleRes() ? std::string(core::LocaleRes()->LoadString(kPhraseSchulteretikett)) : "";
    // The title is left as it reads; whoever makes a file name of it makes it file-safe.
    m_titel = withIdCode(etikett + " " + Kennung() + " (" + Land() + ")",
                         core::readText(settings(), layout::setting::PDFNameSimplify));
}

void TOutputSchulteretikett::SetAusgabe(layout::IOutput* AAusgabe)
{
    TOutputInstructionsBlatt::SetAusgabe(AAusgabe);
    if (AAusgabe == nullptr)
        return;
    AAusgabe->SetFitOnNPages(1);
    // The band follows the cylinder's diameter class; its text the x-height of the cylinder's
    // capacity, as every label of the same package.
    textMindestmassSetzen();
    // The transport labels keep the size of their class; before a font shrinks, the band
    // tries its compact arrangement. A band that cannot hold its content at the x-height of
    // the cylinder's class grows, as far as the sheet has room below it.
    AAusgabe->SetOnTextBesidePictures([] { return true; });
    AAusgabe->SetOnSeiteVergroessern(
        [this] { return bandHoeheMm(Ausgabe()->Enlargement() + 1) <= hoechsteBandHoeheMm(); });
    AAusgabe->SetOnInit([this](layout::IOutput& s) { DoInit(s); });
    AAusgabe->SetOnChapter({});
    AAusgabe->SetOnSection({});
    AAusgabe->SetOnHeader({});
    AAusgabe->SetOnBody([this](layout::IOutput& s, core::TParagraph& p) { DoBody(s, p); });
    AAusgabe->SetOnFooter({});
    AAusgabe->SetOrientierung(Orientierung());
}

// The transport labels are measured with the class's pictogram size in both passes, so the
// band is as wide in the layout as on paper.
void TOutputSchulteretikett::DoInit(layout::IOutput& Sender)
{
    TOutputInstructionsBlatt::DoInit(Sender);
    layout::IOutput* out = Ausgabe();
    const productdata::TKundenStammdaten* daten = Daten();
    if (out == nullptr)
        return;
    const SchulterMasse masse = schulterMasse(SchulteretikettGroesse);
    if (textMindestmassSetzen())
        out->SchriftenBerechnen();
    out->SetGrafikgroesseMm(masse.piktogrammMm);
    // Cleared like a bitmap: the labels go, the size stays when the product has none.
    SymboleBitmap.plaetze.clear();
    if (daten != nullptr)
        TransportSymboleZeichnen(daten->TransportGhsSymbole, daten->LandSymbole);
    int breite = masse.breiteMm;
    const double bildMm = SymboleBitmap.breite / static_cast<double>(out->PixelsPerMmX());
    if (2 * masse.piktogrammMm > breite - bildMm)
        breite = layout::rundeGerade(bildMm) + 2 * masse.piktogrammMm;
    const layout::Point blatt = out->SheetSizeMm();
    const int links = std::max((blatt.X - breite) / 2, 0);
    const int hoehe = std::min(bandHoeheMm(out->Enlargement()), hoechsteBandHoeheMm());
    const int unten = std::max(blatt.Y - kBandObenMm - hoehe, 0);
    // A band whose content does not fit with legible text is refused naming the class.
    out->SetRefusedFormat("shoulder label for " + std::string(masse.name) + " (band " +
                              std::to_string(breite) + " x " + std::to_string(hoehe) + " mm)",
                          "choose a larger diameter class or shorten the label texts");
    out->SetPageBorderMm(kBandObenMm, static_cast<std::uint32_t>(links),
                         static_cast<std::uint32_t>(unten), static_cast<std::uint32_t>(links));
}

int TOutputSchulteretikett::bandHoeheMm(int schritte) const
{
    return schulterMasse(SchulteretikettGroesse).hoeheMm + schritte * kBandSchrittMm;
}

int TOutputSchulteretikett::hoechsteBandHoeheMm() const
{
    const layout::IOutput* out = Ausgabe();
    const int blatt = out != nullptr ? out->SheetSizeMm().Y : 0;
    return std::max(blatt - kBandObenMm - kBandUntenMindestMm,
                    schulterMasse(SchulteretikettGroesse).hoeheMm);
}

core::Status TOutputSchulteretikett::SetGebindegroesse(std::string value)
{
    if (const auto menge = readPackageSize(value); !menge)
        return core::Error{menge.error()};
    m_gebindegroesse = std::move(value);
    return {};
}

std::string TOutputSchulteretikett::gebindegroesse() const
{
    if (!m_gebindegroesse.empty() || settings() == nullptr || Kennung().empty())
        return m_gebindegroesse;
    auto kept = keptPackageSize(*settings(), Kennung());
    return kept ? std::move(*kept) : std::string();
}

double TOutputSchulteretikett::zylinderLiter() const
{
    if (const auto liter = containerLitresFrom(gebindegroesse(), Daten() != nullptr
                                                                 ? dichteKgProLiter(*Daten())
                                                                 : std::nullopt))
        return *liter;
    return SchulteretikettGroesse == TSchulteretikettGroesse::schMinDurchmesser0
               ? kKleinerZylinderLiter
               : kZylinderLiter;
}

bool TOutputSchulteretikett::textMindestmassSetzen()
{
    layout::IOutput* out = Ausgabe();
    if (out == nullptr)
        return false;
    const bool unbekannt = !containerLitresFrom(gebindegroesse(), std::nullopt);
    const Mindesttexthoehe hoehe = mindestTexthoehe(zylinderLiter());
    if (unbekannt && Daten() != nullptr && !std::exchange(m_groesseFehltGemeldet, true)) {
        // A kept size the reader refuses is named as such, not as a size not given.
        const core::Result<std::string> kept =
            m_gebindegroesse.empty() && settings() != nullptr && !Kennung().empty()
                ? keptPackageSize(*settings(), Kennung())
                : core::Result<std::string>(std::string());
        if (!kept) {
            core::logEntry(core::TMessageId::msgWarning, kept.error());
        } else {
            char mm[16];
            std::snprintf(mm, sizeof mm, "%.1f", hoehe.xHeightMm);
            core::logEntry(core::TMessageId::msgWarning,
                           "product " + Kennung() + " (" + Land() +
                               "): no water capacity or filling mass of the cylinder is given: "
                               "the shoulder label is laid out for " +
                               std::string(hoehe.klasse) +
                               ", as its diameter class allows (text x-height " + mm +
                               " mm); give the package size (" + std::string(kGivePackageSize) +
                               ")");
        }
    }
    const bool anders = out->MinimumXHeightMm() != hoehe.xHeightMm;
    const std::string klasse =
        std::string(hoehe.klasse) + (unbekannt ? " (the cylinder's size is not given)" : "");
    // Without a regime's minimum x-height the shoulder label keeps the class's size as its own.
    const auto clp = Daten() != nullptr ? findXHeightRegime(Daten()->IsoLocale) : std::nullopt;
    out->SetMinimumXHeight(hoehe.xHeightMm,
                           clp ? "as " + std::string(clp->name) + " asks of " + klasse
                               : "the size the shoulder label keeps for " + klasse);
    // Its lines stand as far apart as those of every other label.
    out->SetMindestZeilenabstand(kMindestZeilenabstand);
    return anders;
}

void TOutputSchulteretikett::TransportSymboleZeichnen(std::string_view symbole,
                                                      std::string_view vergleichsSymbole)
{
    layout::IOutput* out = Ausgabe();
    if (symbole.empty() || out == nullptr)
        return;
    const double f = symbole == vergleichsSymbole ? kUeberlappung : 0.0;
    const int gx = out->GrafikgroessePixelX();
    const int gy = out->GrafikGroessePixelY();
    const int a = (gx + gy) / 2;
    const int w = layout::rundeGerade(2.0 * std::sqrt(std::max(a * a - gy * gy / 2.0, 0.0)));
    const int h = layout::rundeGerade(2.0 * std::sqrt(std::max(a * a - gx * gx / 2.0, 0.0)));
    const int n = static_cast<int>(symbole.size());
    SymboleBitmap = {};
    SymboleBitmap.breite = n * w - (n > 1 ? layout::rundeGerade((n - 1) * w * f) : 0);
    SymboleBitmap.hoehe = h;
    int left = SymboleBitmap.breite - w;
    for (auto it = symbole.rbegin(); it != symbole.rend(); ++it) {
        const int bild = out->RessourceFuerGefahrzettel(*it, layout::kRedFrame);
        if (bild < 0)
            continue;
        SymboleBitmap.plaetze.insert(SymboleBitmap.plaetze.begin(),
                                     PiktogrammPlatz{{left, 0, left + w, h}, bild});
        left -= layout::rundeGerade(w * (1.0 - f));
    }
}

void TOutputSchulteretikett::DoBody(layout::IOutput&, core::TParagraph& Par)
{
    layout::IOutput* out = Ausgabe();
    const productdata::TKundenStammdaten* daten = Daten();
    Par = core::kKeinParagraph;
    if (out == nullptr || daten == nullptr)
        return;
    const layout::TabPositionen& tabs = out->Tabs();
    platform::Pen& orange = out->pen(layout::IOutput::OrangePen);
    const platform::PenStyle stil = orange.style;
    orange.style = platform::PenStyle::Dot;
    platform::DevRect rahmen{tabs.tabLinks, tabs.tabOben, tabs.tabRechts, out->FooterTop()};
    out->DrawRectangle(rahmen.left, rahmen.top, rahmen.right, rahmen.bottom,
                       layout::IOutput::OrangePen, layout::IOutput::TranspBrush);
    orange.style = stil;
    core::DebugAusgabe("Schulteretikett FooterTop: " + std::to_string(out->FooterTop()));

    const int gap = mmX(3);
    const int middle = tabs.tabLinks + (tabs.tabRechts - tabs.tabLinks) / 2;
    const int top0 = out->Vertical();
    const int bildLinks = middle - SymboleBitmap.breite / 2;
    // The transport labels stand inside the frame, on its top edge's inner side.
    const int bildOben = top0;
    for (const PiktogrammPlatz& platz : SymboleBitmap.plaetze) {
        platform::DevRect re{bildLinks + platz.rect.left, bildOben + platz.rect.top,
                             bildLinks + platz.rect.right, bildOben + platz.rect.bottom};
        out->GrafikGif(re, platz.bildId, layout::IOutput::TranspPen, layout::IOutput::TranspBrush);
    }
    out->SetVertical(bildOben + SymboleBitmap.hoehe);
    int widest = 2 * (middle - bildLinks);
    // Compact: only the signal word stands below the transport labels, the numbers go to the
    // left column, and the statements print beside their codes.
    const bool kompakt = out->TextBesidePictures();
    struct Zeile {
        int phrase;
        const std::string* wert;
        int font;
        int abstand;
    };
    const Zeile zeilen[] = {
        {-1, &daten->GhsSignalwort, out->FontInhaltFett(), out->InhaltHeight()},
        {kPhraseEgNummer, &daten->EgNummer, out->FontFeld(), out->FeldHeight()},
        {kPhraseCasNummer, &daten->CasNummer, out->FontFeld(), out->FeldHeight()},
        {kPhraseReachNummer, &daten->ReachNummer, out->FontFeld(), out->FeldHeight()},
    };
    std::vector<std::string> nummern;
    for (const Zeile& z : zeilen) {
        const std::string vorsatz = z.phrase < 0 ? "" : phrase(z.phrase);
        const std::string text =
            vorsatz.empty() || z.wert->empty() ? *z.wert : vorsatz + " " + *z.wert;
        if (text.empty())
            continue;
        if (kompakt && z.phrase >= 0) {
            nummern.push_back(text);
            continue;
        }
        widest = std::max(widest, out->Breite(text, z.font));
        out->TextCenter(middle, text, z.font);
        out->VerticalSpace(z.abstand);
    }
    const int half = layout::rundeGerade(widest / 2.0 + gap);
    const int leftEnd = middle - half;
    const int rightX = middle + half;
    // A centre block wider than the band leaves the name, the supplier and the statements
    // nowhere to stand, or draws them outside the frame: the band does not hold its content, as
    // when it runs past its foot, and the compact band, smaller fonts or a higher band follow.
    // A side column holds at least a letter, and a statement code whole where there are some.
    const bool saetze = !daten->GhsHSaetze.empty() || !daten->GhsPSaetze.empty();
    const int spalteMindestens = out->Breite(saetze ? kCodeSpalte : "M", out->FontFeld());
    if (leftEnd - tabs.tabLinks < spalteMindestens || tabs.tabRechts - rightX < spalteMindestens) {
        out->SetVertical(out->FooterTop() + 1);
        return;
    }
    const int centreBottom = out->Vertical();
    out->SetVertical(top0);
    // The compact band names the product in the section heading's size.
    linkeSpalteDrucken(tabs.tabLinks, leftEnd, nummern,
                       kompakt ? out->FontAbschnitt() : out->FontKapitel());
    const int leftBottom = out->Vertical();
    out->SetVertical(top0);
    rechteSpalteDrucken(rightX, leftEnd, centreBottom, leftBottom, gap, kompakt);
    out->SetVertical(std::max({out->Vertical(), leftBottom, centreBottom}));
    core::DebugAusgabe("Schulteretikett Vertical: " + std::to_string(out->Vertical()));
}

void TOutputSchulteretikett::linkeSpalteDrucken(int links, int rechts,
                                                const std::vector<std::string>& nummern,
                                                int namensFont)
{
    layout::IOutput* out = Ausgabe();
    const productdata::TKundenStammdaten& daten = *Daten();
    const auto zeile = [&](const std::string& text, int font) {
        out->MultilineLeft(links, out->FontFeld(), links, font, rechts, text, 0);
    };
    zeile(daten.Stoffnamen.empty() ? "" : daten.Stoffnamen.front().Stoffname, namensFont);
    const std::string kennungLang =
        DruckLocale() != nullptr ? DruckLocale()->LoadStringKennungLang() : "";
    zeile(kennungLang + " " + daten.Kennung, out->FontFeld());
    for (const std::string& nummer : nummern)
        zeile(nummer, out->FontFeld());
    out->VerticalSpace(out->FeldHeight() / 2);
    if (KundenAnschrift() == nullptr)
        return;
    const productdata::TAnschriftRecord& a = KundenAnschrift()->AnschriftDaten();
    std::string telefon = a.EtikettTelefon == "-" ? "" : a.EtikettTelefon;
    if (a.EtikettTelefon.empty())
        telefon = a.Telefon;
    const bool strasse = !a.Strasse1.empty();
    std::string ort = strasse ? a.PlzStrasse : a.PlzPostfach;
    if (!a.IsoLand.empty() && !ort.empty())
        ort = a.IsoLand + "-" + ort;
    ort = ort.empty() ? a.Ort1 : ort + " " + a.Ort1;
    const std::string magic = core::readText(settings(), layout::setting::Magic);
    zeile(a.Name1, out->FontFeldFett());
    if (magic.find('K') != std::string::npos) {
        zeile(ort, out->FontFeld());
    } else {
        zeile(a.Name2, out->FontFeldFett());
        zeile(strasse ? a.Strasse1 : a.Postfach, out->FontFeld());
        zeile(ort, out->FontFeld());
        out->VerticalSpace(out->FeldHeight() / 2);
        zeile(phrase(kPhraseTelefon) + " " + telefon, out->FontFeld());
        if (magic.find('W') != std::string::npos)
            zeile(a.Url, out->FontFeld());
        zeile(phrase(kPhraseEmail) + " " + a.Email, out->FontFeld());
    }
    if (!daten.EtikettNotfalltelefon.empty())
        zeile(phrase(kPhraseNotruf) + ": " + daten.EtikettNotfalltelefon, out->FontFeld());
}

void TOutputSchulteretikett::rechteSpalteDrucken(int rechts, int leftEnd, int centreBottom,
                                                 int leftBottom, int gap, bool kompakt)
{
    layout::IOutput* out = Ausgabe();
    const productdata::TKundenStammdaten& daten = *Daten();
    const layout::TabPositionen& tabs = out->Tabs();
    int x = rechts;
    int rechtsEnde = 0;
    bool erstes = true;
    // Below the centre block the column widens to the left, below the left column to the edge;
    // the compact band keeps its right column, the space below the left one is for moved texts.
    const auto breiter = [&] {
        if (erstes) {
            erstes = false;
            return;
        }
        if (out->Vertical() >= centreBottom && !kompakt) {
            x = leftEnd + gap;
            if (out->Vertical() >= leftBottom)
                x = tabs.tabLinks;
        }
    };
    breiter();
    if (!daten.LandUnNummer.empty()) {
        out->MultilineLeft(x, out->FontKapitel(), x, out->FontKapitel(), tabs.tabRechts,
                           daten.LandUnNummer, 0);
        out->MultilineLeft(x, out->FontInhaltFett(), x, out->FontInhaltFett(), tabs.tabRechts,
                           daten.LandBezeichnung, 0);
        out->VerticalSpace(out->InhaltHeight() / 2);
    }
    for (const auto* liste : {&daten.GhsHSaetze, &daten.GhsPSaetze}) {
        breiter();
        const int vorher = out->Vertical();
        const int textX = kompakt ? x + out->Breite(kCodeSpalte, out->FontFeld()) : x;
        SaetzeMitNummernDrucken(x, "", out->FontFeld(), textX, *liste, out->FontFeld(),
                                tabs.tabRechts, "KennzAbschnitt2");
        if (out->Vertical() != vorher)
            out->VerticalSpace(out->FeldHeight() / 2);
    }
    breiter();
    const std::string enthaelt =
        gefahrbestimmendeBestandteile(daten.EtikettGefahrbestimmend, phrase(kPhraseEnthaelt));
    const std::vector<const std::string*> texte = {&enthaelt, &daten.EtikettBiozid,
                                                   &daten.EtikettDetergenz, &daten.EtikettText};
    // The compact band moves the texts that no longer fit on the right below the left column,
    // keeping their order: from the first that moves, the rest follow.
    int links = leftBottom;
    bool umgezogen = false;
    const auto absatzDrucken = [&](const std::string& text) {
        if (text.empty())
            return false;
        if (kompakt && !umgezogen) {
            const int vorher = out->Vertical();
            out->MultilineHoehe(text, x, out->FontFeld(), tabs.tabRechts);
            umgezogen = out->Vertical() > out->FooterTop() &&
                        out->Vertical() - vorher <= out->FooterTop() - links;
            out->SetVertical(vorher);
            if (umgezogen)
                rechtsEnde = vorher;
        }
        if (!umgezogen)
            return out->MultilineLeft(x, out->FontFeld(), x, out->FontFeld(), tabs.tabRechts,
                                      text, 0);
        out->SetVertical(links);
        const bool ergebnis = out->MultilineLeft(tabs.tabLinks, out->FontFeld(), tabs.tabLinks,
                                                 out->FontFeld(), leftEnd, text, 0);
        links = out->Vertical();
        return ergebnis;
    };
    // The compact band moves a text by its paragraphs, so the first ones stay on the right.
    const auto drucken = [&](const std::string& text) {
        if (!kompakt)
            return absatzDrucken(text);
        bool ergebnis = false;
        for (const std::string& absatz : absaetze(text))
            ergebnis = absatzDrucken(absatz) || ergebnis;
        return ergebnis;
    };
    bool gedruckt = false;
    for (const std::string* text : texte)
        gedruckt = drucken(*text) || gedruckt;
    if (gedruckt)
        out->VerticalSpace(out->FeldHeight() / 2);
    if (umgezogen)
        links = out->Vertical();
    breiter();
    drucken(daten.SchulteretikettText);
    if (umgezogen)
        out->SetVertical(std::max(links, rechtsEnde));
}

} // namespace documents
