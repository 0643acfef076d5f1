// A document whose pictograms cannot be drawn does not go out: without the program's pictures,
// with a pictogram that cannot be read, or with a pictogram code in the delivery that names none,
// the run names what is missing, writes nothing for that document and fails.

#include "apps/taviro-print/tests/DeliveryCopyTest.h"

#include "platform/dataset/TableFile.h"
#include "platform/dataset/Value.h"
#include "platform/picture/DrawingHelperPath.h"
#include "testsupport/TestPaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <variant>

namespace {

using taviroprint::test::quoted;
using ::testing::HasSubstr;

class Pictures : public taviroprint::test::DeliveryCopyTest {};

TEST_F(Pictures, ALabelRunWithoutThePictureLibraryFailsNamingThePictogram)
{
    // A program folder without the pictures: settings are read from it, pictures are not.
    std::filesystem::create_directories(m_dir / "program");
    for (const char* document : {"ET", "sdb"}) {
        SCOPED_TRACE(document);
        const auto [code, output] =
            runOnCopy("--resources " + quoted(m_dir / "program") + " --document " + document +
                      " --locale de-DE --product NC-1001");
        EXPECT_EQ(code, 1) << output;
        EXPECT_THAT(output, HasSubstr("the program's pictures cannot be read"));
        EXPECT_THAT(output, HasSubstr("product NC-1001 (de-DE)"));
        EXPECT_THAT(output, HasSubstr("GHS02 pictogram (picture 20"));
        EXPECT_FALSE(std::filesystem::exists(m_dir / "out") &&
                     !std::filesystem::is_empty(m_dir / "out"))
            << output;
    }
}

// A pictogram of the program's folder that embeds a PNG whose header claims 40000x40000 pixels
// held a sheet for 25 s and 4.7 GB, and the sheet went out with exit 0; the same PNG in an SVG
// compressed with gzip in a data: URL, drawn through <use>, took 9 s and 4.7 GB. Loading and
// drawing a pictogram is bounded: the sheet fails at once, naming the pictogram's file.
TEST_F(Pictures, APictogramCostlyToDrawFailsTheSheetNamingIt)
{
    const std::filesystem::path pictures = m_dir / "program" / "pictures";
    std::filesystem::create_directories(pictures.parent_path());
    std::filesystem::copy(testsupport::resourceDir() / "pictures", pictures);
    for (const char* fixture : {"huge-embedded-png.svg", "gzip-use.svg"}) {
        SCOPED_TRACE(fixture);
        std::filesystem::copy_file(
            testsupport::sourceDir() / "platform/picture/tests/data" / fixture,
            pictures / "ghs02-flame-red.svg", std::filesystem::copy_options::overwrite_existing);
        const auto [code, output] = runOnCopy("--resources " + quoted(m_dir / "program") +
                                              " --document sdb --locale de-DE --product NC-1001");
        EXPECT_EQ(code, 1) << output;
        EXPECT_THAT(output,
                    HasSubstr("GHS02 pictogram (picture 20604) cannot be drawn: picture 20604: " +
                              (pictures / "ghs02-flame-red.svg").string() +
                              ": not drawn within 768 MB of memory and 5 seconds of processor "
                              "time: it takes more memory"));
        EXPECT_FALSE(std::filesystem::exists(m_dir / "out") &&
                     !std::filesystem::is_empty(m_dir / "out"))
            << output;
    }
}

// The program finds its drawing helper where the install puts it, libexec/taviro beside its bin
// folder. A copy without it names what to install where, rather than taking the build tree's
// helper, which may be of another version, or failing on a build path.
TEST_F(Pictures, AProgramFindsItsDrawingHelperWhereTheInstallPutsIt)
{
    const std::filesystem::path bin = m_dir / "installed" / "bin";
    const std::filesystem::path libexec = m_dir / "installed" / "libexec" / "taviro";
    std::filesystem::create_directories(bin);
    std::filesystem::create_directories(libexec);
    const std::filesystem::path program = bin / "taviro-print";
    std::error_code linked;
    std::filesystem::create_hard_link(testsupport::printProgram(), program, linked);
    if (linked)
        std::filesystem::copy_file(testsupport::printProgram(), program);
    // A program copied alone finds no pictures beside it: they are named.
    const std::string arguments = "--resources " + quoted(testsupport::resourceDir()) +
                                  " --document sdb --locale de-DE --product NC-1001";

    const auto [missingCode, missing] = runOnCopy(arguments, program);
    EXPECT_EQ(missingCode, 1) << missing;
    EXPECT_THAT(missing, HasSubstr(": not drawn: the drawing helper " +
                                   (libexec / "taviro-drawing").string() +
                                   " is missing: install it there with the program (cmake "
                                   "--install does) or beside the program as " +
                                   (bin / "taviro-drawing").string()));

    std::filesystem::copy_file(kBuiltDrawingHelper, libexec / "taviro-drawing");
    const auto [code, output] = runOnCopy(arguments, program);
    EXPECT_EQ(code, 0) << output;
    EXPECT_TRUE(
        std::filesystem::exists(m_dir / "out" / "Sicherheitsdatenblatt_NC-1001_(de-DE).pdf"))
        << output;
}

// The delivery names a pictogram "GHS99" beside GHS02 for acetone in German: the label would
// show one pictogram where the product has two, the sheet one in section 2.
TEST_F(Pictures, APictogramCodeThatNamesNoneIsNamedPerProductAndDocument)
{
    const std::filesystem::path file = m_delivery / "Kennzeichnungen.cds";
    auto table = platform::dataset::readTable(file);
    ASSERT_TRUE(table) << table.error();
    const std::size_t kennung = table->findField("Kennung").value();
    const std::size_t land = table->findField("Land").value();
    const std::size_t klasse = table->findField("KennzKlasse").value();
    const std::size_t satz = table->findField("KennzSatz").value();
    int geaendert = 0;
    for (std::size_t position = 0; position < table->rows().size(); ++position) {
        std::vector<platform::dataset::Value> werte = table->rows()[position].values.unpacked();
        const auto text = [&](std::size_t field) {
            const auto* t = std::get_if<std::string>(&werte[field]);
            return t != nullptr ? *t : std::string();
        };
        if (text(kennung) != "NC-1001" || text(land) != "de-DE" || text(klasse) != "Y" ||
            text(satz) != "GHS07")
            continue;
        werte[satz] = std::string("GHS99");
        ASSERT_TRUE(table->updateRow(position, werte));
        ++geaendert;
    }
    ASSERT_EQ(geaendert, 1);
    ASSERT_TRUE(platform::dataset::writeTable(*table, file));

    for (const char* document : {"ET", "sdb"}) {
        SCOPED_TRACE(document);
        const auto [code, output] =
            runOnCopy(std::string("--document ") + document + " --locale de-DE --product NC-1001");
        EXPECT_EQ(code, 1) << output;
        EXPECT_THAT(output, HasSubstr("\"GHS99\" names no GHS pictogram"));
        EXPECT_THAT(output, HasSubstr("NC-1001 (de-DE)"));
    }
    // Another product of the delivery is written as before.
    const auto [code, output] = runOnCopy("--document ET --locale de-DE --product NC-1003");
    EXPECT_EQ(code, 0) << output;
}

} // namespace
