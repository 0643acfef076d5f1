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
        {"1", "Œuvre æ €", "Oeuvre_ae"},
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
        // Titles of sheets in other scripts: letters lose their diacritics, Cyrillic and Greek
        // are romanised, and a word that has no Latin reading leaves no separator behind.
        {"1", "Phiếu an toàn hóa chất NC-5203 (vi-VN)", "Phieu_an_toan_hoa_chat_NC-5203_(vi-VN)"},
        {"1", "Fișă cu date de securitate", "Fisa_cu_date_de_securitate"},
        {"1", "Bezpečnostní list, Drošības datu lapa", "Bezpecnostni_list_Drosibas_datu_lapa"},
        {"1", "Паспорт безопасности NC-5301 (ru-RU)", "Pasport_bezopasnosti_NC-5301_(ru-RU)"},
        {"1", "Δελτίο Δεδομένων Ασφαλείας", "Deltio_Dedomenon_Asphaleias"},
        {"1", "安全技术说明书 NC-1001 (zh-CN)", "NC-1001_(zh-CN)"},
        {"1", "NC-1001 安全データシート", "NC-1001"},
        {"4", "Phiếu an toàn Ø", "Phieu an toan Ø"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + ": " + std::string(c.text));
        EXPECT_EQ(core::DateinameNachModus(c.mode, c.text), c.expected);
    }
}

TEST(DateinameBereinigenTest, CollapsesCopiedAndInsertedSeparators)
{
    core::CharacterSet allowed{};
    allowed['a'] = true;
    allowed['#'] = true;
    EXPECT_EQ(core::DateinameBereinigen("a##a, a", allowed, "#"), "a#a#a");
    EXPECT_EQ(core::DateinameBereinigen("a. . .a", allowed, "<>"), "a<>a");
}

TEST(EindeutigerNameTest, AppendsTheFirstFreeNumber)
{
    const core::StringArray taken = {"/out/SDB.pdf", "/out/sdb.1.PDF", "/out/Other.pdf",
                                     "/out/Lager_Süd.pdf"};
    EXPECT_EQ(core::EindeutigerName("/out/", "New", ".pdf", taken), "New");
    EXPECT_EQ(core::EindeutigerName("/out/", "LAGER_SÜD", ".pdf", taken), "LAGER_SÜD.1");
    EXPECT_EQ(core::EindeutigerName("/out/", "Lager_Süd_", ".pdf", taken), "Lager_Süd_");
    EXPECT_EQ(core::EindeutigerName("/out/", "SDB", ".pdf", taken), "SDB.2");
    EXPECT_EQ(core::EindeutigerName("/other/", "SDB", ".pdf", taken), "SDB");
}

} // namespace
