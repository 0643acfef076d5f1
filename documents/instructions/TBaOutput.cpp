#include "documents/instructions/TBaOutput.h"

#include "core/FileNameParts.h"
#include "core/ILocaleRes.h"
#include "core/IniSettings.h"
#include "core/Logging.h"
#include "core/PhraseFill.h"
#include "core/ProgramSettings.h"
#include "core/SettingsSections.h"
#include "core/TTaviroIniFile.h"
#include "documents/instructions/InstructionSettings.h"
#include "documents/instructions/Sicherheitszeichen.h"
#include "layout/Colours.h"
#include "layout/DocumentSettings.h"
#include "layout/IOutput.h"
#include "layout/Rundung.h"
#include "platform/dataset/Filter.h"
#include "platform/dataset/TableView.h"
#include "productdata/TAnschriftDatensatz.h"
#include "productdata/TPlaetzeModule.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace documents {

namespace {

// "%s holds %s operating instructions for product %s, language %s and place %s (rows %s);
// printed is row %s. ..."
constexpr int kPhraseZwillinge = 34;

} // namespace

TBaOutput::TBaOutput(core::IniSettings* settings) : layout::TOutputInstructionsBlatt(settings)
{
    OptionenVorhanden = true;
    GeltungsbereichEinfach = core::readText(settings, setting::SimpleScopeOD);
}

TBaOutput::~TBaOutput() = default;

std::string TBaOutput::option(std::string_view key, std::string_view fallback) const
{
    if (settings() == nullptr)
        return std::string(fallback);
    return settings()->ReadString(core::kTaviroOptions, key, fallback);
}

int TBaOutput::mmX(double mm) const
{
    return layout::rundeGerade(mm * Ausgabe()->PixelsPerMmX());
}

int TBaOutput::mmY(double mm) const
{
    return layout::rundeGerade(mm * Ausgabe()->PixelsPerMmY());
}

platform::Colorref TBaOutput::KapitelTextFarbe(std::uint32_t ARahmen)
{
    return IstHelleFarbe(ARahmen) ? layout::kBlack : layout::kWhite;
}

void TBaOutput::SetPlaetzeModule(std::unique_ptr<productdata::TPlaetzeModule> module)
{
    MyPlaetzeModule = std::move(module);
}

core::Status TBaOutput::SetGeltungsbereich(const std::string& value)
{
    m_geltungsbereich = value;
    m_zwillingsHinweis.clear();
    if (value.empty())
        return {};
    if (!MyPlaetzeModule) {
        const core::TTaviroIniFile* ini = core::Programmeinstellungen().get();
        if (ini == nullptr)
            return core::Error{"operating instructions: no settings name the local tables"};
        auto module = std::make_unique<productdata::TPlaetzeModule>();
        if (auto status = module->TabellenSetzen(*ini); !status)
            return status;
        MyPlaetzeModule = std::move(module);
    }
    auto anweisung = MyPlaetzeModule->AnweisungTabelle();
    if (!anweisung)
        return core::Error{anweisung.error()};
    auto places = MyPlaetzeModule->PlatzlisteFuellen();
    if (!places)
        return core::Error{places.error()};
    m_places = std::make_unique<core::FileNameParts>(*places);
    namespace dataset = platform::dataset;
    const productdata::TKundenStammdaten* daten = Daten();
    const std::string kennung = daten ? daten->Kennung : std::string();
    const std::string locale = daten ? daten->IsoLocale : std::string();
    // Every value is quoted: a place name is typed by the user.
    const std::string filter =
        "Kennung = " + dataset::quoteFilterValue(kennung) +
        " and Land = " + dataset::quoteFilterValue(productdata::AnweisungLand(locale)) +
        " and Platz = " + dataset::quoteFilterValue(value);
    if (auto status = (*anweisung)->setFilter(filter); !status)
        return core::Error{std::string(productdata::kAnweisungDatei) + ": " + status.error()};
    m_zwillingsHinweis = zwillingeNennen(**anweisung);
    if (!m_zwillingsHinweis.empty())
        core::logEntry(core::TMessageId::msgError, m_zwillingsHinweis);
    TitelAktualisieren();
    CalcLayout();
    return {};
}

