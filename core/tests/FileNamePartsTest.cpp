#include "core/FileNameParts.h"

#include "core/FileNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The code stays what it is: the names of files written earlier carry it.
TEST(FileNameCode, IsTheSameOnEveryRun)
{
    EXPECT_EQ(core::fileNameCode("仓库"), "f0b491d3");
    EXPECT_EQ(core::fileNameCode("NC/1001"), "0546812d");
}

// Within one table, the entries a mode leaves empty or makes meet carry their code; all others
// go in as they are.
TEST(FileNameParts, CodesTheEntriesAModeEmptiesOrMakesMeet)
{
    struct Case {
        std::vector<std::string> table;
        std::string_view mode;
        std::string_view entry;
        std::string part;
    };
    const Case kCases[] = {
        // Places in scripts without a Latin reading: each is left nothing.
        {{"仓库", "车间", "Lager Halle 3"}, "1", "仓库", "仓库 f0b491d3"},
        {{"仓库", "车间", "Lager Halle 3"}, "1", "车间", "车间 d881d088"},
        {{"仓库", "车间", "Lager Halle 3"}, "1", "Lager Halle 3", "Lager Halle 3"},
        {{"仓库"}, "0", "仓库", "仓库 f0b491d3"},
        // Ids that differ only in characters a mode makes the separator.
        {{"NC/1001", "NC:1001", "NC-1002"}, "1", "NC/1001", "NC/1001 0546812d"},
        {{"NC/1001", "NC:1001", "NC-1002"}, "0", "NC:1001", "NC:1001 b919c1a2"},
        {{"NC/1001", "NC:1001", "NC-1002"}, "1", "NC-1002", "NC-1002"},
        {{"NC/1001", "NC-1002"}, "1", "NC/1001", "NC/1001"},
        // Whether two entries meet depends on the mode: "0" keeps the umlaut.
        {{"Öl", "Oel"}, "1", "Öl", "Öl " + core::fileNameCode("Öl")},
        {{"Öl", "Oel"}, "0", "Öl", "Öl"},
        // A separator at either end may be swallowed by the text beside the entry in a name.
        {{"_A", "A"}, "1", "A", "A " + core::fileNameCode("A")},
        // Names compare with case, as the file system compares them.
        {{"Lager", "lager"}, "1", "Lager", "Lager"},
        // An entry the table lacks is told apart from the table's.
        {{"NC/1001"}, "1", "NC:1001", "NC:1001 b919c1a2"},
        {{"NC/1001"}, "1", "甲", "甲 " + core::fileNameCode("甲")},
        {{"NC/1001"}, "1", "NC-1002", "NC-1002"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.mode) + ": " + std::string(c.entry));
        const core::FileNameParts parts(c.table);
        EXPECT_EQ(parts.part(c.mode, c.entry), c.part);
    }
}

// A place named like the code another place carries would share its name: it takes its own code.
TEST(FileNameParts, AnEntryNamedLikeAnotherEntrysCodeTakesItsOwn)
{
    const std::string named = core::fileNameCode("仓库");
    const core::FileNameParts parts({"仓库", named});
    EXPECT_EQ(parts.part("1", named), named + " " + core::fileNameCode(named));
    EXPECT_NE(core::DateinameNachModus("1", "A " + parts.part("1", named)),
              core::DateinameNachModus("1", "A " + parts.part("1", "仓库")));
}

} // namespace
