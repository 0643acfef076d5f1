#include "platform/http/HttpClient.h"
#include "platform/http/UrlEncoding.h"
#include "platform/http/UrlUserInfo.h"
#include "platform/http/testing/LoopbackServer.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>

namespace platform::http {
namespace {

using testing::CannedAnswer;
using testing::LoopbackServer;
using testing::TestCertificates;

// zlib's deflate in the gzip (windowBits 31) or zlib (15) wrapping.
std::string compressed(std::string_view text, int windowBits)
{
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&stream, text.size()) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

class HttpsFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_folder = std::filesystem::temp_directory_path() /
                   ("taviro-http-test-" + std::to_string(::getpid()));
        auto certificates = TestCertificates::create(s_folder);
        ASSERT_TRUE(certificates) << certificates.error();
        s_certificates = *certificates;
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(s_folder); }

    void SetUp() override
    {
        auto server = LoopbackServer::start(&s_certificates);
        ASSERT_TRUE(server) << server.error();
        m_server = std::move(*server);
    }

    ClientOptions trusting() const
    {
        ClientOptions options;
        options.extraCaFile = s_certificates.caFile;
        return options;
    }

    static inline std::filesystem::path s_folder;
    static inline TestCertificates s_certificates;
    std::unique_ptr<LoopbackServer> m_server;
};

TEST_F(HttpsFixture, DecodesGzipAndDeflateBodies)
{
    const std::string json = R"({"data":[{"expiryDate":"2025-03-01T00:00:00+02:00"}]})";
    m_server->answer("/gzip", {200, {{"Content-Encoding", "gzip"}}, compressed(json, 31)});
    m_server->answer("/deflate", {200, {{"Content-Encoding", "deflate"}}, compressed(json, 15)});
    HttpClient client(trusting());
    for (const char* path : {"gzip", "deflate"}) {
        const Response response = client.get({m_server->baseUrl() + path, {}, true});
        ASSERT_TRUE(response.ok()) << path << ": " << response.message;
        EXPECT_EQ(response.body, json) << path;
    }
    EXPECT_EQ(m_server->requests().at(0).header("Accept-Encoding"), "gzip, deflate");
}

TEST_F(HttpsFixture, ReportsTlsStatusTextsWithoutTheRequest)
{
    m_server->answer("/status?key=secret", {200, {}, "ok"});
    std::vector<std::string> texts;
    ClientOptions options = trusting();
    options.tlsStatus = [&texts](std::string_view text) { texts.emplace_back(text); };
    HttpClient client(options);
    ASSERT_TRUE(client.get({m_server->baseUrl() + "status?key=secret", {}, true}).ok());
    ASSERT_FALSE(texts.empty());
    bool version = false;
    for (const std::string& text : texts) {
        EXPECT_EQ(text.find("secret"), std::string::npos) << text;
        version = version || text.find("TLSv1.") != std::string::npos;
    }
    EXPECT_TRUE(version);
}

TEST_F(HttpsFixture, RefusesAPeerItCannotVerify)
{
    m_server->answer("/x", {200, {}, "secret"});
    HttpClient client(ClientOptions{});
    const Response response = client.get({m_server->baseUrl() + "x", {}, true});
    EXPECT_EQ(response.failure, FailureKind::Untrusted);
    EXPECT_TRUE(response.body.empty());
    EXPECT_TRUE(m_server->requests().empty());
}

// A file of further authorities that is missing, no regular file or holds no PEM certificate is
// named with its fault before any connection is made.
TEST_F(HttpsFixture, ACaFileThatCannotServeIsNamed)
{
    const std::filesystem::path notPem = s_folder / "ca.der";
    std::ofstream(notPem, std::ios::binary) << std::string("\x30\x82\x01\x0a\x02\x82", 6);
    const std::filesystem::path missing = s_folder / "missing.pem";
    struct Case {
        std::filesystem::path file;
        std::string message;
    };
    const Case cases[] = {
        {notPem, "certificate authority file " + notPem.string() +
                     ": no certificate in PEM form could be read from it"},
        {missing, "certificate authority file not found: " + missing.string()},
        {"/dev/null", "certificate authority file /dev/null: not a regular file"},
        {s_folder, "certificate authority file " + s_folder.string() + ": not a regular file"},
    };
    for (const Case& c : cases) {
        ClientOptions options;
        options.extraCaFile = c.file;
        HttpClient client(options);
        const Response response = client.get({m_server->baseUrl() + "x", {}, true});
        EXPECT_EQ(response.failure, FailureKind::Untrusted);
        EXPECT_EQ(response.message, c.message);
    }
    EXPECT_TRUE(m_server->requests().empty());
}

