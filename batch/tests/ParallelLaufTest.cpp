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

std::string content(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What a run reported, product by product: id, locale, state and file names.
std::vector<std::string> bericht(const LaufErgebnis& result)
{
    std::vector<std::string> rows;
    for (const ProduktErgebnis& produkt : result.products) {
        std::string zeile = produkt.produkt.Kennung + " " + produkt.produkt.Locale + " " +
                            std::to_string(static_cast<int>(produkt.stand));
        for (const auto& file : produkt.files)
            zeile += " " + file.filename().string();
        rows.push_back(std::move(zeile));
    }
    return rows;
}

TEST_F(ParallelLauf, FourJobsWriteTheFilesOfOneJobUnderTheSameNames)
{
    // One name for every sheet: which sheet gets "SDB.3.pdf" depends on the naming order alone.
    settings.set(core::kTaviroOptions, "PDFNamePattern", "SDB");
    PrintDelivery& delivery = open(kNovember);
    auto alle = ProdukteLesen(delivery.module());
    ASSERT_TRUE(alle) << alle.error();
    std::vector<TProduktDruckInfo> selection(alle->begin(),
                                           alle->begin() + std::min<std::size_t>(alle->size(), 10));
    // A product that cannot be read between the others passes its turn in the naming order.
    selection.insert(selection.begin() + 3, TProduktDruckInfo{{}, "NC-0000", "de-DE", {}, {}});

    const auto laufen = [&](const std::filesystem::path& folder, int jobs) {
        std::filesystem::create_directories(folder);
        PdfOrdnerAusgabe output(folder, &settings, pictures.first(), festeOptionen());
        BatchLauf::Optionen optionen{findDocumentKind("SD")};
        optionen.jobs = jobs;
        optionen.weitereAusgabe = [&] {
            return std::make_unique<PdfOrdnerAusgabe>(folder, &settings, pictures.another(),
                                                      festeOptionen());
        };
        BatchLauf run(delivery, &settings, output, optionen);
        std::vector<int> fortschritt;
        LaufBeobachter beobachter;
        beobachter.fortschritt = [&](int erledigt, int) { fortschritt.push_back(erledigt); };
        const LaufErgebnis result = run.Ausfuehren(selection, beobachter);
        EXPECT_EQ(fortschritt.size(), selection.size() + 1);
        EXPECT_TRUE(std::is_sorted(fortschritt.begin(), fortschritt.end()));
        return result;
    };
    const LaufErgebnis eins = laufen(temp / "eins", 1);
    const LaufErgebnis vier = laufen(temp / "vier", 4);

    EXPECT_EQ(eins.fehlgeschlagen(), 1);
    EXPECT_EQ(bericht(vier), bericht(eins));
    const std::set<std::string> namen = dateinamen(temp / "eins");
    EXPECT_EQ(namen.size(), selection.size() - 1);
    ASSERT_EQ(dateinamen(temp / "vier"), namen);
    for (const std::string& name : namen) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(content(temp / "vier" / name) == content(temp / "eins" / name));
    }
}

TEST_F(ParallelLauf, CancelReportsTheProductsDoneInOrderAndTakesUpNoFurtherOne)
{
    PrintDelivery& delivery = open(kNovember);
    auto alle = ProdukteLesen(delivery.module());
    ASSERT_TRUE(alle) << alle.error();
    const std::vector<TProduktDruckInfo> selection = *alle;
    PdfOrdnerAusgabe output(temp.path(), &settings, pictures.first(), festeOptionen());
    BatchLauf::Optionen optionen{findDocumentKind("SD")};
    optionen.jobs = 3;
    optionen.weitereAusgabe = [&] {
        return std::make_unique<PdfOrdnerAusgabe>(temp.path(), &settings, pictures.another(),
                                                  festeOptionen());
    };
    BatchLauf run(delivery, &settings, output, optionen);
    LaufBeobachter beobachter;
    beobachter.produktFertig = [&](const ProduktErgebnis&) { run.Abbrechen(); };
    const LaufErgebnis result = run.Ausfuehren(selection, beobachter);

    EXPECT_TRUE(result.abgebrochen);
    // The products taken up before the cancel are finished and reported, in their order; no
    // file is written that the run does not report.
    ASSERT_GE(result.products.size(), 1u);
    std::set<std::string> berichtet;
    for (std::size_t i = 0; i < result.products.size(); ++i) {
        EXPECT_EQ(result.products[i].produkt.Anzeige(), selection[i].Anzeige());
        EXPECT_EQ(result.products[i].stand, Stand::Gedruckt) << result.products[i].message;
        for (const auto& file : result.products[i].files)
            berichtet.insert(file.filename().string());
    }
    EXPECT_EQ(dateinamen(temp.path()), berichtet);
}

} // namespace
} // namespace batch::test
