#include "productdata/MasterQueryFilter.h"

#include <gtest/gtest.h>

namespace productdata {
namespace {

using A = TStammabfrageArt;

TEST(MasterQueryFilter, JoinsLevelLocaleReleaseAndTermConditions)
{
    struct Case {
        MasterQuerySettings settings;
        const char* filter;
    };
    const Case kCases[] = {
        {{}, "(Stufe <= '0')"},
        {{A::aaName, "", "", 9, ""}, ""},
        {{A::aaName, "Aceton", "de", 3, "FreiSDB"},
         "(Stufe <= '3') and (IsoLocale like '%de%' escape '\\') and FreiSDB = 'J' and "
         "(Upper(Name) like Upper('%Aceton%') escape '\\')"},
        {{A::aaKennung, "nc-1", "", 9, ""}, "(Upper(Kennung) like Upper('%nc-1%') escape '\\')"},
        {{A::aaCasNummer, "67-64-%", "", 9, ""}, "(CasNummer like '67-64-%')"},
        {{A::aaUnNummer, "1090", "", 9, ""}, "(UnNummer = 1090)"},
        {{A::aaUnNummer, "12a", "", 9, ""}, ""},
        {{A::aaUnNummer, "1090 or 1=1", "", 9, ""}, ""},
        {{A::aaKennungExakt, "NC-1001'A", "", 9, ""}, "(Kennung = 'NC-1001''A')"},
        {{A::aaListeKennung, "Aceton", "de", 0, "FreiSDB"}, ""},
        {{A::aaName, "", "", 9, "freisdb"}, "FreiSDB = 'J'"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.filter);
        const core::Result<std::string> filter = MasterQueryFilter(c.settings);
        ASSERT_TRUE(filter) << filter.error();
        EXPECT_EQ(*filter, c.filter);
    }
}

TEST(MasterQueryFilter, OutsideTextStaysOneLiteral)
{
    struct Case {
        MasterQuerySettings settings;
        const char* filter;
    };
    const Case kCases[] = {
        {{A::aaName, "d'hydrog", "", 9, ""}, "(Upper(Name) like Upper('%d''hydrog%') escape '\\')"},
        {{A::aaName, "96 %", "", 9, ""}, "(Upper(Name) like Upper('%96 \\%%') escape '\\')"},
        {{A::aaName, "A_1\\", "", 9, ""}, "(Upper(Name) like Upper('%A\\_1\\\\%') escape '\\')"},
        {{A::aaName, "x') or (1=1", "", 9, ""},
         "(Upper(Name) like Upper('%x'') or (1=1%') escape '\\')"},
        {{A::aaName, "", "e_", 9, ""}, "(IsoLocale like '%e\\_%' escape '\\')"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.filter);
        const core::Result<std::string> filter = MasterQueryFilter(c.settings);
        ASSERT_TRUE(filter) << filter.error();
        EXPECT_EQ(*filter, c.filter);
    }
}

TEST(MasterQueryFilter, OnlyReleaseFieldsMayBeNamed)
{
    MasterQuerySettings settings;
    settings.SuchFreigabeFeld = "1=1 or FreiSDB";
    const core::Result<std::string> filter = MasterQueryFilter(settings);
    ASSERT_FALSE(filter);
    EXPECT_EQ(filter.error(), "product search: '1=1 or FreiSDB' is not a release field");
}

} // namespace
} // namespace productdata
