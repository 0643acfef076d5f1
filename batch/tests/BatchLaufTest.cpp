// The batch run over the sample deliveries: file names, failures, Cancel and printing.

#include "batch/BatchLauf.h"
#include "batch/DocumentCatalogue.h"
#include "batch/tests/BatchFixture.h"
#include "core/SettingsSections.h"
#include "platform/print/PrinterList.h"
#include "platform/print/tests/PrintTestSupport.h"
#include "testsupport/PdfText.h"

#include <gmock/gmock.h>

namespace batch::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Stand = ProduktErgebnis::Stand;

using BatchPdfLauf = BatchFixture;

TEST_F(BatchPdfLauf, WritesOneFilePerProductNamedByPatternOrTitleAndMadeUnique)
{
    struct Fall {
        std::string muster;
        std::set<std::string> dateien;
    };
    const Fall kFaelle[] = {
        {"",
         {"Sicherheitsdatenblatt_NC-1001_(de-DE).pdf", "Safety_Data_Sheet_NC-1002_(en-GB).pdf",
          "Sicherheitsdatenblatt_NC-1001-K_(de-DE).pdf"}},
        {"$m$_$jjjj$", {"NC-1001_2026.pdf", "NC-1002_2026.pdf", "NC-1001-K_2026.pdf"}},
        // The same name for every product: the second and third get ".1" and ".2".
        {"SDB: Nordhalde", {"SDB_Nordhalde.pdf", "SDB_Nordhalde.1.pdf", "SDB_Nordhalde.2.pdf"}},
    };
    PrintDelivery& lieferung = oeffnen(kNovember);
    const auto auswahl = produkte({"de-DE: NC-1001", "en-GB: NC-1002", "de-DE: NC-1001-K"});
    for (const Fall& fall : kFaelle) {
        SCOPED_TRACE(fall.muster);
        settings.set(core::kTaviroOptions, "PDFNamePattern", fall.muster);
        const std::filesystem::path ordner = temp / ("lauf" + std::to_string(&fall - kFaelle));
        std::filesystem::create_directories(ordner);
        PdfOrdnerAusgabe ausgabe(ordner, &settings, bilder.first(), festeOptionen());
        BatchLauf lauf(lieferung, &settings, ausgabe, {findDocumentKind("SD")});
        const LaufErgebnis ergebnis = lauf.Ausfuehren(auswahl);
        EXPECT_EQ(ergebnis.fehlgeschlagen(), 0);
        EXPECT_FALSE(ergebnis.abgebrochen);
        EXPECT_EQ(dateinamen(ordner), fall.dateien);
        EXPECT_EQ(ergebnis.dateien.size(), 3u);
    }
    // The synonym is printed from the record its link points at, under its own name.
    const std::string synonym =
        testsupport::pdfText(temp / "lauf0" / "Sicherheitsdatenblatt_NC-1001-K_(de-DE).pdf");
    EXPECT_THAT(synonym, HasSubstr("Aceton technisch"));
    EXPECT_THAT(synonym, HasSubstr("67-64-1"));
}

// A document without a title of its own.
class OhneTitel : public layout::TOutputInstructions {
public:
    OhneTitel() : layout::TOutputInstructions(nullptr) {}
    void DoFooter(layout::IOutput&) override {}
};

TEST_F(BatchPdfLauf, AnUntitledDocumentIsNamedByIdAndLocale)
{
    OhneTitel dokument;
    EXPECT_EQ(BatchLauf::Dateiname(dokument, "NC-1001", "de-DE", &settings), "NC-1001_de-DE");
    settings.set(core::kTaviroOptions, "PDFNamePattern", "Blatt/für: $m$?");
    EXPECT_EQ(BatchLauf::Dateiname(dokument, "NC-1001", "de-DE", &settings), "Blatt_fuer_m_");
}

TEST_F(BatchPdfLauf, AProductThatCannotBeReadIsReportedAndTheOthersAreWritten)
{
    PrintDelivery& lieferung = oeffnen(kOhneStammsatz);
    PdfOrdnerAusgabe ausgabe(temp.path(), &settings, bilder.first(), festeOptionen());
    BatchLauf lauf(lieferung, &settings, ausgabe, {findDocumentKind("SD")});
    std::vector<std::pair<int, int>> fortschritt;
    const LaufErgebnis ergebnis =
        lauf.Ausfuehren(produkte({"de-DE: NC-9001", "de-DE: NC-1001"}),
                        {{}, [&](int erledigt, int gesamt) {
                             fortschritt.emplace_back(erledigt, gesamt);
                         }, {}});
    ASSERT_EQ(ergebnis.produkte.size(), 2u);
    EXPECT_EQ(ergebnis.produkte[0].stand, Stand::Fehlgeschlagen);
    EXPECT_THAT(ergebnis.produkte[0].meldung, HasSubstr("product NC-9001 (de-DE): "));
    EXPECT_TRUE(ergebnis.produkte[0].dateien.empty());
    EXPECT_EQ(ergebnis.produkte[1].stand, Stand::Gedruckt);
    EXPECT_EQ(dateinamen(temp.path()),
              std::set<std::string>{"Sicherheitsdatenblatt_NC-1001_(de-DE).pdf"});
    EXPECT_THAT(fortschritt, ElementsAre(std::pair{0, 2}, std::pair{1, 2}, std::pair{2, 2}));
}

