#include "apps/taviro-print/tests/RunProgram.h"
#include "online/tests/FakeErp.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace taviroprint::test {
namespace {

class ErpOrder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_erp.error().empty()) << m_erp.error();
        m_dir = std::filesystem::temp_directory_path() /
                ("taviro-print-erp-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir / "config/Taviro");
        std::ofstream(m_dir / "config/Taviro/Taviro.ini")
            << "[Taviro Options]\nOrdavelBaseUrl=" << m_erp.server().baseUrl()
            << "\nOrdavelCredential=dGVzdDpzZWNyZXQ=\nOrdavelCaFile=" << m_erp.caFile().string()
            << "\n";
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::pair<int, std::string> order(const std::string& number)
    {
        return runProgram("--config-home " + quoted(m_dir / "config") + " --erp-order " + number);
    }

    online::testing::FakeErpServer m_erp{testsupport::onlineFixturesDir()};
    std::filesystem::path m_dir;
};

TEST_F(ErpOrder, PrintsTheOrderLinesAsTabSeparatedText)
{
    const auto [code, output] = order("4711");
    EXPECT_EQ(code, 0) << output;
    EXPECT_EQ(output,
              "Auftragsnr\tKunde\tKundenreferenz\tProduktMaterialnr\tProduktBeschr\tAnzahl\t"
              "Chargennr\tProduktOhneUN\tGebindegroesse\tMindesthaltbarkeit\tAuftragstext\tLocales\n"
              "4711\tKessler Farben GmbH\tPO-2025-118\tA-1\tAceton technisch 99,5 %\t2\tB1\t1\t10 l\t"
              "01.03.2025\tAceton rein\\r\\nKA-77\tfr-FR,de-DE\n"
              "4711\tKessler Farben GmbH\tPO-2025-118\tA-1\tAceton technisch 99,5 %\t3\tB2\t1\t10 l\t"
              "\tAceton rein\\r\\nKA-77\tfr-FR,de-DE\n"
              "4711\tKessler Farben GmbH\tPO-2025-118\tA-1\tAceton technisch 99,5 %\t0\tB3\t1\t10 l\t"
              "31.12.2026\tAceton rein\\r\\nKA-77\tfr-FR,de-DE\n"
              "4711\tKessler Farben GmbH\tPO-2025-118\tA-2\tNatriumchlorid\t0\t\t0\t25\t\t\tfr-FR,de-DE\n");
    // The credential never reaches the output or the log.
    EXPECT_EQ(output.find("dGVzdDpzZWNyZXQ="), std::string::npos);
}

TEST_F(ErpOrder, AnOrderThatCannotBeReadFailsWithTheReason)
{
    const auto [code, output] = order("4700");
    EXPECT_EQ(code, 1);
    EXPECT_EQ(output, "taviro-print: Order 4700 was not found in Ordavel.\n");
}

// Without the service's address the message names the setting and its section.
TEST_F(ErpOrder, WithoutTheServiceAddressTheSettingIsNamed)
{
    std::ofstream(m_dir / "config/Taviro/Taviro.ini") << "[Taviro Options]\nLocalesLabel=de-DE\n";
    const auto [code, output] = order("4711");
    EXPECT_EQ(code, 1);
    EXPECT_EQ(output, "taviro-print: Ordavel is not set up: the setting [Taviro Options] "
                      "OrdavelBaseUrl is missing.\n");
}

// One failure is one line: the order's message, not a second line of the failed read.
TEST_F(ErpOrder, AFailedReadIsReportedOnce)
{
    m_erp.server().answer("/salesOrders?orderNo=4713", {500, {}, "database down"});
    const auto [code, output] = order("4713");
    EXPECT_EQ(code, 1);
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
    EXPECT_EQ(output.rfind("taviro-print: Ordavel communication error while reading order 4713: "
                           "salesOrders 4713: ",
                           0),
              0u)
        << output;
}

// What the service answers is data: its control characters are written escaped, so that it
// can neither change the terminal nor put a NUL into the tab-separated lines.
TEST_F(ErpOrder, ControlCharactersOfTheAnswerAreWrittenEscaped)
{
    m_erp.server().answer("/salesOrders?orderNo=4714",
                          {200, {}, R"({"data":[{"customerName":"K\u001b]0;owned\u0007",)"
                                    R"("items":[{"articleNo":"A-2","description":"Salz\u0000\u009b2J"}]}]})"});
    const auto [code, output] = order("4714");
    EXPECT_EQ(code, 0) << output;
    EXPECT_NE(output.find("\tK\\x1B]0;owned\\x07\t"), std::string::npos) << output;
    EXPECT_NE(output.find("\tSalz\\x00\\u009B2J\t"), std::string::npos) << output;
    EXPECT_EQ(output.find('\x1B'), std::string::npos);
    EXPECT_EQ(output.find('\0'), std::string::npos);
}

