// The supplier footer of the labels: the free label text with the package size, a rule, and
// the supplier's address in the layout its length allows, or the supplier in the label's
// country where its rules ask for that one.
#include "documents/labels/TOutputInstructionsEtikett.h"

#include "core/Globals.h"
#include "core/TDatenKonverter.h"
#include "documents/DocumentPhrases.h"
#include "documents/labels/Gebindevolumen.h"
#include "documents/labels/PackageSize.h"
#include "documents/labels/LabelSettings.h"
#include "layout/IOutput.h"
#include "productdata/LocalSupplier.h"
#include "productdata/TAnschriftDatensatz.h"
#include "productdata/TKundenStammdaten.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

namespace documents {

namespace {

// Separator between address parts set on one line. The same string goes into the width
// measurements in fussAnschrift, so what is measured matches what is printed.
constexpr std::string_view kTrenner = "   -   ";
// Phrase numbers looked up through phrase(). The first prefixes the package size on Japanese
// labels, and the rest label the Japanese importer and seller block.
constexpr int kPhraseFuellmenge = 557;
constexpr int kPhraseImporteur = 692;
constexpr int kPhraseVerkaeufer = 809;
constexpr int kPhraseVerkaeuferName = 810;
constexpr int kPhraseVerkaeuferAnschrift = 811;

// Japanese labels: the locale's country part is JP.
bool japanisch(const std::string& locale)
{
    // Matches a bare "JP" or a locale whose last part is "-JP", so "ja-JP" matches and "JPN" does
    // not.
    return locale == "JP" || locale.ends_with("-JP");
}

// Puts the separator in only when both parts have text, so mitTrenner("", "Tel 1") gives "Tel 1"
// with no dangling separator.
std::string mitTrenner(const std::string& a, const std::string& b)
{
    if (a.empty())
        return b;
    if (b.empty())
        return a;
    return a + std::string(kTrenner) + b;
}

// Countries whose labels spell the litre with a capital L.
constexpr std::string_view kGrossesL[] = {"US", "CA", "AU", "NZ", "PH", "SG", "JP", "KR", "CN",
                                          "TW", "HK", "MX", "CL", "AR", "BR", "ZA"};

// Returns the part after the last '-': "de-DE" gives "DE", and a locale without a dash is returned
// whole.
std::string landVon(const std::string& locale)
{
    const auto strich = locale.rfind('-');
    return strich == std::string::npos ? locale : locale.substr(strich + 1);
}

// Countries whose rules ask the label for the supplier in the country (Canada: the Canadian
// manufacturer or importer, with its address and telephone number) in place of the foreign one.
constexpr std::string_view kLocalSupplierCountries[] = {"CA"};

// The record's second address, where the label's country asks for it.
std::optional<std::string_view> labelLocalSupplier(const productdata::TKundenStammdaten* daten,
                                                   const std::string& land)
{
    // With no record, or a country outside the list, it returns nothing and the caller prints the
    // record's own supplier address.
    if (daten == nullptr ||
        std::find(std::begin(kLocalSupplierCountries), std::end(kLocalSupplierCountries), land) ==
            std::end(kLocalSupplierCountries))
        return std::nullopt;
    // If the record has no supplier in the country, the caller also falls back to the normal
    // address.
    const auto supplier = productdata::findLocalSupplier(*daten);
    if (!supplier)
        return std::nullopt;
    return supplier->address;
}

// The supplier in the country as the delivery gives it: its name (the first line) in the bold
// font, then its address and telephone lines.
void localSupplierFooter(layout::IOutput& out, std::string_view address, int nameFont, int textFont)
{
    const layout::TabPositionen& tabs = out.Tabs();
    // Finds the first CR or LF. At npos the whole address is a single name line, because substr(0,
    // npos) takes everything.
    const std::size_t lineEnd = address.find_first_of("\r\n");
    out.MultilineLeft(tabs.tabLinks, nameFont, tabs.tabLinks, nameFont, tabs.tabRechts,
                      std::string(address.substr(0, lineEnd)), 0);
    // Skips the whole run of line ends, so blank lines are not printed. For example,
    // "Acme\r\n\r\nMain St" prints "Acme" in the name font and "Main St" below it.
    const std::size_t rest = address.find_first_not_of("\r\n", lineEnd);
    if (lineEnd == std::string_view::npos || rest == std::string_view::npos)
        return;
    out.MultilineLeft(tabs.tabLinks, textFont, tabs.tabLinks, textFont, tabs.tabRechts,
                      std::string(address.substr(rest)), 0);
}


} // namespace

// The package size in the print locale's number format and unit spelling; in the USA with
// its US customary equivalent. A size that names no amount prints as it was given.
std::string TOutputInstructionsEtikett::mengeImDruckformat(
    const core::TDatenKonverter& konverter) const
{
    // An unreadable size, or one that reads as empty, is printed exactly as entered.
    const auto gelesen = readPackageSize(Gebindegroesse());
    if (!gelesen || !*gelesen)
        return Gebindegroesse();
    const Packungsmenge* menge = &**gelesen;
    const std::string land = landVon(Land());
    const bool grossesL = std::find(std::begin(kGrossesL), std::end(kGrossesL), land) !=
                          std::end(kGrossesL);
    // Amounts below one are scaled to the smaller unit. For example, 0.5 becomes "500 ml" and
    // 2.125 stays "2,125 l", in the locale's number format.
    const bool klein = menge->wert < 1.0;
    const double wert = klein ? menge->wert * 1000.0 : menge->wert;
    const std::string_view einheit = menge->masse ? (klein ? "g" : "kg")
                                     : klein      ? (grossesL ? "mL" : "ml")
                                                  : (grossesL ? "L" : "l");
    // The nominal quantity is the amount given, to the millilitre or gram ("2125 ml" is
    // "2,125 l", not "2,13 l"); the US customary equivalent is rounded to hundredths.
    const auto zahl = [&](double v, std::string_view e, double stellen) {
        // Rounds to 1/stellen of the unit before formatting. With stellen 100, 0.5 l × 0.264172052
        // = 0.132, which prints as "0.13 gal".
        const double gerundet = std::round(v * stellen) / stellen;
        return konverter.WertFormatieren(core::TZahl{gerundet, true}, 0, e);
    };
    std::string text = zahl(wert, einheit, 1000.0);
    // The US equivalent is computed from the unscaled amount, so an amount of 0.5 given as mass
    // appends "(1.1 lb)".
    if (land == "US") {
        constexpr double kPfundProKilogramm = 2.20462262;
        constexpr double kGallonenProLiter = 0.264172052;
        text += menge->masse ? " (" + zahl(menge->wert * kPfundProKilogramm, "lb", 100.0) + ")"
                             : " (" + zahl(menge->wert * kGallonenProLiter, "gal", 100.0) + ")";
    }
    return text;
}

void TOutputInstructionsEtikett::DoFooter(layout::IOutput&)
{
    core::programmWerte().StartSchritt = 204;
    // The parameter is unused; drawing goes to Ausgabe(), and a null output draws nothing.
    layout::IOutput* out = Ausgabe();
    if (out == nullptr)
        return;
    const layout::TabPositionen& tabs = out->Tabs();
    // The block is present when either the free text or the size is set. It has half a content
    // line of space above it and a section height below it, and the size is right-aligned at
    // tabRechts.
    if (!Zusatztext.empty() || !Gebindegroesse().empty()) {
        out->VerticalSpace(out->InhaltHeight() / 2);
        out->MultilineLeft(tabs.tabLinks, out->FontFeld(), tabs.tabLinks, out->FontInhalt(),
                           tabs.tabRechts, Zusatztext, 0);
        if (!Gebindegroesse().empty()) {
            const std::string menge = mengeImDruckformat(out->MyDatenKonverter());
            const std::string text =
                japanisch(Land()) ? phrase(kPhraseFuellmenge) + " " + menge : menge;
            out->TextRight(tabs.tabRechts, text, out->FontAbschnitt());
        }
        out->VerticalSpace(out->AbschnittHeight());
    }
    out->VerticalSpace(mmY(1));
    // A zero-height rule across the tab span at the current height, with 1 mm of space on each
    // side.
    platform::DevRect linie{tabs.tabLinks, out->Vertical(), tabs.tabRechts, out->Vertical()};
    out->Linie(linie, layout::IOutput::NoPen);
    out->VerticalSpace(mmY(1));
    // A supplier in the label's country replaces the customer address entirely. With neither one,
    // nothing is printed below the rule.
    if (const auto supplier = labelLocalSupplier(Daten(), landVon(Land())))
        localSupplierFooter(*out, *supplier, DefInhaltFettFont, DefInhaltFont);
    else if (KundenAnschrift() != nullptr)
        fussAnschrift(*out);
}

void TOutputInstructionsEtikett::fussAnschrift(layout::IOutput& out)
{
    const productdata::TAnschriftRecord& a = KundenAnschrift()->AnschriftDaten();
    const layout::TabPositionen& tabs = out.Tabs();
    // A label phone of "-" suppresses the phone number, while an empty label phone falls back to
    // the general phone number.
    std::string telefon = a.EtikettTelefon == "-" ? "" : a.EtikettTelefon;
    if (a.EtikettTelefon.empty())
        telefon = a.Telefon;
    // Street or post-box address, each paired with its own postcode.
    const std::string strasse = Strassenanschrift ? a.Strasse1 : a.Postfach;
    std::string ort = Strassenanschrift ? a.PlzStrasse : a.PlzPostfach;
    // The country prefix is added only in front of a postcode: "DE" and "12345" give "DE-12345
    // Town". Without a postcode only the town is printed.
    if (!a.IsoLand.empty() && !ort.empty())
        ort = a.IsoLand + "-" + ort;
    ort = ort.empty() ? a.Ort1 : ort + " " + a.Ort1;
    // 'w' drops the e-mail label, and either 'W' or 'w' adds the URL and e-mail line.
    const std::string emailLabel = magic('w') ? "" : phrase(kPhraseEmail) + " ";
    const bool webZeile = magic('W') || magic('w');
    std::string fax;
    // Fax is printed only beside a phone number. Without a phone, the address takes the
    // single-line branch below.
    if (!telefon.empty()) {
        telefon = phrase(kPhraseTelefon) + " " + telefon;
        fax = a.Telefax.empty() ? "" : phrase(kPhraseTelefax) + " " + a.Telefax;
    }
    // The Japanese importer layout needs both magic 'A' and a Japanese locale; it reuses the
    // strings prepared above.
    if (magic('A') && japanisch(Land())) {
        fussJapanImporteur(out, strasse, ort, telefon, fax);
        return;
    }

    const int breite = tabs.tabRechts - tabs.tabLinks;
    out.MultilineLeft(tabs.tabLinks, DefInhaltFettFont, tabs.tabLinks, DefInhaltFettFont,
                      tabs.tabRechts, a.Name1, 0);
    // y1 and y2 bracket Name2's output. When y1 < y2, Name2 used a line whose right side can take
    // the URL and e-mail.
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
    // If street, town, phone and fax fit on one content line, the address goes left and the
    // numbers right on that line.
    if (out.Breite(ganz, out.FontInhalt()) < breite) {
        out.TextLeft(tabs.tabLinks, mitTrenner(strasse, ort), DefInhaltFont);
        out.TextRight(tabs.tabRechts, mitTrenner(telefon, fax), out.FontInhalt());
        out.VerticalSpace(out.InhaltHeight());
        if (!webZeile)
            return;
        if (y1 < y2) {
            const int jetzt = out.Vertical();
            // Writes at Name2's line and then restores the current height, so the next output
            // continues below the address.
            out.SetVertical(y1);
            out.TextRight(tabs.tabRechts, a.Url + sep + emailLabel + a.Email, out.FontInhalt());
            out.SetVertical(jetzt);
        } else {
            zeilenpaar(a.Url, emailLabel + a.Email, DefInhaltFont, out.FontInhalt());
        }
        return;
    }
    // The two-line layout needs both pairs to fit. The content fonts are tried before the field
    // fonts, and the first pair that fits is used.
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
    // When no font pair fits, each part wraps on its own line in the field fonts.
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
void TOutputInstructionsEtikett::fussJapanImporteur(layout::IOutput& out,
                                                    const std::string& strasse, std::string ort,
                                                    std::string telefon, const std::string& fax)
{
    const productdata::TAnschriftRecord& a = KundenAnschrift()->AnschriftDaten();
    const layout::TabPositionen& tabs = out.Tabs();
    const std::string sep(kTrenner);
    // Street and town are joined, and fax and phone are joined, so the maker block needs one line
    // for each.
    if (!strasse.empty())
        ort = strasse + sep + ort;
    if (!fax.empty())
        telefon = telefon + sep + fax;
    const int feld = out.FontFeld();
    // The maker column is as wide as its widest line in the field font, capped at half the span.
    // For example, a span of 1000 with a widest line of 300 puts the column at tabRechts-300.
    const int spalte = std::min((tabs.tabRechts - tabs.tabLinks) / 2,
                                std::max({out.Breite(a.Name1, feld), out.Breite(a.Name2, feld),
                                          out.Breite(ort, feld), out.Breite(telefon, feld)}));
    out.MultilineLeft(tabs.tabLinks, feld, tabs.tabLinks, feld, tabs.tabRechts,
                      phrase(kPhraseImporteur), 0);
    // The maker column starts at the height of the seller heading, so both columns stand side by
    // side; SetVertical(oben) below returns there.
    const int oben = out.Vertical();
    const int linksRechts = tabs.tabRechts - spalte;
    out.MultilineLeft(tabs.tabLinks, out.FontFeldFett(), tabs.tabLinks, out.FontFeldFett(),
                      linksRechts, phrase(kPhraseVerkaeufer), 0);
    const std::string verkaeufer =
        phrase(kPhraseVerkaeuferName) + sep + phrase(kPhraseVerkaeuferAnschrift) + "\r\n" +
        mitTrenner(
            phrase(kPhraseTelefon) + " " + core::readText(settings(), setting::ImporterPhoneJP),
            phrase(kPhraseTelefax) + " " + core::readText(settings(), setting::ImporterFaxJP));
    out.MultilineLeft(tabs.tabLinks, feld, tabs.tabLinks, feld, linksRechts, verkaeufer, 0);
    out.SetVertical(oben);
    out.MultilineLeft(linksRechts, feld, linksRechts, feld, tabs.tabRechts,
                      phrase(kPhraseHersteller), 0);
    out.MultilineLeft(linksRechts, out.FontFeldFett(), linksRechts, out.FontFeldFett(),
                      tabs.tabRechts, a.Name1, 0);
    // Name2 is included only when it is set, so no empty line appears between the maker's name and
    // address.
    const std::string rest =
        a.Name2.empty() ? ort + "\r\n" + telefon : a.Name2 + "\r\n" + ort + "\r\n" + telefon;
    out.MultilineLeft(linksRechts, feld, linksRechts, feld, tabs.tabRechts, rest, 0);
}

} // namespace documents
