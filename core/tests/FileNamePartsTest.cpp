#include "core/FileNameParts.h"

#include "core/FileNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The code stays what it is: the names of files written earlier carry it. It is the first 64
// bits of the SHA-256 digest, as at the end of a cut name.
TEST(FileNameCode, IsTheSameOnEveryRun)
{
    EXPECT_EQ(core::fileNameCode("仓库"), "89b2ecbe1f09ad70");
    EXPECT_EQ(core::fileNameCode("NC/1001"), "21e9b3999b4c4fca");
}

// Two case variants of one place each carry their code, and the codes keep their file names
// apart on a drive that ignores case: this pair had one code of 32 bits, which a fraction of a
// second of trying finds, and the two names differed only in case.
TEST(FileNameParts, CaseVariantsThatMetUnderAShortCodeStayApart)
{
    const std::string first = "LaGerhaLLE NorD regal";
    const std::string second = "laGeRhalle NoRd reGal";
    const core::FileNameParts parts({first, second});
    for (const core::EntryAt at : {core::EntryAt::Inside, core::EntryAt::End}) {
        const std::string firstName =
            core::DateinameNachModus("1", "A " + parts.part("1", first, at));
        const std::string secondName =
            core::DateinameNachModus("1", "A " + parts.part("1", second, at));
        EXPECT_EQ(firstName, "A_LaGerhaLLE_NorD_regal_35be56c4800e9f88");
        EXPECT_EQ(secondName, "A_laGeRhalle_NoRd_reGal_b05fd1b128a9c93b");
        EXPECT_NE(core::fileNameKey(firstName), core::fileNameKey(secondName));
    }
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
        {{"仓库", "车间", "Lager Halle 3"}, "1", "仓库", "仓库 89b2ecbe1f09ad70"},
        {{"仓库", "车间", "Lager Halle 3"}, "1", "车间", "车间 98d39d5eed3f9880"},
        {{"仓库", "车间", "Lager Halle 3"}, "1", "Lager Halle 3", "Lager Halle 3"},
        {{"仓库"}, "0", "仓库", "仓库 89b2ecbe1f09ad70"},
        // Ids that differ only in characters a mode makes the separator.
        {{"NC/1001", "NC:1001", "NC-1002"}, "1", "NC/1001", "NC/1001 21e9b3999b4c4fca"},
        {{"NC/1001", "NC:1001", "NC-1002"}, "0", "NC:1001", "NC:1001 b3cb098e84122553"},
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
        {{"NC/1001"}, "1", "NC:1001", "NC:1001 b3cb098e84122553"},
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

// The entries that make an entry carry its code: adding one renamed it. An entry a mode leaves
// nothing of carries its code whatever else the table holds, and so was never renamed.
TEST(FileNameParts, NamesTheEntriesThatMakeAnEntryCarryItsCode)
{
    using Names = std::vector<std::string>;
    struct Case {
        Names table;
        std::string_view mode;
        std::string entry;
        core::EntryAt at;
        Names meeting;
    };
    const std::string named = core::fileNameCode("仓库");
    const Case kCases[] = {
        {{"Lager", "lager", "Halle"}, "1", "Lager", core::EntryAt::End, {"lager"}},
        {{"Lager", "lager", "Halle"}, "1", "Halle", core::EntryAt::End, {}},
        {{"Lager", "lager", "LAGER"}, "1", "lager", core::EntryAt::End, {"LAGER", "Lager"}},
        {{"NC/1001", "NC:1001"}, "1", "NC/1001", core::EntryAt::Inside, {"NC:1001"}},
        {{"Öl", "Oel"}, "1", "Oel", core::EntryAt::End, {"Öl"}},
        {{"Öl", "Oel"}, "0", "Oel", core::EntryAt::End, {}},
        {{"仓库", "车间"}, "1", "仓库", core::EntryAt::End, {}},
        {{"仓库", named}, "1", named, core::EntryAt::End, {"仓库"}},
        // A blank at the end stays where the place ends the name, and merges inside it.
        {{"Lager Süd", "Lager Süd "}, "1", "Lager Süd", core::EntryAt::End, {}},
        {{"Lager Süd", "Lager Süd "}, "1", "Lager Süd", core::EntryAt::Inside, {"Lager Süd "}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.mode) + ": " + c.entry);
        const core::FileNameParts parts(c.table);
        EXPECT_EQ(parts.meeting(c.mode, c.entry, c.at), c.meeting);
    }
}

// A name too long for a file is cut at a character and ends in sixteen digits of the SHA-256
// digest of the whole name; a name that fits stays as it is. The codes are those of names written
// before: a name keeps its file on every run.
TEST(NameWithin, CutsALongNameAtACharacterAndEndsItInTheCodeOfTheWholeName)
{
    const std::string x181(181, 'x');
    struct Case {
        const char* what;
        std::string name;
        std::string within;
    };
    const Case kCases[] = {
        {"short", "Lager", "Lager"},
        {"exactly at the limit", std::string(200, 'x'), std::string(200, 'x')},
        {"one byte over", std::string(201, 'x'), std::string(183, 'x') + "_84a0678c90937f5d"},
        // "ü" takes two bytes, "€" three, "😀" four: the cut keeps a character whole or leaves
        // it out.
        {"two-byte character ending at the cut", x181 + "üü" + std::string(20, 'x'),
         x181 + "ü_15699d7776cf25b1"},
        {"two-byte character across the cut", std::string(182, 'x') + "üü" + std::string(20, 'x'),
         std::string(182, 'x') + "_51f1a2e3fefc350e"},
        {"three-byte character across the cut", x181 + "€" + std::string(20, 'x'),
         x181 + "_320d01805267d444"},
        {"four-byte character ending at the cut",
         std::string(179, 'x') + "😀" + std::string(20, 'x'),
         std::string(179, 'x') + "😀_40bbcaaba8bd21e6"},
        {"four-byte character across the cut", std::string(180, 'x') + "😀" + std::string(20, 'x'),
         std::string(180, 'x') + "_68cd307fc3572589"},
        // A separator before the code is not doubled.
        {"separator at the cut", std::string(182, 'x') + "_" + std::string(20, 'x'),
         std::string(182, 'x') + "_b6a01fa028e1bc25"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const std::string within = core::nameWithin(c.name, 200, "_");
        EXPECT_EQ(within, c.within);
        EXPECT_LE(within.size(), 200u);
    }
}

// Two names that share all but their last bytes, which are cut off, stay apart: this pair met
// under a code of 32 bits, which a few seconds of trying finds.
TEST(NameWithin, NamesThatShareAllButWhatIsCutOffStayApart)
{
    const std::string shared = "Lager_" + std::string(190, 'x') + "_";
    const std::string first = core::nameWithin(shared + "plWq", 200, "_");
    const std::string second = core::nameWithin(shared + "Dbaa", 200, "_");
    EXPECT_EQ(first, shared.substr(0, 183) + "_47be3d01f6267c69");
    EXPECT_EQ(second, shared.substr(0, 183) + "_5994cf70298ebb99");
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
