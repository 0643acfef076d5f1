#pragma once

#include "apps/taviro-print/tests/RunProgram.h"
#include "platform/dataset/TableFile.h"
#include "testsupport/TempFolder.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace taviroprint::test {

// Runs the program on a copy of the newer sample delivery below a data root of its own, with
// settings and output folders of the test's own: a test may change or damage the copy, and a
// run that writes settings (a package size) never changes the shared sample data.
class DeliveryCopyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(m_dir / "config");
        std::filesystem::create_directories(m_delivery.parent_path());
        std::filesystem::copy(testsupport::sampleDeliveryDir(), m_delivery,
                              std::filesystem::copy_options::recursive);
    }

    // The program's exit code and output for `arguments` (already quoted for the shell); the
    // build's program, or a copy of it.
    std::pair<int, std::string>
    runOnCopy(const std::string& arguments,
              const std::filesystem::path& program = testsupport::printProgram()) const
    {
        return runProgram("--config-home " + quoted(m_dir / "config") + " --out " +
                              quoted(m_dir / "out") + " --data-root " + quoted(m_root) + " " +
                              arguments,
                          {}, {}, program);
    }

    // The same for a run over the newer sample delivery.
    std::pair<int, std::string> print(const std::string& arguments) const
    {
        return runOnCopy("--delivery 'Nordhalde 2026-11' " + arguments);
    }

    // Writes at `file` (its folder made) the delivery's places table with a column of its own,
    // Notiz, which an upgrade of the local tables drops: "Abzug 2 defekt" in every row.
    void writePlacesWithANote(const std::filesystem::path& file) const
    {
        auto places = platform::dataset::readTable(m_delivery / "Platz.cds");
        ASSERT_TRUE(places) << places.error();
        std::vector<platform::dataset::Field> fields = places->fields();
        fields.push_back(
            platform::dataset::makeField("Notiz", platform::dataset::FieldType::WideString, 100));
        platform::dataset::Table noted(fields);
        for (const auto& row : places->rows()) {
            std::vector<platform::dataset::Value> values = row.values.unpacked();
            values.emplace_back(std::string("Abzug 2 defekt"));
            ASSERT_TRUE(noted.appendRow(values));
        }
        std::filesystem::create_directories(file.parent_path());
        ASSERT_TRUE(platform::dataset::writeTable(noted, file));
    }

    // Sets the text field `field` to `text` in every row of the table whose fields hold the
    // values of `where`; answers how many rows changed.
    int setText(const std::string& table,
                const std::vector<std::pair<std::string, std::string>>& where,
                const std::string& field, const std::string& text)
    {
        auto data = platform::dataset::readTable(m_delivery / table);
        EXPECT_TRUE(data) << data.error();
        if (!data)
            return 0;
        const std::size_t target = data->findField(field).value();
        int count = 0;
        for (std::size_t row = 0; row < data->rows().size(); ++row) {
            std::vector<platform::dataset::Value> values = data->rows()[row].values.unpacked();
            const bool matches = std::ranges::all_of(where, [&](const auto& condition) {
                const std::size_t at = data->findField(condition.first).value();
                return values[at] == platform::dataset::Value(condition.second);
            });
            if (!matches)
                continue;
            values[target] = text;
            const platform::dataset::EditStatus updated = data->updateRow(row, values);
            EXPECT_TRUE(updated) << updated.error();
            ++count;
        }
        data->mergeChangeLog();
        EXPECT_TRUE(platform::dataset::writeTable(*data, m_delivery / table));
        return count;
    }

    testsupport::TempFolder m_dir{"taviro-print-copy"};
    std::filesystem::path m_root = m_dir / "root";
    std::filesystem::path m_delivery = testsupport::sampleDeliveryDir(m_root);
};

} // namespace taviroprint::test
