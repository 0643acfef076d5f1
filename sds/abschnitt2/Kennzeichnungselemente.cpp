#include "sds/abschnitt2/Kennzeichnungselemente.h"

#include "layout/IOutput.h"
#include "sds/SdbKapitel.h"
#include "sds/SdbPhrases.h"
#include "sds/SdbTyp.h"
#include "sds/TSdbOutput.h"
#include "sds/abschnitt2/KennzAbschnitt2.h"
#include "sds/abschnitt2/Kennzeichnungsschalter.h"
#include "sds/labelling/LabellingParagraphs.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace sds {
namespace {

using namespace std::chrono;


// The heading of 2.2 by format: an optional prefix phrase ("b) ") or text ("2.2 ") and the
// heading phrase. Formats without a row print none.
struct Ueberschrift22 {
    std::string_view formate;
    std::string_view praefix;
    int praefixPhrase;
    int phrase;
};
constexpr Ueberschrift22 kUeberschriften22[] = {
    {kEuLayoutFormatsWithUkraine, "2.2 ", 0, 712},
    {"BCGTVaeMZ", "", 0, 712},
    {"S", "", 0, 599},
    {"l", "", 0, 537},
    {"K", "", 733, 712},
};

std::string ueberschrift22(const TSdbOutput& ASdb)
{
    for (const Ueberschrift22& u : kUeberschriften22) {
        if (!ASdb.FormatIn(u.formate))
            continue;
        const std::string praefix =
            u.praefixPhrase != 0 ? ASdb.Phrase(u.praefixPhrase) : std::string(u.praefix);
        return praefix + ASdb.Phrase(u.phrase);
    }
    return {};
}

// The formats that draw the pictograms under a caption of their own, and its phrase. Taiwan's
// labelling rules name the pictograms of the label elements "象徵符號" (phrase 1041).
struct SymbolBeschriftung {
    std::string_view formate;
    int phrase;
};
constexpr SymbolBeschriftung kSymbolBeschriftungen[] = {{"KST", 1041}, {"e", 825}, {"Ca", 1216}};

int symbolBeschriftung(const TSdbOutput& ASdb)
{
    if (ASdb.EinHauptlandIst("ID"))
        return 1041;
    for (const SymbolBeschriftung& b : kSymbolBeschriftungen) {
        if (ASdb.FormatIn(b.formate))
            return b.phrase;
    }
    return 0;
}

// Japan, Mexico and Malaysia print the statements with their codes in every format.
bool codesFuerErstesHauptland(const TSdbOutput& ASdb)
{
    return ASdb.ErstesHauptlandIst("JP") || ASdb.ErstesHauptlandIst("MX") ||
           ASdb.ErstesHauptlandIst("MY");
}

// The optional GHS label elements: the Magic letter "G" turns them off; a sheet without GHS,
// with the option PrintGHSOptKennz, in a format other than '0' or for a mixture keeps them.
bool optionaleKennzeichnung(const TSdbOutput& ASdb)
{
    const productdata::TKundenStammdaten& daten = ASdb.KundenDaten();
    return !daten.GhsMoeglich || ASdb.Optionen().PrintGHSOptKennz || !ASdb.FormatIn("0") ||
           daten.IstZubereitung;
}

bool nichtEinstufungspflichtig(char AProduktArt)
{
    return AProduktArt == 'e' || AProduktArt == 'k' || AProduktArt == 'r';
}

// A bold caption over the full width on a line of its own.
void fettzeileDrucken(TSdbOutput& ASdb, int APhrase)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    out.TextLeft(out.Tabs().tabLinks, ASdb.Phrase(APhrase), out.FontInhaltFett());
    out.VerticalSpace(out.InhaltHeight());
}

// The caption of the label elements: SEA 28848 for Turkey, GOST 31340 for the Russian sheet,
// CLP for the EU family.
void kennzeichnungsTitelDrucken(TSdbOutput& ASdb)
{
    ASdb.RunterMm(1);
    if (ASdb.HauptlandIst("TR"))
        fettzeileDrucken(ASdb, 711);
    else if (ASdb.FormatIn("r"))
        fettzeileDrucken(ASdb, 639);
    else if (ASdb.FormatIn(kEuLayoutFormatsWithUkraine))
        fettzeileDrucken(ASdb, 981);
}