// An answer nested 70,000 levels deep (140 KB) ended the run with a stack overflow while its
// message was written: now it is refused, with exit code 1 and one line saying why.
TEST_F(ErpOrder, AnAnswerNestedTooDeepFailsWithAMessage)
{
    m_erp.server().answer("/salesOrders?orderNo=4715",
                          {200, {}, R"({"data":[{"items":[{"articleNo":"A-1","batchSplit":[)"
                                    R"({"batchNo":"B1","quantity":)" + std::string(70000, '[') +
                                        std::string(70000, ']') + "}]}]}]}"});
    const auto [code, output] = order("4715");
    EXPECT_EQ(code, 1) << output;
    EXPECT_EQ(output, "taviro-print: Ordavel communication error while reading order 4715: "
                      "salesOrders 4715: the answer exceeds the limits of an Ordavel answer (at "
                      "most 200000 values, nested at most 64 levels deep)\n");
}

// A user name and password in the address would go out as Basic authorization over plain
// http, in any spelling libcurl accepts: the run asks the service for nothing, with or without a
// credential of its own, and no message shows the password.
TEST_F(ErpOrder, AnAddressWithAPasswordSendsNothingOverHttpAndShowsNoPassword)
{
    auto plain = platform::http::testing::LoopbackServer::start(nullptr);
    ASSERT_TRUE(plain);
    ASSERT_TRUE(online::testing::serveFakeErp(**plain, testsupport::onlineFixturesDir()));
    const std::string hostAndPort = "127.0.0.1:" + std::to_string((*plain)->port()) + "/";
    for (const char* prefix : {"http://erpuser:Pw4711x@", "http:/erpuser:Pw4711x@",
                               "http:///erpuser:Pw4711x@", "HTTP://:Pw4711x@"}) {
        for (const char* credential : {"", "\nOrdavelCredential=dGVzdDpzZWNyZXQ="}) {
            SCOPED_TRACE(prefix + std::string(credential));
            std::ofstream(m_dir / "config/Taviro/Taviro.ini")
                << "[Taviro Options]\nOrdavelBaseUrl=" << prefix << hostAndPort << credential
                << "\n";
            const auto [code, output] = order("4711");
            EXPECT_EQ(code, 1) << output;
            EXPECT_EQ(output.find("Pw4711x"), std::string::npos) << output;
            EXPECT_NE(output.find("OrdavelBaseUrl"), std::string::npos) << output;
            EXPECT_TRUE((*plain)->requests().empty());
        }
    }
}

// The service's answers are believed from its own origin only: a redirect there is followed; one
// to another server ends the run with exit code 1 and one line naming that server, the order is
// asked for once and the other server gets no connection.
TEST_F(ErpOrder, ARedirectIsFollowedOnlyOnTheServiceOrigin)
{
    auto service = platform::http::testing::LoopbackServer::start(nullptr);
    auto internal = platform::http::testing::LoopbackServer::start(nullptr);
    ASSERT_TRUE(service);
    ASSERT_TRUE(internal);
    const std::filesystem::path fixtures = testsupport::onlineFixturesDir();
    for (platform::http::testing::LoopbackServer* server : {service->get(), internal->get()}) {
        ASSERT_TRUE(online::testing::serveFakeErp(*server, fixtures));
        ASSERT_TRUE(server->answerFromFile("/internal/orders/4711", fixtures / "order-4711.json"));
    }
    const std::string internalOrigin = "http://127.0.0.1:" + std::to_string((*internal)->port());
    (*service)->answer("/salesOrders?orderNo=4716",
                       {302, {{"Location", "/internal/orders/4711"}}, {}});
    (*service)->answer("/salesOrders?orderNo=4717",
                       {302, {{"Location", internalOrigin + "/internal/orders/4711"}}, {}});
    std::ofstream(m_dir / "config/Taviro/Taviro.ini")
        << "[Taviro Options]\nOrdavelBaseUrl=" << (*service)->baseUrl() << "\n";

    const auto [followed, lines] = order("4716");
    EXPECT_EQ(followed, 0) << lines;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 5) << lines;
    EXPECT_NE(lines.find("\tKessler Farben GmbH\t"), std::string::npos) << lines;

    const auto [code, output] = order("4717");
    EXPECT_EQ(code, 1) << output;
    EXPECT_EQ(output, "taviro-print: Ordavel communication error while reading order 4717: "
                      "salesOrders 4717: redirect to another server refused: " +
                          internalOrigin + "\n");
    const auto requests = (*service)->requests();
    EXPECT_EQ(std::ranges::count_if(
                  requests, [](const auto& r) { return r.target == "/salesOrders?orderNo=4717"; }),
              1);
    EXPECT_EQ((*internal)->connections(), 0u);
}

} // namespace
} // namespace taviroprint::test
