#include "apps/taviro-print/tests/DeliveryCopyTest.h"

#include "platform/dataset/TableFile.h"
#include "platform/file/FileLock.h"
#include "platform/pdf/check/PdfImages.h"
#include "platform/pdf/tests/PdfLesen.h"
#include "testsupport/BmpFiles.h"
#include "testsupport/TableRows.h"
#include "testsupport/TestPaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using taviroprint::test::quoted;
using taviroprint::test::runProgram;
using ::testing::HasSubstr;
using ::testing::Not;

// How often `part` stands in `text`.
int countOf(std::string_view text, std::string_view part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos;
         at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// Each test damages its own copy of the newer sample delivery.
class BadInput : public taviroprint::test::DeliveryCopyTest {
protected:
    std::pair<int, std::string> printSheet(const std::string& product)
    {
        return runOnCopy("--document sdb --format pdf --locale de-DE --product " + product);
    }
    // A run that writes the register list in `locale` and `format` ("pdf" or "tsv").
    std::pair<int, std::string> printRegister(std::string_view locale,
                                              std::string_view format) const
    {
        return print("--document FL --locale " + std::string(locale) + " --format " +
                     std::string(format));
    }
    // The text of the register list a run wrote in `format` ("pdf" or "tsv").
    std::string registerText(std::string_view format) const
    {
        if (format == "pdf")
            return platform::test::pdfText(m_dir / "out" / "FL.pdf");
        std::ifstream in(m_dir / "out" / "FL.csv", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

// A sheet written without its logo is written, but the run says so and fails: a logo that is
// no picture, one that is mirrored (a negative width), and one that is no regular file (a FIFO,
// which is not waited on). Each is named in English with what is wrong with it. A logo stored
// top-down is drawn as any other, and one of a few hundred bytes that decodes to 5000x5000
// pixels is embedded once, with the pixels its print needs: 5000 halved three times (every page
// embedding the whole picture made the sheet take 38 seconds).
TEST_F(BadInput, UnreadableLogoIsNamedAndTheRunFails)
{
    const std::filesystem::path logo = m_delivery / "logo.bmp";
    const std::string bottomUp = testsupport::TempFolder::read(logo);
    std::string mirrored = bottomUp;
    mirrored.replace(18, 4, std::string("\x60\xFF\xFF\xFF", 4)); // 160 pixels wide, negated
    const std::string leftOut = "The logo " + logo.string() + " is left out of the documents: ";
    struct Case {
        std::string_view name;
        std::string bytes;
        std::string said; // "": the logo is drawn
        int width = 0;    // of the logo's image in the sheet
        int height = 0;
    };
    const Case kCases[] = {
        {"no picture", "not a picture", leftOut + "not a readable picture"},
        {"mirrored", mirrored, leftOut + "not a readable picture: BMP width -160 is invalid"},
        {"top-down", testsupport::topDownBmp(bottomUp), "", 160, 64},
        {"large", testsupport::sparseRunLengthBmp(5000, 5000, 20), "", 625, 625},
    };
    const std::filesystem::path sheet = m_dir / "out" / "Sicherheitsdatenblatt_NC-1001_(de-DE).pdf";
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        std::ofstream(logo, std::ios::trunc | std::ios::binary) << c.bytes;
        std::filesystem::remove_all(m_dir / "out");
        const auto [code, output] = printSheet("NC-1001");
        EXPECT_TRUE(std::filesystem::exists(sheet)) << output;
        if (!c.said.empty()) {
            EXPECT_EQ(code, 1) << output;
            EXPECT_THAT(output, HasSubstr(c.said));
            continue;
        }
        EXPECT_EQ(code, 0) << output;
        // The sheet holds one image of the logo, beside the product's QR code.
        const auto images = platform::pdfImages(sheet);
        ASSERT_TRUE(images) << images.error();
        const auto pictures = std::ranges::count_if(
            *images, [](const platform::PdfImage& image) { return !image.mask; });
        EXPECT_EQ(pictures, 2);
        EXPECT_EQ(std::ranges::count_if(*images,
                                        [&c](const platform::PdfImage& image) {
                                            return !image.mask && image.width == c.width &&
                                                   image.height == c.height;
                                        }),
                  1);
    }

    std::filesystem::remove(logo);
    std::filesystem::remove_all(m_dir / "out");
    ASSERT_EQ(::mkfifo(logo.c_str(), 0600), 0);
    const auto [fifoCode, fifoOutput] = printSheet("NC-1001");
    EXPECT_EQ(fifoCode, 1) << fifoOutput;
    EXPECT_THAT(fifoOutput,
                HasSubstr(leftOut.substr(0, leftOut.size() - 2) + ": refused: not a regular file"));
    EXPECT_FALSE(std::filesystem::is_empty(m_dir / "out")) << fifoOutput;
}

TEST_F(BadInput, UnknownOrEmptyProductIsOneClearLineAndNoFolder)
{
    const auto [code, output] = printSheet("NC-9999");
    EXPECT_EQ(code, 1);
    EXPECT_EQ(output, "taviro-print: unknown product NC-9999 in delivery Nordhalde 2026-11\n");
    EXPECT_FALSE(std::filesystem::exists(m_dir / "out"));

    const auto [emptyCode, emptyOutput] = printSheet("''");
    EXPECT_EQ(emptyCode, 2);
    EXPECT_THAT(emptyOutput, HasSubstr("--product needs a value that is not empty"));
    EXPECT_THAT(emptyOutput, Not(HasSubstr("NC-1001")));
    EXPECT_FALSE(std::filesystem::exists(m_dir / "out"));
}

TEST_F(BadInput, MasterRowWithoutIdIsReported)
{
    auto master = platform::dataset::readTable(m_delivery / "Stamm.cds");
    ASSERT_TRUE(master) << master.error();
    const std::size_t kennung = master->findField("Kennung").value();
    std::vector<platform::dataset::Value> row = master->rows().front().values.unpacked();
    row[kennung] = std::string();
    ASSERT_TRUE(master->appendRow(row));
    ASSERT_TRUE(platform::dataset::writeTable(*master, m_delivery / "Stamm.cds"));

    const auto [code, output] = printSheet("NC-1001");
    EXPECT_THAT(output, HasSubstr(m_delivery.string() +
                                  ": 1 product rows have no id (Kennung) and are left out"));
}

// A delivery whose settings file cannot be read does not hang the run: the file is named, and
// the run fails, as a setting that could not be read makes it fail.
TEST_F(BadInput, SettingsFileThatIsADeviceIsNamed)
{
    std::filesystem::remove(m_delivery / "Taviro.ini");
    std::filesystem::create_symlink("/dev/zero", m_delivery / "Taviro.ini");
    const auto [code, output] = printSheet("NC-1001");
    EXPECT_EQ(code, 1) << output;
    EXPECT_THAT(output,
                HasSubstr((m_delivery / "Taviro.ini").string() + ": refused: not a regular file"));
}

// A run over the whole delivery in one language writes the products held in it and names the
// others once, at the end; it succeeds. A language no product is held in is an error.
TEST_F(BadInput, AWholeDeliveryRunSkipsProductsNotHeldInItsLanguage)
{
    const auto run = [&](const std::string& locale) {
        return runOnCopy("--document sdb --format text --locale " + locale);
    };
    const auto [code, output] = run("en-GB");
    EXPECT_EQ(code, 0) << output;
    EXPECT_THAT(output, HasSubstr("taviro-print: 7 products are not held in en-GB and skipped: "
                                  "NC-5201, NC-5202, NC-5203, NC-5301, NC-5302, NC-5303, "
                                  "NC-5304\n"));
    EXPECT_THAT(output, Not(HasSubstr("FEHLER")));
    EXPECT_TRUE(std::filesystem::exists(m_dir / "out" / "Safety_Data_Sheet_NC-1001_(en-GB).txt"))
        << output;

    const auto [noneCode, noneOutput] = run("xx-XX");
    EXPECT_EQ(noneCode, 1);
    EXPECT_THAT(noneOutput, HasSubstr("no product of delivery Nordhalde 2026-11 is held in locale "
                                      "xx-XX"));

    // A product named on its own is an error, said in the run's language.
    const auto [oneCode, oneOutput] = run("en-GB --product NC-5303");
    EXPECT_EQ(oneCode, 1);
    EXPECT_THAT(oneOutput, HasSubstr("taviro-print: product NC-5303 is not held in locale en-GB in "
                                     "delivery Nordhalde 2026-11\n"));
    EXPECT_THAT(oneOutput, Not(HasSubstr("FEHLER")));
    EXPECT_THAT(oneOutput, Not(HasSubstr("Keine")));
}

// A place of operating instructions that is not one of the user's places (a typo, a trailing
// blank) is an error naming it, not the generic form without a word.
TEST_F(BadInput, AScopeNamingNoPlaceIsAnError)
{
    const auto run = [&](const std::string& place) {
        return runOnCopy("--document BA --format text --locale de-DE --product NC-1001 --scope " +
                         quoted(std::filesystem::path(place)));
    };
    const auto [code, output] = run("Labor 2.14 ");
    EXPECT_EQ(code, 1);
    EXPECT_THAT(output, HasSubstr("--scope: unknown place \"Labor 2.14 \" ("));
    EXPECT_THAT(output, HasSubstr("\"Labor 2.14\""));
    EXPECT_FALSE(std::filesystem::exists(m_dir / "out"));
    EXPECT_EQ(run("Labor 2.14").first, 0);
}

// Places and products whose names the file-name cleaning makes one (places in a script without a
// Latin reading, ids that differ in a slash and a colon) each get a file of their own, whose name
// carries a code of the original text: no run replaces another's document. A name that was its
// own before stays as it was.
TEST_F(BadInput, PlacesAndIdsThatMeetInFileNamesGetFilesOfTheirOwn)
{
    // The laboratory and the solvent cabinet, both of which stock acetone.
    for (const char* table : {"Platz.cds", "Bestand.cds", "Anweisung.cds"}) {
        setText(table, {{"Platz", "Labor 2.14"}}, "Platz", "仓库");
        setText(table, {{"Platz", "Lösemittelschrank"}}, "Platz", "车间");
    }
    for (const char* table :
         {"Stamm.cds", "Namen.cds", "Kennzeichnungen.cds", "Expo.cds", "Contrib.cds"}) {
        setText(table, {{"Kennung", "NC-1002"}}, "Kennung", "NC/1001");
        setText(table, {{"Kennung", "NC-1003"}}, "Kennung", "NC:1001");
    }
    struct Case {
        const char* arguments;
        const char* file;
        const char* text; // what the document shows of its place or product
    };
    const Case kCases[] = {
        {"--document BA --product NC-1001 --scope 仓库",
         "Betriebsanweisung_NC-1001_(de-DE)_-_89b2ecbe1f09ad70.txt", "Aceton nur unter dem Abzug"},
        {"--document BA --product NC-1001 --scope 车间",
         "Betriebsanweisung_NC-1001_(de-DE)_-_98d39d5eed3f9880.txt", "车间"},
        {"--document BA --product NC-1001 --scope 'Lager Halle 3'",
         "Betriebsanweisung_NC-1001_(de-DE)_-_Lager_Halle_3.txt", "Lager Halle 3"},
        {"--document SD --product NC/1001",
         "Sicherheitsdatenblatt_NC_1001_(de-DE)_21e9b3999b4c4fca.txt", "NC/1001"},
        {"--document SD --product NC:1001",
         "Sicherheitsdatenblatt_NC_1001_(de-DE)_b3cb098e84122553.txt", "NC:1001"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.arguments);
        const auto [code, output] =
            runOnCopy(std::string("--format text --locale de-DE ") + c.arguments);
        EXPECT_EQ(code, 0) << output;
        EXPECT_THAT(output, HasSubstr((m_dir / "out" / c.file).string() + "\n")) << output;
    }
    // Every document is still there, each with its own place or product.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.file);
        EXPECT_THAT(testsupport::TempFolder::read(m_dir / "out" / c.file), HasSubstr(c.text));
    }
}

// File names that are the same without regard to case are one file on a case-insensitive drive:
// places "Lager" and "lager", ids "nc-1001" and "NC-1001" each carry their code, alone and in a
// run over the delivery alike (which adds no ".1" then), and a line names each. Places whose names differ in a blank at
// the end keep the names they always had, unless the id's code follows. A place too long for a
// file name is cut and ends in a code; the document is written.
TEST_F(BadInput, NamesTheSameWithoutCaseGetCodesAndLongNamesAreCut)
{
    // 100 times "Ä", 200 bytes in a file name ("Ae"), of which 147 fit beside the title.
    std::string umlauts;
    std::string umlautsCut;
    for (int i = 0; i < 100; ++i)
        umlauts += "Ä";
    for (int i = 0; i < 73; ++i)
        umlautsCut += "Ae";
    umlautsCut += "A";
    const std::pair<const char*, std::string> kRenamed[] = {
        {"Säureschrank", "Lager"},
        {"Abfüllung", "lager"},
        {"Labor 2.14", "Lager Süd"},
        {"Lösemittelschrank", "Lager Süd "},
        {"Lager Halle 3", umlauts},
    };
    for (const char* table : {"Platz.cds", "Bestand.cds", "Anweisung.cds"}) {
        for (const auto& [from, to] : kRenamed)
            setText(table, {{"Platz", from}}, "Platz", to);
    }
    setText("Platz.cds", {{"Oberplatz", "Lager Halle 3"}}, "Oberplatz", umlauts);
    for (const char* table :
         {"Stamm.cds", "Namen.cds", "Kennzeichnungen.cds", "Expo.cds", "Contrib.cds"})
        setText(table, {{"Kennung", "NC-1002"}}, "Kennung", "nc-1001");
    // A place or product that carries its code because another gives its file name had files
    // under its plain name before that one was added: the run says so, in one line.
    struct Case {
        std::string arguments;
        std::string file;
        std::string note; // the entries and the code the run names; empty: no such line
    };
    const Case kCases[] = {
        {"--document BA --product NC-1003 --scope Lager",
         "Betriebsanweisung_NC-1003_(de-DE)_-_Lager_3781688d9e695dcd.txt",
         "place \"Lager\" gives the same file name as place \"lager\": its operating "
         "instructions carry the code 3781688d9e695dcd after the place, and files written "
         "before under its name without the code are left beside them, not updated\n"},
        {"--document BA --product NC-2001 --scope lager",
         "Betriebsanweisung_NC-2001_(de-DE)_-_lager_0650df55259438e2.txt",
         "place \"lager\" gives the same file name as place \"Lager\": its operating "
         "instructions carry the code 0650df55259438e2 after the place"},
        {"--document BA --product NC-1006 --scope 'Lager Süd'",
         "Betriebsanweisung_NC-1006_(de-DE)_-_Lager_Sued.txt", ""},
        {"--document BA --product NC-1004 --scope 'Lager Süd '",
         "Betriebsanweisung_NC-1004_(de-DE)_-_Lager_Sued_.txt", ""},
        // The id's code follows the place, which would swallow the blank at its end.
        {"--document BA --product NC-1001 --scope 'Lager Süd '",
         "Betriebsanweisung_NC-1001_(de-DE)_-_Lager_Sued_bedb864b540a4e0f_d4a04064f386034d.txt",
         "place \"Lager Süd \" gives the same file name as place \"Lager Süd\": its operating "
         "instructions carry the code bedb864b540a4e0f after the place"},
        {"--document BA --product NC-1001 --scope 'Lager Süd'",
         "Betriebsanweisung_NC-1001_(de-DE)_-_Lager_Sued_c608e4214a28fcf9_d4a04064f386034d.txt",
         "place \"Lager Süd\" gives the same file name as place \"Lager Süd \": its operating "
         "instructions carry the code c608e4214a28fcf9 after the place"},
        {"--document BA --product NC-1004 --scope '" + umlauts + "'",
         "Betriebsanweisung_NC-1004_(de-DE)_-_" + umlautsCut + "_080e4276095fd53f.txt", ""},
        {"--document SD --product nc-1001",
         "Sicherheitsdatenblatt_nc-1001_(de-DE)_28257dd3fc393cf0.txt",
         "product \"nc-1001\" gives the same file name as product \"NC-1001\": its documents "
         "carry the code 28257dd3fc393cf0 at the end of their names, and files written before "
         "under its name without the code are left beside them, not updated\n"},
        {"--document SD --product NC-1001",
         "Sicherheitsdatenblatt_NC-1001_(de-DE)_d4a04064f386034d.txt",
         "product \"NC-1001\" gives the same file name as product \"nc-1001\": its documents "
         "carry the code d4a04064f386034d at the end of their names"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.arguments);
        const auto [code, output] = runOnCopy("--format text --locale de-DE " + c.arguments);
        EXPECT_EQ(code, 0) << output;
        EXPECT_THAT(output, HasSubstr((m_dir / "out" / c.file).string() + "\n")) << output;
        if (c.note.empty())
            EXPECT_THAT(output, Not(HasSubstr("gives the same file name"))) << output;
        else
            EXPECT_THAT(output, HasSubstr("taviro-print: " + c.note)) << output;
    }
    // A run over the delivery names each product that carries its code once, and no other.
    std::filesystem::remove_all(m_dir / "out");
    const auto [code, output] = print("--format text --locale de-DE --document SD");
    EXPECT_EQ(code, 0) << output;
    for (const char* file : {"Sicherheitsdatenblatt_nc-1001_(de-DE)_28257dd3fc393cf0.txt",
                             "Sicherheitsdatenblatt_NC-1001_(de-DE)_d4a04064f386034d.txt"})
        EXPECT_THAT(output, HasSubstr((m_dir / "out" / file).string() + "\n")) << output;
    EXPECT_THAT(output, Not(HasSubstr(".1.txt")));
    EXPECT_EQ(countOf(output, "gives the same file name"), 2) << output;
    EXPECT_EQ(countOf(output, "product \"nc-1001\" gives the same file name as product "
                              "\"NC-1001\": its documents carry the code 28257dd3fc393cf0"),
              1)
        << output;
}

// Two places whose names share all but their last bytes, which the cut of a long file name drops,
// each get a file of their own: this pair met under a code of 32 bits, and the second run replaced
// the first place's instructions.
TEST_F(BadInput, LongPlacesThatShareAllButTheirEndsGetFilesOfTheirOwn)
{
    // 85 times "Ä", 170 bytes in a file name ("Ae"), of which 147 fit beside the title.
    std::string shared;
    for (int i = 0; i < 85; ++i)
        shared += "Ä";
    shared += " ";
    std::string cut = "Betriebsanweisung_NC-1001_(de-DE)_-_";
    for (int i = 0; i < 73; ++i)
        cut += "Ae";
    cut += "A";
    for (const char* table : {"Platz.cds", "Bestand.cds", "Anweisung.cds"}) {
        setText(table, {{"Platz", "Labor 2.14"}}, "Platz", shared + "eaWq");
        setText(table, {{"Platz", "Lösemittelschrank"}}, "Platz", shared + "Qwaa");
    }
    const std::pair<std::string, std::string> kPlaces[] = {
        {"eaWq", cut + "_e9adde224f59876b.txt"},
        {"Qwaa", cut + "_7e35900889294390.txt"},
    };
    for (const auto& [end, file] : kPlaces) {
        SCOPED_TRACE(end);
        const auto [code, output] =
            runOnCopy("--format text --locale de-DE --document BA --product NC-1001 --scope " +
                      quoted(std::filesystem::path(shared + end)));
        EXPECT_EQ(code, 0) << output;
        EXPECT_THAT(output, HasSubstr((m_dir / "out" / file).string() + "\n")) << output;
    }
    for (const auto& [end, file] : kPlaces) {
        SCOPED_TRACE(end);
        EXPECT_THAT(testsupport::TempFolder::read(m_dir / "out" / file), HasSubstr(" " + end));
    }
}

// The places and the stock swapped: the run refuses the tables by name before it upgrades any
// of them, so both files keep their bytes, and it fails.
TEST_F(BadInput, SwappedLocalTablesAreRefusedAndKeepTheirBytes)
{
    std::filesystem::rename(m_delivery / "Platz.cds", m_dir / "swap");
    std::filesystem::rename(m_delivery / "Bestand.cds", m_delivery / "Platz.cds");
    std::filesystem::rename(m_dir / "swap", m_delivery / "Bestand.cds");
    const auto bytes = [&](const char* name) {
        std::ifstream in(m_delivery / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string platz = bytes("Platz.cds");
    const std::string stock = bytes("Bestand.cds");
    const auto [code, output] =
        runOnCopy("--document BA --format text --locale de-DE --product NC-1001 --scope "
                  "'Labor 2.14'");
    EXPECT_NE(code, 0) << output;
    EXPECT_THAT(output, HasSubstr((m_delivery / "Bestand.cds").string() +
                                  ": the key field Kennung is missing"));
    EXPECT_EQ(bytes("Platz.cds"), platz);
    EXPECT_EQ(bytes("Bestand.cds"), stock);
    EXPECT_FALSE(std::filesystem::exists(m_delivery / "Platz.cds.bak"));
    EXPECT_FALSE(std::filesystem::exists(m_dir / "out"));
}

// A stock row of a product the delivery does not hold is kept in the register, a legal
// record, marked as without data on the page and in the export, and named with its place; the
// run fails. A stocked article showing acetone's data carries acetone's classification and WGK
// in a language it has no names in as in its own.
TEST_F(BadInput, StockOfAProductTheDeliveryLacksIsMarkedNamedAndFailsTheRun)
{
    ASSERT_EQ(setText("Bestand.cds", {{"Kennung", "NC-1006"}}, "Kennung", "NC-9999"), 1);
    ASSERT_EQ(setText("Bestand.cds", {{"Kennung", "NC-1003"}}, "Kennung", "NC-1001-K"), 1);
    struct Case {
        const char* locale;
        const char* keineDaten;
    };
    for (const Case& c :
         {Case{"de-DE", "Keine Daten verf\u00FCgbar"}, Case{"it-IT", "Nessun dato disponibile"}}) {
        for (const char* format : {"pdf", "tsv"}) {
            SCOPED_TRACE(std::string(c.locale) + " " + format);
            const auto [code, output] = printRegister(c.locale, format);
            EXPECT_EQ(code, 1) << output;
            EXPECT_THAT(output, HasSubstr("Bestand.cds: product NC-9999, place Labor 2.14: the "
                                          "delivery holds no such product"));
            EXPECT_THAT(output, Not(HasSubstr("NC-1001-K")));
            const std::string written = registerText(format);
            EXPECT_THAT(written, HasSubstr("NC-9999"));
            EXPECT_THAT(written, HasSubstr(c.keineDaten));
            if (std::string(format) == "tsv") {
                EXPECT_THAT(written, HasSubstr("\tNC-1001-K\tAceton technisch, Kanister 25 l\t"
                                               "S\u00E4ureschrank\t4 \u00D7 1 kg\t6 \u00D7 1 kg\t"
                                               "GHS02 GHS07\tH225, H319, H336, EUH066\t1\r\n"));
            }
        }
    }
}

// Stock rows that cannot be right as they stand (a place the places table lacks, which the
// operating instructions of a place refuse, no unit, one the register does not sum, more
// containers on average than at most) stay in the register, a legal record, page and export
// alike; each is named with what is wrong and the run fails.
TEST_F(BadInput, ImplausibleStockRowsAreListedNamedAndFailTheRun)
{
    namespace dataset = platform::dataset;
    const std::filesystem::path stock = m_delivery / "Bestand.cds";
    ASSERT_EQ(testsupport::changeTableRows(stock, {{"Kennung", std::string("NC-1004")}},
                                           {{"Platz", std::string("Regal Z")}}),
              1);
    ASSERT_EQ(testsupport::changeTableRows(stock, {{"Kennung", std::string("NC-1002")}},
                                           {{"GroesseEinheit", dataset::Value{}}}),
              1);
    ASSERT_EQ(testsupport::changeTableRows(stock, {{"Kennung", std::string("NC-3001")}},
                                           {{"GroesseEinheit", std::string("Stk")}}),
              1);
    ASSERT_EQ(testsupport::changeTableRows(
                  stock, {{"Kennung", std::string("NC-1003")}},
                  {{"AnzDurchschnitt", std::int64_t{9}}, {"AnzMaximal", std::int64_t{3}}}),
              1);
    for (const char* format : {"pdf", "tsv"}) {
        SCOPED_TRACE(format);
        const auto [code, output] = printRegister("de-DE", format);
        EXPECT_EQ(code, 1) << output;
        for (const char* named :
             {"Bestand.cds: product NC-1004, place Regal Z: Platz.cds holds no such place; the "
              "row is listed as it stands",
              "Bestand.cds: product NC-1002, place S\u00E4ureschrank: no unit is given",
              "Bestand.cds: product NC-3001, place Abf\u00FCllung: the unit \"Stk\" is none the "
              "register sums",
              "Bestand.cds: product NC-1003, place S\u00E4ureschrank: the average number of "
              "containers 9 is above the maximum 3"})
            EXPECT_THAT(output, HasSubstr(named));
        for (const char* plausible : {"NC-1001", "NC-1006", "NC-2001"})
            EXPECT_THAT(output, Not(HasSubstr(std::string("product ") + plausible)));
        const std::string written = registerText(format);
        for (const char* listed : {"Regal Z", "10 \u00D7 5 Stk", "9 \u00D7 1 kg", "3 \u00D7 1 kg"})
            EXPECT_THAT(written, HasSubstr(listed));
        if (std::string(format) == "tsv") {
            EXPECT_THAT(written, HasSubstr("\tS\u00E4ureschrank\t3 \u00D7 1\t6 \u00D7 1\t"));
        }
    }
}

// Container sizes of the stock table that are no quantity, as a damaged or foreign file may store
// them, never reach the register, a legal record: its page and its export print the other rows
// and neither nan, inf, a negative amount nor one in exponent form; each such row is named with its
// product, place and table, the stored number the reader could not take too, and the run fails. The
// table keeps its bytes.
TEST_F(BadInput, StockSizesThatAreNoQuantityAreNamedAndLeftOutOfTheRegister)
{
    const std::filesystem::path file = m_delivery / "Bestand.cds";
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The first stored double of each size: acetone's 2.5 l and 500 ml (rows 1 and 2), AK-20's
    // 10 l and the paint's 5 kg; of the sizes of 1, the third: NC-1004's litre.
    const auto replace = [&](double was, double now, int skip = 0) {
        const std::string from(reinterpret_cast<const char*>(&was), sizeof was);
        auto at = bytes.find(from);
        for (; skip > 0 && at != std::string::npos; --skip)
            at = bytes.find(from, at + 1);
        ASSERT_NE(at, std::string::npos) << was;
        bytes.replace(at, sizeof now, reinterpret_cast<const char*>(&now), sizeof now);
    };
    replace(2.5, std::numeric_limits<double>::infinity());
    replace(500.0, std::numeric_limits<double>::quiet_NaN());
    replace(10.0, -250000.0);
    replace(5.0, 1e308);
    replace(1.0, std::numeric_limits<double>::denorm_min(), 2);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

    for (const char* format : {"pdf", "tsv"}) {
        SCOPED_TRACE(format);
        const auto [code, output] = printRegister("de-DE", format);
        EXPECT_EQ(code, 1) << output;
        for (const char* named :
             {"row 1: field Groesse: the number inf is not finite",
              "row 2: field Groesse: the number nan is not finite",
              "Bestand.cds: product NC-1001, place L\u00F6semittelschrank: no container size",
              "Bestand.cds: product NC-1001, place Labor 2.14: no container size",
              "Bestand.cds: product NC-2001, place Abf\u00FCllung: the container size -250000 is "
              "no quantity above zero; the row is left out of the register",
              "Bestand.cds: product NC-3001, place Abf\u00FCllung: the container size 1e+308 is "
              "larger than any container",
              "Bestand.cds: product NC-1004, place L\u00F6semittelschrank: the container size "
              "4.94065645841247e-324 is smaller than any container"})
            EXPECT_THAT(output, HasSubstr(named));
        const std::string written = registerText(format);
        for (const char* rest : {"NC-1002", "Schwefels\u00E4ure", "NC-1006", "2 \u00D7 500 g"})
            EXPECT_THAT(written, HasSubstr(rest));
        for (const char* never :
             {"nan", "inf", "\u00D7 -", " -", "e+308", "e-324", "NC-2001", "NC-3001", "NC-1004"})
            EXPECT_THAT(written, Not(HasSubstr(never)));
    }
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes);
}

// The places table a link to a table shared with other data areas, which holds a column of its
// own: the scoped run upgrades the shared table through the link, and the copy the warning names,
// beside the shared table, holds the original bytes, the column's values with them.
TEST_F(BadInput, ALinkedLocalTableKeepsItsOriginalInTheCopyTheWarningNames)
{
    ASSERT_NO_FATAL_FAILURE(writePlacesWithANote(m_dir / "shared" / "Platz.cds"));
    std::filesystem::remove(m_delivery / "Platz.cds");
    std::filesystem::create_symlink(m_dir / "shared" / "Platz.cds", m_delivery / "Platz.cds");
    std::ifstream in(m_dir / "shared" / "Platz.cds", std::ios::binary);
    const std::string original(std::istreambuf_iterator<char>(in), {});

    const auto [code, output] =
        runOnCopy("--document BA --format text --locale de-DE --product NC-1001 --scope "
                  "'Labor 2.14'");
    EXPECT_EQ(code, 0) << output;
    const std::filesystem::path copy = m_dir / "shared" / "Platz.cds.bak";
    EXPECT_THAT(output, HasSubstr("the field Notiz does not belong to this table and is left "
                                  "out; the original is kept as " +
                                  copy.string()));
    EXPECT_TRUE(std::filesystem::is_symlink(m_delivery / "Platz.cds"));
    EXPECT_FALSE(std::filesystem::is_symlink(copy));
    std::ifstream kept(copy, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), original);
    auto keptTable = platform::dataset::readTable(copy);
    ASSERT_TRUE(keptTable) << keptTable.error();
    const auto notiz = keptTable->findField("Notiz");
    ASSERT_TRUE(notiz.has_value());
    EXPECT_EQ(platform::dataset::toText(keptTable->rows().front().values[*notiz]),
              "Abzug 2 defekt");
}

// A user settings file in UTF-8 with one stray byte would turn into mojibake if rewritten: a run
// that keeps the package size leaves it byte for byte, says why and fails, though its label is
// written.
TEST_F(BadInput, ASettingsFileWithAStrayByteKeepsItsBytes)
{
    const std::string ini = "[Taviro Label Text]\nText=Gr\xC3\xB6\xC3\x9F"
                            "e\nOrt=K\xF6ln\n";
    std::filesystem::create_directories(m_dir / "config" / "Taviro");
    std::ofstream(m_dir / "config" / "Taviro" / "Taviro.ini", std::ios::binary) << ini;
    const auto [code, output] =
        runOnCopy("--document ET --locale de-DE --product NC-1003 --package-size '25 kg'");
    EXPECT_NE(code, 0) << output;
    EXPECT_THAT(output, HasSubstr("line 3: byte 0xF6 is not UTF-8"));
    EXPECT_THAT(output, HasSubstr("product NC-1003: the package size is not kept"));
    std::ifstream in(m_dir / "config" / "Taviro" / "Taviro.ini", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), ini);
}

// Messages that name what to change: a dangling link as --out names its target, not "File
// exists"; without a usable home folder the settings fall back to the program folder and the
// message names HOME, XDG_CONFIG_HOME and --config-home.
TEST_F(BadInput, MessagesNameWhatToChange)
{
    std::filesystem::create_directory_symlink(m_dir / "gone", m_dir / "link");
    const auto [linkCode, linkOutput] =
        runProgram("--config-home " + quoted(m_dir / "config") + " --out " +
                   quoted(m_dir / "link") + " --data-root " + quoted(m_root) +
                   " --document sdb --format text --locale de-DE --product NC-1001");
    EXPECT_EQ(linkCode, 1) << linkOutput;
    EXPECT_THAT(linkOutput, HasSubstr((m_dir / "link").string() + ": a symbolic link to " +
                                      (m_dir / "gone").string() + ", which does not exist"));
    EXPECT_THAT(linkOutput, Not(HasSubstr("File exists")));

    const char* home = std::getenv("HOME");
    const std::string savedHome = home ? home : "";
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const std::string savedXdg = xdg ? xdg : "";
    ::setenv("HOME", "/dev/null", 1);
    ::unsetenv("XDG_CONFIG_HOME");
    const auto [code, output] = runProgram("--resources " + quoted(m_dir / "program") +
                                           " --data-root " + quoted(m_root) + " --list");
    ::setenv("HOME", savedHome.c_str(), 1);
    if (xdg)
        ::setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1);
    EXPECT_EQ(code, 0) << output;
    for (const char* named : {"HOME", "XDG_CONFIG_HOME", "--config-home DIR"})
        EXPECT_THAT(output, HasSubstr(named));
    EXPECT_TRUE(std::filesystem::is_directory(m_dir / "program" / "Taviro")) << output;
}

