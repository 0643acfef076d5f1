#include "documents/labels/TEtikettEuOutput.h"

#include "core/Globals.h"
#include "core/ILocaleRes.h"
#include "core/IniSettings.h"
#include "core/SettingsSections.h"
#include "documents/DocumentPhrases.h"
#include "documents/labels/EtikettTexte.h"
#include "documents/labels/Gebindevolumen.h"
#include "documents/labels/LabelSettings.h"
#include "layout/Colours.h"
#include "layout/IOutput.h"
#include "layout/Rundung.h"

#include <algorithm>
#include <cmath>

namespace documents {

namespace {

constexpr int kMaxSprachen = 3;
constexpr std::uint32_t kZuKleinFarbe = 0xCCFFFF;
constexpr int kPhraseZuKlein = 87;
constexpr int kPunkteProZoll = 72;

} // namespace

TEtikettEuOutput::TEtikettEuOutput(core::IniSettings* settings)
    : TOutputInstructionsEtikett(settings)
{
    m_maxLocaleAnzahl = kMaxSprachen;
    // A label without a chosen class takes the largest one, as its volume says.
    SetGebindevolumenMax(GebindevolumenMax());
}

void TEtikettEuOutput::SetAusgabe(layout::IOutput* AAusgabe)
{
    TOutputInstructionsEtikett::SetAusgabe(AAusgabe);
    if (AAusgabe == nullptr)
        return;
    AAusgabe->SetOnHeader([this](layout::IOutput& s) { DoHeader(s); });
    AAusgabe->SetOnBody([this](layout::IOutput& s, core::TParagraph& p) { DoBody(s, p); });
    AAusgabe->SetOnBilderVerkleinern([this] { return piktogrammUeberMindestmass(); });
}

bool TEtikettEuOutput::FeldInhaltDrucken(platform::DevRect& re, int AZeilenStartX, int,
                                         bool AMitText, int ABildId, const std::string& ALabel,
                                         const std::string& AInhalt)
{
    return FeldInhaltZeichnen(re, AZeilenStartX, 100, AMitText ? 2 : 0, ABildId, ALabel, AInhalt);
}

void TEtikettEuOutput::DoInit(layout::IOutput& Sender)
{
    TOutputInstructionsEtikett::DoInit(Sender);
    layout::IOutput* out = Ausgabe();
    if (out == nullptr)
        return;
    FOnCheckRightBorder = [this](int rechts) { return RechterRandMuelltonne(rechts); };
    if (!KundenDatensaetze().empty()) {
        BlattLocales.assign(KundenDatensaetze().size() + 1, std::string());
        BlattLocales[0] = Land();
        for (std::size_t i = 0; i < KundenDatensaetze().size(); ++i)
            BlattLocales[i + 1] = KundenDatensaetze()[i]->KundenDaten().IsoLocale;
        if (out->ActivePage() == 1)
            BlattLocalesBereinigen();
    } else {
        BlattLocales.assign(1, Land());
    }
    if (!UsaModus) {
        core::programmWerte().StartSchritt = 310;
        piktogrammGroesseSetzen();
    }
    BgColor = layout::kWhite;
    out->SetHint({});
    core::programmWerte().StartSchritt = 311;
    const int anderthalbMm = mmY(1.5);
    if (out->FeldHeight() < anderthalbMm) {
        KleinHeight = out->InhaltHeight();
        m_fontKlein = out->FontInhalt();
        if (out->InhaltHeight() < anderthalbMm) {
            BgColor = kZuKleinFarbe;
            out->SetHint(core::LocaleRes()
                             ? std::string(core::LocaleRes()->LoadString(kPhraseZuKlein))
                             : std::string());
        }
    } else {
        KleinHeight = out->FeldHeight();
        m_fontKlein = out->FontFeld();
    }
    unSchriftEinrichten();
    core::programmWerte().StartSchritt = 312;
    if (out->ActivePage() == 1)
        GefahrenKennzeichenRaute();
    mengeFehltPruefen();
    core::programmWerte().StartSchritt = 313;
}

// The UN number stands as tall as a line of the small text: the small line height of this
// page in points.
void TEtikettEuOutput::unSchriftEinrichten()
{
    layout::IOutput* out = Ausgabe();
    layout::TFonts& fonts = out->Fonts();
    const layout::TFontInfo klein = fonts.GetFont(m_fontKlein);
    if (!fonts.IstFont(m_fontUn))
        m_fontUn = fonts.AddFont(klein);
    else
        fonts.SetFaceCharset(m_fontUn);
    const int ppi = fonts.PixelsPerInch();
    const int punkte =
        ppi > 0 ? layout::rundeGerade(static_cast<double>(KleinHeight) * kPunkteProZoll / ppi)
                : klein.Size;
    if (!fonts.ResizeFont(m_fontUn, std::max(punkte, 1)))
        fonts.GetFont(m_fontUn).Size = klein.Size;
}

// The engine's pictogram, scaled down while the label does not fit, but never below the
// minimum edge; a larger pictogram of the engine stays as long as the label fits.
void TEtikettEuOutput::piktogrammGroesseSetzen()
{
    layout::IOutput* out = Ausgabe();
    const double kante = std::max(piktogrammMindestkanteMm(symbolClassMm()),
                                  out->GrafikgroesseMm() * out->BilderFaktor());
    out->SetGrafikgroessePixel(layout::rundeGerade(kante * out->PixelsPerMmX()),
                               layout::rundeGerade(kante * out->PixelsPerMmY()));
}

bool TEtikettEuOutput::piktogrammUeberMindestmass() const
{
    const layout::IOutput* out = Ausgabe();
    return out != nullptr && !UsaModus &&
           out->GrafikgroesseMm() * out->BilderFaktor() >
               piktogrammMindestkanteMm(symbolClassMm());
}

void TEtikettEuOutput::DoBody(layout::IOutput&, core::TParagraph& Par)
{
    layout::IOutput* out = Ausgabe();
    const productdata::TKundenStammdaten* daten = Daten();
    Par = core::kKeinParagraph;
    if (out == nullptr || daten == nullptr)
        return;
    const layout::TabPositionen& tabs = out->Tabs();
    const int bodyTop = out->Vertical();
    const bool show = daten->ProduktArt != 'k';
    if (show) {
        const bool links = core::readInteger(settings(), setting::LabelHazardSymbolsPos) == 0;
        const int x = links
                          ? tabs.tabLinks
                          : tabs.tabLinks + (tabs.tabRechts - tabs.tabLinks - gefbitmap.breite) / 2;
        PiktogrammeSetzen(x, mmY(1));
    }
    if (MuelltonneFaktor == 0.0) {
        muellX = tabs.tabRechts;
        muellY = out->FooterTop();
    } else {
        muellX = tabs.tabRechts -
                 layout::rundeGerade(out->GrafikgroessePixelX() * MuelltonneFaktor / 2.0);
        muellY = out->FooterTop() -
                 layout::rundeGerade(out->GrafikGroessePixelY() * MuelltonneFaktor / 2.0);
        if (out->Zeichnen()) {
            platform::DevRect re{muellX, muellY, tabs.tabRechts, out->FooterTop()};
            const int vorher = out->Vertical();
            out->GrafikGif(re, 20021, layout::IOutput::TranspPen, layout::IOutput::TranspBrush);
            out->SetVertical(vorher);
        }
    }
    if (KundenDatensaetze().empty()) {
        SprachblockDrucken(tabs.tabLinks, *daten, show);
    } else {
        const auto kopf = [&](std::size_t i) {
            out->MultilineLeft(tabs.tabLinks, out->FontFeld(), tabs.tabLinks, out->FontFeld(),
                               tabs.tabRechts, "[" + BlattLocales.at(i) + "] ", 0);
        };
        kopf(0);
        SprachblockDrucken(tabs.tabLinks, *daten, show);
        for (std::size_t i = 0; i < KundenDatensaetze().size(); ++i) {
            out->VerticalSpace(out->InhaltHeight());
            kopf(i + 1);
            SprachblockDrucken(tabs.tabLinks, KundenDatensaetze()[i]->KundenDaten(), show,
                               i < DruckLocales().size() ? DruckLocales()[i].get() : nullptr,
                               i + 1);
        }
    }
    if (show)
        PiktogrammeBeenden();
    reportOverflow(bodyTop);
    out->SetLinkAction("toggle:Vis\u00A7" + std::to_string(out->ActiveIndex()));
    out->SetLinkHint(out->GetLinkAction());
}

void TEtikettEuOutput::SprachblockDrucken(int x, const productdata::TKundenStammdaten& daten,
                                          bool show, const core::ILocaleRes* sprache,
                                          std::size_t block)
{
    layout::IOutput* out = Ausgabe();
    const layout::TabPositionen& tabs = out->Tabs();
    const int anfang = out->Vertical();
    const double v = GebindevolumenMax();
    std::string signalwort = daten.GhsSignalwort;
    std::string_view feld = "KennzAbschnitt2";
    if (kleingebinde(v) && clpRegime()) {
        const bool gewerblich = daten.ProduktGewerblich == 'J';
        signalwort = gewerblich ? daten.GhsSignalwortKleinmGew : daten.GhsSignalwortKleinmVerbr;
        feld = gewerblich ? "KennzEuEtikKleinGew" : "KennzEuEtikKleinVerbr";
    }
    if (show) {
        // The signal word heads the hazard statements; half a line apart the precautionary
        // ones follow.
        const std::vector<productdata::TKundenKennzeichnung> ergaenzend =
            feld == "KennzAbschnitt2" ? ergaenzendeSaetze(daten.GhsHSaetze)
                                      : std::vector<productdata::TKundenKennzeichnung>{};
        std::vector<StatementPiece> teile;
        teile.push_back({0, true, [&](const TextColumn& spalte) {
                             out->MultilineLeft(spalte.left, out->FontInhaltFett(), spalte.left,
                                                out->FontInhaltFett(), spalte.right, signalwort, 0);
                         }});
        addStatementPieces(teile, daten.GhsHSaetze, feld, m_fontKlein);
        addStatementPieces(teile, ergaenzend, "KennzEuBesKennz", m_fontKlein);
        teile.push_back({out->InhaltHeight() / 2, true, {}});
        addStatementPieces(teile, daten.GhsPSaetze, feld, m_fontKlein);
        printStatements(teile, block);
    }
    const std::string enthaelt = gefahrbestimmendeBestandteile(
        daten.EtikettGefahrbestimmend,
        sprache != nullptr ? std::string(sprache->LoadString(kPhraseEnthaelt))
                           : phrase(kPhraseEnthaelt));
    const std::string* texte[] = {&enthaelt, &daten.EtikettBiozid, &daten.EtikettDetergenz,
                                  &daten.EtikettText};
    if (std::any_of(std::begin(texte), std::end(texte),
                    [](const std::string* t) { return !t->empty(); }))
        out->VerticalSpace(out->InhaltHeight() / 2);
    for (const std::string* text : texte) {
        out->MultilineLeft(x, m_fontKlein, x, out->FontInhalt(),
                           tabs.tabRechts - RechterRandMuelltonne(tabs.tabRechts), *text, 0);
    }
    if (out->Vertical() < anfang)
        out->SetVertical(anfang);
}

int TEtikettEuOutput::RechterRandMuelltonne(int rechts) const
{
    const layout::IOutput* out = Ausgabe();
    if (out == nullptr || muellY >= out->Vertical() + out->InhaltHeight())
        return 0;
    return std::max(rechts - muellX, 0);
}

} // namespace documents