// A redirect is followed only on the origin asked (scheme, host and port), with the origin's
// headers: another server's answer would pass for the service's own. A redirect elsewhere is
// refused naming the target's origin, and that server gets no connection.
TEST_F(HttpsFixture, FollowsARedirectOnlyOnItsOrigin)
{
    auto otherPort = LoopbackServer::start(&s_certificates);
    ASSERT_TRUE(otherPort);
    auto plain = LoopbackServer::start(nullptr);
    ASSERT_TRUE(plain);
    const std::string port = std::to_string(m_server->port());
    const std::string otherPortOrigin = "https://127.0.0.1:" + std::to_string((*otherPort)->port());
    m_server->answer("/relative", {302, {{"Location", "/final"}}, {}});
    m_server->answer("/absolute", {301, {{"Location", m_server->baseUrl() + "final"}}, {}});
    // "localhost" is another host name for the same server.
    m_server->answer("/other-host",
                     {302, {{"Location", "https://localhost:" + port + "/final"}}, {}});
    m_server->answer("/other-port", {307, {{"Location", otherPortOrigin + "/final"}}, {}});
    m_server->answer("/final", {200, {}, "final"});
    (*otherPort)->answer("/final", {200, {}, "other"});
    // From plain http to https on the same host, but not on the default ports.
    (*plain)->answer("/upgrade", {302, {{"Location", m_server->baseUrl() + "final"}}, {}});

    HttpClient client(trusting());
    const std::vector<Header> credential = {{"Authorization", "Basic dXNlcjpwdw=="}};
    LoopbackServer* const servers[] = {m_server.get(), otherPort->get(), plain->get()};
    struct Case {
        std::string url;
        std::string refusedOrigin; // empty: followed
    };
    const Case cases[] = {
        {m_server->baseUrl() + "relative", ""},
        {m_server->baseUrl() + "absolute", ""},
        {m_server->baseUrl() + "other-host", "https://localhost:" + port},
        {m_server->baseUrl() + "other-port", otherPortOrigin},
        {(*plain)->baseUrl() + "upgrade", "https://127.0.0.1:" + port},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        for (LoopbackServer* server : servers)
            server->clearRequests();
        const Response response = client.get({c.url, credential, true});
        std::vector<testing::RecordedRequest> requests;
        std::size_t connections = 0;
        for (LoopbackServer* server : servers) {
            for (const auto& r : server->requests())
                requests.push_back(r);
            connections += server->connections();
        }
        if (c.refusedOrigin.empty()) {
            ASSERT_TRUE(response.ok()) << response.message;
            EXPECT_EQ(response.body, "final");
            ASSERT_EQ(requests.size(), 2u);
            EXPECT_EQ(requests[1].target, "/final");
            EXPECT_EQ(requests[1].header("Authorization"), "Basic dXNlcjpwdw==");
            continue;
        }
        EXPECT_EQ(response.failure, FailureKind::Refused);
        EXPECT_EQ(response.message, "redirect to another server refused: " + c.refusedOrigin);
        EXPECT_TRUE(response.body.empty());
        EXPECT_EQ(requests.size(), 1u);
        EXPECT_EQ(connections, 1u);
    }
}