void symboleDrucken(TSdbOutput& ASdb)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    const layout::TabPositionen& tabs = out.Tabs();
    const int skala = ASdb.Optionen().SymbolScaleSDS;
    if (const int beschriftung = symbolBeschriftung(ASdb); beschriftung != 0) {
        const int breite = ASdb.GhsSymboleDrucken(ASdb.Phrase(beschriftung) + ":", tabs.tab50,
                                                  skala, kKennzAbschnitt2);
        if (breite < 1 || breite == tabs.tab50)
            ASdb.FeldZeile(ASdb.Phrase(kNichtAnwendbar));
        ASdb.AbstandMm(2);
        return;
    }
    if (ASdb.Optionen().AllTitles == 1)
        out.TextLeft(tabs.tabLinks, ASdb.Phrase(569), out.FontFeld());
    if (ASdb.GhsSymboleDrucken({}, tabs.tab50, skala, kKennzAbschnitt2) == tabs.tab50)
        ASdb.FeldZeile(ASdb.Phrase(kNichtAnwendbar));
}

void signalwortDrucken(TSdbOutput& ASdb)
{
    const std::string& signalwort = ASdb.KundenDaten().GhsSignalwort;
    ASdb.Label(ASdb.Phrase(1193) + ":");
    if (ASdb.FormatIn("K") && signalwort.empty())
        ASdb.FeldZeile(ASdb.Phrase(kNichtAnwendbar));
    else
        ASdb.FeldZeile(signalwort, {.inhaltFont = ASdb.Ausgabe()->FontInhaltFett()});
}

// Sheets dated before 17 December 2015 list the precautionary statements of every product.
bool alterKopf(const TSdbOutput& ASdb)
{
    return ASdb.KopfDatum < core::DateTime{local_days{2015y / December / 17d}};
}

// China, Korea and Japan group the precautionary statements under the headings prevention,
// response, storage and disposal.
bool pSaetzeGruppiert(const TSdbOutput& ASdb)
{
    return ASdb.ErstesHauptlandIst("CN") || ASdb.ErstesHauptlandIst("JP") || ASdb.FormatIn("K");
}

void pSaetzeDrucken(TSdbOutput& ASdb)
{
    const bool gruppiert = pSaetzeGruppiert(ASdb);
    const std::string titel = ASdb.Phrase(1190);
    const bool codes = ASdb.FormatIn("BCGKSTVa") || codesFuerErstesHauptland(ASdb);
    if (ASdb.KennzeichnungenDrucken(ASdb.ErstesHauptlandIst("CN") ? titel : titel + ":", "%s", 0,
                                    gruppiert, 1000, codes,
                                    kKennzAbschnitt2, ASdb.KundenDaten().GhsPSaetze))
        return;
    ASdb.Label(titel + ":");
    ASdb.FeldZeile(ASdb.Phrase(kNichtAnwendbar));
}

// Mexico prints the record's special labelling text when the record has any label text.
void mexikanischeKennzeichnungDrucken(TSdbOutput& ASdb)
{
    const productdata::TKundenStammdaten& daten = ASdb.KundenDaten();
    if (!ASdb.HauptlandIst("MX"))
        return;
    if (daten.EtikettGefahrbestimmend.empty() && daten.EtikettBiozid.empty() &&
        daten.EtikettDetergenz.empty() && daten.EtikettText.empty())
        return;
    ASdb.Label(ASdb.Phrase(443) + ":");
    ASdb.FeldZeile(daten.EtikettText);
    ASdb.AbstandMm(2);
}

