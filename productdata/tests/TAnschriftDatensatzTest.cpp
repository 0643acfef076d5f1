/*
 * Tests reading a delivery's address record through TAnschriftDatensatz and
 * TAnschriftenKundenModule. The fixture installs a RecordingLogging as the global logging in SetUp
 * and removes it in TearDown, and lies() points the module at a folder before each read, so every
 * read opens that folder's Bereich.cds. The tests check which row a short name picks, which logo
 * files become the colour and mono logos and how broken ones are reported, that a failed read
 * keeps the previous record, how GanzeAnschrift lays out the lines, and that SchreibeAnschrift
 * appends a row or fills the row being edited. The XML data set path shows an error box but still
 * loads logos from the configured delivery path.
 */
#include "productdata/TAnschriftDatensatz.h"

#include "BuiltDeliveries.h"

#include "core/TNoLogging.h"
#include "core/TTaviroIniFile.h"
#include "core/tests/TempFolder.h"
#include "platform/dataset/TableView.h"
#include "platform/picture/Picture.h"
#include "productdata/IXmlDatensatz.h"
#include "productdata/TAnschriftenKundenModule.h"
#include "testsupport/BmpFiles.h"
#include "testsupport/TempFolder.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace productdata {
namespace {

namespace fs = std::filesystem;
using test::builtDelivery;

// Keeps the modal messages and log entries the reader gives.
class RecordingLogging : public core::TNoLogging {
public:
    // Accepts only error boxes with a single OK button, so any other type or button set fails the
    // running test. Each message is kept in dialogs for exact text comparison, and the box is
    // answered with mrOk, as if the user had confirmed it.
    int ModalerDialog(const std::string& Msg, core::TMsgDlgType AType,
                      core::TMsgDlgButtons AButtons, int,
                      std::optional<core::TMsgDlgBtn> = std::nullopt) override
    {
        EXPECT_EQ(AType, core::TMsgDlgType::mtError);
        EXPECT_EQ(AButtons, core::buttons({core::TMsgDlgBtn::mbOK}));
        dialogs.push_back(Msg);
        return core::modal::mrOk;
    }
    // Only msgLogo entries are kept, so entries holds the logo problems alone and its size checks
    // are not disturbed by other log traffic.
    void AddEntry(core::TMessageId id, const std::string& text) override
    {
        if (id == core::TMessageId::msgLogo)
            entries.push_back(text);
    }
    std::vector<std::string> dialogs;
    std::vector<std::string> entries;
};

class TAnschriftDatensatzTest : public ::testing::Test {
protected:
    void SetUp() override { core::Logging().set(m_logging); }
    void TearDown() override { core::Logging().reset(); }

    // TabelleSetzen runs first, so the module reads the given folder even when it had a table open
    // for another one. An empty kurzname asks for no particular row. Returns the reader's error
    // text, which is "" on success.
    std::string lies(const fs::path& folder, std::string_view kurzname = {})
    {
        m_modul.TabelleSetzen(folder);
        return m_record.LiesAnschrift(m_modul, kurzname);
    }

    // The file a logo was loaded from, or "-" for an empty logo.
    static std::string source(const platform::Picture* logo)
    {
        // Only the file name is compared, so expectations do not depend on where the temporary or
        // sample folder lies.
        return logo ? fs::path(logo->name()).filename().string() : "-";
    }

