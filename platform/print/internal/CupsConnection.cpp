#include "platform/print/internal/CupsConnection.h"

#include <charconv>
#include <string_view>

namespace platform {

namespace {

// How long a connection attempt may take before the print service counts as unreachable.
constexpr int kConnectTimeoutMs = 30000;

struct ServiceAddress {
    std::string host;
    int port = 0;
};

// "host:port" splits at the last colon when digits follow it; a socket path, a bare host
// and a bracketed IPv6 address without a port keep the configured port.
ServiceAddress addressOf(const std::string& server)
{
    if (server.empty())
        return {cupsServer(), ippPort()};
    const std::size_t colon = server.rfind(':');
    if (server.front() == '/' || colon == std::string::npos || colon + 1 == server.size())
        return {server, ippPort()};
    const std::string_view digits = std::string_view(server).substr(colon + 1);
    int port = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    if (error != std::errc() || end != digits.data() + digits.size())
        return {server, ippPort()};
    return {server.substr(0, colon), port};
}

} // namespace

std::string printServiceName(const std::string& server)
{
    return server.empty() ? std::string(cupsServer()) : server;
}

Result<CupsHttp> connectToPrintService(const std::string& server)
{
    const ServiceAddress address = addressOf(server);
    CupsHttp http(httpConnect2(address.host.c_str(), address.port, nullptr, AF_UNSPEC,
                               cupsEncryption(), 1, kConnectTimeoutMs, nullptr));
    if (!http) {
        return Error{"print service " + printServiceName(server) +
                           ": not reachable: " + cupsLastErrorString()};
    }
    return http;
}

} // namespace platform