// A listing of a delivery whose names table cannot be read fails the run, names the table, and
// still lists what could be read: that delivery's own line and the other delivery's products.
TEST_F(BadInput, AListingWithANamesTableThatCannotBeReadFails)
{
    std::filesystem::copy(testsupport::olderSampleDeliveryDir(),
                          testsupport::olderSampleDeliveryDir(m_root),
                          std::filesystem::copy_options::recursive);
    struct Case {
        const char* what;
        std::string bytes;
    };
    constexpr char kRandomBytes[] = "\x9e\x01\xff\x00\x7fGarbage\x03\x10";
    const Case kCases[] = {
        {"empty", ""},
        {"random bytes", std::string(kRandomBytes, sizeof kRandomBytes - 1)},
        {"an XML entity", "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY a \"b\">]>"
                          "<DATAPACKET Version=\"2.0\">&a;</DATAPACKET>"},
    };
    const std::filesystem::path names = m_delivery / "Namen.cds";
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        {
            std::ofstream out(names, std::ios::binary | std::ios::trunc);
            out << c.bytes;
        }
        const auto [code, listing] = runOnCopy("--list");
        EXPECT_EQ(code, 1) << listing;
        EXPECT_THAT(listing, HasSubstr(names.string() + ": "));
        EXPECT_THAT(listing, HasSubstr("Nordhalde\tNordhalde 2026-11\t"));
        EXPECT_THAT(listing, HasSubstr("\tNC-2001\ten-GB\tNordhalde AK-20 alkaline industrial "
                                       "cleaner\n"));
    }
}