    // This same object is set as the global logging in SetUp, so the checks see every box and
    // entry the reader sends through core::Logging().
    std::shared_ptr<RecordingLogging> m_logging = std::make_shared<RecordingLogging>();
    TAnschriftenKundenModule m_modul;
    TAnschriftDatensatz m_record;
};

TEST_F(TAnschriftDatensatzTest, ReadsTheFirstAddressAndLogosOfEachSampleDelivery)
{
    // Without a short name the first row of the address table is read.
    ASSERT_EQ(lies(testsupport::sampleDeliveryDir()), "");
    const TAnschriftRecord& a = m_record.AnschriftDaten();
    EXPECT_EQ(a.Kurzname, "NORDHALDE");
    EXPECT_EQ(a.Anzeigename, "Nordhalde Chemie GmbH");
    EXPECT_EQ(a.Name1, "Nordhalde Chemie GmbH");
    EXPECT_EQ(a.Strasse1, "Am Salzhafen 14");
    EXPECT_EQ(a.Ort1, "Salzbrück");
    EXPECT_EQ(a.Telefon, "+49 69 90009-100");
    EXPECT_EQ(a.GefahrfallTelefon, "+49 69 90009-111 (24 h)");
    EXPECT_EQ(a.Url, "https://www.nordhalde-chemie.example");
    EXPECT_EQ(a.LandName, "");
    EXPECT_EQ(source(m_record.LogoColor()), "logo.bmp");
    // Equal pointers: when logo.bmp is read it serves as both the colour and the mono logo, as one
    // object.
    EXPECT_EQ(m_record.LogoColor(), m_record.LogoMono());
    EXPECT_EQ(m_record.LogoColor()->width(), 160);
    EXPECT_EQ(m_record.LogoColor()->height(), 64);

    // the May delivery's first row has no printed-by name and separate logos
    ASSERT_EQ(lies(testsupport::olderSampleDeliveryDir()), "");
    // The row has no printed-by name, so the display name falls back to the short name.
    EXPECT_EQ(m_record.AnschriftDaten().Anzeigename, "NORDHALDE");
    EXPECT_EQ(m_record.AnschriftDaten().Telefon, "+49 69 90009-000");
    EXPECT_EQ(source(m_record.LogoColor()), "logoc.bmp");
    EXPECT_EQ(source(m_record.LogoMono()), "logom.bmp");
    // Neither delivery's logos cause an error box.
    EXPECT_TRUE(m_logging->dialogs.empty());
}

TEST_F(TAnschriftDatensatzTest, ShortNameChoosesTheRowAndAnUnknownOneTheFirst)
{
    ASSERT_EQ(lies(testsupport::sampleDeliveryDir(), "NH-FRANCE"), "");
    EXPECT_EQ(m_record.AnschriftDaten().Anzeigename, "Nordhalde Chimie SARL");
    EXPECT_EQ(m_record.AnschriftDaten().IsoLand, "FR");
    EXPECT_EQ(m_record.AnschriftDaten().EtikettTelefon, "");
    // An unknown short name, even with an apostrophe in it, is no error; the reader falls back to
    // the first row.
    ASSERT_EQ(lies(testsupport::sampleDeliveryDir(), "O'UNBEKANNT"), "");
    EXPECT_EQ(m_record.AnschriftDaten().Kurzname, "NORDHALDE");
}

TEST_F(TAnschriftDatensatzTest, MissingAddressTableIsAnErrorAndKeepsTheRecord)
{
    ASSERT_EQ(lies(testsupport::sampleDeliveryDir()), "");
    // Read after a good read, so the checks below can show the failed read keeps the old record
    // and logo and leaves the module closed; the error names the missing Bereich.cds.
    const std::string error = lies(builtDelivery("Lieferung-fehlt"));
    EXPECT_NE(error.find("Bereich.cds"), std::string::npos) << error;
    EXPECT_FALSE(m_modul.IstOffen());
    EXPECT_EQ(m_record.AnschriftDaten().Kurzname, "NORDHALDE");
    EXPECT_NE(m_record.LogoColor(), nullptr);
}

// A logo stored top-down is read as any other; one that is broken or no picture is left out,
// and the error box names its file and what is wrong with it.
TEST_F(TAnschriftDatensatzTest, LogoFilesChooseTheLogosAndBrokenOnesAreReported)
{
    const fs::path november = testsupport::sampleDeliveryDir();
    const fs::path mai = testsupport::olderSampleDeliveryDir();
    // These bytes are the base for both the top-down and the mirrored variants below.
    const std::string logo = testsupport::TempFolder::read(november / "logo.bmp");
    std::string mirrored = logo;
    mirrored.replace(18, 4, std::string("\x60\xFF\xFF\xFF", 4)); // 160 pixels wide, negated
    struct Logo {
        const char* name;
        std::string bytes;
    };
    struct Case {
        std::vector<Logo> logos;
        const char* color;
        const char* mono;
        const char* gemeldet; // the file named in the error box, or ""
        const char* grund;    // what the error box says is wrong with it
    };
    // Read in order: logo.bmp wins over logoc.bmp for both logos; logom.bmp alone gives only a
    // mono logo; no files give no logos; a top-down copy reads like the original; a broken
    // logo.bmp leaves both logos empty although a valid logoc.bmp is present; a broken logoc.bmp
    // drops only the colour logo while logom.bmp still gives the mono one.
    const std::vector<Case> kCases = {
        {{{"logo.bmp", logo}, {"logoc.bmp", testsupport::TempFolder::read(mai / "logoc.bmp")}},
         "logo.bmp",
         "logo.bmp",
         "",
         ""},
        {{{"logom.bmp", testsupport::TempFolder::read(mai / "logom.bmp")}},
         "-",
         "logom.bmp",
         "",
         ""},
        {{}, "-", "-", "", ""},
        {{{"logo.bmp", testsupport::topDownBmp(logo)}}, "logo.bmp", "logo.bmp", "", ""},
        {{{"logo.bmp", std::string("BM\x36\x78\0\0", 6)},
          {"logoc.bmp", testsupport::TempFolder::read(mai / "logoc.bmp")}},
         "-",
         "-",
         "logo.bmp",
         "not a readable picture: BMP header cut short"},
        {{{"logoc.bmp", mirrored}, {"logom.bmp", testsupport::TempFolder::read(mai / "logom.bmp")}},
         "-",
         "logom.bmp",
         "logoc.bmp",
         "not a readable picture: BMP width -160 is invalid"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.color) + " " + c.mono);
        // A fresh folder per case, so no logo file of an earlier case is seen by a later one.
        coretest::TempFolder folder;
        fs::copy_file(november / "Bereich.cds", folder / "Bereich.cds");
        for (const Logo& file : c.logos)
            std::ofstream(folder / file.name, std::ios::binary) << file.bytes;
        // The logging object lives across the loop, so earlier cases' boxes and entries are
        // cleared before each read.
        m_logging->dialogs.clear();
        m_logging->entries.clear();

        ASSERT_EQ(lies(folder.path()), "");
        EXPECT_EQ(m_record.AnschriftDaten().Kurzname, "NORDHALDE");
        EXPECT_EQ(source(m_record.LogoColor()), c.color);
        EXPECT_EQ(source(m_record.LogoMono()), c.mono);
        // An empty gemeldet means no error box is expected; continue skips the message checks.
        if (*c.gemeldet == '\0') {
            EXPECT_TRUE(m_logging->dialogs.empty());
            continue;
        }
        // No screen catalogue is set: the box speaks German, as the screen language's default.
        const std::string datei = (folder / c.gemeldet).string();
        ASSERT_EQ(m_logging->dialogs.size(), 1u);
        EXPECT_EQ(m_logging->dialogs[0],
                  "Das Logo " + datei + " wird in den Dokumenten weggelassen: " + c.grund);
        ASSERT_EQ(m_logging->entries.size(), 1u);
        // The log entry carries the path and the reason without the German wording of the box.
        EXPECT_EQ(m_logging->entries[0], datei + ": " + c.grund);
    }
}

