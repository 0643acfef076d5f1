#include "platform/http/HttpClient.h"

#include "platform/http/UrlEncoding.h"
#include "platform/http/UrlUserInfo.h"
#include "platform/text/MessageValue.h"

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace platform::http {

// The handle's deleter is a member type of HttpClient::Impl and so has the class's linkage.
struct EasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

namespace {

// libcurl would send an address's user name and password as Basic authorization, over plain
// http as well; credentials go only in headers bound to an origin.
constexpr const char* kUserInfoRefused =
    "the address holds a user name or password, which is never sent in an address";
constexpr const char* kRedirectUserInfoRefused =
    "the answer redirects to an address that holds a user name or password, which is never "
    "sent in an address";

void initialiseCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using HeaderList = std::unique_ptr<curl_slist, ListDeleter>;

// What one exchange collects from the callbacks.
struct Exchange {
    std::string body;
    std::string statusLine;
    std::string location;
    std::size_t maxBodyBytes = 0;
    bool tooLarge = false;
};

// The decoded body, up to the limit: a write that would pass it ends the transfer.
std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* exchange = static_cast<Exchange*>(user);
    const std::size_t bytes = size * count;
    if (bytes > exchange->maxBodyBytes - exchange->body.size()) {
        exchange->tooLarge = true;
        return 0;
    }
    exchange->body.append(data, bytes);
    return bytes;
}

// The body as received, before it is decoded: a compressed answer is held to the limit too.
int onProgress(void* user, curl_off_t, curl_off_t received, curl_off_t, curl_off_t)
{
    auto* exchange = static_cast<Exchange*>(user);
    if (received > 0 && static_cast<std::uint64_t>(received) > exchange->maxBodyBytes) {
        exchange->tooLarge = true;
        return 1;
    }
    return 0;
}

std::string byteCount(std::size_t bytes)
{
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0)
        return std::to_string(bytes >> 20) + " MiB";
    if (bytes >= (1u << 10) && bytes % (1u << 10) == 0)
        return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + " bytes";
}

std::string trimmed(std::string_view text)
{
    const auto isBlank = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && isBlank(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return std::string(text);
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// Each answer of a redirect chain starts with its status line; keep the last one's.
std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* exchange = static_cast<Exchange*>(user);
    const std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        exchange->statusLine = trimmed(line);
        exchange->location.clear();
    } else if (startsWithIgnoringCase(line, "Location:")) {
        exchange->location = trimmed(line.substr(9));
    }
    return size * count;
}

// curl's informational texts that describe the TLS session and the peer's certificate.
bool isTlsStatusText(std::string_view text)
{
    constexpr std::string_view prefixes[] = {"SSL", "TLS", "ALPN", "Server certificate",
                                             " subject:", " issuer:", " start date:",
                                             " expire date:", " subjectAltName:"};
    return std::ranges::any_of(prefixes, [text](std::string_view p) { return text.starts_with(p); });
}

int onDebug(CURL*, curl_infotype type, char* data, std::size_t size, void* user)
{
    if (type != CURLINFO_TEXT)
        return 0;
    const std::string_view text(data, size);
    if (isTlsStatusText(text))
        (*static_cast<const std::function<void(std::string_view)>*>(user))(trimmed(text));
    return 0;
}

// Why the file of further authorities cannot serve, before any connection is made: a file that
// holds no certificate in PEM form would fail every TLS handshake with a text naming nothing.
std::string caFileProblem(const std::filesystem::path& file)
{
    const std::string named = cutForMessage(file.string());
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (!std::filesystem::exists(status))
        return "certificate authority file not found: " + named;
    if (!std::filesystem::is_regular_file(status))
        return "certificate authority file " + named + ": not a regular file";
    std::unique_ptr<X509_STORE, decltype(&X509_STORE_free)> store(X509_STORE_new(), &X509_STORE_free);
    if (!store || X509_STORE_load_file(store.get(), file.c_str()) != 1)
        return "certificate authority file " + named +
               ": no certificate in PEM form could be read from it";
    return {};
}

