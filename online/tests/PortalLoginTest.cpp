#include "online/PortalLogin.h"

#include "online/TVersandModule.h"
#include "platform/dataset/TableFile.h"
#include "platform/http/testing/LoopbackServer.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace online {
namespace {

using platform::http::testing::LoopbackServer;
using platform::http::testing::TestCertificates;

class PortalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() /
                ("taviro-portal-" + std::to_string(::getpid()));
        auto certificates = TestCertificates::create(m_dir / "ca");
        ASSERT_TRUE(certificates) << certificates.error();
        m_certificates = *certificates;
        auto server = LoopbackServer::start(&m_certificates);
        ASSERT_TRUE(server) << server.error();
        m_server = std::move(*server);
        m_server->answer("/data/login.php?company=ACME%20%26%20Co&loginname=m%C3%BCller&loginpass=p%26ss%3Dw%20rd",
                         {302, {{"Location", "index.php?sid=s3ss10n"}, {"Set-Cookie", "portal=c1; Path=/"}}, {}});
        m_server->answer("/data/login.php?company=ACME&loginname=x&loginpass=falsch",
                         {200, {}, "<html>Login fehlgeschlagen</html>"});
        ASSERT_TRUE(m_server->answerFromFile("/data/downloads.php?sid=s3ss10n&format=csv",
                                             testsupport::onlineFixturesDir() / "downloads.csv",
                                             "text/csv"));
        m_server->answer("/data/index.php?sid=s3ss10n&magic=lo", {200, {}, "bye"});
    }
    void TearDown() override
    {
        m_server.reset();
        std::filesystem::remove_all(m_dir);
    }

    PortalLogin portal()
    {
        platform::http::ClientOptions options;
        options.extraCaFile = m_certificates.caFile;
        return PortalLogin(m_server->baseUrl(), options);
    }

    std::filesystem::path m_dir;
    TestCertificates m_certificates;
    std::unique_ptr<LoopbackServer> m_server;
};

TEST_F(PortalTest, LogsInReadsTheListClosesAndImports)
{
    PortalLogin login = portal();
    auto target = login.Direktlogin("ACME & Co", "müller", "p&ss=w rd");
    ASSERT_TRUE(target) << target.error();
    EXPECT_EQ(*target, "index.php?sid=s3ss10n");
    EXPECT_EQ(login.SessionId(), "s3ss10n");

    TVersandModule versand;
    versand.TabellenSetzen(m_dir / "data");
    const auto added = DownloadsLaden(login, versand);
    ASSERT_TRUE(added) << added.error();
    EXPECT_EQ(*added, 3u);
    auto table = platform::dataset::readTable(versand.Datei());
    ASSERT_TRUE(table) << table.error();
    EXPECT_EQ(table->rows().size(), 3u);

    const auto requests = m_server->requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].target.rfind("/data/login.php?", 0), 0u);
    EXPECT_EQ(requests[1].target, "/data/downloads.php?sid=s3ss10n&format=csv");
    EXPECT_EQ(requests[2].target, "/data/index.php?sid=s3ss10n&magic=lo");
    for (const auto& request : requests) {
        EXPECT_EQ(request.header("Referer"), "TaviroDesktop.html");
        EXPECT_EQ(request.header("Accept"), "text/html, */*");
    }
    EXPECT_EQ(requests[2].header("Cookie"), "portal=c1");
}

TEST_F(PortalTest, AnAnswerThatIsNoRedirectIsAFailedLogin)
{
    PortalLogin login = portal();
    const auto target = login.Direktlogin("ACME", "x", "falsch");
    ASSERT_FALSE(target);
    EXPECT_NE(target.error().find("Anmeldung am Portal ist fehlgeschlagen"), std::string::npos);
    EXPECT_EQ(login.SessionId(), "");
}

