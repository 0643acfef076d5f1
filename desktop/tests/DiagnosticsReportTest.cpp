#include "desktop/start/DiagnosticsReport.h"

#include "DesktopFixture.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

class DiagnosticsReportTest : public testing::DesktopFixture {};

// Users e-mail the report to support: the settings files are listed in it, but the value of
// every secret setting is masked, in any settings layer and however the key is spelt, and so
// are the user name and password of every address, whatever the key.
TEST_F(DiagnosticsReportTest, TheSettingsFilesAreShownWithTheirSecretsMasked)
{
    writeProgramIni(testsupport::sourceDir().string() + "/resources/sample-data/",
                        "[Taviro Options]\n"
                        "OrdavelBaseUrl=https://erp.example/api/\n"
                        "OrdavelCredential=dXNlcjpnZWhlaW0xMjM=\n"
                        "; OrdavelCredential=kommentar-bleibt\n"
                        "; alt: OrdavelBaseUrl=http://alt:Kommentar99@erp.example/\n");
    writeUserIni("[Taviro Options]\n"
                        "  proxyPASSWORD = Sommer2024!\n"
                        "ApiToken=tok-991\n"
                        "OrdavelCredential=\n"
                        "OnlineLogin=schmidt\n"
                        "OnlinePortalUrl = portal:Pw4Portal@portal.example/\n"
                        "FallbackUrl=https://erpuser:Geheim77@erp.example/api/\n"
                        "ErpUrl=http:/erpuser:Geheim78@erp.example/\n"
                        "HttpProxy=http:///proxy:Geheim79@proxy.example:3128\n"
                        "ProxyServer=proxy:Geheim80@proxy.example:8080\n"
                        "; old: http:/alt:Geheim81@erp.example/\n");
    createServices();

    const std::string html = diagnosticsHtml("ini", {});
    for (const char* secret :
         {"dXNlcjpnZWhlaW0xMjM=", "Sommer2024", "tok-991", "Kommentar99", "Pw4Portal", "Geheim77",
          "Geheim78", "Geheim79", "Geheim80", "Geheim81"})
        EXPECT_EQ(html.find(secret), std::string::npos) << secret;
    for (const char* shown :
         {"OrdavelBaseUrl=https://erp.example/api/<br/>", "OrdavelCredential=********<br/>",
          "  proxyPASSWORD =********<br/>", "ApiToken=********<br/>", "OrdavelCredential=<br/>",
          "OnlineLogin=schmidt", "; OrdavelCredential=kommentar-bleibt",
          "; alt: OrdavelBaseUrl=http://***@erp.example/",
          "OnlinePortalUrl = ***@portal.example/<br/>", "FallbackUrl=https://***@erp.example/api/",
          "ErpUrl=http://***@erp.example/<br/>", "HttpProxy=http://***@proxy.example:3128/<br/>",
          "ProxyServer=***@proxy.example:8080/<br/>", "; old: http://***@erp.example/"})
        EXPECT_NE(html.find(shown), std::string::npos) << shown;
    EXPECT_NE(html.find("=== END ==="), std::string::npos);
}

} // namespace
} // namespace desktop