CURLcode loadExtraAuthorities(CURL*, void* sslContext, void* user)
{
    const auto* file = static_cast<const std::filesystem::path*>(user);
    X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslContext));
    if (X509_STORE_load_file(store, file->c_str()) != 1)
        return CURLE_SSL_CACERT_BADFILE;
    return CURLE_OK;
}

FailureKind failureKindOf(CURLcode code)
{
    switch (code) {
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
        return FailureKind::Connection;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
        return FailureKind::Untrusted;
    default:
        return FailureKind::Other;
    }
}

bool isRedirect(long status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

HeaderList headerList(const std::vector<Header>& common, const std::vector<Header>* origin)
{
    curl_slist* list = nullptr;
    const auto add = [&list](const Header& header) {
        const std::string line = header.name + ": " + header.value;
        list = curl_slist_append(list, line.c_str());
    };
    std::ranges::for_each(common, add);
    if (origin)
        std::ranges::for_each(*origin, add);
    // Without a value of its own, curl adds "Accept: */*"; ours come from the options only.
    const auto isAccept = [](const Header& h) {
        return h.name.size() == 6 && startsWithIgnoringCase(h.name, "Accept");
    };
    if (std::ranges::none_of(common, isAccept))
        list = curl_slist_append(list, "Accept:");
    return HeaderList(list);
}

} // namespace

struct HttpClient::Impl {
    ClientOptions options;
    std::unique_ptr<CURL, EasyDeleter> handle;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    using Deadline = std::optional<std::chrono::steady_clock::time_point>;

    void setCommonOptions(Exchange& exchange);
    Response perform(const std::string& url, const HeaderList& headers, const Deadline& deadline,
                     Exchange& exchange);
};

void HttpClient::Impl::setCommonOptions(Exchange& exchange)
{
    CURL* h = handle.get();
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    // get() refuses an address with user information before it reaches libcurl; libcurl refuses
    // it as well, whatever spelling of the address it accepts.
    curl_easy_setopt(h, CURLOPT_DISALLOW_USERNAME_IN_URL, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(h, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    if (!options.extraCaFile.empty()) {
        curl_easy_setopt(h, CURLOPT_SSL_CTX_FUNCTION, &loadExtraAuthorities);
        curl_easy_setopt(h, CURLOPT_SSL_CTX_DATA, &options.extraCaFile);
    }
    if (options.tlsStatus) {
        curl_easy_setopt(h, CURLOPT_DEBUGFUNCTION, &onDebug);
        curl_easy_setopt(h, CURLOPT_DEBUGDATA, &options.tlsStatus);
        curl_easy_setopt(h, CURLOPT_VERBOSE, 1L);
    }
    curl_easy_setopt(h, CURLOPT_ACCEPT_ENCODING, options.decompress ? "gzip, deflate" : nullptr);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &onBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &exchange);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &onHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &exchange);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &onProgress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &exchange);
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    // An answer that announces its size beyond the limit is refused before it is received.
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
}