std::string TBaOutput::zwillingeNennen(platform::dataset::TableView& anweisung) const
{
    namespace dataset = platform::dataset;
    // The rows as numbered in the file, counting the rows it stores; the cursor ends on the
    // first, the row that prints.
    std::vector<std::size_t> nummern;
    const auto& rows = anweisung.table().rows();
    for (anweisung.first(); !anweisung.eof(); anweisung.next()) {
        const auto bis = rows.begin() + static_cast<std::ptrdiff_t>(anweisung.rowPosition());
        nummern.push_back(static_cast<std::size_t>(std::count_if(
                              rows.begin(), bis,
                              [](const dataset::Row& row) { return row.visible(); })) +
                          1);
    }
    anweisung.first();
    if (nummern.size() < 2)
        return {};
    std::string liste;
    for (std::size_t nummer : nummern)
        liste += (liste.empty() ? "" : ", ") + std::to_string(nummer);
    const productdata::TKundenStammdaten* daten = Daten();
    return core::screenMessage(kPhraseZwillinge,
                               {productdata::kAnweisungDatei, std::to_string(nummern.size()),
                                daten ? daten->Kennung : std::string(),
                                productdata::AnweisungLand(daten ? daten->IsoLocale : ""),
                                m_geltungsbereich, liste, std::to_string(nummern.front())});
}

std::string TBaOutput::anweisungsFeld(std::string_view feld) const
{
    if (Blanko() || !MyPlaetzeModule)
        return {};
    auto anweisung = MyPlaetzeModule->AnweisungTabelle();
    if (!anweisung || (*anweisung)->isEmpty())
        return {};
    auto wert = (*anweisung)->value(feld);
    return wert ? platform::dataset::toText(*wert) : std::string();
}

bool TBaOutput::HatAnweisungszeile() const
{
    if (Blanko() || !MyPlaetzeModule)
        return false;
    auto anweisung = MyPlaetzeModule->AnweisungTabelle();
    return anweisung && !(*anweisung)->isEmpty();
}

bool TBaOutput::zeichenGezeigt(std::size_t i) const
{
    const Sicherheitszeichen& zeichen = kSicherheitszeichen[i];
    // A place's own instruction row chooses the signs. A place without one shows the product's,
    // as the generic form does: an instruction posted there must not lack the protective
    // equipment and prohibitions the product calls for.
    if (HatAnweisungszeile())
        return anweisungsFeld(zeichen.feld) == "J";
    return Daten() != nullptr && Daten()->*zeichen.stammdaten == "J";
}

void TBaOutput::TitelAktualisieren()
{
    std::string muster = option("PDFNameOD", "");
    if (muster.empty()) {
        const std::string titel =
            core::LocaleRes() ? std::string(core::LocaleRes()->LoadString(446)) : phrase(446);
        muster = titel + " $m$ ($l$)";
    }
    // The instructions of a place carry it in their title and so in their file name: they
    // never take the name of the product's generic instructions, nor of another place's.
    if (!Blanko()) {
        const std::string modus = core::readText(settings(), layout::setting::PDFNameSimplify);
        // The place ends the file name, where a blank at its end stays, unless the code of the
        // product's id follows it.
        const core::EntryAt at = idCode(modus) ? core::EntryAt::Inside : core::EntryAt::End;
        muster += " - " +
                  (m_places ? m_places->part(modus, m_geltungsbereich, at) : m_geltungsbereich);
    }
    m_titel = muster;
    TOutputInstructionsBlatt::TitelAktualisieren();
}