TEST(TAnschriftDatensatz, GanzeAnschriftWritesTheStreetOrTheBox)
{
    struct Case {
        TAnschriftRecord address;
        const char* text;
    };
    // Builds an address with every field GanzeAnschrift uses, then lets each case change only what
    // it tests.
    auto mit = [](auto change) {
        TAnschriftRecord a;
        a.Name1 = "Muster GmbH";
        a.Strasse1 = "Hauptstr. 1";
        a.PlzStrasse = "40000";
        a.Postfach = "Postfach 12";
        a.PlzPostfach = "40001";
        a.IsoLand = "DE";
        a.Ort1 = "Musterstadt";
        change(a);
        return a;
    };
    // Lines end with CRLF and the text with an empty line. The ISO country goes before the
    // postcode with "-" ("DE-40000"), and without IsoLand the postcode stands alone. An empty
    // Strasse1 switches to Postfach and its postcode PlzPostfach. Name2, Strasse2 and Ort2 follow
    // their first lines, and an empty postcode leaves "DE Musterstadt", joined by a space instead.
    const std::vector<Case> kCases = {
        {mit([](TAnschriftRecord&) {}),
         "Muster GmbH\r\nHauptstr. 1\r\nDE-40000 Musterstadt\r\n\r\n"},
        {mit([](TAnschriftRecord& a) { a.IsoLand.clear(); }),
         "Muster GmbH\r\nHauptstr. 1\r\n40000 Musterstadt\r\n\r\n"},
        {mit([](TAnschriftRecord& a) { a.Strasse1.clear(); }),
         "Muster GmbH\r\nPostfach 12\r\nDE-40001 Musterstadt\r\n\r\n"},
        {mit([](TAnschriftRecord& a) {
             a.Name2 = "Werk Nord";
             a.Strasse2 = "Tor 3";
             a.Ort2 = "OT Hafen";
             a.PlzStrasse.clear();
         }),
         "Muster GmbH\r\nWerk Nord\r\nHauptstr. 1\r\nTor 3\r\nDE Musterstadt\r\nOT Hafen\r\n\r\n"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        TAnschriftDatensatz record;
        // AnschriftDaten gives a writable reference, so the record is set without reading any
        // table.
        record.AnschriftDaten() = c.address;
        EXPECT_EQ(record.GanzeAnschrift(), c.text);
    }
}

TEST(TAnschriftenKundenModule, TabelleSetzenGivesOneFileNameAndClosesTheTable)
{
    TAnschriftenKundenModule modul;
    // Pfad gains a trailing separator and Dateiname is Pfad plus Bereich.cds. A trailing separator
    // in the input is not doubled, and an empty folder leaves the bare file name.
    modul.TabelleSetzen("/daten/Kunde/Lieferung");
    EXPECT_EQ(modul.Pfad(), fs::path("/daten/Kunde/Lieferung/"));
    EXPECT_EQ(modul.Dateiname(), fs::path("/daten/Kunde/Lieferung/Bereich.cds"));
    modul.TabelleSetzen("/daten/Kunde/Lieferung/");
    EXPECT_EQ(modul.Dateiname(), fs::path("/daten/Kunde/Lieferung/Bereich.cds"));
    modul.TabelleSetzen("");
    EXPECT_EQ(modul.Pfad(), fs::path());
    EXPECT_EQ(modul.Dateiname(), fs::path("Bereich.cds"));

    modul.TabelleSetzen(testsupport::sampleDeliveryDir());
    ASSERT_TRUE(modul.TabelleOeffnen());
    EXPECT_TRUE(modul.IstOffen());
    // Setting another folder closes the open table, and Tabelle() then gives nullptr.
    modul.TabelleSetzen(testsupport::olderSampleDeliveryDir());
    EXPECT_FALSE(modul.IstOffen());
    EXPECT_EQ(modul.Tabelle(), nullptr);
}

} // namespace
} // namespace productdata

