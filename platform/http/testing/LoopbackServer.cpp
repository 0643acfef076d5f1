#include "platform/http/testing/LoopbackServer.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

namespace platform::http::testing {

namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 307: return "Temporary Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

// One connection, plain or TLS.
class Connection {
public:
    Connection(int fd, SSL_CTX* context) : m_fd(fd)
    {
        if (context) {
            m_ssl = SSL_new(context);
            SSL_set_fd(m_ssl, fd);
        }
    }
    ~Connection()
    {
        if (m_ssl) {
            SSL_shutdown(m_ssl);
            SSL_free(m_ssl);
        }
        ::close(m_fd);
    }
    bool handshake() { return !m_ssl || SSL_accept(m_ssl) == 1; }
    long read(char* buffer, int size)
    {
        return m_ssl ? SSL_read(m_ssl, buffer, size) : ::recv(m_fd, buffer, static_cast<std::size_t>(size), 0);
    }
    bool write(std::string_view bytes)
    {
        while (!bytes.empty()) {
            const long written = m_ssl ? SSL_write(m_ssl, bytes.data(), static_cast<int>(bytes.size()))
                                       : ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (written <= 0)
                return false;
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return true;
    }

private:
    int m_fd;
    SSL* m_ssl = nullptr;
};

std::optional<RecordedRequest> parseRequest(const std::string& head)
{
    std::istringstream lines(head);
    std::string line;
    if (!std::getline(lines, line))
        return std::nullopt;
    RecordedRequest request;
    std::istringstream first(line);
    first >> request.method >> request.target;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const auto colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        std::string value = line.substr(colon + 1);
        value.erase(0, value.find_first_not_of(' '));
        request.headers.push_back({line.substr(0, colon), value});
    }
    return request;
}

} // namespace

std::string RecordedRequest::header(std::string_view name) const
{
    for (const Header& h : headers) {
        if (equalsIgnoringCase(h.name, name))
            return h.value;
    }
    return {};
}

bool RecordedRequest::hasHeader(std::string_view name) const
{
    return std::ranges::any_of(headers, [name](const Header& h) { return equalsIgnoringCase(h.name, name); });
}

struct LoopbackServer::Impl {
    int listener = -1;
    unsigned port = 0;
    SSL_CTX* context = nullptr;
    std::atomic<bool> stopping{false};
    std::atomic<std::size_t> connections{0};
    std::thread thread;
    mutable std::mutex mutex;
    std::map<std::string, CannedAnswer> answers;
    std::vector<RecordedRequest> requests;

    ~Impl()
    {
        stopping = true;
        if (thread.joinable())
            thread.join();
        if (listener >= 0)
            ::close(listener);
        if (context)
            SSL_CTX_free(context);
    }

    void serve()
    {
        while (!stopping) {
            pollfd watched{listener, POLLIN, 0};
            if (::poll(&watched, 1, 20) <= 0)
                continue;
            const int fd = ::accept(listener, nullptr, nullptr);
            if (fd < 0)
                continue;
            ++connections;
            handle(fd);
        }
    }

    void handle(int fd)
    {
        // A client under AddressSanitizer can spend seconds loading the system
        // certificate store between connecting and its first TLS record.
        timeval timeout{60, 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        Connection connection(fd, context);
        if (!connection.handshake())
            return;
        std::string head;
        char buffer[4096];
        while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
            const long got = connection.read(buffer, sizeof buffer);
            if (got <= 0)
                return;
            head.append(buffer, static_cast<std::size_t>(got));
        }
        auto request = parseRequest(head.substr(0, head.find("\r\n\r\n")));
        if (!request)
            return;
        CannedAnswer answer{404, {}, "not found"};
        {
            std::lock_guard lock(mutex);
            requests.push_back(*request);
            if (auto it = answers.find(request->target); it != answers.end())
                answer = it->second;
        }
        if (answer.silence.count() > 0) {
            const auto until = std::chrono::steady_clock::now() + answer.silence;
            while (!stopping && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return;
        }
        std::string out = "HTTP/1.1 " + std::to_string(answer.status) + " " +
                          std::string(reasonPhrase(answer.status)) + "\r\n";
        if (!answer.endless)
            out += "Content-Length: " + std::to_string(answer.body.size()) + "\r\n";
        out += "Connection: close\r\n";
        for (const Header& h : answer.headers)
            out += h.name + ": " + h.value + "\r\n";
        out += "\r\n" + answer.body;
        if (!connection.write(out) || !answer.endless || answer.body.empty())
            return;
        while (!stopping && connection.write(answer.body)) {
        }
    }
};

LoopbackServer::LoopbackServer(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}
LoopbackServer::~LoopbackServer() = default;

Result<std::unique_ptr<LoopbackServer>> LoopbackServer::start(const TestCertificates* tls)
{
    // A TLS write to a client that hung up would raise SIGPIPE; the server notices the failed
    // write instead.
    ::signal(SIGPIPE, SIG_IGN);
    auto impl = std::make_unique<Impl>();
    if (tls) {
        impl->context = SSL_CTX_new(TLS_server_method());
        if (!impl->context ||
            SSL_CTX_use_certificate_chain_file(impl->context, tls->certFile.c_str()) != 1 ||
            SSL_CTX_use_PrivateKey_file(impl->context, tls->keyFile.c_str(), SSL_FILETYPE_PEM) != 1)
            return Error{"the test server's certificate cannot be loaded"};
    }
    impl->listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (impl->listener < 0 || ::bind(impl->listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(impl->listener, 16) != 0 ||
        ::getsockname(impl->listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return Error{"the test server cannot listen on 127.0.0.1"};
    impl->port = ntohs(address.sin_port);
    Impl* raw = impl.get();
    impl->thread = std::thread([raw] { raw->serve(); });
    return std::unique_ptr<LoopbackServer>(new LoopbackServer(std::move(impl)));
}

unsigned LoopbackServer::port() const { return m_impl->port; }

std::string LoopbackServer::baseUrl() const
{
    return std::string(m_impl->context ? "https" : "http") + "://127.0.0.1:" +
           std::to_string(m_impl->port) + "/";
}

void LoopbackServer::answer(const std::string& target, CannedAnswer answer)
{
    std::lock_guard lock(m_impl->mutex);
    m_impl->answers[target] = std::move(answer);
}

Status LoopbackServer::answerFromFile(const std::string& target,
                                            const std::filesystem::path& file,
                                            std::string contentType)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return Error{"fixture not found: " + file.string()};
    std::ostringstream bytes;
    bytes << in.rdbuf();
    answer(target, {200, {{"Content-Type", std::move(contentType)}}, bytes.str()});
    return {};
}

std::vector<RecordedRequest> LoopbackServer::requests() const
{
    std::lock_guard lock(m_impl->mutex);
    return m_impl->requests;
}

void LoopbackServer::clearRequests()
{
    std::lock_guard lock(m_impl->mutex);
    m_impl->requests.clear();
    m_impl->connections = 0;
}

std::size_t LoopbackServer::connections() const
{
    return m_impl->connections;
}

unsigned unusedLoopbackPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

} // namespace platform::http::testing
