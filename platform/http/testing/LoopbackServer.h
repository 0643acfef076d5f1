#pragma once

#include "platform/Result.h"
#include "platform/http/HttpClient.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform::http::testing {

// A certificate authority made for one test run and a server certificate it signed for
// 127.0.0.1 and localhost, written as PEM files into a folder (made with the openssl command).
struct TestCertificates {
    std::filesystem::path caFile;
    std::filesystem::path certFile;
    std::filesystem::path keyFile;

    static Result<TestCertificates> create(const std::filesystem::path& folder);
};

struct CannedAnswer {
    CannedAnswer(int status_ = 200, std::vector<Header> headers_ = {}, std::string body_ = {},
                 bool endless_ = false, std::chrono::milliseconds silence_ = {})
        : status(status_),
          headers(std::move(headers_)),
          body(std::move(body_)),
          endless(endless_),
          silence(silence_)
    {
    }

    int status = 200;
    std::vector<Header> headers;
    std::string body;
    // The body sent again and again without a length, until the client hangs up.
    bool endless = false;
    // Says nothing for this long after the request, then hangs up (a silent server).
    std::chrono::milliseconds silence{0};
};

struct RecordedRequest {
    std::string method;
    std::string target;  // path and query as sent
    std::vector<Header> headers;

    // The value of the first header of that name (any case); empty when there is none.
    std::string header(std::string_view name) const;
    bool hasHeader(std::string_view name) const;
};

// A server on 127.0.0.1 (a free port) that answers every request from its table of canned
// answers by exact path and query (404 for others), closes each connection after the answer
// and records every request. With certificates it speaks HTTPS only. Stops when destroyed.
class LoopbackServer {
public:
    static Result<std::unique_ptr<LoopbackServer>> start(const TestCertificates* tls);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    unsigned port() const;
    // "https://127.0.0.1:PORT/" (or http without certificates).
    std::string baseUrl() const;

    void answer(const std::string& target, CannedAnswer answer);
    // The file's bytes as a 200 answer of the given content type.
    Status answerFromFile(const std::string& target, const std::filesystem::path& file,
                                std::string contentType = "application/json");
    std::vector<RecordedRequest> requests() const;
    // Forgets the requests and connections recorded so far.
    void clearRequests();
    // How many connections it accepted, a request sent on them or not.
    std::size_t connections() const;

private:
    struct Impl;
    explicit LoopbackServer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_impl;
};

// A port on 127.0.0.1 on which nothing listens (bound once, then closed).
unsigned unusedLoopbackPort();

} // namespace platform::http::testing