// The hazard statements of 2.2: the record's, less those the special labelling block prints
// further down in the same chapter (EUH066 stands there once, as supplemental information).
std::vector<productdata::TKundenKennzeichnung> gefahrenhinweise(const TSdbOutput& ASdb)
{
    std::vector<productdata::TKundenKennzeichnung> saetze = ASdb.KundenDaten().GhsHSaetze;
    const TSdbPars& pars = ASdb.SdbPars();
    const auto hier = std::find(pars.begin(), pars.end(), TSdbPar::spKennzGhsH);
    const auto block = std::find(hier, pars.end(), TSdbPar::spVorschrEuKennzEtikett);
    if (hier == pars.end() || block == pars.end())
        return saetze;
    const std::vector<int> anfaenge = kapitelAnfaenge(pars);
    const bool selbesKapitel = std::all_of(
        anfaenge.begin() + (hier - pars.begin()) + 1, anfaenge.begin() + (block - pars.begin()) + 1,
        [](int abschnitt) { return abschnitt == 0; });
    if (selbesKapitel) {
        std::erase_if(saetze, [&](const productdata::TKundenKennzeichnung& satz) {
            return labelling::printedAsSpecialLabelling(ASdb, satz);
        });
    }
    return saetze;
}

} // namespace

void kennzeichnungDrucken(TSdbOutput& ASdb, TSdbPar)
{
    if (!ASdb.FormatIn("0235BCGKSTUVaeglrtu"))
        ASdb.Ausgabe()->SetChapter(ASdb.Phrase(975));
    ASdb.AbstandMm(1);
}

void kennzRDrucken(TSdbOutput& ASdb, TSdbPar)
{
    if (ASdb.Magic('G'))
        return;
    if (optionaleKennzeichnung(ASdb))
        ASdb.AbstandMm(1);
}

void kennzSDrucken(TSdbOutput& ASdb, TSdbPar)
{
    if (ASdb.Magic('G'))
        return;
    if (ASdb.FormatIn(kEuLayoutFormatsWithUkraine) && optionaleKennzeichnung(ASdb) &&
        nichtEinstufungspflichtig(ASdb.KundenDaten().ProduktArt)) {
        ASdb.RunterMm(1);
        fettzeileDrucken(ASdb, 980);
    }
    ASdb.AbstandMm(2);
}

void kennzGhsSymboleDrucken(TSdbOutput& ASdb, TSdbPar)
{
    if (const std::string ueberschrift = ueberschrift22(ASdb); !ueberschrift.empty())
        ASdb.Ausgabe()->SetSection(ueberschrift);
    // A product without labelling elements (an article, a cosmetic or medicinal product) gets
    // the heading only, as one without GHS classification does: no spacing under it.
    if (!kennzeichnungsschalterAn(ASdb) || !ASdb.Switches().hatEK)
        return;
    kennzeichnungsTitelDrucken(ASdb);
    if (ASdb.FormatIn("235Ugru") && ASdb.KundenDaten().ProduktArt == 'm')
        ASdb.FeldZeile(ASdb.Phrase(760));
    symboleDrucken(ASdb);
    signalwortDrucken(ASdb);
    ASdb.AbstandMm(2);
}

void kennzGhsHDrucken(TSdbOutput& ASdb, TSdbPar)
{
    if (!kennzeichnungsschalterAn(ASdb) || !ASdb.Switches().hatEK)
        return;
    const std::string titel = ASdb.Phrase(565) + ":";
    const bool codes = ASdb.FormatIn("CGKSTVa") || codesFuerErstesHauptland(ASdb);
    if (!ASdb.KennzeichnungenDrucken(titel, "%s", 0, false, 100000, codes, kKennzAbschnitt2,
                                     gefahrenhinweise(ASdb))) {
        ASdb.Label(titel);
        ASdb.FeldZeile(ASdb.Phrase(kNichtAnwendbar));
    }
    ASdb.AbstandMm(2);
}

void kennzGhsPDrucken(TSdbOutput& ASdb, TSdbPar)
{
    if (kennzeichnungsschalterAn(ASdb)) {
        if (nichtEinstufungspflichtig(ASdb.KundenDaten().ProduktArt))
            kennzeichnungsTitelDrucken(ASdb);
        if (ASdb.Switches().hatEK || alterKopf(ASdb))
            pSaetzeDrucken(ASdb);
        else
            ASdb.FeldZeile(ASdb.Phrase(ASdb.EinHauptlandIst("PL") ? 797 : kNichtAnwendbar));
        ASdb.AbstandMm(2);
    }
    mexikanischeKennzeichnungDrucken(ASdb);
}

} // namespace sds