TEST_F(PortalTest, ThePasswordGoesOnlyToAnHttpsPortal)
{
    PortalLogin plain("http://127.0.0.1:" + std::to_string(m_server->port()));
    EXPECT_FALSE(plain.DirektloginErlaubt());
    const auto target = plain.Direktlogin("ACME", "x", "geheim");
    ASSERT_FALSE(target);
    EXPECT_EQ(target.error().find("geheim"), std::string::npos);
    EXPECT_TRUE(m_server->requests().empty());

    // A user and password in the portal's address is neither sent nor shown.
    const std::string port = std::to_string(m_server->port());
    for (const char* prefix : {"http://", "https://", "http:/", "https:///"}) {
        const std::string address = prefix + ("portal:Pw4Portal@127.0.0.1:" + port);
        platform::http::ClientOptions options;
        options.extraCaFile = m_certificates.caFile;
        PortalLogin withUser(address, options);
        const auto refused = withUser.Direktlogin("ACME", "x", "geheim");
        ASSERT_FALSE(refused) << address;
        EXPECT_EQ(refused.error().find("Pw4Portal"), std::string::npos) << refused.error();
        EXPECT_NE(refused.error().find("***@127.0.0.1"), std::string::npos) << refused.error();
    }
    EXPECT_TRUE(m_server->requests().empty());
}

// A download list is bounded in lines as in bytes: 64 MB of line ends took gigabytes as lines.
// The session is closed all the same, and nothing is imported.
TEST_F(PortalTest, ADownloadListIsBoundedInLines)
{
    m_server->answer("/data/downloads.php?sid=s3ss10n&format=csv",
                     {200, {}, std::string(PortalLogin::kMaxDownloadListRows + 1, '\n')});
    PortalLogin login = portal();
    ASSERT_TRUE(login.Direktlogin("ACME & Co", "müller", "p&ss=w rd"));
    TVersandModule versand;
    versand.TabellenSetzen(m_dir / "data");
    const auto added = DownloadsLaden(login, versand);
    ASSERT_FALSE(added);
    EXPECT_EQ(added.error(), "the download list of the portal " + login.PortalUrl() +
                                 " has 200001 lines, more than the 200000 a list may have");
    EXPECT_EQ(m_server->requests().back().target, "/data/index.php?sid=s3ss10n&magic=lo");
}

// The download list is taken from the portal's origin only: a redirect there is followed; one to
// another server is refused naming it, nothing is imported and that server gets no connection.
TEST_F(PortalTest, TheDownloadListIsTakenFromThePortalOriginOnly)
{
    auto other = LoopbackServer::start(&m_certificates);
    ASSERT_TRUE(other) << other.error();
    const std::filesystem::path list = testsupport::onlineFixturesDir() / "downloads.csv";
    ASSERT_TRUE(m_server->answerFromFile("/data/list.csv", list, "text/csv"));
    ASSERT_TRUE((*other)->answerFromFile("/data/list.csv", list, "text/csv"));
    struct Case {
        std::string location;
        std::string refusedOrigin; // empty: followed
    };
    const Case cases[] = {
        {"list.csv", ""},
        {(*other)->baseUrl() + "data/list.csv",
         "https://127.0.0.1:" + std::to_string((*other)->port())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        m_server->answer("/data/downloads.php?sid=s3ss10n&format=csv",
                         {302, {{"Location", c.location}}, {}});
        PortalLogin login = portal();
        ASSERT_TRUE(login.Direktlogin("ACME & Co", "müller", "p&ss=w rd"));
        TVersandModule versand;
        versand.TabellenSetzen(m_dir / ("data" + std::to_string(&c - cases)));
        const auto added = DownloadsLaden(login, versand);
        if (c.refusedOrigin.empty()) {
            ASSERT_TRUE(added) << added.error();
            EXPECT_EQ(*added, 3u);
            continue;
        }
        ASSERT_FALSE(added);
        EXPECT_EQ(added.error(), "the portal " + login.PortalUrl() +
                                     ": redirect to another server refused: " + c.refusedOrigin);
        EXPECT_FALSE(std::filesystem::exists(versand.Datei()));
    }
    EXPECT_EQ((*other)->connections(), 0u);
}

TEST(PortalAddressTest, PagesAfterLoginStayOnThePortalHost)
{
    PortalLogin login("https://portal.example/");
    EXPECT_EQ(login.Anmeldeseite(""), "https://portal.example/data/?company=");
    EXPECT_EQ(login.PageAfterLogin("index.php?sid=a b"),
              "https://portal.example/data/index.php?sid=a%20b");
    // A target cannot move the page off the portal: it only ever extends the path.
    EXPECT_EQ(login.PageAfterLogin("@evil.example/x"), "https://portal.example/data/@evil.example/x");
    EXPECT_FALSE(PortalLogin("file:///etc").PageAfterLogin("x"));
}

} // namespace
} // namespace online
