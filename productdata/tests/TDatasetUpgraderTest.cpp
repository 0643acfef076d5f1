/*
 * Tests TDatasetUpgrader::EnsureFields and CheckKeyFields on .cds tables in the fixture folder
 * m_dir. EnsureFields returns error text on failure, or else a bool telling whether it created or
 * rewrote the file, and a second call on an upgraded file returns false. Its complete flag decides
 * whether fields outside the required list are dropped; otherwise they stay in front. The tests
 * check that rows are copied by field name, that a failed conversion or damaged file leaves the
 * bytes untouched with no leftovers, that each rebuild keeps the replaced bytes in a numbered
 * copy, that a linked table is rewritten through its link, and that a file lacking its key fields
 * is refused.
 */
#include "LocalTablesFixture.h"

#include "productdata/TDatasetUpgrader.h"
#include "productdata/TPlaetzeModule.h"

#include "platform/file/AtomicFile.h"

namespace productdata {
namespace {

namespace dataset = platform::dataset;
using dataset::FieldType;

class EnsureFields : public test::LocalTablesFolder {
protected:
    // Builds the table in memory, appends each row and writes it to m_dir/file. A failing ASSERT
    // ends only this helper: the test is marked failed but the caller goes on.
    void writeTable(const std::string& file, std::vector<dataset::Field> fields,
                    const std::vector<std::vector<dataset::Value>>& rows)
    {
        dataset::Table table(std::move(fields));
        for (const auto& row : rows)
            ASSERT_TRUE(table.appendRow(row)) << file;
        ASSERT_TRUE(dataset::writeTable(table, m_dir / file));
    }