// Nothing that went encrypted (the session cookie, the query) goes on in the clear: a
// redirect from https to plain http is not followed.
TEST_F(HttpsFixture, NeverFollowsARedirectFromHttpsToPlainHttp)
{
    auto plain = LoopbackServer::start(nullptr);
    ASSERT_TRUE(plain);
    m_server->answer("/login", {200, {{"Set-Cookie", "PHPSESSID=s1; Path=/"}}, {}});
    m_server->answer("/list", {302, {{"Location", (*plain)->baseUrl() + "list"}}, {}});
    (*plain)->answer("/list", {200, {}, "entries"});
    ClientOptions options = trusting();
    options.keepCookies = true;
    HttpClient client(options);
    ASSERT_TRUE(client.get({m_server->baseUrl() + "login", {}, true}).ok());
    const Response response = client.get({m_server->baseUrl() + "list", {}, true});
    EXPECT_EQ(response.failure, FailureKind::Refused);
    EXPECT_EQ(response.message, "redirect from https to plain http refused");
    EXPECT_TRUE(response.body.empty());
    EXPECT_TRUE((*plain)->requests().empty());
}

// A user name and password in an address would go out as Basic authorization, over plain http
// too: neither the address nor a redirect target holding them is ever requested.
TEST(HttpClientTest, NeverRequestsAnAddressThatHoldsAUserOrPassword)
{
    auto plain = LoopbackServer::start(nullptr);
    ASSERT_TRUE(plain);
    const std::string port = std::to_string((*plain)->port());
    (*plain)->answer("/moved",
                     {302, {{"Location", "http://u:secret@127.0.0.1:" + port + "/x"}}, {}});
    (*plain)->answer("/moved2",
                     {302, {{"Location", "http:/u:secret@127.0.0.1:" + port + "/x"}}, {}});
    (*plain)->answer("/x", {200, {}, "data"});
    HttpClient client(ClientOptions{});
    // Every spelling libcurl accepts, "http:/" and "http:///" included.
    for (const char* prefix : {"http://user:pw@", "http://user@", "http:/user:pw@",
                               "http:///user:pw@", "HTTP://user:pw@", "http://:pw@"}) {
        const std::string url = prefix + std::string("127.0.0.1:") + port + "/x";
        const Response response = client.get({url, {}, true});
        EXPECT_EQ(response.failure, FailureKind::Refused) << url;
        EXPECT_EQ(response.message,
                  "the address holds a user name or password, which is never sent in an address");
    }
    EXPECT_TRUE((*plain)->requests().empty());

    for (const char* target : {"/moved", "/moved2"}) {
        const Response moved = client.get({(*plain)->baseUrl() + (target + 1), {}, true});
        EXPECT_EQ(moved.failure, FailureKind::Refused) << target;
        EXPECT_EQ(moved.message, "the answer redirects to an address that holds a user name or "
                                 "password, which is never sent in an address");
        EXPECT_EQ(moved.location.find("secret"), std::string::npos) << moved.location;
    }
    ASSERT_EQ((*plain)->requests().size(), 2u);
    EXPECT_EQ((*plain)->requests()[0].target, "/moved");
    EXPECT_EQ((*plain)->requests()[1].target, "/moved2");
}

// An answer is taken up to the client's limit, counted as received and as decoded: a long
// answer, a small archive that unpacks beyond the limit and an endless stream all end the
// request with the same clear failure.
TEST_F(HttpsFixture, AnswersBeyondTheLimitEndTheRequest)
{
    constexpr std::size_t kLimit = 64 * 1024;
    const std::string atLimit(kLimit, 'x');
    m_server->answer("/at-limit", {200, {}, atLimit});
    m_server->answer("/long", {200, {}, atLimit + "y"});
    m_server->answer("/bomb", {200, {{"Content-Encoding", "gzip"}},
                               compressed(std::string(100 * kLimit, '0'), 31)});
    m_server->answer("/endless", {200, {}, std::string(4096, 'z'), true});
    ClientOptions options = trusting();
    options.maxBodyBytes = kLimit;
    HttpClient client(options);

    const Response fits = client.get({m_server->baseUrl() + "at-limit", {}, true});
    ASSERT_TRUE(fits.ok()) << fits.message;
    EXPECT_EQ(fits.body.size(), kLimit);
    for (const char* path : {"long", "bomb", "endless"}) {
        SCOPED_TRACE(path);
        const Response response = client.get({m_server->baseUrl() + path, {}, true});
        EXPECT_EQ(response.failure, FailureKind::TooLarge);
        EXPECT_EQ(response.message, "the answer is larger than the limit of 64 KiB");
        EXPECT_TRUE(response.body.empty());
    }
    EXPECT_LT(compressed(std::string(100 * kLimit, '0'), 31).size(), kLimit);
}

