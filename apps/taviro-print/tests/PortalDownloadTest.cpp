#include "apps/taviro-print/tests/RunProgram.h"
#include "platform/http/testing/LoopbackServer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace taviroprint::test {
namespace {

class PortalDownload : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto server = platform::http::testing::LoopbackServer::start(nullptr);
        ASSERT_TRUE(server) << server.error();
        m_server = std::move(*server);
        m_dir = std::filesystem::temp_directory_path() /
                ("taviro-print-portal-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir / "config/Taviro");
        std::ofstream(m_dir / "config/Taviro/Taviro.ini")
            << "[Taviro Options]\nOnlinePortalUrl=" << m_server->baseUrl()
            << "\nOnlineCompany=ACME\nOnlineLogin=mueller\n";
    }
    void TearDown() override
    {
        ::unsetenv("TAVIRO_PORTAL_PASSWORD");
        std::filesystem::remove_all(m_dir);
    }

    std::pair<int, std::string> download()
    {
        return runProgram("--config-home " + quoted(m_dir / "config") + " --portal-download");
    }

    std::unique_ptr<platform::http::testing::LoopbackServer> m_server;
    std::filesystem::path m_dir;
};

TEST_F(PortalDownload, NeedsThePasswordFromTheEnvironment)
{
    const auto [code, output] = download();
    EXPECT_EQ(code, 1);
    EXPECT_EQ(output, "taviro-print: --portal-download needs the password in TAVIRO_PORTAL_PASSWORD\n");
}

TEST_F(PortalDownload, SendsNoPasswordToAPlainHttpPortal)
{
    ::setenv("TAVIRO_PORTAL_PASSWORD", "geheim", 1);
    const auto [code, output] = download();
    EXPECT_EQ(code, 1);
    EXPECT_NE(output.find("https"), std::string::npos) << output;
    EXPECT_EQ(output.find("geheim"), std::string::npos);
    EXPECT_TRUE(m_server->requests().empty());
    EXPECT_FALSE(std::filesystem::exists(m_dir / "config/Taviro/Versand.cds"));
}

// A user name and password in the portal's address, in any spelling libcurl accepts, is never
// sent and never shown.
TEST_F(PortalDownload, APasswordInThePortalAddressIsNeitherSentNorShown)
{
    ::setenv("TAVIRO_PORTAL_PASSWORD", "geheim", 1);
    const std::string hostAndPort = "127.0.0.1:" + std::to_string(m_server->port()) + "/";
    for (const char* prefix : {"http:/portal:Pw77x@", "http:///portal:Pw77x@"}) {
        SCOPED_TRACE(prefix);
        std::ofstream(m_dir / "config/Taviro/Taviro.ini")
            << "[Taviro Options]\nOnlinePortalUrl=" << prefix << hostAndPort
            << "\nOnlineCompany=ACME\nOnlineLogin=mueller\n";
        const auto [code, output] = download();
        EXPECT_EQ(code, 1);
        EXPECT_NE(output.find("OnlinePortalUrl"), std::string::npos) << output;
        EXPECT_EQ(output.find("Pw77x"), std::string::npos) << output;
        EXPECT_TRUE(m_server->requests().empty());
    }
}

} // namespace
} // namespace taviroprint::test