// The exposure scenario tables are read by the first product that has scenarios: a damaged
// one stops only such products, and the delivery opens without reading it.
TEST_F(BatchPdfLauf, ADamagedScenarioTableStopsOnlyProductsWithScenarios)
{
    const std::filesystem::path kopie = temp / "Lieferung";
    std::filesystem::copy(kNovember, kopie, std::filesystem::copy_options::recursive);
    temp.write("Lieferung/Contrib.cds", "damaged");
    PrintDelivery& lieferung = oeffnen(kopie);
    const std::filesystem::path ordner = temp / "aus";
    std::filesystem::create_directories(ordner);
    PdfOrdnerAusgabe ausgabe(ordner, &settings, bilder.first(), festeOptionen());
    BatchLauf lauf(lieferung, &settings, ausgabe, {findDocumentKind("SD")});
    // The cleaner has no exposure scenarios; the ethyl acetate has.
    const LaufErgebnis ergebnis = lauf.Ausfuehren(produkte({"de-DE: NC-2001", "de-DE: NC-3002"}));
    ASSERT_EQ(ergebnis.produkte.size(), 2u);
    EXPECT_EQ(ergebnis.produkte[0].stand, Stand::Gedruckt);
    EXPECT_EQ(ergebnis.produkte[1].stand, Stand::Fehlgeschlagen);
    EXPECT_THAT(ergebnis.produkte[1].meldung,
                HasSubstr("Contrib.cds: neither a binary nor an XML data packet"));
    EXPECT_EQ(dateinamen(ordner),
              std::set<std::string>{"Sicherheitsdatenblatt_NC-2001_(de-DE).pdf"});
}

TEST_F(BatchPdfLauf, AKindThatCannotBeMadeIsReportedPerProduct)
{
    PrintDelivery& lieferung = oeffnen(kNovember);
    PdfOrdnerAusgabe ausgabe(temp.path(), &settings);
    BatchLauf lauf(lieferung, &settings, ausgabe, {nullptr});
    const LaufErgebnis ergebnis = lauf.Ausfuehren(produkte({"de-DE: NC-1001"}));
    ASSERT_EQ(ergebnis.produkte.size(), 1u);
    EXPECT_EQ(ergebnis.produkte[0].stand, Stand::Fehlgeschlagen);
    EXPECT_THAT(ergebnis.produkte[0].meldung, HasSubstr("cannot be printed"));
}

// The worker protection category and the two detergent sheets: released only where the names
// table releases them, and each written with its heading, its table and (for the detergent
// sheets) the manufacturer's address.
TEST_F(BatchPdfLauf, TheTableKindsAreReleasedByTheirColumnsAndWriteTheirDocuments)
{
    struct Fall {
        core::TAusgabeArt art;
        bool freiOhneDetVO; // released for a product whose FreiDetVO is "N"
        std::vector<std::string> text;
    };
    const Fall kFaelle[] = {
        {core::TAusgabeArt::aaEinst, true,
         {"Arbeitsschutzkategorie Klasse 3", "Akute Gesundheitsgefahren", "Augenspülflasche"}},
        {core::TAusgabeArt::aaDetVoMed, false,
         {"Datenblatt über Inhaltsstoffe", "Anhang VII Abschnitt C", "Natriumhydroxid",
          "1310-73-2", "Hersteller", "Am Salzhafen 14", "E-Mail: sdb@nordhalde-chemie.example"}},
        {core::TAusgabeArt::aaDetVoVerz, false,
         {"Verzeichnis der Inhaltsstoffe", "Tetrasodium EDTA", "Hersteller", "Am Salzhafen 14"}},
    };
    PrintDelivery& lieferung = oeffnen(kNovember);
    const auto auswahl = produkte({"de-DE: NC-2001", "de-DE: NC-1001"});
    ASSERT_EQ(auswahl.size(), 2u);
    for (const Fall& fall : kFaelle) {
        const int index = batchPrintingIndex(fall.art);
        SCOPED_TRACE(index);
        ASSERT_GE(index, 0);
        const auto i = static_cast<std::size_t>(index);
        EXPECT_EQ(auswahl[0].Freigabe[i], 'J');
        EXPECT_EQ(auswahl[1].Freigabe[i], fall.freiOhneDetVO ? 'J' : 'N');

        const std::filesystem::path ordner = temp / ("art" + std::to_string(index));
        std::filesystem::create_directories(ordner);
        PdfOrdnerAusgabe ausgabe(ordner, &settings, bilder.first(), festeOptionen());
        BatchLauf lauf(lieferung, &settings, ausgabe, {batchPrintingKinds()[i]});
        const LaufErgebnis ergebnis = lauf.Ausfuehren({auswahl[0]});
        ASSERT_EQ(ergebnis.fehlgeschlagen(), 0) << ergebnis.produkte[0].meldung;
        ASSERT_EQ(ergebnis.dateien.size(), 1u);
        // The file names the product and its locale, so a run over a delivery keeps them apart.
        EXPECT_THAT(ergebnis.dateien.front().filename().string(), HasSubstr("_NC-2001_(de-DE)"));
        const std::string text = testsupport::pdfText(ergebnis.dateien.front());
        EXPECT_THAT(text, HasSubstr("Nordhalde AK-20 Industriereiniger alkalisch"));
        EXPECT_THAT(text, HasSubstr("NC-2001"));
        for (const std::string& teil : fall.text)
            EXPECT_THAT(text, HasSubstr(teil));
    }
}

