#include "online/TVersandModule.h"

#include "core/ILocaleRes.h"
#include "core/TLocaleRes.h"
#include "platform/dataset/TableFile.h"
#include "platform/dataset/Value.h"
#include "productdata/TDatasetUpgrader.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace online {
namespace {

namespace dataset = platform::dataset;

std::vector<std::string> fixtureLines(const char* name)
{
    std::ifstream in(testsupport::onlineFixturesDir() / name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The rows of the file as "Kunde|Kennung|Land|Versandart|Name|Datei".
std::vector<std::string> rowsOf(const std::filesystem::path& file)
{
    auto table = dataset::readTable(file);
    EXPECT_TRUE(table) << table.error();
    std::vector<std::string> rows;
    if (!table)
        return rows;
    for (const dataset::Row& row : table->rows()) {
        std::string text;
        for (std::size_t i : {0u, 1u, 2u, 4u, 5u, 6u})
            text += (text.empty() ? "" : "|") + dataset::toText(row.values[i]);
        rows.push_back(text);
    }
    return rows;
}

// What the dump tool of the project prints of the file: the fields, then one line per row.
std::string cdsDump(const std::filesystem::path& file)
{
    const std::string command = (testsupport::binaryDir() / "tools" / "cds").string() + " dump '" + file.string() + "' 2>&1";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr) << command;
    std::string output;
    if (pipe == nullptr)
        return output;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, n);
    EXPECT_EQ(::pclose(pipe), 0) << output;
    return output;
}

class VersandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() /
                ("taviro-versand-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_dir);
        m_versand.TabellenSetzen(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::filesystem::path m_dir;
    TVersandModule m_versand;
};

TEST_F(VersandTest, ImportsADownloadListOnceAndSkipsDuplicates)
{
    const auto lines = fixtureLines("downloads.csv");
    auto added = m_versand.DownloadsImportieren(lines);
    ASSERT_TRUE(added) << added.error();
    EXPECT_EQ(*added, 3u);
    const std::vector<std::string> expected = {
        "Kessler Farben GmbH|P-1001|DE|D|Sicherheitsdatenblatt Aceton|P-1001_DE.pdf",
        "Kessler Farben GmbH|P-1002|AT|D|Sicherheitsdatenblatt Ethanol|P-1002_AT.pdf",
        "Labor_Nord|P-1001|DE|D|Sicherheitsdatenblatt Aceton|P-1001_DE.pdf",
    };
    EXPECT_EQ(rowsOf(m_versand.Datei()), expected);
    // The dump tool reads the file back with the key and the dispatch times.
    const std::string dump = cdsDump(m_versand.Datei());
    EXPECT_NE(dump.find("primary key: Kunde;Kennung;Land;Versandzeit\n"), std::string::npos)
        << dump;
    const auto rows = dump.find("rows: ");
    ASSERT_NE(rows, std::string::npos) << dump;
    EXPECT_EQ(dump.substr(rows),
              "rows: 3\n"
              "Kessler Farben GmbH\tP-1001\tDE\t2025-03-01 09:15:00\tD\t"
              "Sicherheitsdatenblatt Aceton\tP-1001_DE.pdf\t\\N\n"
              "Kessler Farben GmbH\tP-1002\tAT\t2025-03-01 09:16:30\tD\t"
              "Sicherheitsdatenblatt Ethanol\tP-1002_AT.pdf\t\\N\n"
              "Labor_Nord\tP-1001\tDE\t2025-03-02 14:00:00\tD\t"
              "Sicherheitsdatenblatt Aceton\tP-1001_DE.pdf\t\\N\n");

    added = m_versand.DownloadsImportieren(lines);
    ASSERT_TRUE(added) << added.error();
    EXPECT_EQ(*added, 0u);
    EXPECT_EQ(rowsOf(m_versand.Datei()), expected);
    EXPECT_EQ(cdsDump(m_versand.Datei()), dump);
}

TEST_F(VersandTest, ABadLineImportsNothing)
{
    ASSERT_TRUE(m_versand.DownloadsImportieren(fixtureLines("downloads.csv")));
    std::vector<std::string> lines = {
        "Neu",
        "\"\"\tP-2000\tDE\t\"2025-04-01 10:00:00\"\tBlatt\tb.pdf",
        "\"\"\tP-2001\tDE\t\"2025-04-31 10:00:00\"\tBlatt\tc.pdf",
    };
    const auto added = m_versand.DownloadsImportieren(lines);
    ASSERT_FALSE(added);
    EXPECT_NE(added.error().find("line 3"), std::string::npos) << added.error();
    EXPECT_EQ(rowsOf(m_versand.Datei()).size(), 3u);
}

TEST_F(VersandTest, EnsuresTheFieldsOfAnOlderFileKeepingItsRows)
{
    // An older dispatch log without Dateityp and with a field no longer used.
    std::vector<dataset::Field> old = TVersandModule::Felder();
    old.pop_back();
    old.push_back(dataset::makeField("Alt", dataset::FieldType::String, 5));
    dataset::Table table(old);
    table.addLoadedRow(std::vector<dataset::Value>{
        std::string("K"), std::string("P-1"), std::string("DE"),
        dataset::combine(dataset::Date{739000}, dataset::Time{0}), std::string("D"),
        std::string("N"), std::string("f.pdf"), std::string("x")});
    std::filesystem::create_directories(m_dir);
    ASSERT_TRUE(dataset::writeTable(table, m_versand.Datei()));

    ASSERT_TRUE(productdata::TDatasetUpgrader::EnsureFields(
        m_versand.Datei(), TVersandModule::Felder(), true, TVersandModule::kKeyFields));
    auto rebuilt = dataset::readTable(m_versand.Datei());
    ASSERT_TRUE(rebuilt) << rebuilt.error();
    std::vector<std::string> names;
    for (const dataset::Field& field : rebuilt->fields())
        names.push_back(field.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Kunde", "Kennung", "Land", "Versandzeit",
                                               "Versandart", "Name", "Datei", "Dateityp"}));
    EXPECT_EQ(rowsOf(m_versand.Datei()), std::vector<std::string>{"K|P-1|DE|D|N|f.pdf"});
}

// The screen catalogue with the product-number label the settings would choose.
class KatalogMitKennung : public core::TLocaleRes {
public:
    std::string LoadStringKennung() const override { return "Artikel-Nr."; }
};

TEST(VersandLokalisierenTest, LabelsTheFieldsInTheScreenLanguage)
{
    TVersandModule versand;
    using Namen = std::array<std::string, TVersandModule::kFieldCount>;
    EXPECT_EQ(versand.Anzeigenamen(), (Namen{"Kunde", "Kennung", "Land", "Versandzeit", "Versandart",
                                             "Name", "Datei", "Dateityp"}));
    struct Case {
        const char* locale;
        Namen namen;
    };
    const Case kCases[] = {
        {"de-DE", {"Adressat", "Artikel-Nr.", "Nation:", "abgesendet", "Versandart", "Name", "Datei", "Dateityp"}},
        {"en-GB", {"Addressee", "Artikel-Nr.", "Nation:", "sent", "sent as", "Name", "File", "File type"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.locale);
        auto katalog = std::make_shared<KatalogMitKennung>();
        katalog->SetLocale(c.locale);
        core::LocaleRes().set(katalog);
        versand.Lokalisieren();
        EXPECT_EQ(versand.Anzeigenamen(), c.namen);
    }
    core::LocaleRes().reset();
}

} // namespace
} // namespace online
