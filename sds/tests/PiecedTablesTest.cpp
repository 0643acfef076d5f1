#include "sds/abschnitt8/tests/Abschnitt8Blatt.h"

#include "testsupport/PdfText.h"
#include "testsupport/SheetPdfText.h"
#include "testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <regex>
#include <string>
#include <vector>

namespace sds {
namespace {

using K = productdata::TKundenStammdaten;

class PiecedTables : public test::Abschnitt3 {
protected:
    // The sheet of the record in its own format written as PDF/A and read back: the text of
    // each page.
    std::vector<std::string> pdfSeiten(const layout::TOutputInstructionsBlatt::Datensatz& ADaten)
    {
        auto blatt = blattFuer(ADaten);
        blatt->SetDatenAnschrift(ADaten, nullptr);
        const auto ziel = m_ordner / "sheet.pdf";
        if (testsupport::sheetPdfText(*blatt, &u.e.settings, ziel).empty())
            return {};
        return testsupport::pdfSeitenTexte(ziel);
    }

    testsupport::TempFolder m_ordner{"taviro-pieced-tables"};
};

// The numbers n of the texts "APrefix n" (three digits) in the order a reader finds them.
std::vector<int> zeilenNummern(const std::string& AText, const std::string& APrefix)
{
    const std::regex muster(APrefix + " ([0-9]{3})");
    std::vector<int> nummern;
    for (auto it = std::sregex_iterator(AText.begin(), AText.end(), muster);
         it != std::sregex_iterator(); ++it)
        nummern.push_back(std::stoi((*it)[1].str()));
    return nummern;
}

// A plain text of AZeilen lines "APrefix 001" and so on, lines ending in CR LF.
std::string zeilenText(int AZeilen, const char* APrefix)
{
    std::string text;
    for (int i = 1; i <= AZeilen; ++i)
        text += (i > 1 ? "\r\n" : "") + test::zeilenName(APrefix, i);
    return text;
}

struct LangeTabelle {
    const char* name;
    std::string K::*feld;
    int kinds;          // the kinds the order gives the table
    bool alsText;       // the record holds plain lines that the sheet turns into a table
    const char* danach; // a text the sheet prints after the table
};

TEST_F(PiecedTables, TableLongerThanItsKindsPrintsEveryRowOnceAcrossThePages)
{
    const LangeTabelle faelle[] = {
        {"Component", &K::ZusammensetzungGhs, 7, false,
         "Full text of H- and EUH-statements: see section 16."},
        {"Limit", &K::GrenzwerteAlle, 7, false, "SECTION 9"},
        {"Biomarker", &K::GrenzwerteBiolog, 3, false, "SECTION 9"},
        {"Dnel", &K::DNELSonst, 3, false, "SECTION 9"},
        {"Dnel line", &K::DNELSonst, 3, true, "SECTION 9"},
        {"Pnec", &K::PNECSonst, 3, false, "SECTION 9"},
        {"Acute", &K::Toxtests, 1, false, "SECTION 12"},
        {"Raw material", &K::ToxizitaetSonstRohstoffe, 3, false, "SECTION 12"},
        {"EC50", &K::AquatischeToxizitaet, 3, false, "SECTION 13"},
        {"EC50 line", &K::AquatischeToxizitaet, 3, true, "SECTION 13"},
    };
    for (const LangeTabelle& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Rows for three pages more than the table has kinds (fewer than 60 fit a page).
        const int zeilen = 60 * (fall.kinds + 3);
        const auto daten = datensatz("NC-1001", "en-GB", [&](K& d) {
            d.SdbTyp = '2';
            d.*fall.feld =
                fall.alsText ? zeilenText(zeilen, fall.name) : test::tabelle(zeilen, 2, [&](int i) {
                    return test::zeilenName(fall.name, i);
                });
        });
        const std::size_t logVorher = log().size();
        const std::vector<std::string> seiten = pdfSeiten(daten);
        std::string text;
        int tabellenSeiten = 0;
        for (const std::string& seite : seiten) {
            text += seite + '\n';
            tabellenSeiten += zeilenNummern(seite, fall.name).empty() ? 0 : 1;
        }
        EXPECT_GT(tabellenSeiten, fall.kinds);

        // Row by row, each exactly once and in order: a piece that broke elsewhere in the
        // print pass than in the layout pass would leave rows out or print them twice.
        const std::vector<int> nummern = zeilenNummern(text, fall.name);
        std::vector<int> erwartet(static_cast<std::size_t>(zeilen));
        for (int i = 0; i < zeilen; ++i)
            erwartet[static_cast<std::size_t>(i)] = i + 1;
        const auto bis =
            std::mismatch(nummern.begin(), nummern.end(), erwartet.begin(), erwartet.end());
        EXPECT_TRUE(bis.first == nummern.end() && bis.second == erwartet.end())
            << nummern.size() << " rows read, in order up to row "
            << (bis.second - erwartet.begin());

        // What follows the table follows its last row.
        const std::size_t letzte = text.rfind(test::zeilenName(fall.name, zeilen));
        ASSERT_NE(letzte, std::string::npos);
        EXPECT_NE(text.find(fall.danach, letzte), std::string::npos) << fall.danach;
        EXPECT_EQ(log().find("Layoutfehler", logVorher), std::string::npos);
    }
}

} // namespace
} // namespace sds