// A server that accepts the request and then says nothing holds the request only until its
// deadline, not for the client's whole time-out.
TEST_F(HttpsFixture, ASilentServerIsLeftAtTheDeadline)
{
    m_server->answer("/silent", {200, {}, {}, false, std::chrono::seconds(20)});
    ClientOptions options = trusting();
    HttpClient client(options);
    const auto start = std::chrono::steady_clock::now();
    Request request{m_server->baseUrl() + "silent", {}, true};
    request.deadline = start + std::chrono::milliseconds(300);
    const Response response = client.get(request);
    EXPECT_EQ(response.failure, FailureKind::Connection);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));

    request.deadline = std::chrono::steady_clock::now() - std::chrono::milliseconds(1);
    EXPECT_EQ(client.get(request).message, "the time for the request has run out");
}

TEST_F(HttpsFixture, ReportsStatusAndRedirectTargetWithoutFollowing)
{
    m_server->answer("/login", {302, {{"Location", "index.php?sid=ab12"}}, {}});
    HttpClient client(trusting());
    Response response = client.get({m_server->baseUrl() + "login", {}, false});
    EXPECT_TRUE(response.ok());
    EXPECT_EQ(response.status, 302);
    EXPECT_EQ(response.location, "index.php?sid=ab12");

    response = client.get({m_server->baseUrl() + "missing", {}, true});
    EXPECT_EQ(response.failure, FailureKind::Http);
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.message, "HTTP/1.1 404 Not Found");
}

TEST_F(HttpsFixture, KeepsCookiesWhenAsked)
{
    m_server->answer("/set", {200, {{"Set-Cookie", "session=s1; Path=/"}}, {}});
    m_server->answer("/next", {200, {}, {}});
    ClientOptions options = trusting();
    options.keepCookies = true;
    HttpClient client(options);
    ASSERT_TRUE(client.get({m_server->baseUrl() + "set", {}, true}).ok());
    ASSERT_TRUE(client.get({m_server->baseUrl() + "next", {}, true}).ok());
    EXPECT_EQ(m_server->requests().at(1).header("Cookie"), "session=s1");
}

TEST(HttpClientTest, ARefusedConnectionIsAConnectionFailure)
{
    HttpClient client(ClientOptions{});
    const auto port = testing::unusedLoopbackPort();
    const Response response = client.get({"http://127.0.0.1:" + std::to_string(port) + "/", {}, true});
    EXPECT_EQ(response.failure, FailureKind::Connection);
    EXPECT_FALSE(response.message.empty());
}

TEST(UrlEncodingTest, EncodesComponentsAndWholeUrls)
{
    EXPECT_EQ(percentEncodeComponent("A&B 7=ä+/"), "A%26B%207%3D%C3%A4%2B%2F");
    EXPECT_EQ(encodeUrl("https://h/p?a=1 2&b=ä"), "https://h/p?a=1%202&b=%C3%A4");
    EXPECT_EQ(encodeUrl("https://h/p?a=%26"), "https://h/p?a=%26");
}

TEST(UrlEncodingTest, OriginsCompareSchemeHostAndPort)
{
    EXPECT_EQ(originOf("https://ERP.example/api/x?y"), (Origin{"https", "erp.example", 443}));
    EXPECT_EQ(originOf("http://h:8080/"), (Origin{"http", "h", 8080}));
    EXPECT_NE(originOf("https://h/"), originOf("http://h/"));
    EXPECT_FALSE(originOf("file:///etc/passwd"));
    EXPECT_FALSE(originOf("relative/path"));
    EXPECT_EQ(shownOrigin(*originOf("HTTPS://ERP.example:443/api")), "https://erp.example");
    EXPECT_EQ(shownOrigin(*originOf("http://[::1]:8080/")), "http://[::1]:8080");
}

