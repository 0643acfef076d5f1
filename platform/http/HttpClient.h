#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::http {

struct Header {
    std::string name;
    std::string value;
};

// Settings of one client; they hold for every request it makes.
struct ClientOptions {
    std::vector<Header> headers;            // sent with every request
    bool decompress = true;                 // ask for and decode gzip and deflate answers
    bool keepCookies = false;               // cookies of one answer go with the next requests
    std::filesystem::path extraCaFile;      // further trusted authorities (PEM), besides the system's
    // Receives the TLS status texts of each connection (version, cipher, the peer's certificate);
    // never a request line, header or URL.
    std::function<void(std::string_view)> tlsStatus;
    long connectTimeoutSeconds = 15;
    long timeoutSeconds = 60;
    // The largest answer taken, counted both as received (compressed) and as decoded: a longer
    // one, an endless stream or a small archive that unpacks to more, ends the request.
    std::size_t maxBodyBytes = 64u << 20;
};

struct Request {
    Request(std::string url_, std::vector<Header> originHeaders_ = {}, bool followRedirects_ = true,
            std::optional<std::chrono::steady_clock::time_point> deadline_ = std::nullopt)
        : url(std::move(url_)),
          originHeaders(std::move(originHeaders_)),
          followRedirects(followRedirects_),
          deadline(deadline_)
    {
    }

    std::string url;                        // absolute http(s) URL, already encoded
    // Sent only while the request goes to the scheme, host and port of `url`; a redirect to
    // another origin drops them (credentials).
    std::vector<Header> originHeaders;
    // At most kMaxRedirects, http(s) targets only, each on the origin of the address it comes
    // from (mayRedirect: from plain http to https on the same host at most), never from https
    // down to plain http.
    bool followRedirects = true;
    // The request, its redirects included, ends by then at the latest (a time-out).
    std::optional<std::chrono::steady_clock::time_point> deadline;
};

enum class FailureKind {
    None,
    Connection, // could not connect, reset, time-out, nothing received
    Http,       // the peer answered with a status of 400 or above
    Other,      // a TLS handshake that failed, a protocol error, ...
    Refused,    // refused by the client's own rules, before or instead of a request: an address
                // that is not absolute http(s) or holds a user name or password, a redirect to
                // such an address, to another server, from https to plain http, or one too
                // many; asking again gets the same answer
    TooLarge,   // the answer is larger than ClientOptions::maxBodyBytes
    Untrusted,  // the peer's certificate is not trusted, or the file of further authorities
                // (ClientOptions::extraCaFile) cannot serve
};

struct Response {
    FailureKind failure = FailureKind::None;
    std::string message;      // why it failed; never holds the URL (a redirect to another
                              // server names that server's origin only)
    long status = 0;          // status code of the last answer; 0 without an answer
    std::string body;         // the decoded body of the last answer
    std::string location;     // the Location of a redirect answer that was not followed
    std::string finalUrl;     // the URL of the last answer

    bool ok() const { return failure == FailureKind::None; }
};

// One HTTP(S) client: verified TLS 1.2 or newer, requests one at a time. Not thread-safe; keep
// one client per thread.
class HttpClient {
public:
    static constexpr int kMaxRedirects = 10;

    explicit HttpClient(ClientOptions options);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // GETs the URL. Never throws for network or HTTP errors: they come back in the response.
    Response get(const Request& request);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace platform::http
