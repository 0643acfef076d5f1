#include "testsupport/TableRows.h"

#include "platform/dataset/TableFile.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace testsupport {

int changeTableRows(const std::filesystem::path& table, const FieldValues& where,
                    const FieldValues& set)
{
    auto data = platform::dataset::readTable(table);
    EXPECT_TRUE(data) << data.error();
    if (!data)
        return 0;
    const auto column = [&](const std::string& field) {
        const auto found = data->findField(field);
        EXPECT_TRUE(found) << table << ": no field " << field;
        return found.value_or(0);
    };
    int changed = 0;
    for (std::size_t row = 0; row < data->rows().size(); ++row) {
        std::vector<platform::dataset::Value> values = data->rows()[row].values.unpacked();
        const bool matches = std::ranges::all_of(where, [&](const auto& condition) {
            return values[column(condition.first)] == condition.second;
        });
        if (!matches)
            continue;
        for (const auto& [field, value] : set)
            values[column(field)] = value;
        const platform::dataset::EditStatus status = data->updateRow(row, std::move(values));
        EXPECT_TRUE(status) << status.error();
        ++changed;
    }
    data->mergeChangeLog();
    const auto written = platform::dataset::writeTable(*data, table);
    EXPECT_TRUE(written) << written.error();
    return changed;
}

} // namespace testsupport