namespace productdata {
namespace {

// A minimal XML data set for the LiesAnschrift overload that takes one; that overload reports an
// error box instead of giving an address.
class NoXml : public IXmlDatensatz {
public:
    std::string WertText(std::string_view) const override { return "unused"; }
};

TEST_F(TAnschriftDatensatzTest, SchreibeAnschriftAddsARowOrFillsTheRowBeingEdited)
{
    coretest::TempFolder dir;
    // A copy, so the rows written below do not change the sample delivery.
    fs::copy_file(testsupport::sampleDeliveryDir() / "Bereich.cds", dir / "Bereich.cds");
    ASSERT_EQ(lies(dir.path()), "");
    TAnschriftRecord& a = m_record.AnschriftDaten();
    a.Kurzname = "SUED";
    a.Anzeigename = "Nordhalde Süd";
    a.Ort1 = "München";
    // LandName is set here, but the check below reads it back empty: it does not survive the write
    // and read through the table.
    a.LandName = "Deutschland";
    ASSERT_EQ(m_record.SchreibeAnschrift(m_modul), "");
    // The row count after the append, compared again after the edit to show no second row was
    // added.
    const std::size_t rows = m_modul.Tabelle()->recordCount();

    // A second reader through the same open module, so the check sees what the table holds and not
    // m_record's own fields.
    TAnschriftDatensatz zweiter;
    ASSERT_EQ(zweiter.LiesAnschrift(m_modul, "SUED"), "");
    EXPECT_EQ(zweiter.AnschriftDaten().Anzeigename, "Nordhalde Süd");
    EXPECT_EQ(zweiter.AnschriftDaten().Ort1, "München");
    // Fields this test left unchanged were written as they were read from the first row.
    EXPECT_EQ(zweiter.AnschriftDaten().Telefon, a.Telefon);
    EXPECT_EQ(zweiter.AnschriftDaten().LandName, "");

    // A row being edited receives the fields and is left to the caller to post.
    m_modul.Tabelle()->edit();
    a.Ort1 = "Augsburg";
    ASSERT_EQ(m_record.SchreibeAnschrift(m_modul), "");
    ASSERT_TRUE(m_modul.Tabelle()->post());
    EXPECT_EQ(m_modul.Tabelle()->recordCount(), rows);
    ASSERT_EQ(zweiter.LiesAnschrift(m_modul, "SUED"), "");
    EXPECT_EQ(zweiter.AnschriftDaten().Ort1, "Augsburg");

    TAnschriftenKundenModule withoutTable;
    // A module pointed at a folder that does not exist: the write fails with an error naming
    // Bereich.cds.
    withoutTable.TabelleSetzen(dir / "missing");
    EXPECT_NE(m_record.SchreibeAnschrift(withoutTable).find("Bereich.cds"), std::string::npos);
}

TEST_F(TAnschriftDatensatzTest, XmlDataSetGivesNoAddressButTheDeliveryLogos)
{
    ASSERT_EQ(lies(testsupport::sampleDeliveryDir()), "");
    // Kept to show below that the XML read leaves the earlier record unchanged.
    const std::string kurzname = m_record.AnschriftDaten().Kurzname;

    coretest::TempFolder dir;
    // Settings are created in the temporary folder; the logos then come from LieferungDatenpfad,
    // pointed at the older delivery with its separate colour and mono files.
    ASSERT_TRUE(core::TTaviroIniFile::AssertInstance({dir / "prog", dir / "config", {}}));
    core::Programmeinstellungen()->LieferungDatenpfad =
        testsupport::olderSampleDeliveryDir().string();
    m_record.LiesAnschrift(NoXml());
    EXPECT_EQ(m_logging->dialogs,
              std::vector<std::string>{"Anschrift kann nicht aus XML-Datensatz gelesen werden!"});
    EXPECT_EQ(source(m_record.LogoColor()), "logoc.bmp");
    EXPECT_EQ(source(m_record.LogoMono()), "logom.bmp");
    EXPECT_EQ(m_record.AnschriftDaten().Kurzname, kurzname);

    // Without settings there is no delivery path, so no logo is loaded.
    core::Programmeinstellungen().reset();
    m_record.LiesAnschrift(NoXml());
    EXPECT_EQ(m_record.LogoColor(), nullptr);
}

} // namespace
} // namespace productdata
