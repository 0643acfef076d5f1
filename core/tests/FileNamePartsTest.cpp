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
        // Names that are the same without regard to case are one file on a case-insensitive
        // drive; umlauts fold as ASCII letters do.
        {{"Lager", "lager"}, "1", "Lager", "Lager " + core::fileNameCode("Lager")},
        {{"Lager", "lager"}, "1", "lager", "lager " + core::fileNameCode("lager")},
        {{"nc-1001", "NC-1001"}, "1", "nc-1001", "nc-1001 " + core::fileNameCode("nc-1001")},
        {{"Süd", "SÜD"}, "0", "SÜD", "SÜD " + core::fileNameCode("SÜD")},
        {{"Lager Süd", "Lager Süd "}, "1", "Lager Süd", "Lager Süd " + core::fileNameCode("Lager Süd")},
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

// An entry that ends the name keeps a separator at its end, which the text beside an entry
// inside a name would swallow: "Lager Süd " gave a name of its own before any code was given.
TEST(FileNameParts, AnEntryAtTheEndKeepsItsLastSeparator)
{
    struct Case {
        std::vector<std::string> table;
        std::string_view entry;
        std::string part;
    };
    const Case kCases[] = {
        {{"Lager Süd", "Lager Süd "}, "Lager Süd", "Lager Süd"},
        {{"Lager Süd", "Lager Süd "}, "Lager Süd ", "Lager Süd "},
        {{"Lager Süd", "lager süd "}, "lager süd ", "lager süd "},
        {{"Lager Süd", "lager süd"}, "lager süd", "lager süd " + core::fileNameCode("lager süd")},
        {{"Lager", " Lager"}, " Lager", " Lager " + core::fileNameCode(" Lager")},
        {{"Lager", "Lager 仓库"}, "Lager 仓库", "Lager 仓库 " + core::fileNameCode("Lager 仓库")},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.entry);
        const core::FileNameParts parts(c.table);
        EXPECT_EQ(parts.part("1", c.entry, core::EntryAt::End), c.part);
    }
}

// A name too long for a file is cut at a character and ends in the code of the whole name.
TEST(NameWithin, CutsALongNameAndEndsItInTheCodeOfTheWholeName)
{
    const std::string longName = "Lager_" + std::string(300, 'x');
    const std::string cut = core::nameWithin(longName, 200, "_");
    EXPECT_EQ(cut, longName.substr(0, 191) + "_" + core::fileNameCode(longName));
    EXPECT_NE(core::nameWithin(longName + "y", 200, "_"), cut);
    EXPECT_EQ(core::nameWithin("Lager", 200, "_"), "Lager");
    // "ü" takes two bytes: the cut keeps it whole or leaves it out; a separator before the code
    // is not doubled.
    const std::string umlauts = std::string(190, 'x') + "üü" + std::string(20, 'x');
    EXPECT_EQ(core::nameWithin(umlauts, 200, "_"),
              std::string(190, 'x') + "_" + core::fileNameCode(umlauts));
    EXPECT_EQ(core::nameWithin(std::string(190, 'x') + "_" + std::string(20, 'x'), 200, "_"),
              std::string(190, 'x') + "_" +
                  core::fileNameCode(std::string(190, 'x') + "_" + std::string(20, 'x')));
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
