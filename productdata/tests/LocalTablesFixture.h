#pragma once

#include "platform/dataset/TableFile.h"
#include "platform/dataset/TableView.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace productdata::test {

// A fresh folder per test for the local tables, removed afterwards.
class LocalTablesFolder : public ::testing::Test {
protected:
    LocalTablesFolder()
        : m_dir(std::filesystem::temp_directory_path() /
                ("taviro-local-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() +
                 "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }
    ~LocalTablesFolder() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }

    // The sample delivery's local tables, as the build generates them.
    void copySampleTables()
    {
        const std::filesystem::path sample = testsupport::sampleDeliveryDir();
        for (const char* name : {"Platz.cds", "Bestand.cds", "Anweisung.cds"})
            std::filesystem::copy_file(sample / name, m_dir / name);
    }

    // The folder emptied and given the sample tables afresh, for the next case of a table.
    void freshSampleTables()
    {
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        copySampleTables();
    }

    // One field's values of every row of a table file, in file order.
    std::vector<std::string> column(const std::string& file, const std::string& field) const
    {
        auto table = platform::dataset::readTable(m_dir / file);
        EXPECT_TRUE(table) << (table ? "" : table.error());
        std::vector<std::string> values;
        if (!table)
            return values;
        const auto index = table->findField(field);
        EXPECT_TRUE(index.has_value()) << field;
        for (const auto& row : table->rows())
            values.push_back(index ? platform::dataset::toText(row.values[*index]) : "");
        return values;
    }

    std::filesystem::path m_dir;
};

} // namespace productdata::test