    // An unreadable or missing file gives an empty list instead of an error.
    std::vector<std::string> fieldNames(const std::string& file) const
    {
        auto table = dataset::readTable(m_dir / file);
        std::vector<std::string> names;
        if (table) {
            for (const auto& field : table->fields())
                names.push_back(field.name);
        }
        return names;
    }
};

TEST_F(EnsureFields, CreatesAMissingFileAndItsFolderWithExactlyTheRequiredFields)
{
    const auto file = m_dir / "new" / "Platz.cds";
    // Neither the file nor its "new" folder exists, so true here means both were created.
    auto created = TDatasetUpgrader::EnsureFields(file, PlaceFields(), true, kPlaceKey);
    ASSERT_TRUE(created) << created.error();
    EXPECT_TRUE(*created);
    EXPECT_EQ(fieldNames("new/Platz.cds"),
              (std::vector<std::string>{"Platz", "Oberplatz", "Beschreibung"}));
    // The same call on the file just created finds every field and leaves the file alone.
    auto again = TDatasetUpgrader::EnsureFields(file, PlaceFields(), true, kPlaceKey);
    ASSERT_TRUE(again);
    EXPECT_FALSE(*again) << "a file with its fields is left alone";
}

TEST_F(EnsureFields, AddsAMissingFieldKeepingEveryRow)
{
    // The stock table without its last required field AnzMaximal, with two rows to carry over.
    writeTable("Bestand.cds",
               {dataset::makeField("Kennung", FieldType::WideString, 20),
                dataset::makeField("Platz", FieldType::WideString, 100),
                dataset::makeField("Groesse", FieldType::Float),
                dataset::makeField("GroesseEinheit", FieldType::WideString, 11),
                dataset::makeField("AnzDurchschnitt", FieldType::Int32)},
               {{std::string("NC-1001"), std::string("Lager"), 2.5, std::string("l"),
                 std::int64_t{4}},
                {std::string("NC-1002"), std::string("Regal 1"), 1.0, std::string("kg"),
                 std::int64_t{2}}});
    auto rebuilt = TDatasetUpgrader::EnsureFields(m_dir / "Bestand.cds", StockFields(), true,
                                                  kStockKey);
    ASSERT_TRUE(rebuilt) << rebuilt.error();
    EXPECT_TRUE(*rebuilt);
    // A missing required field is added after the existing ones.
    EXPECT_EQ(fieldNames("Bestand.cds").back(), "AnzMaximal");
    EXPECT_EQ(column("Bestand.cds", "Kennung"), (std::vector<std::string>{"NC-1001", "NC-1002"}));
    EXPECT_EQ(column("Bestand.cds", "AnzDurchschnitt"), (std::vector<std::string>{"4", "2"}));
    // The added field has no value in the copied rows, read as "".
    EXPECT_EQ(column("Bestand.cds", "AnzMaximal"), (std::vector<std::string>{"", ""}));
    auto second = TDatasetUpgrader::EnsureFields(m_dir / "Bestand.cds", StockFields(), true,
                                                 kStockKey);
    ASSERT_TRUE(second);
    EXPECT_FALSE(*second) << "the second run finds nothing to do";
}

TEST_F(EnsureFields, DropsAnExtraFieldOnlyInCompleteMode)
{
    const auto withExtra = [this] {
        writeTable("Platz.cds",
                   {dataset::makeField("Farbe", FieldType::WideString, 10),
                    dataset::makeField("Platz", FieldType::WideString, 100),
                    dataset::makeField("Oberplatz", FieldType::WideString, 100),
                    dataset::makeField("Beschreibung", FieldType::WideMemo)},
                   {{std::string("rot"), std::string("Lager"), dataset::Value{},
                     std::string("Halle")},
                    {std::string("blau"), dataset::Value{}, dataset::Value{}, dataset::Value{}}});
    };
    // Farbe is not a required place field; the second row has a value only there.
    withExtra();
    auto kept =
        TDatasetUpgrader::EnsureFields(m_dir / "Platz.cds", PlaceFields(), false, kPlaceKey);
    ASSERT_TRUE(kept);
    EXPECT_FALSE(*kept) << "outside complete mode an extra field is no reason to rebuild";

    auto dropped =
        TDatasetUpgrader::EnsureFields(m_dir / "Platz.cds", PlaceFields(), true, kPlaceKey);
    ASSERT_TRUE(dropped) << dropped.error();
    EXPECT_TRUE(*dropped);
    EXPECT_EQ(fieldNames("Platz.cds"),
              (std::vector<std::string>{"Platz", "Oberplatz", "Beschreibung"}));
    // The second row held only the dropped field: nothing of it was copied.
    EXPECT_EQ(column("Platz.cds", "Platz"), (std::vector<std::string>{"Lager"}));
    EXPECT_EQ(column("Platz.cds", "Beschreibung"), (std::vector<std::string>{"Halle"}));
}

TEST_F(EnsureFields, KeepsExtraFieldsFirstWhenAddingOutsideCompleteMode)
{
    // Farbe comes before the required fields, and Oberplatz and Beschreibung are missing.
    writeTable("Platz.cds",
               {dataset::makeField("Farbe", FieldType::WideString, 10),
                dataset::makeField("Platz", FieldType::WideString, 100)},
               {{std::string("rot"), std::string("Lager")}});
    auto rebuilt =
        TDatasetUpgrader::EnsureFields(m_dir / "Platz.cds", PlaceFields(), false, kPlaceKey);
    ASSERT_TRUE(rebuilt) << rebuilt.error();
    EXPECT_TRUE(*rebuilt);
    // Outside complete mode the extra field keeps its place in front, and the missing fields
    // follow the existing ones.
    EXPECT_EQ(fieldNames("Platz.cds"),
              (std::vector<std::string>{"Farbe", "Platz", "Oberplatz", "Beschreibung"}));
    EXPECT_EQ(column("Platz.cds", "Farbe"), (std::vector<std::string>{"rot"}));
}

TEST_F(EnsureFields, AFailedRebuildLeavesTheOriginalFileIntact)
{
    // A stored size in text form that is no number cannot move into the new float field.
    writeTable("Bestand.cds",
               {dataset::makeField("Kennung", FieldType::WideString, 20),
                dataset::makeField("Platz", FieldType::WideString, 100),
                dataset::makeField("Groesse", FieldType::WideString, 10)},
               {{std::string("NC-1001"), std::string("Lager"), std::string("viel")}});
    // The bytes before the failed rebuild, compared below to show the file was not touched.
    const auto before = platform::readWholeFile(m_dir / "Bestand.cds");
    ASSERT_TRUE(before);
    auto rebuilt = TDatasetUpgrader::EnsureFields(m_dir / "Bestand.cds", StockFields(), true,
                                                  kStockKey);
    ASSERT_FALSE(rebuilt);
    // The error gives file, row number counted from 1, and field, so the bad value can be found.
    EXPECT_NE(rebuilt.error().find("Bestand.cds: row 1: field Groesse"), std::string::npos)
        << rebuilt.error();
    const auto after = platform::readWholeFile(m_dir / "Bestand.cds");
    ASSERT_TRUE(after);
    EXPECT_EQ(*before, *after);
    // Only the original remains in the folder: the failed rebuild leaves no copy and no
    // half-written file.
    std::vector<std::string> leftovers;
    for (const auto& entry : std::filesystem::directory_iterator(m_dir))
        leftovers.push_back(entry.path().filename().string());
    EXPECT_EQ(leftovers, (std::vector<std::string>{"Bestand.cds"}));
}

TEST_F(EnsureFields, ADamagedFileIsAnErrorAndStaysAsItWas)
{
    // A file that is not a table, written in one step; EnsureFields must fail, name the file and
    // leave its content as it was.
    ASSERT_TRUE(platform::writeFileAtomically(m_dir / "Platz.cds", "not a data packet"));
    auto result =
        TDatasetUpgrader::EnsureFields(m_dir / "Platz.cds", PlaceFields(), true, kPlaceKey);
    ASSERT_FALSE(result);
    EXPECT_NE(result.error().find("Platz.cds"), std::string::npos) << result.error();
    EXPECT_EQ(*platform::readWholeFile(m_dir / "Platz.cds"), "not a data packet");
}

// Every rebuild keeps the file it replaces, and a later rebuild never overwrites an earlier copy.
TEST_F(EnsureFields, ARebuildKeepsTheOriginalBesideItWithoutOverwritingEarlierCopies)
{
    // Writes a place table with only its Platz field and one row, so each rebuild has fields to
    // add, and returns the bytes that rebuild will replace.
    const auto olderPlaces = [this](std::string_view place) {
        writeTable("Platz.cds", {dataset::makeField("Platz", FieldType::WideString, 100)},
                   {{std::string(place)}});
        auto bytes = platform::readWholeFile(m_dir / "Platz.cds");
        EXPECT_TRUE(bytes);
        return bytes ? *bytes : std::string();
    };
    const std::string first = olderPlaces("Lager");
    auto rebuilt =
        TDatasetUpgrader::EnsureFields(m_dir / "Platz.cds", PlaceFields(), true, kPlaceKey);
    ASSERT_TRUE(rebuilt && *rebuilt) << (rebuilt ? "" : rebuilt.error());
    const std::string second = olderPlaces("Halle");
    rebuilt =
        TDatasetUpgrader::EnsureFields(m_dir / "Platz.cds", PlaceFields(), true, kPlaceKey);
    ASSERT_TRUE(rebuilt && *rebuilt) << (rebuilt ? "" : rebuilt.error());

    // OriginalCopy(file, 1) is file.bak and n = 2 gives file.bak-2. The first rebuild's original
    // is in .bak and the second's in .bak-2, so the later rebuild chose a new name instead of
    // overwriting.
    EXPECT_EQ(TDatasetUpgrader::OriginalCopy(m_dir / "Platz.cds", 1), m_dir / "Platz.cds.bak");
    EXPECT_EQ(TDatasetUpgrader::OriginalCopy(m_dir / "Platz.cds", 2), m_dir / "Platz.cds.bak-2");
    EXPECT_EQ(*platform::readWholeFile(m_dir / "Platz.cds.bak"), first);
    EXPECT_EQ(*platform::readWholeFile(m_dir / "Platz.cds.bak-2"), second);
    EXPECT_EQ(column("Platz.cds", "Platz"), (std::vector<std::string>{"Halle"}));
}

// A table several data areas share through a link: the rebuild writes through the link into the
// shared file, and the bytes it read, the dropped column's values among them, stay in a copy of
// their own beside that file, the one rewritten, under the name the warning gives: a file and no
// second name of the link, which its owner alone may read, though the table is open to its group.
TEST_F(EnsureFields, ALinkedTableKeepsItsOriginalBytesInACopyOfTheirOwn)
{
    // The real table lives in shared and carries the extra field Notiz, whose value complete mode
    // drops.
    std::filesystem::create_directories(m_dir / "shared");
    writeTable("shared/Platz.cds",
               {dataset::makeField("Platz", FieldType::WideString, 100),
                dataset::makeField("Oberplatz", FieldType::WideString, 100),
                dataset::makeField("Beschreibung", FieldType::WideMemo),
                dataset::makeField("Notiz", FieldType::WideString, 100)},
               {{std::string("Labor"), dataset::Value{}, dataset::Value{},
                 std::string("Abzug 2 defekt")}});
    // Owner read and write plus group read, so the check below can show that the copy loses the
    // group's read right.
    std::filesystem::permissions(m_dir / "shared" / "Platz.cds",
                                 std::filesystem::perms::owner_read |
                                     std::filesystem::perms::owner_write |
                                     std::filesystem::perms::group_read);
    const auto original = platform::readWholeFile(m_dir / "shared" / "Platz.cds");
    ASSERT_TRUE(original);
    // A relative link target, resolved from m_dir, the folder holding the link.
    std::filesystem::create_symlink(std::filesystem::path("shared") / "Platz.cds",
                                    m_dir / "Platz.cds");

    auto rebuilt =
        TDatasetUpgrader::EnsureFields(m_dir / "Platz.cds", PlaceFields(), true, kPlaceKey);
    ASSERT_TRUE(rebuilt) << rebuilt.error();
    EXPECT_TRUE(*rebuilt);

    // After the rebuild the name in m_dir is still a link, so the new table was written into the
    // shared file.
    EXPECT_TRUE(std::filesystem::is_symlink(m_dir / "Platz.cds"));
    EXPECT_EQ(fieldNames("shared/Platz.cds"),
              (std::vector<std::string>{"Platz", "Oberplatz", "Beschreibung"}));
    // No copy is placed beside the link; symlink_status is used so that a link named .bak would
    // also count.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(m_dir / "Platz.cds.bak")));
    const auto copy = std::filesystem::symlink_status(m_dir / "shared" / "Platz.cds.bak");
    EXPECT_EQ(copy.type(), std::filesystem::file_type::regular);
    EXPECT_EQ(copy.permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
        << "the copy is its owner's alone";
    EXPECT_EQ(*platform::readWholeFile(m_dir / "shared" / "Platz.cds.bak"), *original);
    // The dropped field's value survives only in the copy.
    EXPECT_EQ(column("shared/Platz.cds.bak", "Notiz"),
              (std::vector<std::string>{"Abzug 2 defekt"}));
}

// A file that lacks the key fields of its table holds another table: it is neither upgraded nor
// rewritten, and the error names the file and the missing fields.
TEST_F(EnsureFields, ATableWithoutItsKeyFieldsIsRefusedAndLeftAsItIs)
{
    // holds gives the fields actually written under file; required and keys belong to the table
    // that name stands for.
    struct Case {
        std::string_view file;
        std::span<const dataset::Field> holds;    // the fields of the table the file holds
        std::span<const dataset::Field> required; // those of the table its name stands for
        std::span<const std::string_view> keys;
        std::string_view missing;
    };
    // A place table named Bestand.cds lacks Kennung, and a stock table named Anweisung.cds lacks
    // only Land. A place table there lacks both, so the plural wording "key fields Kennung, Land
    // are" is expected. Platz.cds holding the instruction fields from the fourth on lacks Platz.
    const Case cases[] = {
        {"Bestand.cds", PlaceFields(), StockFields(), kStockKey, "key field Kennung is"},
        {"Anweisung.cds", StockFields(), InstructionFields(), kInstructionKey,
         "key field Land is"},
        {"Anweisung.cds", PlaceFields(), InstructionFields(), kInstructionKey,
         "key fields Kennung, Land are"},
        {"Platz.cds", InstructionFields().subspan(3), PlaceFields(), kPlaceKey,
         "key field Platz is"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + std::string(c.missing));
        dataset::Table other(std::vector<dataset::Field>(c.holds.begin(), c.holds.end()));
        // One row of empty values with the first field set, so the file is not an empty table.
        std::vector<dataset::Value> row(other.fieldCount());
        row[0] = std::string("kept");
        ASSERT_TRUE(other.appendRow(row));
        ASSERT_TRUE(dataset::writeTable(other, m_dir / c.file));
        const auto before = platform::readWholeFile(m_dir / c.file);

        // Both calls run on the same file; EnsureFields must fail with exactly CheckKeyFields'
        // error, containing the full path and the missing fields, leave the bytes unchanged and
        // make no .bak copy.
        const auto checked = TDatasetUpgrader::CheckKeyFields(m_dir / c.file, c.keys);
        auto result = TDatasetUpgrader::EnsureFields(m_dir / c.file, c.required, true, c.keys);
        ASSERT_FALSE(checked);
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error(), checked.error());
        EXPECT_NE(result.error().find((m_dir / c.file).string()), std::string::npos);
        EXPECT_NE(result.error().find(c.missing), std::string::npos) << result.error();
        EXPECT_EQ(*platform::readWholeFile(m_dir / c.file), *before);
        EXPECT_FALSE(std::filesystem::exists(TDatasetUpgrader::OriginalCopy(m_dir / c.file, 1)));
        // Removed so the next case, which may use the same name, and the final check start without
        // the file.
        std::filesystem::remove(m_dir / c.file);
    }
    EXPECT_TRUE(TDatasetUpgrader::CheckKeyFields(m_dir / "Platz.cds", kPlaceKey))
        << "a missing file is created later, not refused";
}

} // namespace
} // namespace productdata