void TBaOutput::SetAusgabe(layout::IOutput* AAusgabe)
{
    TOutputInstructionsBlatt::SetAusgabe(AAusgabe);
    if (AAusgabe == nullptr)
        return;
    AAusgabe->SetOnInit([this](layout::IOutput& s) { DoInit(s); });
    AAusgabe->SetOnHeader([this](layout::IOutput& s) { BetriebsanweisungHeader(s); });
    AAusgabe->SetOnChapter(nullptr);
    AAusgabe->SetOnSection(nullptr);
    AAusgabe->SetOnBody(
        [this](layout::IOutput& s, core::TParagraph& p) { BetriebsanweisungBody(s, p); });
    AAusgabe->SetOnFooter([this](layout::IOutput& s) { BetriebsanweisungFooter(s); });
    AAusgabe->SetOrientierung(Orientierung());
    AAusgabe->SetFitOnNPages(core::readInteger(settings(), setting::OnePageOD));
}

void TBaOutput::DoInit(layout::IOutput& Sender)
{
    TOutputInstructionsBlatt::DoInit(Sender);
    layout::IOutput* out = Ausgabe();
    if (out == nullptr)
        return;
    out->SetFitOnNPages(core::readInteger(settings(), setting::OnePageOD));
    // Each layout pass starts on page 1 at paragraph 0: the viewer's note names the twins anew.
    if (out->Paragraph() == 0 && out->ActivePage() == 1 &&
        out->Layout() == layout::TLayout::lyTesting)
        out->SetHint(m_zwillingsHinweis);
    // The frame's side bars stand in the page border: the borders shrink by their width.
    const double a = out->AbschnittHeight() / out->PixelsPerMmY() + 2;
    const auto rand = static_cast<std::uint32_t>(layout::rundeGerade(a));
    out->SetPageBorderMm(15 - rand, 20 - rand, 20, 20 - rand);
}

void TBaOutput::AbschnittsbalkenDrucken(const std::string& AText, const std::string& ARechts)
{
    layout::IOutput& out = *Ausgabe();
    out.SetSpace(out.KapitelHeight());
    out.VerticalSpace(mmY(1));
    platform::DevRect balken{tabLinksBA - 2 * Ueberhang, out.Vertical() - mmY(1),
                             tabRechtsBA + 2 * Ueberhang,
                             out.Vertical() + out.AbschnittHeight() + mmY(1)};
    out.Rechteck(balken, layout::IOutput::OrangePen, layout::IOutput::OrangeBrush);
    out.TextFgColor(KapitelTextColor);
    out.TextBgColor(std::nullopt);
    out.TextLeft(tabLinksBA - Ueberhang + mmX(1), AText, out.FontAbschnitt());
    out.TextRight(tabRechtsBA + Ueberhang - mmX(1), ARechts, out.FontAbschnitt());
    out.TextFgColor(layout::kBlack);
    out.VerticalSpace(mmY(2) + out.AbschnittHeight());
}

