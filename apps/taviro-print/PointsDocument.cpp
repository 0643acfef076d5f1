#include "apps/taviro-print/PointsDocument.h"

#include "core/ILocaleRes.h"
#include "core/Logging.h"
#include "core/TLocaleRes.h"
#include "documents/points/Mengentext.h"
#include "documents/points/PointsRules.h"
#include "documents/points/TPunkte.h"
#include "documents/points/TPunkteOutput.h"
#include "platform/file/AtomicFile.h"
#include "productdata/TStammabfrageKundenModule.h"

#include <sstream>

namespace taviroprint {

namespace {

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

} // namespace

core::Result<std::unique_ptr<layout::TOutputInstructions>>
makePointsDocument(const DocumentRequest& request)
{
    if (request.pointsFile.empty())
        return core::Error{"points: give the quantities with --points FILE"};
    if (request.module == nullptr)
        return core::Error{"points: no delivery is open"};
    auto mengen = mengenLesen(request.pointsFile);
    if (!mengen)
        return core::Error{mengen.error()};
    const std::string locale = request.locales.empty() ? "de-DE" : request.locales.front();
    core::TLocaleRes katalog;
    katalog.SetLocale(locale);

    auto punkte = std::make_shared<documents::TPunkte>(request.module, request.deliveryFolder);
    for (const Mengenzeile& m : *mengen) {
        auto zeile = zeileFuer(*punkte, request, m.kennung, locale);
        if (!zeile)
            return core::Error{"points: no product " + m.kennung + " in the delivery"};
        const documents::RowCheck pruefung = documents::checkRow(*zeile, punkte->ADR(), &katalog);
        if (pruefung.verdict == documents::RowVerdict::Refuse)
            return core::Error{pruefung.message};
        if (pruefung.verdict == documents::RowVerdict::TakeWithWarning)
            core::logEntry(core::TMessageId::msgWarningGeneral, pruefung.message);
        punkte->PunkteListe.push_back(*zeile);
        if (const core::Status status =
                punkte->MengeSetzen(punkte->PunkteListe.size() - 1, m.menge);
            !status)
            return core::Error{"points: " + status.error()};
    }
    auto liste = std::make_unique<documents::TPunkteOutput>(request.settings);
    liste->Punkte = std::move(punkte);
    liste->SetDruckLand(locale);
    return std::unique_ptr<layout::TOutputInstructions>(std::move(liste));
}

} // namespace taviroprint
