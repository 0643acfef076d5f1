#include "platform/print/tests/QueueControl.h"

#include "platform/print/tests/PrintTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <string>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace printtest {

namespace {

std::string adminWord(std::string_view text)
{
    std::string result = "'";
    for (const char c : text)
        result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

// Runs an administration command against the private scheduler; its output goes to the
// scheduler's log folder.
platform::Status administer(const PrivateCupsd& cupsd, const std::string& command)
{
    const std::filesystem::path log = cupsd.deviceFile("x").parent_path().parent_path() /
                                      "log/admin.out";
    const std::string line = "CUPS_SERVER=" + adminWord(cupsd.server()) + " " + command + " >>" +
                             adminWord(log.string()) + " 2>&1";
    if (std::system(line.c_str()) != 0)
        return platform::Error{"the command failed: " + command};
    return {};
}

const char* commandOf(QueueChange change)
{
    switch (change) {
    case QueueChange::Reject:
        return "cupsreject";
    case QueueChange::Accept:
        return "cupsaccept";
    case QueueChange::Stop:
        return "cupsdisable";
    case QueueChange::Resume:
        return "cupsenable";
    }
    return "false";
}

} // namespace

platform::Status addQueue(const PrivateCupsd& cupsd, std::string_view queue)
{
    const std::filesystem::path device = cupsd.deviceFile(queue);
    const std::filesystem::path ppd = device.parent_path().parent_path() / "pdf-file.ppd";
    return administer(cupsd, "lpadmin -p " + adminWord(queue) + " -E -v " +
                                 adminWord("file://" + device.string()) + " -P " +
                                 adminWord(ppd.string()));
}

platform::Status addFailingQueue(const PrivateCupsd& cupsd, std::string_view queue)
{
    const std::filesystem::path device = cupsd.deviceFile(queue);
    std::error_code error;
    std::filesystem::create_directories(device, error);
    if (error)
        return platform::Error{"cannot make the folder " + device.string() + ": " + error.message()};
    return addQueue(cupsd, queue);
}

platform::Status addTestDeviceQueue(const PrivateCupsd& cupsd, std::string_view queue,
                                    int seconds, int status, std::string_view policy)
{
    const std::filesystem::path ppd =
        cupsd.deviceFile(queue).parent_path().parent_path() / "pdf-file.ppd";
    std::string command = "lpadmin -p " + adminWord(queue) + " -E -v " +
                          adminWord("testdevice:/" + std::to_string(seconds) + "/" +
                                    std::to_string(status)) +
                          " -P " + adminWord(ppd.string());
    if (!policy.empty())
        command += " -o " + adminWord("printer-error-policy=" + std::string(policy));
    return administer(cupsd, command);
}

platform::Status addUnansweredQueue(const PrivateCupsd& cupsd, std::string_view queue,
                                    NetworkProtocol protocol)
{
    // A port the system hands out and takes back at once: nothing listens there.
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    if (socket < 0)
        return platform::Error{"no socket for a free port"};
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    const bool bound = ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                       ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    ::close(socket);
    if (!bound)
        return platform::Error{"no free port on the loopback address"};
    const std::filesystem::path ppd =
        cupsd.deviceFile(queue).parent_path().parent_path() / "pdf-file.ppd";
    const std::string port = std::to_string(ntohs(address.sin_port));
    const std::string device = protocol == NetworkProtocol::Socket
                                   ? "socket://127.0.0.1:" + port
                                   : "ipp://127.0.0.1:" + port + "/ipp/print";
    return administer(cupsd, "lpadmin -p " + adminWord(queue) + " -E -v " + adminWord(device) +
                                 " -P " + adminWord(ppd.string()));
}

platform::Status makeDefault(const PrivateCupsd& cupsd, std::string_view queue)
{
    return administer(cupsd, "lpadmin -d " + adminWord(queue));
}

platform::Status removeQueue(const PrivateCupsd& cupsd, std::string_view queue)
{
    return administer(cupsd, "lpadmin -x " + adminWord(queue));
}

platform::Status changeQueue(const PrivateCupsd& cupsd, std::string_view queue,
                             QueueChange change, std::string_view reason)
{
    std::string command = commandOf(change);
    if (!reason.empty())
        command += " -r " + adminWord(reason);
    return administer(cupsd, command + " " + adminWord(queue));
}

} // namespace printtest
