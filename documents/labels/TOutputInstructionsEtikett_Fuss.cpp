// The supplier footer of the labels: the free label text with the package size, a rule, and
// the supplier's address in the layout its length allows.
#include "documents/labels/TOutputInstructionsEtikett.h"

#include "core/Globals.h"
#include "layout/TOutput.h"
#include "productdata/TAnschriftDatensatz.h"

#include <algorithm>

namespace documents {

namespace {

constexpr std::string_view kTrenner = "   -   ";
constexpr int kPhraseFuellmenge = 557;
constexpr int kPhraseEmail = 518;
constexpr int kPhraseTelefon = 1014;
constexpr int kPhraseTelefax = 1013;
constexpr int kPhraseImporteur = 692;
constexpr int kPhraseVerkaeufer = 809;
constexpr int kPhraseVerkaeuferName = 810;
constexpr int kPhraseVerkaeuferAnschrift = 811;
constexpr int kPhraseHersteller = 672;

// Japanese labels: the locale's country part is JP.
bool japanisch(const std::string& locale)
{
    return locale == "JP" || locale.ends_with("-JP");
}

std::string mitTrenner(const std::string& a, const std::string& b)
{
    if (a.empty())
        return b;
    if (b.empty())
        return a;
    return a + std::string(kTrenner) + b;
}

} // namespace

void TOutputInstructionsEtikett::DoFooter(layout::TGenericOutput&)
{
    core::programmWerte().StartSchritt = 204;
    layout::TOutput* out = Ausgabe();
    if (out == nullptr)
        return;
    const layout::TabPositionen& tabs = out->Tabs();
    if (!Zusatztext.empty() || !Gebindegroesse().empty()) {
        out->VerticalSpace(out->InhaltHeight() / 2);
        out->MultilineLeft(tabs.tabLinks, out->FontFeld(), tabs.tabLinks, out->FontInhalt(),
                           tabs.tabRechts, Zusatztext, 0);
        if (!Gebindegroesse().empty()) {
            const std::string text = japanisch(Land())
                                         ? phrase(kPhraseFuellmenge) + " " + Gebindegroesse()
                                         : Gebindegroesse();
            out->TextRight(tabs.tabRechts, text, out->FontAbschnitt());
        }
        out->VerticalSpace(out->AbschnittHeight());
    }
    out->VerticalSpace(mmY(1));
    platform::DevRect linie{tabs.tabLinks, out->Vertical(), tabs.tabRechts, out->Vertical()};
    out->Linie(linie, layout::TOutput::NoPen);
    out->VerticalSpace(mmY(1));
    if (KundenAnschrift() != nullptr)
        fussAnschrift(*out);
}

void TOutputInstructionsEtikett::fussAnschrift(layout::TOutput& out)
{
    const productdata::TAnschriftRecord& a = KundenAnschrift()->AnschriftDaten();
    const layout::TabPositionen& tabs = out.Tabs();
    std::string telefon = a.EtikettTelefon == "-" ? "" : a.EtikettTelefon;
    if (a.EtikettTelefon.empty())
        telefon = a.Telefon;
    const std::string strasse = Strassenanschrift ? a.Strasse1 : a.Postfach;
    std::string ort = Strassenanschrift ? a.PlzStrasse : a.PlzPostfach;
    if (!a.IsoLand.empty() && !ort.empty())
        ort = a.IsoLand + "-" + ort;
    ort = ort.empty() ? a.Ort1 : ort + " " + a.Ort1;
    const std::string emailLabel = magic('w') ? "" : phrase(kPhraseEmail) + " ";
    const bool webZeile = magic('W') || magic('w');
    std::string fax;
    if (!telefon.empty()) {
        telefon = phrase(kPhraseTelefon) + " " + telefon;
        fax = a.Telefax.empty() ? "" : phrase(kPhraseTelefax) + " " + a.Telefax;
    }
    if (magic('A') && japanisch(Land())) {
        fussJapanImporteur(out, strasse, ort, telefon, fax);
        return;
    }

    const int breite = tabs.tabRechts - tabs.tabLinks;
    out.MultilineLeft(tabs.tabLinks, DefInhaltFettFont, tabs.tabLinks, DefInhaltFettFont,
                      tabs.tabRechts, a.Name1, 0);
    const int y1 = out.Vertical();
    out.MultilineLeft(tabs.tabLinks, DefInhaltFont, tabs.tabLinks, DefInhaltFont, tabs.tabRechts,
                      a.Name2, 0);
    const int y2 = out.Vertical();
    const std::string sep(kTrenner);
    const auto zeilenpaar = [&](const std::string& links, const std::string& rechts, int fontL,
                                int fontR) {
        out.TextLeft(tabs.tabLinks, links, fontL);
        out.TextRight(tabs.tabRechts, rechts, fontR);
        out.VerticalSpace(out.InhaltHeight());
    };
    if (telefon.empty()) {
        out.TextLeft(tabs.tabLinks, mitTrenner(strasse, ort), DefInhaltFont);
        out.VerticalSpace(out.InhaltHeight());
        return;
    }
    const std::string ganz = strasse + sep + ort + sep + telefon + sep + fax;
    if (out.Breite(ganz, out.FontInhalt()) < breite) {
        out.TextLeft(tabs.tabLinks, mitTrenner(strasse, ort), DefInhaltFont);
        out.TextRight(tabs.tabRechts, mitTrenner(telefon, fax), out.FontInhalt());
        out.VerticalSpace(out.InhaltHeight());
        if (!webZeile)
            return;
        if (y1 < y2) {
            const int jetzt = out.Vertical();
            out.SetVertical(y1);
            out.TextRight(tabs.tabRechts, a.Url + sep + emailLabel + a.Email, out.FontInhalt());
            out.SetVertical(jetzt);
        } else {
            zeilenpaar(a.Url, emailLabel + a.Email, DefInhaltFont, out.FontInhalt());
        }
        return;
    }
    const auto passt = [&](int font) {
        return out.Breite(strasse + sep + telefon, font) < breite &&
               out.Breite(ort + sep + fax, font) < breite;
    };
    for (const auto& [links, rechts] :
         {std::pair{DefInhaltFont, out.FontInhalt()}, std::pair{DefFeldFont, out.FontFeld()}}) {
        if (!passt(rechts))
            continue;
        zeilenpaar(strasse, telefon, links, rechts);
        zeilenpaar(ort, fax, links, rechts);
        if (webZeile)
            zeilenpaar(a.Url, emailLabel + a.Email, links, rechts);
        return;
    }
    const auto eigeneZeile = [&](const std::string& text, int font) {
        out.MultilineLeft(tabs.tabLinks, font, tabs.tabLinks, font, tabs.tabRechts, text, 0);
    };
    eigeneZeile(strasse, DefFeldFont);
    eigeneZeile(ort, DefFeldFont);
    eigeneZeile(telefon, out.FontFeld());
    eigeneZeile(fax, out.FontFeld());
    if (webZeile) {
        eigeneZeile(a.Url, out.FontFeld());
        eigeneZeile(emailLabel + a.Email, out.FontFeld());
    }
}

// Japanese labels name the importer (the Japanese seller, whose name and address are phrases
// and whose numbers are settings) beside the maker.
void TOutputInstructionsEtikett::fussJapanImporteur(layout::TOutput& out,
                                                    const std::string& strasse, std::string ort,
                                                    std::string telefon, const std::string& fax)
{
    const productdata::TAnschriftRecord& a = KundenAnschrift()->AnschriftDaten();
    const layout::TabPositionen& tabs = out.Tabs();
    const std::string sep(kTrenner);
    if (!strasse.empty())
        ort = strasse + sep + ort;
    if (!fax.empty())
        telefon = telefon + sep + fax;
    const int feld = out.FontFeld();
    const int spalte = std::min((tabs.tabRechts - tabs.tabLinks) / 2,
                                std::max({out.Breite(a.Name1, feld), out.Breite(a.Name2, feld),
                                          out.Breite(ort, feld), out.Breite(telefon, feld)}));
    out.MultilineLeft(tabs.tabLinks, feld, tabs.tabLinks, feld, tabs.tabRechts,
                      phrase(kPhraseImporteur), 0);
    const int oben = out.Vertical();
    const int linksRechts = tabs.tabRechts - spalte;
    out.MultilineLeft(tabs.tabLinks, out.FontFeldFett(), tabs.tabLinks, out.FontFeldFett(),
                      linksRechts, phrase(kPhraseVerkaeufer), 0);
    const std::string verkaeufer =
        phrase(kPhraseVerkaeuferName) + sep + phrase(kPhraseVerkaeuferAnschrift) + "\r\n" +
        mitTrenner(phrase(kPhraseTelefon) + " " + option("ImporterPhoneJP", ""),
                   phrase(kPhraseTelefax) + " " + option("ImporterFaxJP", ""));
    out.MultilineLeft(tabs.tabLinks, feld, tabs.tabLinks, feld, linksRechts, verkaeufer, 0);
    out.SetVertical(oben);
    out.MultilineLeft(linksRechts, feld, linksRechts, feld, tabs.tabRechts,
                      phrase(kPhraseHersteller), 0);
    out.MultilineLeft(linksRechts, out.FontFeldFett(), linksRechts, out.FontFeldFett(),
                      tabs.tabRechts, a.Name1, 0);
    const std::string rest =
        a.Name2.empty() ? ort + "\r\n" + telefon : a.Name2 + "\r\n" + ort + "\r\n" + telefon;
    out.MultilineLeft(linksRechts, feld, linksRechts, feld, tabs.tabRechts, rest, 0);
}

} // namespace documents
