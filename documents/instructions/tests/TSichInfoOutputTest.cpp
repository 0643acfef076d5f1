#include "InstructionsTestSupport.h"

#include "documents/instructions/TSichInfoOutput.h"

#include "core/Logging.h"
#include "core/StreamLogging.h"

#include <sstream>

namespace documents {
namespace {

using test::alles;
using test::BlattUmgebung;
using test::inFolge;
using test::vorkommen;

class SichInfoOutput : public test::DokumentOrdner {};

TEST_F(SichInfoOutput, EverySampleProductFillsExactlyTwoPagesWithPartBOnTheSecond)
{
    for (const std::string& kennung : test::kProdukte) {
        SCOPED_TRACE(kennung);
        BlattUmgebung u;
        const auto daten = u.laden(kennung, "en-GB");
        ASSERT_TRUE(daten);
        TSichInfoOutput si(&u.e.settings);
        si.SetDatenAnschrift(daten, nullptr);
        const auto seiten = pdfSeiten(si, u, kennung);
        ASSERT_EQ(seiten.size(), 2u);
        EXPECT_TRUE(inFolge(seiten[0], {"Safe Use Information", "A. Emergency information",
                                        "A.1 Hazard Symbols", "A.2 Reactivity and fire",
                                        "A.3 First-aid measures"}))
            << seiten[0];
        EXPECT_EQ(vorkommen(seiten[0], "B. Handling information"), 0);
        EXPECT_TRUE(inFolge(seiten[1], {"Safe Use Information", "B. Handling information",
                                        "B.1 Protective measures",
                                        "B.2 Occupational exposure limit values", "B.3 Storage",
                                        "B.4 Accidental release measures"}))
            << seiten[1];
        // Part B's body begins with its chapter: nothing of part A follows the header.
        const std::string& zwei = seiten[1];
        EXPECT_EQ(zwei.find("A."), std::string::npos) << zwei;
        const std::string text = alles(seiten);
        for (const char* einmal : {"A.1 Hazard Symbols", "B.1 Protective measures",
                                   "Most recent product information is available at:"})
            EXPECT_LE(vorkommen(text, einmal), 1) << einmal;
        const auto& record = daten->KundenDaten();
        const bool deutschland = std::find(record.IsoLaenderKurz.begin(),
                                           record.IsoLaenderKurz.end(),
                                           "DE") != record.IsoLaenderKurz.end();
        EXPECT_EQ(vorkommen(text, "Storage class:"), deutschland && !record.LagerKlasse.empty());
    }
}

TEST_F(SichInfoOutput, AnInvalidQrPictureStillPrintsTheTextsAndLogsWhy)
{
    std::ostringstream log;
    core::Logging().set(std::make_shared<core::StreamLogging>(log, core::TMeldungsart::maVerbose));
    BlattUmgebung u;
    const auto daten = u.laden("NC-1001", "en-GB");
    ASSERT_TRUE(daten);
    auto kaputt = std::make_shared<productdata::TKundenDatensatz>(*daten);
    kaputt->KundenDaten().QRCode = "bm90IGEgcGljdHVyZQ==";
    kaputt->KundenDaten().QRURL = "https://example.org/nc-1001";
    TSichInfoOutput si(&u.e.settings);
    si.SetDatenAnschrift(kaputt, nullptr);
    const std::string text = alles(pdfSeiten(si, u, "qr"));
    core::Logging().reset();
    EXPECT_EQ(vorkommen(text, "Most recent product information is available at:"), 1) << text;
    EXPECT_EQ(vorkommen(text, "https://example.org/nc-1001"), 1) << text;
    EXPECT_NE(log.str().find("QR code"), std::string::npos) << log.str();
}

} // namespace
} // namespace documents