// A listing of a delivery whose descriptor cannot be read (random bytes, a folder in its place)
// fails and names the file with what is wrong, not as an installation to reinstall; it leaves
// that delivery out rather than list it under a garbage name, and lists the other delivery.
TEST_F(BadInput, AListingWithADescriptorThatCannotBeReadFails)
{
    std::filesystem::copy(testsupport::olderSampleDeliveryDir(),
                          testsupport::olderSampleDeliveryDir(m_root),
                          std::filesystem::copy_options::recursive);
    const std::filesystem::path descriptor = m_delivery / "Lieferung.inf";
    constexpr char kRandomBytes[] = "\x9e\x01\xff\x00\x7fGarbage\n\x02\x10";
    struct Case {
        const char* what;
        std::function<void()> damage;
        std::string fault;
    };
    const Case kCases[] = {
        {"random bytes",
         [&] {
             std::ofstream(descriptor, std::ios::binary | std::ios::trunc)
                 << std::string_view(kRandomBytes, sizeof kRandomBytes - 1);
         },
         ": cannot be read: line 1 holds bytes that are no UTF-8 text"},
        {"a folder",
         [&] {
             std::filesystem::remove(descriptor);
             std::filesystem::create_directory(descriptor);
         },
         ": refused: not a regular file"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        c.damage();
        const auto [code, listing] = runOnCopy("--list");
        EXPECT_EQ(code, 1) << listing;
        EXPECT_THAT(listing, HasSubstr(descriptor.string() + c.fault));
        EXPECT_THAT(listing, Not(HasSubstr("reinstall")));
        EXPECT_THAT(listing, HasSubstr("Nordhalde\tNordhalde 2026-05\t"));
        EXPECT_THAT(listing, Not(HasSubstr(m_delivery.string() + "\n")));
    }
}

// Standard output that cannot be written (a full disk; /dev/full is one) fails the run, naming
// why, whatever was written there: the help, the list of deliveries, the files a run wrote. The
// documents themselves are written all the same.
TEST_F(BadInput, StandardOutputThatCannotBeWrittenFailsTheRun)
{
    const std::filesystem::path full = "/dev/full";
    if (!std::filesystem::is_character_file(full))
        GTEST_SKIP() << "no /dev/full";
    const std::string common = "--config-home " + quoted(m_dir / "config") + " --out " +
                               quoted(m_dir / "out") + " --data-root " + quoted(m_root) + " ";
    for (const char* arguments :
         {"--help", "--list", "--document sdb --format text --locale en-GB --jobs 2"}) {
        SCOPED_TRACE(arguments);
        const auto [code, errors] = runProgram(common + arguments, {}, full);
        EXPECT_EQ(code, 1) << errors;
        EXPECT_THAT(errors,
                    HasSubstr("taviro-print: cannot write to standard output: No space left on "
                              "device"));
    }
    EXPECT_TRUE(std::filesystem::exists(m_dir / "out" / "Safety_Data_Sheet_NC-1001_(en-GB).txt"));
}

// A file-size limit (ulimit -f) ends no run by a signal: each document that would pass it fails
// with a message naming its file once and the limit, and the count says how many failed.
TEST_F(BadInput, AFileSizeLimitIsNamedAndTheFailuresCounted)
{
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    for (const char* format : {"text", "pdf"}) {
        SCOPED_TRACE(format);
        rlimit small = saved;
        small.rlim_cur = 2000;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        const auto [code, output] = runOnCopy(std::string("--document sdb --format ") + format +
                                              " --locale de-DE --jobs 2");
        ::setrlimit(RLIMIT_FSIZE, &saved);
        EXPECT_EQ(code, 1) << output;
        EXPECT_THAT(output,
                    HasSubstr("the file-size limit of this process, ulimit -f, is 2000 bytes"));
        EXPECT_THAT(output,
                    ::testing::ContainsRegex("products taken up: 0 written, [1-9][0-9]* failed"));
        EXPECT_THAT(output, Not(HasSubstr("products done")));
        std::istringstream lines(output);
        for (std::string line; std::getline(lines, line);) {
            const auto end = line.find(": cannot write");
            if (end == std::string::npos)
                continue;
            const auto begin = line.rfind(": ", end - 1);
            ASSERT_NE(begin, std::string::npos) << line;
            const std::string file = line.substr(begin + 2, end - begin - 2);
            EXPECT_EQ(line.find(file), line.rfind(file)) << "the file named twice: " << line;
        }
    }
}

// A run that finds the pages of its document locked by another run of the user says once what
// it waits for, and writes them when the lock is let go. The lock lies in the user's own folder
// of lock files; one a killed run left behind read-only is no hindrance: taking the lock needs
// no write.
TEST_F(BadInput, APngRunWaitingForThePagesLockSaysSoOnce)
{
    const std::filesystem::path out = m_dir / "out";
    std::filesystem::create_directories(out);
    const std::string stem = "Sicherheitsdatenblatt_NC-1001_(de-DE)";
    const std::filesystem::path lockFolder = taviroprint::test::runtimeFolder() / "taviro";
    std::filesystem::create_directories(lockFolder);
    std::filesystem::permissions(lockFolder, std::filesystem::perms::owner_all);
    const auto lockFile = platform::FileLock::fileFor(lockFolder, out, stem + ".png").value();
    std::ofstream(lockFile) << "";
    std::filesystem::permissions(lockFile, std::filesystem::perms::owner_read);
    std::optional<platform::FileLock> held;
    {
        auto lock = platform::FileLock::acquire(lockFile);
        ASSERT_TRUE(lock) << lock.error();
        held.emplace(std::move(*lock));
    }
    std::pair<int, std::string> result;
    std::thread run([&] {
        result = runOnCopy("--document sdb --format png --locale de-DE --product NC-1001");
    });
    // The run waits when the kernel lists it as blocked on the lock file.
    struct stat st {};
    ASSERT_EQ(::stat(lockFile.c_str(), &st), 0);
    const std::string inode = ":" + std::to_string(st.st_ino) + " ";
    bool waiting = false;
    for (int tick = 0; tick < 6000 && !waiting; ++tick) {
        std::ifstream locks("/proc/locks");
        for (std::string line; std::getline(locks, line);)
            waiting = waiting || (line.find("->") != std::string::npos &&
                                  line.find(inode) != std::string::npos);
        if (!waiting)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(waiting);
    held.reset();
    run.join();
    const auto& [code, output] = result;
    EXPECT_EQ(code, 0) << output;
    const std::string said = lockFile.string() + ": waiting for another run that holds this lock";
    EXPECT_THAT(output, HasSubstr(said));
    EXPECT_EQ(output.find(said), output.rfind(said)) << output;
    EXPECT_TRUE(std::filesystem::exists(out / (stem + "-1.png"))) << output;
    EXPECT_FALSE(std::filesystem::exists(lockFile));
}

// Pictures of the pages are renamed into place only once the document is complete: a run that
// fails at its third page leaves none of them.
TEST_F(BadInput, APngExportThatFailsPartWayLeavesNoPages)
{
    const std::filesystem::path out = m_dir / "out";
    std::filesystem::create_directories(
        out /
        (".Sicherheitsdatenblatt_NC-1001_(de-DE)-3.png." + std::to_string(::geteuid()) + ".part") /
        "x");
    const auto [code, output] = runProgram(
        "--config-home " + quoted(m_dir / "config") + " --out " + quoted(out) + " --data-root " +
        quoted(m_root) + " --document sdb --format png --locale de-DE --product NC-1001");
    EXPECT_EQ(code, 1) << output;
    for (const auto& entry : std::filesystem::directory_iterator(out))
        EXPECT_EQ(entry.path().extension(), ".part") << entry.path();
}

} // namespace