// An output that records what it is given and answers each document with the next outcome.
class AufzeichnendeAusgabe : public IBatchAusgabe {
public:
    std::vector<platform::PrintOutcome> antworten;
    std::vector<std::string> namen;
    int abbrueche = 0;
    std::filesystem::path Ordner() const override { return "/ziel"; }
    std::string Endung() const override { return ".pdf"; }
    core::Result<Ausgabeergebnis> Ausgeben(layout::TOutputInstructions&, const std::string& name,
                                           int) override
    {
        namen.push_back(name);
        const auto outcome = antworten.empty() ? platform::PrintOutcome::Printed
                                               : antworten[namen.size() - 1];
        return Ausgabeergebnis{outcome, {Ordner() / (name + ".pdf")}};
    }
    void Abbrechen() override { ++abbrueche; }
};

// A product the document may not be made for, in its main or a further print locale, is
// skipped with the reason; the others are made, and a skip is no failure.
TEST_F(BatchPdfLauf, AProductTheDocumentMayNotBeMadeForIsSkippedWithTheReason)
{
    struct Fall {
        const char* code;
        std::vector<std::string> produkte;
        core::StringArray weitereLocales;
        std::vector<Stand> staende;
        const char* grund; // of the skipped product
    };
    const Fall kFaelle[] = {
        {"SD",
         {"de-DE: NC-1006", "de-DE: NC-1001"},
         {"en-US"},
         {Stand::Uebersprungen, Stand::Gedruckt},
         "product NC-1006 (en-US): SD may not be made: not released for it (FreiSDB is \"N\""},
        {"MD",
         {"de-DE: NC-1001", "de-DE: NC-2001"},
         {},
         {Stand::Uebersprungen, Stand::Gedruckt},
         "product NC-1001 (de-DE): MD may not be made: the product is not a detergent"},
        {"SE",
         {"de-DE: NC-1005", "de-DE: NC-1002"},
         {},
         {Stand::Gedruckt, Stand::Uebersprungen},
         "product NC-1002 (de-DE): SE may not be made: the product is not a gas"},
    };
    PrintDelivery& lieferung = oeffnen(kNovember);
    for (const Fall& fall : kFaelle) {
        SCOPED_TRACE(fall.code);
        AufzeichnendeAusgabe ausgabe;
        BatchLauf::Optionen optionen{findDocumentKind(fall.code)};
        optionen.weitereLocales = fall.weitereLocales;
        BatchLauf lauf(lieferung, &settings, ausgabe, std::move(optionen));
        const LaufErgebnis ergebnis = lauf.Ausfuehren(produkte(fall.produkte));
        ASSERT_EQ(ergebnis.produkte.size(), fall.staende.size());
        for (std::size_t i = 0; i < fall.staende.size(); ++i) {
            EXPECT_EQ(ergebnis.produkte[i].stand, fall.staende[i]) << ergebnis.produkte[i].meldung;
            if (fall.staende[i] == Stand::Uebersprungen) {
                EXPECT_THAT(ergebnis.produkte[i].meldung, HasSubstr(fall.grund));
            }
        }
        EXPECT_EQ(ergebnis.uebersprungen(), 1);
        EXPECT_EQ(ergebnis.fehlgeschlagen(), 0);
        EXPECT_EQ(ausgabe.namen.size(), 1u) << "only the product that may have it is written";
    }
}

