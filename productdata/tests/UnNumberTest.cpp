#include "productdata/UnNumber.h"

#include "productdata/TKundenStammdaten.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace productdata {
namespace {

using ::testing::HasSubstr;

TEST(UnNumber, TheFourDigitsAsTheTablesWriteThem)
{
    struct Case {
        const char* text;
        const char* digits;
    };
    const Case kCases[] = {
        {"UN 1090", "1090"}, {"UN1090", "1090"},  {"1090", "1090"},
        {" 1090 ", "1090"},  {"ID 8000", "8000"}, {"UN 1090 (ADR)", "1090"},
        {"0000", ""},        {"UN 0000", ""},     {"", ""},
        {"UN 109", ""},      {"10901", ""},       {"n.a.", ""},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(unNumberDigits(c.text), c.digits) << c.text;
}

// The master row's number of road and rail holds; the names table's differing number is named
// beside it, with the product and its locale.
TEST(UnNumber, TheMasterRowHoldsAndADisagreementNamesBothNumbers)
{
    TKundenStammdaten data;
    data.Kennung = "NC-1001";
    data.IsoLocale = "de-DE";
    data.UnNummer = "1090";
    data.LandUnNummer = "UN 1090";
    EXPECT_EQ(roadUnNumber(data), "1090");
    EXPECT_EQ(unNumberDisagreement(data), "");

    data.UnNummer = "1203";
    data.LandUnNummer = "UN 1230";
    EXPECT_EQ(roadUnNumber(data), "1230");
    EXPECT_EQ(unNumberDisagreement(data),
              "product NC-1001 (de-DE): the names table gives UN 1203, the master row UN 1230 for "
              "road and rail (LandUnNummer); every document prints UN 1230 of the master row");

    data.LandUnNummer.clear();
    EXPECT_EQ(roadUnNumber(data), "");
    EXPECT_THAT(unNumberDisagreement(data), HasSubstr("the master row none for road and rail"));
    EXPECT_THAT(unNumberDisagreement(data), HasSubstr("every document prints no UN number"));

    data.UnNummer = "0000";
    EXPECT_EQ(unNumberDisagreement(data), "") << "0000 stands for none";
}

} // namespace
} // namespace productdata