void TBaOutput::BetriebsanweisungHeader(layout::IOutput&)
{
    layout::IOutput* outPtr = Ausgabe();
    if (outPtr == nullptr || Daten() == nullptr)
        return;
    layout::IOutput& out = *outPtr;
    const productdata::TKundenStammdaten& daten = *Daten();
    const layout::TabPositionen& tabs = out.Tabs();
    const double a = out.AbschnittHeight() / out.PixelsPerMmY() + 2;
    BalkenBreite = layout::rundeGerade(a * out.PixelsPerMmX());
    const int mm1x = mmX(1);
    tabLinksBA = tabs.tabLinks + BalkenBreite + mm1x;
    tab50BA = tabs.tab50 + BalkenBreite + mm1x;
    tab70BA = tabs.tab70 + BalkenBreite + mm1x;
    tab140BA = tabs.tab140 - BalkenBreite - mm1x;
    tabRechtsBA = tabs.tabRechts - BalkenBreite - mm1x;
    Ueberhang = mmX(2);

    const auto rahmen =
        static_cast<platform::Colorref>(core::readInteger(settings(), setting::Orange));
    out.pen(layout::IOutput::OrangePen).color = rahmen;
    out.brush(layout::IOutput::OrangeBrush).color = rahmen;
    KapitelTextColor = KapitelTextFarbe(rahmen);

    platform::DevRect oben{tabLinksBA - 2 * Ueberhang, out.Vertical(), tabRechtsBA + 2 * Ueberhang,
                           out.Vertical() + out.AbschnittHeight() + mmY(2)};
    out.Rechteck(oben, layout::IOutput::OrangePen, layout::IOutput::OrangeBrush);
    BalkenStartVertical = oben.top;
    out.SetVertical(oben.bottom + mmY(1));

    const int p = logoPositionOD(settings());
    if (p == 3) {
        const platform::DevRect logo{tabLinksBA, out.Vertical(), tabRechtsBA,
                                     out.Vertical() +
                                         mmY(core::readInteger(settings(), setting::LogoHeightOD))};
        LogoZeichnen(logo, 3);
        out.SetVertical(logo.bottom + mmY(1));
    }

    const std::string datumLabel = phrase(722);
    const std::string datum = out.MyDatenKonverter().DatumFormatieren(today());
    const std::string seiteLabel = phrase(723) + ":";
    char seite[64];
    std::snprintf(seite, sizeof seite, "%d %s %d", out.ActivePage(), phrase(726).c_str(),
                  out.MaxPage());
    const int w = std::max(out.Breite(datumLabel + datum, out.FontFeld()),
                           out.Breite(seiteLabel + seite, out.FontFeld()));
    const bool logoLinks = p == 0 || p == 4;
    const int titelX = logoLinks ? tab70BA : tabLinksBA;
    const int logoLinksX = logoLinks ? tabLinksBA : tab140BA;
    const int logoRechtsX = logoLinks ? tab70BA - mmX(5) : tabRechtsBA;
    const int datumX = tabRechtsBA - w - mmX(2);
    int top = out.Vertical();

    const std::string ueberschrift = phrase(412);
    const int ueberschriftFont = datumX - titelX < out.Breite(ueberschrift + " ", out.FontKapitel())
                                     ? out.FontAbschnitt()
                                     : out.FontKapitel();
    // A heading too long even in the smaller font wraps before the date box.
    const int titelRechts = datumX - mmX(2);
    if (out.Breite(ueberschrift, ueberschriftFont) <= titelRechts - titelX) {
        out.TextLeft(titelX, ueberschrift, ueberschriftFont);
        out.VerticalSpace(out.KapitelHeight());
    } else {
        const int titelOben = out.Vertical();
        out.MultilineLeft(titelX, ueberschriftFont, titelX, ueberschriftFont, titelRechts,
                          ueberschrift, 0);
        out.SetVertical(std::max(out.Vertical(), titelOben + out.KapitelHeight()));
    }
    const bool gefaehrlich = !daten.GhsHSaetze.empty() || !daten.EinstufungGhs.empty();
    out.TextLeft(titelX, phrase(gefaehrlich ? 411 : 413), out.FontFeld());
    out.VerticalSpace(2 * out.FeldHeight());

    out.SetTitle({});
    const bool trennung = out.GetTrennungNachVorschlag();
    out.SetTrennungNachVorschlag(true);
    const std::string name = daten.Stoffnamen.empty() ? std::string() : daten.Stoffnamen.front().Stoffname;
    out.MultilineLeft(titelX, out.FontKapitel(), titelX, out.FontKapitel(),
                      p == 1 ? tab140BA : tabRechtsBA, name, 0);
    out.SetTrennungNachVorschlag(trennung);
    if (core::readInteger(settings(), core::setting::NumberName) != -1 &&
        DruckLocale() != nullptr) {
        out.TextLeft(titelX, DruckLocale()->LoadStringKennungLang() + " " + daten.Kennung,
                     out.FontFeld());
        out.VerticalSpace(out.FeldHeight());
    }
    if (logoLinks || p == 1)
        LogoZeichnen({logoLinksX, top, logoRechtsX, out.Vertical()}, p);
    TrennlinieZeichnen(layout::IOutput::NoPen);
    if (p == 1)
        top = out.Vertical();

    // The place is named whether or not the user wrote an instruction row for it.
    const std::string bereich = Blanko() ? GeltungsbereichEinfach : m_geltungsbereich;
    out.SetTitle(phrase(409));
    if (!out.MultilineLeft(tabLinksBA, out.FontFeld(), tab50BA, out.FontInhaltFett(), tabRechtsBA,
                           bereich, 0)) {
        out.SetTitle({});
        out.TextLeft(tabLinksBA, phrase(409), out.FontFeld());
        out.VerticalSpace(out.KapitelHeight());
    }
    const int nachher = out.Vertical();
    out.SetVertical(top);
    out.TextLeft(datumX, datumLabel, out.FontFeld());
    out.TextRight(tabRechtsBA, datum, out.FontFeld());
    out.VerticalSpace(out.FeldHeight());
    out.TextLeft(datumX, seiteLabel, out.FontFeld());
    out.TextRight(tabRechtsBA, seite, out.FontFeld());
    out.VerticalSpace(out.FeldHeight());
    out.SetVertical(std::max(out.Vertical(), nachher) + mmY(1));
}