Response HttpClient::Impl::perform(const std::string& url, const HeaderList& headers,
                                   const Deadline& deadline, Exchange& exchange)
{
    CURL* h = handle.get();
    exchange = {};
    exchange.maxBodyBytes = options.maxBodyBytes;
    errorBuffer[0] = '\0';
    Response response;
    response.finalUrl = url;
    // Each exchange gets the client's time-outs, shortened to what is left of the deadline.
    long timeoutMs = options.timeoutSeconds * 1000;
    long connectTimeoutMs = options.connectTimeoutSeconds * 1000;
    if (deadline) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              *deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0) {
            response.failure = FailureKind::Connection;
            response.message = "the time for the request has run out";
            return response;
        }
        timeoutMs = std::min<long>(timeoutMs, static_cast<long>(left));
        connectTimeoutMs = std::min<long>(connectTimeoutMs, static_cast<long>(left));
    }
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutMs);
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    const CURLcode code = curl_easy_perform(h);

    if (exchange.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        response.failure = FailureKind::TooLarge;
        response.message = "the answer is larger than the limit of " + byteCount(options.maxBodyBytes);
        return response;
    }
    if (code != CURLE_OK) {
        response.failure = failureKindOf(code);
        response.message = errorBuffer[0] != '\0' ? errorBuffer : curl_easy_strerror(code);
        return response;
    }
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &response.status);
    response.body = std::move(exchange.body);
    response.location = exchange.location;
    if (response.status >= 400) {
        response.failure = FailureKind::Http;
        response.message = exchange.statusLine;
    }
    return response;
}

HttpClient::HttpClient(ClientOptions options) : m_impl(std::make_unique<Impl>())
{
    initialiseCurlOnce();
    m_impl->options = std::move(options);
    m_impl->handle.reset(curl_easy_init());
    if (m_impl->options.keepCookies)
        curl_easy_setopt(m_impl->handle.get(), CURLOPT_COOKIEFILE, "");
}

HttpClient::~HttpClient() = default;

Response HttpClient::get(const Request& request)
{
    if (!m_impl->handle)
        return {FailureKind::Other, "the HTTP library could not be started", 0, {}, {}, {}};
    const auto firstOrigin = originOf(request.url);
    if (!firstOrigin)
        return {FailureKind::Refused, "not an absolute http or https address", 0, {}, {}, {}};
    if (holdsUserInfo(request.url))
        return {FailureKind::Refused, kUserInfoRefused, 0, {}, {}, {}};
    const auto& caFile = m_impl->options.extraCaFile;
    if (!caFile.empty()) {
        if (std::string problem = caFileProblem(caFile); !problem.empty())
            return {FailureKind::Untrusted, std::move(problem), 0, {}, {}, {}};
    }

    Exchange exchange;
    m_impl->setCommonOptions(exchange);
    std::string url = request.url;
    for (int hop = 0;; ++hop) {
        const bool sameOrigin = originOf(url) == firstOrigin;
        const HeaderList headers =
            headerList(m_impl->options.headers, sameOrigin ? &request.originHeaders : nullptr);
        Response response = m_impl->perform(url, headers, request.deadline, exchange);
        if (!response.ok() || !request.followRedirects || !isRedirect(response.status))
            return response;
        char* target = nullptr;
        curl_easy_getinfo(m_impl->handle.get(), CURLINFO_REDIRECT_URL, &target);
        const auto targetOrigin = target ? originOf(target) : std::nullopt;
        if (!targetOrigin)
            return {FailureKind::Refused, "redirect to an address that is not http or https",
                    response.status,      {},
                    response.location,    url};
        if (holdsUserInfo(target))
            return {FailureKind::Refused,  kRedirectUserInfoRefused,
                    response.status,       {},
                    maskedAddress(target), url};
        // What went encrypted (cookies, the address's query) is not sent again in the clear.
        const Origin origin = *originOf(url);
        if (origin.scheme == "https" && targetOrigin->scheme != "https")
            return {FailureKind::Refused, "redirect from https to plain http refused",
                    response.status,      {},
                    response.location,    url};
        // An answer counts only from the origin asked: another server's answer would pass for
        // the service's own, so nothing is sent there.
        if (!mayRedirect(origin, *targetOrigin))
            return {FailureKind::Refused,
                    "redirect to another server refused: " +
                        cutForMessage(shownOrigin(*targetOrigin)),
                    response.status,
                    {},
                    response.location,
                    url};
        if (hop + 1 >= kMaxRedirects)
            return {FailureKind::Refused, "too many redirects", response.status, {}, {}, url};
        url = target;
    }
}

} // namespace platform::http
