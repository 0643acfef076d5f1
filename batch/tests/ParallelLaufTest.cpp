// A batch run on several worker threads: the same files under the same names as on one, the
// products reported in their order, and Cancel.

#include "batch/BatchLauf.h"
#include "batch/DocumentCatalogue.h"
#include "batch/tests/BatchFixture.h"
#include "core/SettingsSections.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace batch::test {
namespace {

using Stand = ProduktErgebnis::Stand;
using ParallelLauf = BatchFixture;

std::string inhalt(const std::filesystem::path& datei)
{
    std::ifstream in(datei, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What a run reported, product by product: id, locale, state and file names.
std::vector<std::string> bericht(const LaufErgebnis& ergebnis)
{
    std::vector<std::string> zeilen;
    for (const ProduktErgebnis& produkt : ergebnis.produkte) {
        std::string zeile = produkt.produkt.Kennung + " " + produkt.produkt.Locale + " " +
                            std::to_string(static_cast<int>(produkt.stand));
        for (const auto& datei : produkt.dateien)
            zeile += " " + datei.filename().string();
        zeilen.push_back(std::move(zeile));
    }
    return zeilen;
}

TEST_F(ParallelLauf, FourJobsWriteTheFilesOfOneJobUnderTheSameNames)
{
    // One name for every sheet: which sheet gets "SDB.3.pdf" depends on the naming order alone.
    settings.set(core::kTaviroOptions, "PDFNamePattern", "SDB");
    PrintDelivery& lieferung = oeffnen(kNovember);
    auto alle = ProdukteLesen(lieferung.module());
    ASSERT_TRUE(alle) << alle.error();
    std::vector<TProduktDruckInfo> auswahl(alle->begin(),
                                           alle->begin() + std::min<std::size_t>(alle->size(), 10));
    // A product that cannot be read between the others passes its turn in the naming order.
    auswahl.insert(auswahl.begin() + 3, TProduktDruckInfo{{}, "NC-0000", "de-DE", {}, {}});

    const auto laufen = [&](const std::filesystem::path& ordner, int jobs) {
        std::filesystem::create_directories(ordner);
        PdfOrdnerAusgabe ausgabe(ordner, &settings, bilder.first(), festeOptionen());
        BatchLauf::Optionen optionen{findDocumentKind("SD")};
        optionen.jobs = jobs;
        optionen.weitereAusgabe = [&] {
            return std::make_unique<PdfOrdnerAusgabe>(ordner, &settings, bilder.another(),
                                                      festeOptionen());
        };
        BatchLauf lauf(lieferung, &settings, ausgabe, optionen);
        std::vector<int> fortschritt;
        LaufBeobachter beobachter;
        beobachter.fortschritt = [&](int erledigt, int) { fortschritt.push_back(erledigt); };
        const LaufErgebnis ergebnis = lauf.Ausfuehren(auswahl, beobachter);
        EXPECT_EQ(fortschritt.size(), auswahl.size() + 1);
        EXPECT_TRUE(std::is_sorted(fortschritt.begin(), fortschritt.end()));
        return ergebnis;
    };
    const LaufErgebnis eins = laufen(temp / "eins", 1);
    const LaufErgebnis vier = laufen(temp / "vier", 4);

    EXPECT_EQ(eins.fehlgeschlagen(), 1);
    EXPECT_EQ(bericht(vier), bericht(eins));
    const std::set<std::string> namen = dateinamen(temp / "eins");
    EXPECT_EQ(namen.size(), auswahl.size() - 1);
    ASSERT_EQ(dateinamen(temp / "vier"), namen);
    for (const std::string& name : namen) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(inhalt(temp / "vier" / name) == inhalt(temp / "eins" / name));
    }
}

TEST_F(ParallelLauf, CancelReportsTheProductsDoneInOrderAndTakesUpNoFurtherOne)
{
    PrintDelivery& lieferung = oeffnen(kNovember);
    auto alle = ProdukteLesen(lieferung.module());
    ASSERT_TRUE(alle) << alle.error();
    const std::vector<TProduktDruckInfo> auswahl = *alle;
    PdfOrdnerAusgabe ausgabe(temp.path(), &settings, bilder.first(), festeOptionen());
    BatchLauf::Optionen optionen{findDocumentKind("SD")};
    optionen.jobs = 3;
    optionen.weitereAusgabe = [&] {
        return std::make_unique<PdfOrdnerAusgabe>(temp.path(), &settings, bilder.another(),
                                                  festeOptionen());
    };
    BatchLauf lauf(lieferung, &settings, ausgabe, optionen);
    LaufBeobachter beobachter;
    beobachter.produktFertig = [&](const ProduktErgebnis&) { lauf.Abbrechen(); };
    const LaufErgebnis ergebnis = lauf.Ausfuehren(auswahl, beobachter);

    EXPECT_TRUE(ergebnis.abgebrochen);
    // The products taken up before the cancel are finished and reported, in their order; no
    // file is written that the run does not report.
    ASSERT_GE(ergebnis.produkte.size(), 1u);
    std::set<std::string> berichtet;
    for (std::size_t i = 0; i < ergebnis.produkte.size(); ++i) {
        EXPECT_EQ(ergebnis.produkte[i].produkt.Anzeige(), auswahl[i].Anzeige());
        EXPECT_EQ(ergebnis.produkte[i].stand, Stand::Gedruckt) << ergebnis.produkte[i].meldung;
        for (const auto& datei : ergebnis.produkte[i].dateien)
            berichtet.insert(datei.filename().string());
    }
    EXPECT_EQ(dateinamen(temp.path()), berichtet);
}

} // namespace
} // namespace batch::test
