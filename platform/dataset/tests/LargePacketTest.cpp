// A table of the size of a real master table is read by several workers at once: it must read
// back exactly as written, and damage must be reported as a single reader reports it.
#include "platform/dataset/TableFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace platform::dataset {
namespace {

constexpr std::size_t kRows = 40'000;

// About 12 MB in the binary form: texts of varying length (some not Latin), numbers, dates,
// flags and NULLs in a pattern that moves from row to row.
Table largeTable()
{
    Table table({makeField("Kennung", FieldType::WideString, 40),
                 makeField("IsoLocale", FieldType::String, 5),
                 makeField("Text", FieldType::WideMemo), makeField("Notiz", FieldType::Memo),
                 makeField("Menge", FieldType::Int32), makeField("Wert", FieldType::Float),
                 makeField("Tag", FieldType::Date), makeField("Ok", FieldType::Boolean),
                 makeField("Stempel", FieldType::DateTime)});
    table.params().lcid = 1031;
    table.reserveRows(kRows);
    for (std::size_t r = 0; r < kRows; ++r) {
        std::vector<Value> row(table.fieldCount());
        row[0] = "NC-" + std::to_string(1000 + r / 4);
        row[1] = std::string(r % 2 == 0 ? "de-DE" : "fr-FR");
        if (r % 7 != 3)
            row[2] = std::string(r % 50 + 60, 'a' + static_cast<char>(r % 26)) + " Äther ΑΒΓ 丙酮";
        if (r % 5 != 1)
            row[3] = "Behälter dicht geschlossen halten. " + std::to_string(r);
        if (r % 3 != 0)
            row[4] = std::int64_t(r) * 37 - 5000;
        row[5] = static_cast<double>(r) / 8.0;
        if (r % 11 != 0)
            row[6] = Date{static_cast<std::int32_t>(730'000 + r % 3000)};
        row[7] = r % 2 == 1;
        if (r % 13 != 0)
            row[8] = DateTime{6.38e13 + static_cast<double>(r) * 1000.0};
        table.addLoadedRow(std::move(row));
    }
    return table;
}

std::string packetOf(const Table& table)
{
    Result<std::string> bytes = serializeTable(table);
    EXPECT_TRUE(bytes) << bytes.error();
    return bytes ? *bytes : std::string();
}

TEST(LargePacket, ReadsBackEveryRowInOrder)
{
    const Table written = largeTable();
    const std::string bytes = packetOf(written);
    ASSERT_GT(bytes.size(), 8u << 20);
    Result<Table> read = parseTable(bytes, "Stamm.cds");
    ASSERT_TRUE(read) << read.error();
    ASSERT_EQ(read->rows().size(), kRows);
    for (std::size_t r = 0; r < kRows; ++r) {
        ASSERT_EQ(read->rows()[r].values, written.rows()[r].values) << "row " << r + 1;
    }
}

// Read from its file, the bytes the workers have passed are given back as they go: what they
// still need must stay, so every row reads back as from memory.
TEST(LargePacket, ReadFromItsFileEveryRowReadsBackAsWritten)
{
    const Table written = largeTable();
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("taviro-large-" + std::to_string(::getpid()) + ".cds");
    ASSERT_TRUE(writeTable(written, file));
    Result<Table> read = readTable(file);
    std::filesystem::remove(file);
    ASSERT_TRUE(read) << read.error();
    ASSERT_EQ(read->rows().size(), kRows);
    for (std::size_t r = 0; r < kRows; ++r) {
        ASSERT_EQ(read->rows()[r].values, written.rows()[r].values) << "row " << r + 1;
    }
}

// Damage in two places of a packet read by several workers: the first damaged row is named,
// and a packet that ends early names the row and byte a single reader would.
TEST(LargePacket, NamesTheFirstDamagedRowAsASingleReaderWould)
{
    const Table table = largeTable();
    Table damaged(table.fields());
    damaged.params() = table.params();
    for (std::size_t r = 0; r < kRows; ++r) {
        std::vector<Value> values = table.rows()[r].values.unpacked();
        if (r == 25'000 || r == kRows - 100)
            values[6] = Date{0};
        damaged.addLoadedRow(std::move(values));
    }
    Result<Table> read = parseTable(packetOf(damaged), "Stamm.cds");
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error(),
              "Stamm.cds: row 25001: field Tag: date 0 is outside 0001-01-01 to 9999-12-31");

    const std::string whole = packetOf(largeTable());
    Result<Table> cut = parseTable(whole.substr(0, whole.size() - 3), "Stamm.cds");
    ASSERT_FALSE(cut);
    EXPECT_EQ(cut.error(), "Stamm.cds: row 40000: field Stempel: file ends early at byte " +
                               std::to_string(whole.size() - 8));

    // Read from their files, loaded part by part, they name the same rows.
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("taviro-damaged-" + std::to_string(::getpid()) + ".cds");
    ASSERT_TRUE(writeTable(damaged, file));
    Result<Table> readDamaged = readTable(file);
    ASSERT_FALSE(readDamaged);
    EXPECT_EQ(readDamaged.error(), file.string() + ": row 25001: field Tag: date 0 is outside "
                                                   "0001-01-01 to 9999-12-31");
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << whole.substr(0, whole.size() - 3);
    }
    Result<Table> readCut = readTable(file);
    std::filesystem::remove(file);
    ASSERT_FALSE(readCut);
    EXPECT_EQ(readCut.error(), file.string() +
                                   ": row 40000: field Stempel: file ends early at byte " +
                                   std::to_string(whole.size() - 8));
}

// A run that needs the rows of a few locales reads the others with their key alone, on the
// workers as on a single reader; a trim whose kept field the packet lacks reads every row whole.
TEST(LargePacket, RowsOutsideTheTrimsValuesKeepTheirKeyAlone)
{
    const Table written = largeTable();
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("taviro-trim-" + std::to_string(::getpid()) + ".cds");
    ASSERT_TRUE(writeTable(written, file));
    struct Case {
        RowTrim trim;
        bool trimmed;
    };
    const Case cases[] = {
        {{"IsoLocale", {"de-DE"}, {"Kennung", "IsoLocale"}}, true},
        {{"IsoLocale", {"de-DE"}, {"Kennung", "Land"}}, false},
        // Field names as the table's own lookup takes them: without regard to case.
        {{"ISOLOCALE", {"de-DE"}, {"kennung", "isolocale"}}, true},
    };
    for (const Case& c : cases) {
        Result<Table> read = readTable(file, c.trim);
        ASSERT_TRUE(read) << read.error();
        ASSERT_EQ(read->rows().size(), kRows);
        for (std::size_t r = 0; r < kRows; ++r) {
            std::vector<Value> expected = written.rows()[r].values.unpacked();
            if (c.trimmed && r % 2 == 1)
                std::fill(expected.begin() + 2, expected.end(), Value{});
            ASSERT_EQ(read->rows()[r].values.unpacked(), expected) << "row " << r + 1;
        }
    }
    std::filesystem::remove(file);
}

} // namespace
} // namespace platform::dataset
