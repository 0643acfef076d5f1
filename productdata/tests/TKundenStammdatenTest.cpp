/*
 * Exercises the helpers of TKundenStammdaten in turn: the alignment of master fields to columns,
 * splitting country text into all and leading lists, building the version text, the locale line,
 * the GHS print decision, document placeholders, clearing and marking order.
 */
#include "productdata/TKundenStammdaten.h"

#include "core/Logging.h"
#include "core/StreamLogging.h"

#include "productdata/MasterColumns.h"
#include "productdata/MasterFields.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace productdata {
namespace {

using Strings = std::vector<std::string>;

// Builds a DateTime for local midnight of the given calendar day.
core::DateTime at(int year, unsigned month, unsigned day)
{
    return core::DateTime(std::chrono::local_days{std::chrono::year{year} / month / day});
}

TEST(MasterFields, NameTheRecordFieldOfEachMasterColumnWithItsKind)
{
    // The key columns are skipped, so field i lines up with the i-th non-key column.
    const auto columns = masterColumns().subspan(kMasterKeyCount);
    const auto fields = masterFields();
    ASSERT_EQ(fields.size(), columns.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        SCOPED_TRACE(columns[i].name);
        EXPECT_EQ(fields[i].member, columns[i].recordField);
        EXPECT_EQ(fields[i].kind, columns[i].kind);
    }
}

TEST(IsoShortForIsoCountry, SplitsLeadingAndAllCountries)
{
    struct Case {
        const char* text;
        bool euKuerzen;
        Strings all, leading;
    };
    // Entries before ';' are leading, and every entry goes to all. Commas and spaces both separate
    // entries, while quotes keep a space inside one. With euKuerzen, "EU,DE;CH" drops EU from
    // leading and leaves {DE}, but a lone leading EU stays.
    const Case kCases[] = {
        {"DE,AT;CH,FR", false, {"DE", "AT", "CH", "FR"}, {"DE", "AT"}},
        {"DE,AT", false, {"DE", "AT"}, {"DE"}},
        {"EU,DE;CH", true, {"EU", "DE", "CH"}, {"DE"}},
        {"EU,DE;CH", false, {"EU", "DE", "CH"}, {"EU", "DE"}},
        {"EU;CH", true, {"EU", "CH"}, {"EU"}}, // a single leading entry stays
        {"CN;", false, {"CN"}, {"CN"}},
        {";", false, {}, {}},
        {"DE AT, \"C H\";FR", false, {"DE", "AT", "C H", "FR"}, {"DE", "AT", "C H"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        // The "old" seeds show that both lists are replaced, not appended to.
        Strings all{"old"};
        Strings leading{"old"};
        TKundenStammdaten::IsoShortForIsoCountry(c.text, all, leading, c.euKuerzen);
        EXPECT_EQ(all, c.all);
        EXPECT_EQ(leading, c.leading);
    }
}

TEST(IsoShortForIsoCountry, EmptyTextEmptiesBothListsAndLogs)
{
    std::ostringstream log;
    // Output is captured at verbose level. It is reset before log goes out of scope so no later
    // test writes into a dead stream.
    core::Logging().set(std::make_shared<core::StreamLogging>(log, core::TMeldungsart::maVerbose));
    Strings all{"DE"};
    Strings leading{"DE"};
    TKundenStammdaten::IsoShortForIsoCountry("", all, leading, true);
    core::Logging().reset();
    EXPECT_TRUE(all.empty());
    EXPECT_TRUE(leading.empty());
    EXPECT_NE(log.str().find("Keine SDB-Länder gefunden (IsoShortForIsoCountry)!"),
              std::string::npos)
        << log.str();
}

TEST(VersionErzeugen, ShowsMinorAndRevisionOnlyForTheNewFormat)
{
    struct Case {
        int major, minor, revision;
        core::DateTime edited;
        bool withRevision;
        const char* expected;
    };
    // The revision shows only when asked for and non-zero: 3.1.2 on 2021-01-05, or 3.1 without it.
    // An edit on 2020-11-12 still shows the minor, giving "3.0". A day earlier, or a null date,
    // shows only the major.
    const Case kCases[] = {
        {3, 1, 2, at(2021, 1, 5), true, "3.1.2"}, {3, 1, 2, at(2021, 1, 5), false, "3.1"},
        {3, 0, 0, at(2020, 11, 12), true, "3.0"}, {3, 1, 2, at(2020, 11, 11), true, "3"},
        {3, 1, 0, at(2026, 10, 15), true, "3.1"}, {2, 0, 0, kNullDate, true, "2"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(TKundenStammdaten::VersionErzeugen(c.major, c.minor, c.revision, c.edited,
                                                     c.withRevision),
                  c.expected);
    }
}

TEST(TKundenStammdaten, VersionComesFromTheMainName)
{
    TKundenStammdaten record;
    // With no names the version is empty.
    EXPECT_EQ(record.Version(true), "");
    TKundenName main;
    main.Versionsnr = 4;
    main.VersionsnrMinor = 2;
    main.VersionsnrRevision = 1;
    main.Bearbeitet = at(2024, 3, 1);
    // The synonym's major of 9 is ignored, because the first entry in Stoffnamen supplies 4.2.1.
    TKundenName synonym = main;
    synonym.Versionsnr = 9;
    record.Stoffnamen = {main, synonym};
    EXPECT_EQ(record.Version(true), "4.2.1");
}

TEST(TKundenStammdaten, LandLangAppendsTheFurtherLeadingCountriesButEu)
{
    TKundenStammdaten record;
    record.IsoLocale = "de-DE";
    record.IsoLaenderKurz = {"DE"};
    EXPECT_EQ(record.LandLang(), "de-DE");
    // After the locale come the further leading countries, with the first and EU left out:
    // "de-DE,AT,CH".
    record.IsoLaenderKurz = {"DE", "AT", "EU", "CH"};
    EXPECT_EQ(record.LandLang(), "de-DE,AT,CH");
}

TEST(TKundenStammdaten, GhsOptKennzDrucken)
{
    struct Case {
        bool ghsPossible;
        bool setting;
        char sdbTyp;
        bool expected;
    };
    // With GHS possible, the setting decides, except that SdbTyp '2' prints anyway. Without GHS,
    // printing happens only for 'G' with the setting on.
    constexpr Case kCases[] = {
        {true, true, '0', true},  {true, false, '0', false}, {true, false, '2', true},
        {false, true, 'G', true}, {false, true, '0', false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(1, c.sdbTyp) + (c.ghsPossible ? " ghs" : "") +
                     (c.setting ? " setting" : ""));
        TKundenStammdaten record;
        record.GhsMoeglich = c.ghsPossible;
        record.SdbTyp = c.sdbTyp;
        EXPECT_EQ(record.GhsOptKennzDrucken(c.setting), c.expected);
    }
}

TEST(DokumentplatzhalterEinsetzen, ReplacesTheFirstOccurrenceOfEach)
{
    TKundenStammdaten record;
    record.DokNummer = "4711";
    record.IsoLocale = "de-DE";
    record.FremdKennung = "K-9";
    record.SdbTitel = "Titel";
    struct Case {
        const char* in;
        const char* withRecord;
        const char* withoutRecord;
    };
    // $il$ and $ic$ take the language and country halves of IsoLocale. Only the first $d$ is
    // replaced. A null record replaces each placeholder with nothing.
    const Case kCases[] = {
        {"SDB_$d$.pdf", "SDB_4711.pdf", "SDB_.pdf"},
        {"$il$_$ic$", "de_DE", "_"},
        {"$d$-$d$", "4711-$d$", "-$d$"},
        {"$sn$ $l$ $st$", "K-9 de-DE Titel", "  "},
        {"plain", "plain", "plain"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.in);
        std::string text = c.in;
        DokumentplatzhalterEinsetzen(text, &record);
        EXPECT_EQ(text, c.withRecord);
        text = c.in;
        DokumentplatzhalterEinsetzen(text, nullptr);
        EXPECT_EQ(text, c.withoutRecord);
    }
}

TEST(TKundenStammdaten, LeerenEmptiesTheListsAndKeepsSingleFields)
{
    TKundenStammdaten record;
    record.SdbTyp = '2';
    record.AlleLocales = {"de-DE"};
    record.IsoLaender = {"DE"};
    record.IsoLaenderKurz = {"DE"};
    record.Stoffnamen.resize(2);
    record.GhsSymbole.resize(1);
    record.GhsHSaetze.resize(1);
    record.GhsPSaetze.resize(1);
    record.ExpoSzenarien[1].Beitragende.resize(2);
    // Leeren clears the list and map fields but keeps SdbTyp and AlleLocales.
    record.Leeren();
    EXPECT_TRUE(record.IsoLaender.empty() && record.IsoLaenderKurz.empty());
    EXPECT_TRUE(record.Stoffnamen.empty() && record.ExpoSzenarien.empty());
    EXPECT_TRUE(record.GhsSymbole.empty() && record.GhsHSaetze.empty() &&
                record.GhsPSaetze.empty());
    EXPECT_EQ(record.SdbTyp, '2');
    EXPECT_EQ(record.AlleLocales, Strings{"de-DE"});
}

TEST(CompareMarkings, OrdersByLfdNummerWithoutOverflow)
{
    TKundenKennzeichnung low;
    // The extreme values would overflow a subtraction-based compare, so the test shows the order
    // holds without one.
    low.LfdNummer = INT32_MIN;
    TKundenKennzeichnung high;
    high.LfdNummer = INT32_MAX;
    EXPECT_LT(CompareMarkings(low, high), 0);
    EXPECT_GT(CompareMarkings(high, low), 0);
    EXPECT_EQ(CompareMarkings(high, high), 0);
}

} // namespace
} // namespace productdata
