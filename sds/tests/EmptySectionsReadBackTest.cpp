// A new product's record gives nothing yet for accidental release (section 6), for stability and
// reactivity (section 10) and for the transport in bulk. One sample sheet of each format, with
// these emptied, written as PDF/A and read back: no heading stands with nothing under it,
// chapters 6 and 10 say "no data available" in the sheet's language, and the transport in bulk,
// where the format prints its heading, is followed by the catalogue's stand-in.

#include "core/TLocaleRes.h"
#include "sds/SdbKapitel.h"
#include "sds/tests/BareHeadings.h"
#include "sds/tests/SampleSheetPdf.h"

#include "layout/tests/BlattTestSupport.h"
#include "testsupport/PdfText.h"
#include "testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace sds {
namespace {

using K = productdata::TKundenStammdaten;

// What a new product's record leaves empty: every field of sections 6 and 10 and the transport
// in bulk.
constexpr std::string K::*kLeereFelder[] = {
    &K::FreisetzungPerson,
    &K::FreisetzungUmwelt,
    &K::FreisetzungReinigung,
    &K::FreisetzungVerschuetten,
    &K::FreisetzungTechnik,
    &K::FreisetzungSonst,
    &K::Verweis6,
    &K::Reaktivitaet,
    &K::Stabilitaet,
    &K::Polymerisation,
    &K::GefReaktionen,
    &K::VermeidStoffe,
    &K::GefZersetzungsprodukte,
    &K::ThermZersetzung,
    &K::TransportSeeBulk,
};

// The headings of the transport in bulk: the USA formats', Mexico's and Taiwan's, Singapore's
// and Brazil's, and the EU 2020 formats'.
constexpr int kBulkUeberschriften[] = {688, 771, 772, 926};

// The blank-free text of the sheet's chapter at `kapitel` (from 0) of its outline, up to the
// next chapter; empty when the body does not hold it.
std::string kapitelZeilen(const test::BodyLines& zeilen,
                          const std::vector<testsupport::OutlineEntry>& outline,
                          std::size_t kapitel)
{
    std::vector<std::string> titel;
    for (const testsupport::OutlineEntry& eintrag : outline) {
        if (eintrag.level == 2)
            titel.push_back(test::withoutBlanks(eintrag.title));
    }
    if (kapitel + 1 >= titel.size())
        return {};
    const std::size_t von = zeilen.find(titel[kapitel], 0);
    const std::size_t bis = zeilen.find(titel[kapitel + 1], von == std::string::npos ? 0 : von);
    if (von == std::string::npos || bis == std::string::npos)
        return {};
    return zeilen.text.substr(von, bis - von);
}

// The blank-free text of the line after the one that holds `ueberschrift`; nullopt when no
// line holds it.
std::optional<std::string> zeileDanach(const test::BodyLines& zeilen,
                                       const std::string& ueberschrift)
{
    const std::size_t at = zeilen.text.find(ueberschrift);
    if (at == std::string::npos)
        return std::nullopt;
    const auto ende = std::ranges::lower_bound(zeilen.ends, at + ueberschrift.size());
    if (ende == zeilen.ends.end() || ende + 1 == zeilen.ends.end())
        return std::string();
    return zeilen.text.substr(*ende, *(ende + 1) - *ende);
}

TEST(EmptySectionsReadBack, EveryFormatStandsInUnderTheHeadingsOfEmptySections)
{
    layout::test::BlattUmgebung u;
    testsupport::TempFolder folder("taviro-empty-sections");
    std::set<char> formate;
    std::set<char> mitBulk;
    for (const auto& datensatz : test::oneRecordPerFormat(u)) {
        K& k = datensatz->KundenDaten();
        const char sdbTyp = k.SdbTyp;
        formate.insert(sdbTyp);
        SCOPED_TRACE(k.Kennung + " " + k.IsoLocale + " format " + sdbTyp);
        for (const auto feld : kLeereFelder)
            k.*feld = {};
        double fuss = 0;
        double kopf = 0;
        const auto pdf = test::writeRecordPdf(u, datensatz, folder.path(), &fuss, &kopf);
        ASSERT_TRUE(pdf);
        const std::string body = testsupport::pdfTextBetween(*pdf, kopf, fuss);
        const std::vector<testsupport::OutlineEntry> outline = testsupport::pdfOutline(*pdf);
        for (const std::string& leer : test::headingsWithNothingUnder(body, outline))
            ADD_FAILURE() << "nothing under \"" << leer << "\"";

        core::TLocaleRes sprache;
        sprache.SetLocale(k.IsoLocale);
        const auto phrase = [&](int nummer) {
            return test::withoutBlanks(std::string(sprache.LoadString(nummer)));
        };
        const test::BodyLines zeilen(body);
        const std::string keineDaten = phrase(kPhraseKeineDatenVerfuegbar);
        for (const std::size_t kapitel : {5u, 9u}) {
            const std::string text = kapitelZeilen(zeilen, outline, kapitel);
            ASSERT_FALSE(text.empty()) << "no chapter " << kapitel + 1;
            EXPECT_NE(text.find(keineDaten), std::string::npos) << text.substr(0, 300);
        }
        const std::string nichtAnwendbar = phrase(kPhraseNichtAnwendbar);
        for (const int ueberschrift : kBulkUeberschriften) {
            const auto danach = zeileDanach(zeilen, phrase(ueberschrift));
            if (!danach)
                continue;
            mitBulk.insert(sdbTyp);
            EXPECT_TRUE(danach->starts_with(nichtAnwendbar) || danach->starts_with(keineDaten))
                << "after the transport in bulk: " << *danach;
        }
    }
    EXPECT_GT(formate.size(), 15u);
    for (const char sdbTyp : {'A', 'Z', '2'})
        EXPECT_TRUE(formate.contains(sdbTyp)) << sdbTyp;
    EXPECT_TRUE(mitBulk.contains('A'));
}

} // namespace
} // namespace sds
