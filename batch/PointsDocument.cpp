#include "batch/PointsDocument.h"

#include "core/ILocaleRes.h"
#include "core/Logging.h"
#include "core/PhraseFill.h"
#include "core/TLocaleRes.h"
#include "documents/points/Mengentext.h"
#include "documents/points/TPunkte.h"
#include "documents/points/TPunkteOutput.h"
#include "platform/file/AtomicFile.h"
#include "productdata/TStammabfrageKundenModule.h"

#include <sstream>

namespace batch {

namespace {

constexpr int kPhraseKeineAngaben = 133;     // "There is no information for substance %s. ..."
constexpr int kPhraseNichtFreistellbar = 310; // "The substance %s cannot be freed from ..."
constexpr std::int32_t kKeineAngaben = -2;
constexpr std::int32_t kFreistellungsgrenze = 1000;

struct Mengenzeile {
    std::string kennung;
    double menge = 0;
};

core::Result<std::vector<Mengenzeile>> mengenLesen(const std::filesystem::path& datei)
{
    auto inhalt = platform::readWholeFile(datei);
    if (!inhalt)
        return core::Error{inhalt.error()};
    std::vector<Mengenzeile> zeilen;
    std::istringstream in(*inhalt);
    int nummer = 0;
    for (std::string zeile; std::getline(in, zeile);) {
        ++nummer;
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.pop_back();
        if (zeile.empty())
            continue;
        const std::string ort = datei.string() + ": line " + std::to_string(nummer);
        const auto tab = zeile.find('\t');
        if (tab == std::string::npos || tab == 0)
            return core::Error{ort + ": expected a product id, a tab and a quantity"};
        const auto menge = documents::mengeAusText(std::string_view(zeile).substr(tab + 1));
        if (!menge)
            return core::Error{ort + ": the quantity is no number"};
        zeilen.push_back({zeile.substr(0, tab), *menge});
    }
    return zeilen;
}

// The row of a product read in `locale` under its name there; without such a name the row
// the product search finds for the id.
std::optional<documents::TPunkteRecord> zeileFuer(documents::TPunkte& punkte,
                                                  const DocumentRequest& request,
                                                  const std::string& kennung,
                                                  const std::string& locale)
{
    productdata::TStammabfrageKundenModule suche(request.deliveryFolder);
    suche.Abfrageart = productdata::TStammabfrageArt::aaKennungExakt;
    suche.SuchBegriff = kennung;
    suche.SuchLocale = locale;
    suche.SuchMaxStufe = 9;
    if (suche.NeuBerechnen() && suche.RecordsVorhanden() && suche.Land() == locale)
        return punkte.Substanzdaten(suche.Link(), suche.Kennung(), suche.Land(),
                                    suche.Stoffname());
    return punkte.SubstanzZuLink(kennung);
}

// The list of a calculation, in the print locale's formats.
std::unique_ptr<layout::TOutputInstructions>
pointsList(const DocumentRequest& request, std::shared_ptr<const documents::TPunkte> punkte,
           const std::string& locale)
{
    auto liste = std::make_unique<documents::TPunkteOutput>(request.settings);
    liste->Punkte = std::move(punkte);
    liste->SetDruckLand(locale);
    return liste;
}

} // namespace

core::Result<std::unique_ptr<layout::TOutputInstructions>>
makePointsDocument(const DocumentRequest& request)
{
    const std::string locale = request.locales.empty() ? "de-DE" : request.locales.front();
    if (request.points)
        return pointsList(request, request.points, locale);
    if (request.pointsFile.empty())
        return core::Error{"points: no quantities are given (a file of quantities with --points)"};
    if (request.module == nullptr)
        return core::Error{"points: no delivery is open"};
    auto mengen = mengenLesen(request.pointsFile);
    if (!mengen)
        return core::Error{mengen.error()};
    core::TLocaleRes katalog;
    katalog.SetLocale(locale);

    auto punkte = std::make_shared<documents::TPunkte>(request.module, request.deliveryFolder);
    for (const Mengenzeile& m : *mengen) {
        auto zeile = zeileFuer(*punkte, request, m.kennung, locale);
        if (!zeile)
            return core::Error{"points: no product " + m.kennung + " in the delivery"};
        if (zeile->Punkte(punkte->ADR()) == kKeineAngaben)
            return core::Error{core::phraseFill(katalog.LoadString(kPhraseKeineAngaben),
                                                {zeile->Kennung})};
        if (zeile->Punkte(punkte->ADR()) >= kFreistellungsgrenze)
            core::logEntry(core::TMessageId::msgWarningGeneral,
                           core::phraseFill(katalog.LoadString(kPhraseNichtFreistellbar),
                                            {zeile->Kennung}));
        punkte->PunkteListe.push_back(*zeile);
        if (const core::Status status =
                punkte->MengeSetzen(punkte->PunkteListe.size() - 1, m.menge);
            !status)
            return core::Error{"points: " + status.error()};
    }
    return pointsList(request, std::move(punkte), locale);
}

} // namespace batch
