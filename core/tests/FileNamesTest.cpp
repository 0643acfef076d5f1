#include "core/FileNames.h"

#include <gtest/gtest.h>

namespace {

TEST(DateinameNachModusTest, MakesNamesFileSafeByMode)
{
    struct Case {
        std::string_view mode, text, expected;
    };
    const Case cases[] = {
        {"1", "Öl & Fett: Typ 2", "Oel_Fett_Typ_2"},
        {"", "Öl & Fett: Typ 2", "Oel_Fett_Typ_2"},
        {"x", "a*b", "aASTERISKb"},
        {"1", "Straße/Größe?", "Strasse_Groesse_"},
        {"1", "Œuvre æ €", "Oeuvre_ae_"},
        {"1", "  a  ", "_a_"},
        {"m", "Öl-Typ: A/B", "OelTyp_A_B"},
        {"m", "v1.2 (neu)", "v1.2_(neu)"},
        {"0", "Öl & Fett: Typ 2", "Öl & Fett_ Typ 2"},
        {"0", "a?b\\c|d<e>\"f", "a_bcde_f"},
        {"0", "x.y", "x.y"},
        {"2", "Öl & Fett: Typ 2", "Öl & Fett- Typ 2"},
        {"2", "x.y", "x-y"},
        {"3", "Öl & Fett: Typ 2", "Öl-&-Fett-Typ-2"},
        {"4", "Éclair à la crème", "Eclair a la creme"},
        {"4", "Öl Æther ß", "Öl Æther ß"},
        {"M", "Öl", "Oel"},
        {"1", "", ""},
        {"1", "中文", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + ": " + std::string(c.text));
        EXPECT_EQ(core::DateinameNachModus(c.mode, c.text), c.expected);
    }
}

TEST(DateinameBereinigenTest, CollapsesCopiedAndInsertedSeparators)
{
    core::Zeichenmenge allowed{};
    allowed['a'] = true;
    allowed['#'] = true;
    EXPECT_EQ(core::DateinameBereinigen("a##a, a", allowed, "#"), "a#a#a");
    EXPECT_EQ(core::DateinameBereinigen("a. . .a", allowed, "<>"), "a<>a");
}

TEST(EindeutigerNameTest, AppendsTheFirstFreeNumber)
{
    const core::StringArray taken = {"/out/SDB.pdf", "/out/sdb.1.PDF", "/out/Other.pdf"};
    EXPECT_EQ(core::EindeutigerName("/out/", "New", ".pdf", taken), "New");
    EXPECT_EQ(core::EindeutigerName("/out/", "SDB", ".pdf", taken), "SDB.2");
    EXPECT_EQ(core::EindeutigerName("/other/", "SDB", ".pdf", taken), "SDB");
}

} // namespace