// A redirect stays on its origin; the one move between origins is from plain http to https on
// the same host, each on its default port.
TEST(UrlEncodingTest, ARedirectStaysOnItsOriginOrMovesToHttps)
{
    struct Case {
        const char* from;
        const char* to;
        bool follows;
    };
    const Case cases[] = {
        {"https://erp.example/api/a", "https://ERP.example:443/b", true},
        {"http://erp.example/a", "https://erp.example/a", true},
        {"http://erp.example:80/a", "https://erp.example:443/a", true},
        {"http://erp.example:8080/a", "https://erp.example:8080/a", false},
        {"http://erp.example:8080/a", "https://erp.example/a", false},
        {"http://erp.example/a", "https://erp.example:8443/a", false},
        {"http://erp.example/a", "https://portal.example/a", false},
        {"https://erp.example/a", "http://erp.example/a", false},
        {"https://erp.example/a", "https://erp.example:8443/a", false},
        {"http://127.0.0.1:8080/a", "http://127.0.0.1:8081/a", false},
        {"http://127.0.0.1/a", "http://localhost/a", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mayRedirect(*originOf(c.from), *originOf(c.to)), c.follows)
            << c.from << " -> " << c.to;
}

// Whether an address holds a user or password is libcurl's own reading of it, with every
// spelling a request accepts; an address libcurl cannot read is masked up to its last "@".
TEST(UrlUserInfoTest, FindsRemovesAndMasksTheUserInformationOfAddresses)
{
    struct Case {
        std::string_view url;
        bool holds;
        std::string_view without, masked;
    };
    constexpr Case kCases[] = {
        {"http://user:pw@host/api/", true, "http://host/api/", "http://***@host/api/"},
        {"http:/user:pw@host/", true, "http://host/", "http://***@host/"},
        {"http:///user:pw@host/", true, "http://host/", "http://***@host/"},
        {"HTTP://user:pw@host/", true, "http://host/", "http://***@host/"},
        {"http:user:pw@host/", true, "http://host/", "http://***@host/"},
        {"http://:pw@host/", true, "http://host/", "http://***@host/"},
        {"https://user@host:8443", true, "https://host:8443/", "https://***@host:8443/"},
        {"user:pw@host/x", true, "host/x", "***@host/x"},
        // Addresses libcurl cannot read.
        {"https://a@b:p@w@host/", true, "https://host/", "https://***@host/"},
        {"http://u:pw@ho st/", true, "http://ho st/", "http://***@ho st/"},
        {"https://host/path/a@b?q=c@d#e@f", false, "https://host/path/a@b?q=c@d#e@f",
         "https://host/path/a@b?q=c@d#e@f"},
        {"https://host/", false, "https://host/", "https://host/"},
        {"", false, "", ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(holdsUserInfo(c.url), c.holds);
        EXPECT_EQ(withoutUserInfo(c.url), c.without);
        EXPECT_EQ(maskedAddress(c.url), c.masked);
    }
    EXPECT_EQ(maskUserInfo("OrdavelBaseUrl (http://u:pw@erp/) and https://x:y@portal/data, "
                           "mail a@b, https://host/a@b"),
              "OrdavelBaseUrl (http://***@erp/) and https://***@portal/data, mail a@b, "
              "https://host/a@b");
    EXPECT_EQ(maskUserInfo("HttpProxy=http:/p:Pw1@proxy:3128 ;was http:///u:Pw2@old/"),
              "HttpProxy=http://***@proxy:3128/ ;was http://***@old/");
    EXPECT_EQ(maskUserInfo("http://host/x,https://u:Pw3@h2/"), "http://host/x,https://***@h2/");
}

} // namespace
} // namespace platform::http