TEST_F(BatchPdfLauf, CancelStopsBeforeTheNextProductAndACancelledPrintIsNotPrinted)
{
    PrintDelivery& lieferung = oeffnen(kNovember);
    const auto auswahl = produkte({"de-DE: NC-1001", "de-DE: NC-1002", "de-DE: NC-1003"});

    // Cancel clicked while the first product prints: the second is not started.
    AufzeichnendeAusgabe nachErstem;
    BatchLauf erster(lieferung, &settings, nachErstem, {findDocumentKind("SD")});
    const LaufErgebnis e1 = erster.Ausfuehren(
        auswahl, {{}, {}, [&](const ProduktErgebnis&) { erster.Abbrechen(); }});
    EXPECT_TRUE(e1.abgebrochen);
    ASSERT_EQ(e1.produkte.size(), 1u);
    EXPECT_EQ(e1.produkte[0].stand, Stand::Gedruckt);
    EXPECT_EQ(nachErstem.namen.size(), 1u);
    EXPECT_EQ(nachErstem.abbrueche, 1);

    // The print job reports the second product cancelled: it is not printed and the run ends.
    AufzeichnendeAusgabe jobAbgebrochen;
    jobAbgebrochen.antworten = {platform::PrintOutcome::Printed,
                                platform::PrintOutcome::Cancelled,
                                platform::PrintOutcome::Printed};
    BatchLauf zweiter(lieferung, &settings, jobAbgebrochen, {findDocumentKind("SD")});
    const LaufErgebnis e2 = zweiter.Ausfuehren(auswahl);
    EXPECT_TRUE(e2.abgebrochen);
    ASSERT_EQ(e2.produkte.size(), 2u);
    EXPECT_EQ(e2.produkte[1].stand, Stand::Abgebrochen);
    EXPECT_TRUE(e2.produkte[1].dateien.empty());
    EXPECT_EQ(e2.dateien.size(), 1u);

    // Cancel noticed before the first product: nothing is started.
    AufzeichnendeAusgabe vorher;
    BatchLauf dritter(lieferung, &settings, vorher, {findDocumentKind("SD")});
    const LaufErgebnis e3 = dritter.Ausfuehren(auswahl, {[&] { dritter.Abbrechen(); }, {}, {}});
    EXPECT_TRUE(e3.abgebrochen);
    EXPECT_TRUE(e3.produkte.empty());
    EXPECT_TRUE(vorher.namen.empty());
}

using BatchDrucker = printtest::PrintServiceTest;

TEST_F(BatchDrucker, PrintsEachDocumentTheChosenNumberOfTimesAsOneJob)
{
    auto screen = std::make_shared<core::TLocaleRes>();
    screen->SetLocale("de-DE");
    core::LocaleRes().set(screen);
    layout::test::MapSettings settings;
    auto lieferung = PrintDelivery::open(kNovember, "");
    ASSERT_TRUE(lieferung) << lieferung.error();
    auto alle = ProdukteLesen((*lieferung)->module());
    ASSERT_TRUE(alle) << alle.error();
    std::vector<TProduktDruckInfo> auswahl;
    for (const auto& p : *alle) {
        if (p.Locale == "en-GB" && (p.Kennung == "NC-1002" || p.Kennung == "NC-1003" ||
                                    p.Kennung == "NC-1004"))
            auswahl.push_back(p);
    }
    ASSERT_EQ(auswahl.size(), 3u);

    const int vorher = cupsd().jobCount("test");
    WorkerPictures bilder(testsupport::resourceDir() / "pictures");
    DruckerAusgabe drucker(platform::PrinterList::kDefaultPrinter, &settings, cupsd().server(),
                           bilder.first());
    BatchLauf lauf(**lieferung, &settings, drucker, {findDocumentKind("SD"), 2});
    const LaufErgebnis ergebnis = lauf.Ausfuehren(auswahl);
    core::LocaleRes().reset();
    EXPECT_EQ(ergebnis.fehlgeschlagen(), 0);
    EXPECT_TRUE(ergebnis.dateien.empty());
    ASSERT_EQ(drucker.JobIds().size(), 3u);
    for (int job : drucker.JobIds())
        EXPECT_EQ(cupsd().finishedJob(job).at("job-state"), "completed");
    EXPECT_EQ(cupsd().jobCount("test"), vorher + 3);
    // The last job holds its sheet twice, the second copy after the first.
    const printtest::PdfSummary pdf = printtest::readPdf(cupsd().deviceFile("test"));
    ASSERT_FALSE(pdf.pageTexts.empty());
    ASSERT_EQ(pdf.pageTexts.size() % 2, 0u);
    const std::size_t seiten = pdf.pageTexts.size() / 2;
    EXPECT_THAT(pdf.pageTexts[0], HasSubstr("NC-1004"));
    EXPECT_EQ(pdf.pageTexts[0], pdf.pageTexts[seiten]);
}

} // namespace
} // namespace batch::test