void TBaOutput::BetriebsanweisungFooter(layout::IOutput&)
{
    layout::IOutput* outPtr = Ausgabe();
    if (outPtr == nullptr)
        return;
    layout::IOutput& out = *outPtr;
    out.Ueberschrift();
    out.VerticalSpace(mmY(1));
    const int unten = out.Vertical() + mmY(2) + out.AbschnittHeight();
    out.DrawRectangle(tabLinksBA - 2 * Ueberhang, out.Vertical(), tabRechtsBA + 2 * Ueberhang,
                      unten, layout::IOutput::OrangePen, layout::IOutput::OrangeBrush);
    out.DrawRectangle(tabLinksBA - Ueberhang - BalkenBreite, BalkenStartVertical,
                      tabLinksBA - Ueberhang, unten, layout::IOutput::OrangePen,
                      layout::IOutput::OrangeBrush);
    out.DrawRectangle(tabRechtsBA + Ueberhang, BalkenStartVertical,
                      tabRechtsBA + Ueberhang + BalkenBreite, unten, layout::IOutput::OrangePen,
                      layout::IOutput::OrangeBrush);
    out.SetVertical(unten + mmY(1));

    const layout::TabPositionen& tabs = out.Tabs();
    out.TextLeft(tabLinksBA,
                 LeseFussOption(phrase(559) + " " + GedrucktVon(), layout::setting::FooterL.key),
                 out.FontFeld());
    out.TextCenter(tabs.tabLinks + (tabs.tabRechts - tabs.tabLinks) / 2,
                   LeseFussOption("", layout::setting::FooterC.key), out.FontFeld());
    out.TextRight(tabRechtsBA, LeseFussOption(phrase(560), layout::setting::Footer.key),
                  out.FontFeld());
    out.VerticalSpace(out.FeldHeight());

    if (core::readBool(settings(), setting::Signature) && out.ActivePage() == out.MaxPage()) {
        const std::string datum = out.MyDatenKonverter().DatumFormatieren(today());
        std::string zeile = datum + " - " + phrase(419);
        if (KundenAnschrift() != nullptr)
            zeile = KundenAnschrift()->AnschriftDaten().Ort1 + phrase(405) + " " + zeile;
        out.TextLeft(tabLinksBA, zeile, out.FontFeld());
        out.VerticalSpace(out.FeldHeight());
    }
}

} // namespace documents
