#include "desktop/start/StartPageHtml.h"

#include "core/TLocaleRes.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace desktop {
namespace {

std::unique_ptr<core::TLocaleRes> phrasen(const char* locale)
{
    auto res = std::make_unique<core::TLocaleRes>();
    res->SetLocale(locale);
    return res;
}

// The lines of the page from the first one that starts with `von` to the first after it that
// starts with `bis`, both included.
std::string rows(const std::string& html, std::string_view von, std::string_view bis)
{
    std::istringstream in(html);
    std::string result;
    bool drin = false;
    for (std::string zeile; std::getline(in, zeile);) {
        if (!drin && zeile.starts_with(von))
            drin = true;
        if (drin)
            result += zeile + "\n";
        if (drin && zeile.starts_with(bis) && result != zeile + "\n")
            break;
    }
    return result;
}

StartPageData nordhalde()
{
    StartPageData d;
    d.name1 = "Nordhalde Chemie GmbH";
    d.displayName = "Nordhalde";
    d.email = "sds@nordhalde.example";
    d.url = "www.nordhalde.example";
    d.isoLand = "DE";
    d.customers = {"Nordhalde"};
    d.lieferungen = {{"Nordhalde 2026-05", "Nordhalde"}, {"Nordhalde 2026-11", "Nordhalde"}};
    d.currentCustomer = "Nordhalde";
    d.currentDelivery = "Nordhalde 2026-11";
    d.dataCount = 2;
    d.versionMinor = 3;
    d.versionRelease = 7;
    d.versionBuild = 42;
    return d;
}

TEST(StartPageHtml, OneCustomerListsItsDeliveriesWithTheCurrentOneInBold)
{
    auto de = phrasen("de-DE");
    const std::string html = startPageHtml(nordhalde(), *de);
    EXPECT_EQ(rows(html, "<p><b>Verfügbare Daten", "</table></p>"),
              "<p><b>Verfügbare Daten</b></p><p><table>\n"
              "<tr><td><a href=\"kscript:set:Prod§Nordhalde 2026-05\">Nordhalde 2026-05</a></td>"
              "<td></td></tr>\n"
              "<tr><td><b>Nordhalde 2026-11</b></td><td><b></b></td></tr>\n"
              "</table></p>\n");
    EXPECT_NE(html.find("<br><font size=\"+2\"><b>Nordhalde Chemie GmbH</b></font>\n"),
              std::string::npos);
    EXPECT_NE(html.find("also works in <a href=\"kscript:set:Lang§en-GB\">Englisch</a>"),
              std::string::npos);
    // Two deliveries: the numbered hints, and help behind a script link.
    EXPECT_NE(html.find("<ol><li>Wählen Sie auf dieser Seite den gewünschten Datenbestand."
                        "</li><li>Wählen Sie dann"),
              std::string::npos);
    EXPECT_NE(html.find("Für die <a href=\"kscript:help:\">Hilfe</a> drücken"), std::string::npos);
    EXPECT_NE(html.find("Sie verwenden Taviro Desktop (Build 42), Version 7.3."),
              std::string::npos);
    EXPECT_NE(html.find("Email <a href=\"mailto:sds@nordhalde.example\">"), std::string::npos);
    EXPECT_NE(html.find("Web <a href=\"http://www.nordhalde.example\">"), std::string::npos);
    EXPECT_NE(html.find("Telefon: 040 4711-0"), std::string::npos);
    EXPECT_NE(html.find("<td></td>\n</tr></table>"), std::string::npos) << "no logo: empty cell";
}

TEST(StartPageHtml, TwoCustomersShowTheOtherAsALinkAndNameTheCustomerInEachRow)
{
    StartPageData d = nordhalde();
    d.customers = {"Alpha & Söhne", "Nordhalde"};
    d.lieferungen = {{"<script>alert(1)</script>", "Nordhalde"},
                     {"Nordhalde 2026-11", "Nordhalde"}};
    d.name2 = "Werk \"Süd\"";
    d.url = "https://x.example/?a=1&b=<2>";
    d.isoLand = "AT";
    d.dataCount = 3;
    auto en = phrasen("en-GB");
    const std::string html = startPageHtml(d, *en);
    EXPECT_EQ(rows(html, "<p><b>Available data", "</table></p>"),
              "<p><b>Available data</b></p><p><table>\n"
              "<tr><td colspan=\"3\"><a href=\"kscript:set:Cust§Alpha &amp; Söhne\">Alpha &amp; "
              "Söhne</a></td></tr>\n"
              "<tr><td>Nordhalde:&nbsp;</td><td><a href=\"kscript:set:Prod§&lt;script&gt;alert(1)"
              "&lt;/script&gt;\">&lt;script&gt;alert(1)&lt;/script&gt;</a></td><td></td></tr>\n"
              "<tr><td>Nordhalde:&nbsp;</td><td><b>Nordhalde 2026-11</b></td><td><b></b></td>"
              "</tr>\n"
              "</table></p>\n");
    EXPECT_EQ(html.find("<script>"), std::string::npos);
    EXPECT_NE(html.find("<br>Werk &quot;Süd&quot;</b></font>"), std::string::npos);
    EXPECT_NE(html.find("läuft auch auf <a href=\"kscript:set:Lang§de-DE\">deutsch</a>"),
              std::string::npos);
    EXPECT_NE(html.find("Web <a href=\"https://x.example/?a=1&amp;b=&lt;2&gt;\">"),
              std::string::npos);
    EXPECT_NE(html.find("Phone #: +49 40 4711-0"), std::string::npos);
}

TEST(StartPageHtml, FewDeliveriesGiveTheShortHintAndTheDiagnosticsViewNoDataAreas)
{
    StartPageData d = nordhalde();
    d.dataCount = 1;
    d.email.clear();
    d.url.clear();
    d.logo = "/daten/Nordhalde/Lieferung-2026-11/logoc.bmp";
    d.windowWidth = 801;
    auto de = phrasen("de-DE");
    const std::string html = startPageHtml(d, *de);
    EXPECT_NE(html.find("</b></p>\nWählen Sie einfach die gewünschte Ausgabe"), std::string::npos);
    EXPECT_EQ(html.find("<ol>"), std::string::npos);
    EXPECT_EQ(html.find("Informationen zu Produkten von"), std::string::npos);
    EXPECT_NE(html.find("<td align=\"right\"><img src=\"/daten/Nordhalde/Lieferung-2026-11/"
                        "logoc.bmp\" width=\"200\"></td>"),
              std::string::npos);

    d.startseite = false;
    d.diagnoseHtml = "<h2>Taviro Debug Output</h2>";
    const std::string diagnose = startPageHtml(d, *de);
    EXPECT_NE(diagnose.find("<h2>Taviro Debug Output</h2>"), std::string::npos);
    for (const char* fehlt : {"Verfügbare Daten", "Kontakt", "also works in"})
        EXPECT_EQ(diagnose.find(fehlt), std::string::npos) << fehlt;
}

TEST(PlatzhalterFuellen, FillsInOrderAndLeavesTheRest)
{
    EXPECT_EQ(fillPlaceholders("a %s b %d c %d", {"1", "2"}), "a 1 b 2 c %d");
    EXPECT_EQ(fillPlaceholders("100%", {"x"}), "100%");
    EXPECT_EQ(fillPlaceholders("%%s", {"x"}), "%x");
}

} // namespace
} // namespace desktop
